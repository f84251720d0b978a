#pragma once
// The landfill's random walker: a short walk either way at a time, turned
// back before it would leave its patch (80 units either side).
#include "engine/Reflect.h"
#include "murk_b/mugen/CyanCreature.h"

namespace Quenmark::Murkhold {

class CyanTypeA : public CyanCreature {
public:
    static constexpr float BOUND_X = 80.0f;
    // Units a second; its walks settle in at the end.
    static constexpr float SPEED = 5.0f;

    // A walk of a random length between vx / 2 and vx, either way.
    void MoveX(float vx) override;

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
