#pragma once
// The landfill at the end of the endless corridor: C.SON is held in the arm
// of K16 among wandering creatures, in the dark. She can be rescued only
// while the light is switched on; the light is off on every entry. Once she
// is rescued the creatures are gone for good.
#include <array>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class MugenLandfill : public StageObject {
public:
    // The creatures take a walk every UPDATE_WAIT seconds, A up to 20
    // units, F pacing 80 units either side.
    static constexpr float UPDATE_WAIT = 2.0f;
    static constexpr float TYPE_A_WALK = 20.0f;
    static constexpr float TYPE_F_WALK = 80.0f;
    // The overlay with the light off (230 of 255), the fade out of the dark
    // on entry, and the flash as the light comes on.
    static constexpr float LIGHT_OFF_ALPHA = 230 / 255.0f;
    static constexpr float ENTRY_FADE_TIME = 1.0f;
    static constexpr float FLASH_TIME = 0.5f;

    // The full-screen overlay: the dark, or the flash of the light.
    engine::Ref<engine::SceneObject> goFade;
    // Creatures: A and F walk (CyanTypeA, CyanTypeF), C writhes ("on"/"off").
    engine::Ref<engine::SceneObject> goTypeA;
    engine::Ref<engine::SceneObject> goTypeF;
    engine::Ref<engine::SceneObject> goTypeC;
    engine::Ref<engine::SceneObject> goTypeZ;
    engine::Ref<engine::SceneObject> goK16;
    // K16's arm holding C.SON [0], and let go of her [1].
    std::array<engine::Ref<engine::SceneObject>, 2> goK16arm;
    // C.SON, tapped to rescue her.
    engine::Ref<engine::SceneObject> goGirl;
    engine::Ref<engine::SceneObject> goSwitch_off;
    engine::Ref<engine::SceneObject> goSwitch_on;
    float update_time = 0;
    bool is_stop = false;

    // Tap on the switch: 1 turns the light on, 0 off.
    void OnClickSwitch(int is_on);
    // Tap on C.SON.
    void RescureGirl();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void StopCreatures();
    void SetOverlay(engine::Color colour);
};

}  // namespace Quenmark::Murkhold
