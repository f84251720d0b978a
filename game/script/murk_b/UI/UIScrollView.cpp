/*
 * Moves the content by writing its anchored y, which is the scroll offset: 0 at the top,
 * ScrollRange at the bottom. Taps and normalized positions both go through SetOffset, which clamps
 * the value and refreshes the buttons. LateUpdate repeats that check each frame because sizes can
 * change without a tap.
 */
#include "murk_b/UI/UIScrollView.h"

#include <algorithm>

#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

float UIScrollView::ScrollRange() const {
    if (!viewport || !content) return 0;
    // Content 500 high in a viewport of 320 can move 180; content that fits gives 0, not a
    // negative range.
    return std::max(0.0f, content->sizeDelta.y - viewport->canvasRect().height);
}

// The content's top sits at the viewport's top plus the offset.
float UIScrollView::Offset() const {
    return content ? content->anchoredPosition.y : 0;
}

void UIScrollView::SetOffset(float offset) {
    if (!content) return;
    content->anchoredPosition.y = std::clamp(offset, 0.0f, ScrollRange());
    UpdateButtons();
}

float UIScrollView::verticalNormalizedPosition() const {
    const float range = ScrollRange();
    // An offset of 45 in a range of 180 gives 0.75. Content that fits counts as being at the top,
    // which also avoids dividing by zero.
    return range > 0 ? 1.0f - Offset() / range : 1.0f;
}

void UIScrollView::SetVerticalNormalizedPosition(float position) {
    SetOffset((1.0f - std::clamp(position, 0.0f, 1.0f)) * ScrollRange());
}

float UIScrollView::Step() const {
    if (scrollStep > 0) return scrollStep;
    return viewport ? viewport->canvasRect().height : 0;
}

void UIScrollView::OnClickScrollUp() {
    SetOffset(Offset() - Step());
}

void UIScrollView::OnClickScrollDown() {
    SetOffset(Offset() + Step());
}

void UIScrollView::UpdateButtons() {
    const float offset = Offset(), range = ScrollRange();
    // The half-unit margin keeps a rounding remainder from showing a button at either end.
    if (goButtonUp) goButtonUp->SetActive(offset > 0.5f);
    if (goButtonDown) goButtonDown->SetActive(offset < range - 0.5f);
}

void UIScrollView::Awake() {
    UpdateButtons();
}

void UIScrollView::LateUpdate() {
    // The content may have grown or shrunk since the last frame.
    if (content && content->anchoredPosition.y > ScrollRange()) SetOffset(ScrollRange());
    // Needed even when the offset is still valid: content that grew may now need the down button.
    UpdateButtons();
}

void UIScrollView::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    if (!viewport || !content) ctx.Error(at, "UIScrollView needs a viewport and its content");
}

void UIScrollView::Reflect(engine::Binder& b) {
    b.field("viewport", &UIScrollView::viewport);
    b.field("content", &UIScrollView::content);
    b.field("goButtonUp", &UIScrollView::goButtonUp);
    b.field("goButtonDown", &UIScrollView::goButtonDown);
    b.field("scrollStep", &UIScrollView::scrollStep);
    b.method("OnClickScrollUp", &UIScrollView::OnClickScrollUp);
    b.method("OnClickScrollDown", &UIScrollView::OnClickScrollDown);
}

}  // namespace Quenmark::Murkhold
