#pragma once
// Lays its active children out in rows of `columns` cells of `cellSize`,
// left to right and top to bottom from its upper-left corner, whenever the
// children change. The children's anchors and pivots are set to that corner.
#include <cstddef>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class UIGridLayout : public engine::Component {
public:
    engine::Vec2 cellSize{34, 34};
    int columns = 5;

    // Places the children now.
    void Arrange();

    void LateUpdate() override;
    static void Reflect(engine::Binder& b);

private:
    size_t arranged_count_ = static_cast<size_t>(-1);
};

}  // namespace Quenmark::Murkhold
