#pragma once
// The capsule room on the fourth floor. The zombie capsule holds Agatsuma
// behind a shutter; its lift runs up to Kako on the rooftop, and the lever
// here brings it back down. With the capsule down and the shutter raised,
// Agatsuma can be rescued, or Someone laid on the empty capsule's plate.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Room_4f_1_ex : public StageObject {
public:
    // World height of the capsule: up in the shaft (on the rooftop), and here.
    static constexpr float EV_HEIGHT_ABOVE = 18.0f;
    static constexpr float EV_HEIGHT_HERE = -67.0f;
    static constexpr float EV_POS_X = 17.5f;
    // World height of the shutter in front of the capsule.
    static constexpr float CAPSULE_SHUTTER_OPEN = 53.0f;
    static constexpr float CAPSULE_SHUTTER_CLOSE = 0.0f;
    static constexpr float SHUTTER_MOVE_TIME = 1.5f;

    engine::Ref<engine::SceneObject> goLever;           // the shutter lever, flipped when raised
    engine::Ref<engine::SceneObject> goCapsuleEVLever;  // animated: "init", "on"
    engine::Ref<engine::SceneObject> goCapsuleEV;
    // The capsule's contents: Someone (a pickup) or Agatsuma (GirlInCapsule),
    // and what Kako left of them.
    engine::Ref<engine::SceneObject> goSomeone;
    engine::Ref<engine::SceneObject> goSomeone_empty;
    engine::Ref<engine::SceneObject> goAgatsuma;
    engine::Ref<engine::SceneObject> goAgatsuma_empty;
    engine::Ref<engine::SceneObject> goShutter;
    engine::Ref<engine::SceneObject> goCapsuleIndicator;  // animated: "on"
    // The window handle lies at the bottom of the shaft while the capsule is up.
    engine::Ref<engine::SceneObject> goItem_window_handle;
    engine::Ref<engine::SceneObject> goLever_led_red;

    // Brings the raised capsule down.
    void OnClickCapsuleEVLever();
    // Raises or lowers the shutter in front of the capsule.
    void OnClickLever();
    // Lays Someone on the plate of the empty capsule.
    void OnClickDishPlate();
    // Offers Agatsuma's rescue through the open shutter.
    void OnClickAgatsuma();

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void OnCapsuleArrived();
    void UpdateAgatsumaFace();
    void FlipLever(bool open);
    bool CapsuleReachable() const;
};

}  // namespace Quenmark::Murkhold
