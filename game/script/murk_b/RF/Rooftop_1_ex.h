#pragma once
// The capsule lift's rooftop end, where Kako sits chained to the floor. The
// lever raises the zombie capsule from the fourth floor; Kako turns toward
// an occupied capsule and eats its occupant at the next step. Tapping her
// offers her rescue.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Rooftop_1_ex : public StageObject {
public:
    // World height of the capsule: below, out of sight, and arrived here.
    static constexpr float EV_HEIGHT_SINK = -152.0f;
    static constexpr float EV_HEIGHT_HERE = -67.0f;
    static constexpr float EV_POS_X = 17.5f;

    engine::Ref<engine::SceneObject> goCapsuleEV;
    engine::Ref<engine::SceneObject> goCapsuleEVLever;      // animated: "init", "on"
    engine::Ref<engine::SceneObject> goCapsuleBrokenLever;  // animated: "on"
    engine::Ref<engine::SceneObject> goCapsuleIndicator;    // animated: "on"
    engine::Ref<engine::SceneObject> goLever_led_red;
    // The capsule's contents.
    engine::Ref<engine::SceneObject> goAgatsuma;
    engine::Ref<engine::SceneObject> goAgatsuma_empty;
    engine::Ref<engine::SceneObject> goSomeone;
    engine::Ref<engine::SceneObject> goSomeone_empty;
    // Kako chained (carries KakoBindChain), and after she has fed.
    engine::Ref<engine::SceneObject> goKako_binded;
    engine::Ref<engine::SceneObject> goKako_satisfied;
    engine::Ref<engine::SceneObject> goStudChain;
    engine::Ref<engine::SceneObject> goFloorStudCrack;
    engine::Ref<engine::SceneObject> goChainWithUncle;
    engine::Ref<engine::SceneObject> goChainWithUncle_tearoff;
    // The capsule glass, whole and broken.
    engine::Ref<engine::SceneObject> goGlassGlass;
    engine::Ref<engine::SceneObject> goGlassGlass_crack;

    // Raises the capsule when it is down.
    void OnClickCapsuleEVLever();
    // The broken lever only rattles.
    void OnClickBrokenLever();
    // The bolt cutter cannot cut the stud chain.
    void OnClickStudChain();
    // Offers Kako's rescue.
    void OnClickGirl_Kako();

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void OnCapsuleArrived();
};

}  // namespace Quenmark::Murkhold
