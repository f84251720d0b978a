// The library window on the real HUD and library templates with the game's
// own book data: the grid's height and cells, the new marks, reading an
// article (and when its mark is stored), a long article's pages, and the
// banner while the window is open.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FakeAdsSdk.h"
#include "HudFixture.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "murk_b/Config.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/ArticlePage.h"
#include "murk_b/UI/ArticleThumbnail.h"
#include "murk_b/UI/BookGridController.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/UIScrollView.h"
#include "murk_b/misc/Util.h"

namespace {

using namespace Quenmark::Murkhold;

// Book ids of the game's data, ascending.
std::vector<int> AllBookIds() {
    // Sorted because document order need not be id order, and the grid test compares cell i with
    // the i-th smallest id.
    std::vector<int> ids;
    for (const engine::XmlNode& a : BookData::Instance().xmldoc->SelectNodes("/data/articles/article"))
        ids.push_back(std::stoi(a.Attribute("id")));
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Splits on whitespace so that texts compare by their words and not their layout: "One.\nTwo." and
// "One.\n\nTwo." both give {"One.", "Two."}. That matters because a page parts its paragraphs with
// an empty line the book data does not have.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The helpers find the window, grid and page afresh by tag on each call, so they return null or an
// empty list once the window or page is gone. Pointers kept from an earlier call are good only
// while that window stays open.
class LibraryTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Without the resource the data is an empty document, so the tests fail on their own
        // checks instead of on a missing value.
        BookData::Instance().LoadXml(engine::Resources::LoadText("murkhold/book").value_or("<data/>"));
        Profile().user_config.language_code = Util::LANG_ENGLISH;
    }

    // Sets the status in the profile and saves it at once, so the stored string and the profile
    // agree before a test begins. Calls add up: ids from an earlier call keep their status. The
    // button is enabled last so that OpenLibrary has something to tap.
    void Collect(const std::vector<int>& ids, int status = Config::BOOK_GET) {
        for (int id : ids) Profile().SetBookStatus(id, status);
        Profile().save_book_status();
        ui->EnableLibraryButton(true, true);
    }
    // The same button closes an open window, so this may be called only while the library is
    // closed. The failed tap is an EXPECT because gtest's ASSERT macros need a function returning
    // void; callers assert the result instead.
    engine::SceneObject* OpenLibrary() {
        EXPECT_TRUE(Tap("OnButtonLibrary"));
        rt.Step();  // the grid lays its cells out
        return engine::FindWithTag("library");
    }
    static BookGridController* Grid() {
        engine::SceneObject* library = engine::FindWithTag("library");
        return library ? library->GetComponentInChildren<BookGridController>() : nullptr;
    }
    static std::vector<ArticleThumbnail*> Cells() {
        BookGridController* grid = Grid();
        return grid ? grid->gameObject().GetComponentsInChildren<ArticleThumbnail>()
                    : std::vector<ArticleThumbnail*>{};
    }
    static ArticlePage* Page() {
        engine::SceneObject* page = engine::FindWithTag("article");
        return page ? page->GetComponent<ArticlePage>() : nullptr;
    }
    // All thumbnails share one handler name, so the bound argument, the book id, tells them apart.
    // False means that no target carries the id or that the tap was not taken.
    bool TapBook(int id) {
        for (const engine::TapTargetInfo& t : engine::Input::TapTargets())
            if (t.method == "OnClickThumbnail" && t.arg == engine::MethodArg(id))
                return engine::Input::TapOn(t);
        return false;
    }
    // Reads the store and not the profile, so a test can tell a saved mark from one held only in
    // memory. The string has one character per book id: index 132 is book 132, '1' for a book
    // collected and '2' for one read.
    static char StoredStatus(int id) { return engine::Prefs::Store().GetString("book_status").at(id); }
};

// Height is 34 units a row with five rows as the minimum: 7 books fill 2 rows but still give 5 *
// 34 = 170, 25 fill exactly 5, and 31 need 7 rows, 7 * 34 = 238.
TEST_F(LibraryTest, GridIsTallEnoughForItsRowsAndNeverShorterThanFive) {
    struct Case {
        int books;
        float height;
        bool scrolls;
    };
    const std::vector<int> all = AllBookIds();
    for (const Case& c :
         {Case{1, 170, false}, Case{7, 170, false}, Case{25, 170, false}, Case{31, 238, true}}) {
        SCOPED_TRACE(std::to_string(c.books) + " books");
        // The cases share one profile and Collect only adds, so the books of the previous case are
        // cleared first.
        Profile().user_config.book_ids.fill(Config::BOOK_NONE);
        // The game's data must hold at least 31 books for the largest case.
        const std::vector<int> ids(all.begin(), all.begin() + c.books);
        Collect(ids);
        ASSERT_NE(OpenLibrary(), nullptr);
        BookGridController* grid = Grid();
        ASSERT_NE(grid, nullptr);
        EXPECT_FLOAT_EQ(grid->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.y, c.height);
        const std::vector<ArticleThumbnail*> cells = Cells();
        ASSERT_EQ(cells.size(), ids.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->article_id, ids[i]);
            // Five columns of 34-unit cells from the grid's top-left corner.
            const engine::Vec2 at =
                cells[i]->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition;
            // Cells run left to right, then down, with y negative below the top: cell 7 is column
            // 2, row 1, at (68, -34).
            EXPECT_EQ(at, (engine::Vec2{34.0f * (i % 5), -34.0f * (i / 5)})) << "cell " << i;
        }
        EXPECT_FLOAT_EQ(grid->rectScroll->verticalNormalizedPosition(), 1.0f) << "the view starts at the top";
        EXPECT_EQ(grid->rectScroll->goButtonDown->activeSelf(), c.scrolls);
        EXPECT_FALSE(grid->rectScroll->goButtonUp->activeSelf());
        if (c.scrolls) {
            // Position 1 is the top and 0 the bottom. The content is 238 - 170 = 68 units taller
            // than the minimum, which a single page down covers.
            grid->rectScroll->OnClickScrollDown();
            EXPECT_FLOAT_EQ(grid->rectScroll->verticalNormalizedPosition(), 0.0f)
                << "two rows more: one page";
            EXPECT_TRUE(grid->rectScroll->goButtonUp->activeSelf());
            EXPECT_FALSE(grid->rectScroll->goButtonDown->activeSelf());
        }
        // Closes the window again; left open, the next case's OpenLibrary would close it instead.
        ASSERT_TRUE(Tap("OnButtonLibrary"));
        rt.Step();
    }
}

TEST_F(LibraryTest, ReadingMarksAreStoredWhenTheLibraryCloses) {
    Collect({132, 432});
    // Collected last, yet 133 is expected in the middle cell, since cells go by id and not by
    // order of collection.
    Collect({133}, Config::BOOK_READ);
    ASSERT_NE(OpenLibrary(), nullptr);
    const std::vector<ArticleThumbnail*> cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[0]->goNewMark->activeSelf());
    EXPECT_FALSE(cells[1]->goNewMark->activeSelf()) << "133 was read before";
    EXPECT_TRUE(cells[2]->goNewMark->activeSelf());

    // Drops the sounds of opening the window, so the next check sees the thumbnail's sound alone.
    Audio().Clear();
    ASSERT_TRUE(TapBook(132));
    EXPECT_EQ(Sounds(), (std::vector<int>{SoundId::ARTICLE_OPEN}));
    EXPECT_FALSE(cells[0]->goNewMark->activeSelf()) << "the mark goes at once";
    EXPECT_EQ(Profile().GetBookStatus(132), Config::BOOK_READ);
    EXPECT_EQ(StoredStatus(132), '1') << "not stored while the library is open";

    // Closing the article alone must not write the mark; closing the library window below does.
    ASSERT_TRUE(Tap("OnClickClose"));
    rt.Step();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(StoredStatus(132), '1');
    ASSERT_TRUE(Tap("OnButtonLibrary"));
    rt.Step();
    EXPECT_EQ(StoredStatus(132), '2');
    // Only the opened book changes: 432 was shown in the grid but never read.
    EXPECT_EQ(StoredStatus(432), '1');
}

TEST_F(LibraryTest, SecondThumbnailTapWhileAPageIsOpenDoesNothing) {
    Collect({132, 432});
    ASSERT_NE(OpenLibrary(), nullptr);
    ASSERT_TRUE(TapBook(132));
    ASSERT_NE(Page(), nullptr);
    EXPECT_FALSE(TapBook(432)) << "the page's backdrop is over the grid";
    Audio().Clear();
    // Calls the handler directly, past the input layer that refused the tap above, so the
    // handler's own refusal is tested too.
    Cells()[1]->OnClickThumbnail();
    rt.Step();
    // Counted by tag because Page() gives a single page and would not reveal a second one.
    EXPECT_EQ(engine::FindGameObjectsWithTag("article").size(), 1u);
    EXPECT_EQ(Page()->article_id, 132);
    EXPECT_EQ(Profile().GetBookStatus(432), Config::BOOK_GET);
    EXPECT_TRUE(Cells()[1]->goNewMark->activeSelf());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(LibraryTest, PageIsMadeOverTheWindowInTheCurrentLanguage) {
    Collect({132});
    for (const auto& [lang, code] :
         {std::pair{"en", Util::LANG_ENGLISH}, std::pair{"ja", Util::LANG_JAPANESE}}) {
        SCOPED_TRACE(lang);
        // Set before the window opens, since the page takes its language when it is made.
        Profile().user_config.language_code = code;
        engine::SceneObject* library = OpenLibrary();
        ASSERT_NE(library, nullptr);
        ASSERT_TRUE(TapBook(132));
        ArticlePage* page = Page();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->gameObject().parent(), library);
        std::string subject, body;
        BookData::Instance().GetArticle(132, lang, subject, body);
        EXPECT_EQ(page->textSubject->text, subject);
        EXPECT_EQ(Words(page->textBody->text), Words(body));
        EXPECT_EQ(page->imgThumb->sprite, engine::Resources::LoadSprite("murkhold/article/thumbnail/t_132"));
        EXPECT_EQ(page->PageCount(), 1);
        EXPECT_FALSE(page->goButtonNext->activeSelf());
        EXPECT_EQ(page->textPage->text, "");
        ASSERT_TRUE(Tap("OnButtonLibrary"));
        rt.Step();
    }
}

TEST_F(LibraryTest, LongArticleIsReadAPageAtATime) {
    Collect({23});  // the last page of the ledger: the longest book
    ASSERT_NE(OpenLibrary(), nullptr);
    ASSERT_TRUE(TapBook(23));
    ArticlePage* page = Page();
    ASSERT_NE(page, nullptr);
    // Needed by the steps below: with one page there would be no label to compare and no page to
    // go back to.
    ASSERT_GT(page->PageCount(), 1);
    EXPECT_EQ(page->textPage->text, "1 / " + std::to_string(page->PageCount()));
    EXPECT_FALSE(page->goButtonPrev->activeSelf());

    std::string read = page->textBody->text;
    // The next button hides on the last page, which ends the loop. The label counts from 1 but
    // page_no from 0, so the last page is PageCount() - 1.
    while (page->goButtonNext->activeSelf()) {
        ASSERT_TRUE(Tap("OnClickNextPage"));
        // The space keeps the last word of one page from fusing with the first word of the next.
        read += " " + page->textBody->text;
    }
    EXPECT_EQ(page->page_no, page->PageCount() - 1);
    EXPECT_TRUE(page->goButtonPrev->activeSelf());
    std::string subject, body;
    BookData::Instance().GetArticle(23, "en", subject, body);
    EXPECT_EQ(Words(read), Words(body)) << "every word once, in order";

    ASSERT_TRUE(Tap("OnClickPrevPage"));
    EXPECT_EQ(page->page_no, page->PageCount() - 2);
}

// Paginate is static and works from text and room alone, so this runs without the HUD fixture.
TEST(ArticlePaging, PagesKeepParagraphsWholeAndLoseNothing) {
    const ArticlePage::PageRoom room{150, 132, 6, 1.0f};
    // A short body is one page; its paragraphs part with an empty line.
    EXPECT_EQ(ArticlePage::Paginate("One.\nTwo.", room), (std::vector<std::string>{"One.\n\nTwo."}));
    // An empty body still gives one empty page, never an empty list.
    EXPECT_EQ(ArticlePage::Paginate("", room), (std::vector<std::string>{""}));

    // Paragraphs that each fit a page are never cut; a paragraph longer than
    // a page is; nothing is lost or repeated either way.
    const std::string sentence = "The building keeps a place for everyone it takes, and it takes its time.";
    std::string long_paragraph = sentence;
    for (int i = 0; i < 40; ++i) long_paragraph += " " + sentence;
    std::vector<std::string> paragraphs;
    // The number makes each paragraph's text unique, so the search below cannot match another one.
    for (int i = 0; i < 6; ++i)
        paragraphs.push_back("Paragraph " + std::to_string(i) + ": " + sentence + " " + sentence);
    paragraphs.push_back(long_paragraph);
    std::string body;
    for (const std::string& p : paragraphs) body += (body.empty() ? "" : "\n") + p;

    const std::vector<std::string> pages = ArticlePage::Paginate(body, room);
    ASSERT_GT(pages.size(), 2u);
    std::string joined;
    for (const std::string& p : pages) {
        EXPECT_FALSE(p.empty());
        joined += p + " ";
    }
    EXPECT_EQ(Words(joined), Words(body));
    for (int i = 0; i < 6; ++i) {
        int holding = 0;
        // Adds 1 for each page containing the full paragraph: one cut in two gives 0, one repeated
        // gives 2. The long paragraph, the seventh, is left out because it has to be cut.
        for (const std::string& p : pages) holding += p.find(paragraphs[i]) != std::string::npos;
        EXPECT_EQ(holding, 1) << "paragraph " << i << " stays whole on one page";
    }
    // Japanese breaks between characters just as well.
    std::string ja;
    for (int i = 0; i < 800; ++i) ja += "扉";
    const std::vector<std::string> ja_pages = ArticlePage::Paginate(ja, room);
    ASSERT_GT(ja_pages.size(), 1u);
    std::string ja_joined;
    // Joined with nothing between, as the source has no spaces and the result must equal it
    // exactly.
    for (const std::string& p : ja_pages) ja_joined += p;
    EXPECT_EQ(ja_joined, ja);
    // No room at all still gives every word, a line per page.
    EXPECT_EQ(Words(ArticlePage::Paginate("a b c", {0, 0, 6, 1.0f})[0]).size(), 1u);
}

TEST_F(LibraryTest, BannerShowsWhileTheLibraryIsOpenInPlaceOfTheSlots) {
    // In place before the window opens, so that the banner is requested from the fake.
    fake_ads::ScopedFakeAds ads;
    Collect({132});
    InventoryController* inventory = InventoryController::Instance.get();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(OpenLibrary(), nullptr);
    ASSERT_EQ(ads->banners.size(), 1u);
    fake_ads::FakeBanner* banner = ads->banners[0];
    EXPECT_EQ(banner->loads, 1);
    for (const auto& slot : inventory->goItemSlots) EXPECT_FALSE(slot->activeSelf());

    ASSERT_TRUE(Tap("OnButtonLibrary"));
    rt.Step();
    EXPECT_FALSE(banner->visible);
    EXPECT_FALSE(banner->destroyed) << "hidden, kept for the next time";
    for (const auto& slot : inventory->goItemSlots) EXPECT_TRUE(slot->activeSelf());

    ASSERT_NE(OpenLibrary(), nullptr);
    // Reopening shows the same banner: still one in the list, and still loaded once.
    EXPECT_EQ(ads->banners.size(), 1u);
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(banner->loads, 1);
}

}  // namespace
