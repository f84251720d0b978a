// Book data: the books a stage, an item or a girl leads to, the articles'
// texts, loading, and the shipped book text resource itself.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "engine/Log.h"
#include "murk_b/ItemName.h"
#include "murk_b/misc/BookData.h"

using Quenmark::Murkhold::BookData;

namespace {

// Each test gets a fresh BookData parsed from the odd fixture, so the expected values in these
// tests hold only for that text. The plain BookData tests further down start from an empty object
// instead and load a resource by name.
class BookDataOdd : public ::testing::Test {
protected:
    // A failed assertion here is fatal, and gtest then skips the test body, so no test runs its
    // lookups on a document that did not load.
    void SetUp() override { ASSERT_TRUE(books.LoadXml(ReadFixture("texts/book_odd.xml"))); }
    BookData books;
};

// Status table for the lock checks: books not listed are uncollected.
struct Statuses {
    std::map<int, int> status;
    // Ids are recorded in call order, repeats included, so a test can check which books were asked
    // about as well as the result.
    std::vector<int> asked;
    // The returned function keeps a pointer to this object, so the Statuses must outlive it.
    // Looking up with find keeps the table unchanged when an unlisted id is asked.
    std::function<int(int)> Fn() {
        return [this](int id) {
            asked.push_back(id);
            auto it = status.find(id);
            return it == status.end() ? 0 : it->second;
        };
    }
};

}  // namespace

TEST_F(BookDataOdd, StageListKeepsOrderAndDropsWhatIsNoBook) {
    Statuses none;
    engine::Log::Capture log;
    // " 6 " and "+7" read as numbers; 0, -2, 1024 and the out-of-range locked
    // 4096 are no books; "abc" and the empty entry are logged and skipped;
    // the second block for the same stage follows the first.
    EXPECT_EQ(books.GetRelatedID(1, none.Fn()), (std::vector<int>{3, 6, 7, 1023, 8}));
    // This holds after exactly one GetRelatedID call on this table, since a second would append to
    // the same list. The locked 4096 is dropped before its status is asked.
    EXPECT_EQ(none.asked, (std::vector<int>{4, 5})) << "only locked entries with a book id ask the status";
    // Only the two unreadable entries add to the count; numbers that are out of range are dropped
    // without a log line.
    EXPECT_EQ(log.Count("BookData"), 2);
}

TEST_F(BookDataOdd, LockedEntryIsListedOnceItsBookIsCollected) {
    Statuses some;
    // Statuses 1 and 2 both unlock an entry. Books 4 and 5 then appear at their written places
    // between 3 and 6, not at the end.
    some.status = {{4, 1}, {5, 2}};
    EXPECT_EQ(books.GetRelatedID(1, some.Fn()), (std::vector<int>{3, 4, 5, 6, 7, 1023, 8}));
}

TEST_F(BookDataOdd, StageIdsMatchAsWritten) {
    Statuses none;
    EXPECT_TRUE(books.GetRelatedID(32, none.Fn()).empty()) << "\"032\" is not stage 32";
    EXPECT_TRUE(books.GetRelatedID(3, none.Fn()).empty());
    engine::Log::Capture log;
    // A comment inside the number leaves its digits; an overflowing one is logged.
    EXPECT_EQ(books.GetRelatedID(2, none.Fn()), (std::vector<int>{10}));
    EXPECT_TRUE(log.Contains("99999999999"));
}

TEST_F(BookDataOdd, ItemAndGirlBooks) {
    engine::Log::Capture log;
    const std::pair<int, int> items[] = {
        {4, 10},                                      // the first of two entries
        {5, 12}, {6, -1}, {7, -1}, {8, -1}, {9, -1},  // written "09": item ids match as written
        {1, -1},
    };
    for (const auto& [item, book] : items) EXPECT_EQ(books.GetBookIDFromItem(item), book) << "item " << item;

    const std::pair<int, int> girls[] = {
        {3, 14},  // written "03": girl ids match as numbers
        {4, 15},  // written " 4 "
        {5, -1}, {0, -1}, {-1, -1},
    };
    for (const auto& [girl, book] : girls) EXPECT_EQ(books.GetBookIDFromGirl(girl), book) << "girl " << girl;
    // One capture spans both loops, so the seven item and five girl lookups together log just
    // twice; the other misses return -1 silently.
    EXPECT_EQ(log.Count("BookData"), 2) << "the item \"none\" and the empty girl entry";
}

TEST_F(BookDataOdd, ArticleTextsPerLanguage) {
    struct Case {
        int id;
        std::string lang, subject, body;
    };
    // Either text may be missing on its own, and the other is still returned. The last language
    // contains a quote and an "or" clause: it has to match as one plain value, so it finds neither
    // the English nor the Japanese text.
    const Case cases[] = {
        {1, "en", "Subject\\nkept", "line one\nline two"},  // only the body converts line breaks
        {1, "ja", "件名", "本文"},
        {2, "en", "", "body with markup"},
        {2, "ja", "件名だけ", ""},
        {3, "en", "first subject", ""},
        {4, "en", "", ""},
        {1, "zh", "", ""},
        {1, "en' or @lang='ja", "", ""},
    };
    for (const Case& c : cases) {
        // The preset values show that GetArticle overwrites both strings even when it finds
        // nothing; an output left untouched would still read "stale".
        std::string subject = "stale", body = "stale";
        books.GetArticle(c.id, c.lang, subject, body);
        EXPECT_EQ(subject, c.subject) << c.id << " [" << c.lang << "]";
        EXPECT_EQ(body, c.body) << c.id << " [" << c.lang << "]";
    }
}

TEST(BookData, NothingLoadedYieldsNoBooks) {
    BookData books;
    std::string subject = "stale", body = "stale";
    books.GetArticle(1, "en", subject, body);
    EXPECT_EQ(subject + body, "");
    // A status of 1 would unlock any entry, so the empty list comes from having no document and
    // not from a lock.
    EXPECT_TRUE(books.GetRelatedID(32, [](int) { return 1; }).empty());
    EXPECT_EQ(books.GetBookIDFromItem(1), -1);
    EXPECT_EQ(books.GetBookIDFromGirl(0), -1);
}

TEST(BookData, LoadTextLoadsOnceAndRetriesAfterAFailure) {
    BookData books;
    {
        engine::Log::Capture log;
        books.LoadText("no_such_game");
        EXPECT_TRUE(log.Contains("no_such_game/book"));
        EXPECT_EQ(books.xmldoc, nullptr);
    }
    books.LoadText("murkhold");
    ASSERT_NE(books.xmldoc, nullptr);
    // Kept only to compare identity later; books still owns the document.
    const engine::XmlDocument* loaded = books.xmldoc.get();

    engine::Log::Capture log;
    // With a document already loaded, the name is not even tried: the same call that logged an
    // error above now logs nothing and leaves the pointer unchanged.
    books.LoadText("no_such_game");
    EXPECT_EQ(books.xmldoc.get(), loaded);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(BookData, InstanceIsOneObject) {
    EXPECT_EQ(&BookData::Instance(), &BookData::Instance());
}

// The shipped resource: every listed book exists as an article in both
// languages, and every entry names a real stage, item or girl.
TEST(BookData, GameResourceIsConsistent) {
    BookData books;
    books.LoadText("murkhold");
    ASSERT_NE(books.xmldoc, nullptr);
    const engine::XmlDocument& doc = *books.xmldoc;
    // Counts every book as collected, so locked entries are listed and checked too.
    const auto all_collected = [](int) { return 2; };

    std::set<int> referenced;
    std::set<std::string> stage_ids;
    for (const engine::XmlNode& stage : doc.SelectNodes("/data/stages/stage")) {
        const std::string id = stage.Attribute("id");
        EXPECT_TRUE(stage_ids.insert(id).second) << "stage " << id << " listed twice";
        const std::vector<int> related = books.GetRelatedID(std::stoi(id), all_collected);
        // The sizes agree only if no entry was dropped as unreadable or out of range. An id
        // written "032" would fail here as well, because it is looked up as 32 and stage ids match
        // as text.
        EXPECT_EQ(related.size(), stage.SelectNodes("id").size()) << "stage " << id;
        referenced.insert(related.begin(), related.end());
    }
    EXPECT_TRUE(stage_ids.count("32")) << "the rooftop where every game begins";

    const auto& item_tag = Quenmark::Murkhold::ItemName::Instance().item_tag;
    for (const engine::XmlNode& item : doc.SelectNodes("/data/items/item")) {
        const int id = std::stoi(item.Attribute("id"));
        // Fatal because the next line indexes item_tag with this id. Item 0 is refused, while girl
        // ids below start at 0.
        ASSERT_TRUE(id > 0 && id < static_cast<int>(item_tag.size())) << "item " << id;
        EXPECT_FALSE(item_tag[id].empty()) << "item " << id << " is no item of the game";
        const int book = books.GetBookIDFromItem(id);
        EXPECT_GT(book, 0) << "item " << id;
        referenced.insert(book);
    }
    for (const engine::XmlNode& girl : doc.SelectNodes("/data/girls/girl")) {
        const int id = std::stoi(girl.Attribute("id"));
        EXPECT_TRUE(id >= 0 && id < 8) << "girl " << id;
        const int book = books.GetBookIDFromGirl(id);
        EXPECT_GT(book, 0) << "girl " << id;
        referenced.insert(book);
    }

    for (const int id : referenced) {
        const std::string path = "/data/articles/article[@id='" + std::to_string(id) + "']";
        // A count of 0 means a listed book has no article, and 2 means its id is used twice.
        EXPECT_EQ(doc.SelectNodes(path).size(), 1u) << "book " << id;
    }
    for (const engine::XmlNode& article : doc.SelectNodes("/data/articles/article")) {
        const int id = std::stoi(article.Attribute("id"));
        // Two elements in total, together with a non-empty text for each language below, leave
        // exactly one per language.
        EXPECT_EQ(article.SelectNodes("subject").size(), 2u) << "article " << id;
        EXPECT_EQ(article.SelectNodes("body").size(), 2u) << "article " << id;
        for (const char* lang : {"en", "ja"}) {
            std::string subject, body;
            books.GetArticle(id, lang, subject, body);
            EXPECT_FALSE(subject.empty()) << "article " << id << " [" << lang << "]";
            EXPECT_FALSE(body.empty()) << "article " << id << " [" << lang << "]";
            // GetArticle has already turned each written \n in the body into a line break, so a
            // remaining backslash is some other, unconverted sequence. Subjects are not converted
            // and are not checked for this.
            EXPECT_EQ(body.find('\\'), std::string::npos) << "article " << id << " [" << lang << "]";
        }
    }
}

TEST(BookData, GameRooftopLockedBookWaitsForTheRescue) {
    BookData books;
    books.LoadText("murkhold");
    const int kako_book = books.GetBookIDFromGirl(0);
    // Fatal because a result of -1 would make the status function and the expected list below
    // meaningless.
    ASSERT_GT(kako_book, 0);
    const auto none = [](int) { return 0; };
    // Only this one book counts as collected, so the extra entry in the second list for stage 33
    // can come from nothing else.
    const auto kako_found = [kako_book](int id) { return id == kako_book ? 1 : 0; };
    EXPECT_EQ(books.GetRelatedID(33, none), (std::vector<int>{133}));
    EXPECT_EQ(books.GetRelatedID(33, kako_found), (std::vector<int>{133, kako_book}));
    EXPECT_EQ(books.GetRelatedID(32, none), (std::vector<int>{132, 432}));
}
