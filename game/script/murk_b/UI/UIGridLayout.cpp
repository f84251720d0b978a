/*
 * Places the active children in grid cells, and does so again from LateUpdate once the child count
 * differs from the one last arranged.
 */
#include "murk_b/UI/UIGridLayout.h"

#include <algorithm>

#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

void UIGridLayout::Arrange() {
    // A column count of 0 would otherwise divide by zero below.
    const int cols = std::max(1, columns);
    int index = 0;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf() || child->IsDestroying()) continue;
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->pivot = {0, 1};
        // With 5 columns of 34 units, index 7 lands in column 2, row 1: x 68, y -34.
        rect->anchoredPosition = {static_cast<float>(index % cols) * cellSize.x,
                                  -static_cast<float>(index / cols) * cellSize.y};
        ++index;
    }
    // Counts skipped children too, because LateUpdate compares against the full list.
    arranged_count_ = gameObject().children().size();
}

void UIGridLayout::LateUpdate() {
    // Cells are only ever added (when the grid is made) or go with it.
    if (gameObject().children().size() != arranged_count_) Arrange();
}

void UIGridLayout::Reflect(engine::Binder& b) {
    b.field("cellSize", &UIGridLayout::cellSize);
    b.field("columns", &UIGridLayout::columns);
}

}  // namespace Quenmark::Murkhold
