#pragma once
// The reading page of one book, opened over the library window: the book's
// picture, its subject and its body in the current language. A body longer
// than the page is read a page at a time with the page buttons; pages break
// between paragraphs where they can, and inside a paragraph only when it is
// longer than a page. Opening the page marks the book as read, in memory:
// the mark is stored when the library closes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Quenmark::Murkhold {

class ArticlePage : public engine::Component {
public:
    static constexpr const char* TAG_ARTICLE = "article";

    engine::Ref<engine::Text> textSubject;
    engine::Ref<engine::Text> textBody;
    engine::Ref<engine::Image> imgThumb;
    engine::Ref<engine::Animator> animThumb;  // plays as the template sets it
    engine::Ref<engine::SceneObject> goButtonPrev;
    engine::Ref<engine::SceneObject> goButtonNext;
    engine::Ref<engine::Text> textPage;  // "2 / 3", while there is more than one page
    int article_id = 0;
    int page_no = 0;

    // The room a page of body text has: the body's rect, its font size and
    // line spacing, in canvas units.
    struct PageRoom {
        float width = 0;
        float height = 0;
        int font_size = 1;
        float line_spacing = 1;
    };
    // The body cut into pages that each fit the room, estimated on the wide
    // side so that a page never runs past its rect: paragraphs (the body's
    // lines) are kept whole on a page when they fit, with an empty line
    // between them. Always at least one page.
    static std::vector<std::string> Paginate(std::string_view body, const PageRoom& room);

    void init(int id);
    // Fills the page in the current language, from its first page.
    void Localize();
    void OnClickNextPage();
    void OnClickPrevPage();
    void OnClickClose();
    int PageCount() const { return static_cast<int>(pages_.size()); }

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void ShowPage(int page);

    std::vector<std::string> pages_;
};

}  // namespace Quenmark::Murkhold
