#pragma once
// One cell of the library's grid: a book's thumbnail, with the new mark while
// the book is collected but unread. A tap opens the book's article page over
// the library window, unless a page is open already.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Quenmark::Murkhold {

class ArticleThumbnail : public engine::Component {
public:
    // The article page is made under the cell's fourth ancestor: cell, grid,
    // viewport, scroll view, library window.
    static constexpr int PAGE_PARENT_DEPTH = 4;

    engine::TemplateRef pfArticleTemplate;
    engine::Ref<engine::SceneObject> goNewMark;  // hidden until init shows it
    engine::Ref<engine::Image> imgThumb;
    int article_id = 0;

    // The thumbnail picture of a book: "murkhold/article/thumbnail/t_<id>".
    static std::string ThumbnailPath(int book_id);

    void init(int id);
    void OnClickThumbnail();

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
