#pragma once
// The library's grid of collected books: one thumbnail cell per collected
// book, in book-id order, made when the library opens. The grid is tall
// enough for its rows, and never shorter than ITEM_MIN_ROWS rows, so that
// the scroll view scrolls only when there is more than one screenful; the
// view starts at the top.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class UIScrollView;

class BookGridController : public engine::Component {
public:
    static constexpr float ITEM_FRAME_SIZE = 34.0f;
    static constexpr int ITEM_MAX_COLS = 5;
    static constexpr int ITEM_MIN_ROWS = 5;

    engine::TemplateRef pfArticleThumbnail;
    engine::Ref<UIScrollView> rectScroll;

    // The grid's height for that many books.
    static float GridHeight(int book_count);

    void Awake() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
