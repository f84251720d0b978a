#pragma once
// The bridge's west end over the sea: five bands of waves rise and fall on
// loops of their own, and the surf on the shore washes in with its sound on
// every cycle of the nearest band.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace engine {
class SpriteRenderer;
}

namespace Quenmark::Murkhold {

class BridgeWestEnd : public engine::Component {
public:
    static constexpr int SEA_BLOCK_COUNT = 5;
    // Each band falls to its low y in FALL_TIME, rises to its high y in
    // RISE_TIME; [0] is the band the surf follows.
    static constexpr float FALL_TIME = 4.0f;
    static constexpr float RISE_TIME = 6.0f;
    static constexpr std::array<float, SEA_BLOCK_COUNT> LOW_Y = {40, 55, 50, 41, 41};
    static constexpr std::array<float, SEA_BLOCK_COUNT> HIGH_Y = {120, 120, 120, 132, 120};
    // The surf's alpha as the band falls (68 of 255), as it turns to rise,
    // and where it has faded to when the band is up.
    static constexpr float SURF_ALPHA_FALL = 68 / 255.0f;
    static constexpr float SURF_ALPHA_TURN = 1.0f;
    static constexpr float SURF_ALPHA_HIGH = 0.25f;

    std::array<engine::Ref<engine::SceneObject>, SEA_BLOCK_COUNT> goSeaBlock;
    engine::Ref<engine::SpriteRenderer> srSeaShore;

    // Starts the five endless loops at once.
    void DoSeaWave();

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void SetSurf(float alpha);
};

}  // namespace Quenmark::Murkhold
