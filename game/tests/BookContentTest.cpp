// The game's book data against the game: every stage of the map lists a book
// to find there, every item and girl has one, and every book the game can
// hand out (by stage, item, girl, story point or extra shelf) has a subject
// and a body in both languages, a thumbnail, and paragraphs that each fit one
// page of the article page.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "murk_b/Girl.h"
#include "murk_b/ItemName.h"
#include "murk_b/UI/ArticlePage.h"
#include "murk_b/misc/BookData.h"
#include "murk_b/mugen/AnotherLibrary.h"

namespace {

using namespace Quenmark::Murkhold;

// The books the stage scripts unlock at their story points.
constexpr int kStoryBooks[] = {2, 6, 13, 14, 17, 521, 525};

std::set<int> StageIds() {
    std::set<int> ids;
    for (const auto& e :
         std::filesystem::directory_iterator(engine::Resources::Root() / "murkhold" / "stages"))
        if (e.path().extension() == ".yaml") ids.insert(std::stoi(e.path().filename().string().substr(0, 3)));
    return ids;
}

bool HasJapanese(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80) return true;
    return false;
}

class BookContent : public ::testing::Test {
protected:
    void SetUp() override {
        if (!engine::ComponentRegistry::Instance().Find("ArticlePage"))
            RegisterGameComponents(engine::ComponentRegistry::Instance());
        books.LoadText("murkhold");
        ASSERT_NE(books.xmldoc, nullptr);
    }
    engine::Runtime rt;  // the article page's template is read on it
    BookData books;
};

TEST_F(BookContent, EveryStageOfTheMapHasABookToFindThere) {
    const auto none_collected = [](int) { return 0; };
    for (int stage : StageIds())
        EXPECT_FALSE(books.GetRelatedID(stage, none_collected).empty()) << "stage " << stage;
}

TEST_F(BookContent, EveryItemAndGirlHasABook) {
    const auto& tags = ItemName::Instance().item_tag;
    for (size_t item = 1; item < tags.size(); ++item) {
        if (!tags[item].empty()) {
            EXPECT_GT(books.GetBookIDFromItem(static_cast<int>(item)), 0) << "item " << item;
        }
    }
    for (int girl = 0; girl < Girl::MAX_GIRL_COUNT; ++girl)
        EXPECT_GT(books.GetBookIDFromGirl(girl), 0) << "girl " << girl;
}

TEST_F(BookContent, EveryBookTheGameHandsOutIsWrittenInBothLanguages) {
    const auto all_collected = [](int) { return 2; };
    std::set<int> collectible(std::begin(kStoryBooks), std::end(kStoryBooks));
    for (int stage : StageIds())
        for (int id : books.GetRelatedID(stage, all_collected)) collectible.insert(id);
    for (int item = 1; item < 50; ++item)
        if (int id = books.GetBookIDFromItem(item); id > 0) collectible.insert(id);
    for (int girl = 0; girl < Girl::MAX_GIRL_COUNT; ++girl) collectible.insert(books.GetBookIDFromGirl(girl));
    for (const auto& shelf : AnotherLibrary::SHELF_BOOKS) collectible.insert(shelf.begin(), shelf.end());

    // One page of the article page, from its template.
    engine::TemplateRef page_template = engine::Template::Load("murkhold/ui/article_page");
    ASSERT_NE(page_template, nullptr);
    std::unique_ptr<engine::SceneObject> page_tree = page_template->Inspect();
    ASSERT_NE(page_tree, nullptr);
    const engine::SceneObject* body_object = page_tree->Find("Panel/Body");
    ASSERT_NE(body_object, nullptr);
    const engine::Text* body_text = body_object->GetComponent<engine::Text>();
    const engine::Vec2 size = body_object->GetComponent<engine::RectTransform>()->sizeDelta;
    const ArticlePage::PageRoom room{size.x, size.y, body_text->fontSize, body_text->lineSpacing};

    for (int id : collectible) {
        for (const char* lang : {"en", "ja"}) {
            std::string subject, body;
            books.GetArticle(id, lang, subject, body);
            EXPECT_FALSE(subject.empty()) << "book " << id << " [" << lang << "]";
            EXPECT_FALSE(body.empty()) << "book " << id << " [" << lang << "]";
            if (std::string(lang) == "ja") {
                EXPECT_TRUE(HasJapanese(body)) << "book " << id << " is not in Japanese";
            }
            size_t start = 0;
            while (start < body.size()) {
                const size_t end = std::min(body.find('\n', start), body.size());
                EXPECT_EQ(ArticlePage::Paginate(body.substr(start, end - start), room).size(), 1u)
                    << "book " << id << " [" << lang << "]: a paragraph longer than a page";
                start = end + 1;
            }
        }
        EXPECT_NE(engine::Resources::LoadSprite("murkhold/article/thumbnail/t_" + std::to_string(id)),
                  nullptr)
            << "book " << id << " has no thumbnail";
    }
    // And no article is written for a book the game never hands out.
    for (const engine::XmlNode& article : books.xmldoc->SelectNodes("/data/articles/article"))
        EXPECT_TRUE(collectible.count(std::stoi(article.Attribute("id"))))
            << "article " << article.Attribute("id");
}

}  // namespace
