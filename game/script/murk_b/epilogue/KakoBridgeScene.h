#pragma once
// The scene of Kako running over the bridge, shared by KakoBridge (ending D,
// with its music and credits) and KakoPursuit (the same run without them):
// the bridge streams past under her in repeated runs while the far
// background drifts slowly, and when the bridge's last run is done she
// dashes off to the left.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace Quenmark::Murkhold {

class KakoBridgeScene : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goFade;
    engine::Ref<engine::SceneObject> goCredit;
    engine::Ref<engine::SceneObject> goBridge;       // the planks that stream past
    engine::Ref<engine::SceneObject> goBg;           // the far background
    engine::Ref<engine::SceneObject> goBridgePiece;  // drawn by the template alone
    engine::Ref<engine::SceneObject> goKako;

    // The bridge's runs: each moves it from where it starts to BRIDGE_END_X.
    static constexpr int BRIDGE_RUNS = 12;
    static constexpr float BRIDGE_END_X = 192;

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

protected:
    // Shows the fade and fades it out in 2 s (the returned tween).
    engine::Tween FadeIn();
    // The bridge's runs of `run_time` each, Kako's dash after them, and the
    // background's drift.
    void Run(float run_time);
};

}  // namespace Quenmark::Murkhold
