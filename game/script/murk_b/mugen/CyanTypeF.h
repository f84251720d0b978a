#pragma once
// The landfill's pacer: it walks slowly from one side of its patch to the
// other and back, vx units either side of the middle.
#include "engine/Reflect.h"
#include "murk_b/mugen/CyanCreature.h"

namespace Quenmark::Murkhold {

class CyanTypeF : public CyanCreature {
public:
    static constexpr float PACE_TIME = 16.0f;

    // To the far side: -vx when it stands right of the middle, else +vx.
    void MoveX(float vx) override;

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
