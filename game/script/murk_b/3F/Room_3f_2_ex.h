#pragma once
// The buzz-saw room: Rson lies tied to a table under a circular saw. Turning
// the gear lever on while she is tied brings the saw down into her body, and
// her life runs out step by step until her cut is sutured. Unlocked with the
// red key first, she climbs off and the saw runs empty. Her opened ribs hide
// a plastic bomb. The lever also moves the grill door to the corridor.
#include <functional>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Room_3f_2_ex : public StageObject {
public:
    // The lever ignores taps this long after each pull.
    static constexpr float LEVER_LOCK_TIME = 1.0f;
    static constexpr float SAW_START_DELAY = 0.5f;
    static constexpr float SAW_RUN_TIME = 5.0f;
    static constexpr float SAW_TORQUE = -1000.0f;
    static constexpr float SAW_SPIN_DOWN_DRAG = 5.0f;
    static constexpr float SAW_LOOP_FADE_TIME = 0.25f;
    // The room goes dark while the saw cuts, and comes back with the blood
    // on the floor.
    static constexpr float BLACKOUT_DELAY = 1.0f;
    static constexpr float BLACKOUT_FADE_TIME = 1.0f;
    static constexpr float BLACKOUT_HOLD_TIME = 3.0f;
    static constexpr float UNLOCK_DELAY = 0.3f;
    // Where the bomb lies once it has fallen out of her.
    static constexpr float BOMB_X = -32.0f;
    static constexpr float BOMB_Y = -10.0f;
    static constexpr float BOMB_RISE_TIME = 2.0f;
    static constexpr float LOOPS_FADE_TIME = 0.5f;

    // The lever in its two positions.
    engine::Ref<engine::SceneObject> goGearLever_On;
    engine::Ref<engine::SceneObject> goGearLever_Off;
    // The tie (TieController), Rson tied (GirlBuzzsaw) and Rson climbing off
    // (triggers "init", "on").
    engine::Ref<engine::SceneObject> goTie;
    engine::Ref<engine::SceneObject> goGirl;
    engine::Ref<engine::SceneObject> goGirl_escape;
    // The saw (triggers "on", "nocut"; EventBuzzsaw) and its blade, a body
    // that the motor spins.
    engine::Ref<engine::SceneObject> goBuzzsaw;
    engine::Ref<engine::SceneObject> goBuzzsaw_cutter;
    // The grill door to the corridor: "init" (open), "open", "close".
    engine::Ref<engine::SceneObject> goGrillDoor;
    // The plastic bomb (a pickup), the blood on the floor, the blackout.
    engine::Ref<engine::SceneObject> goItemBomb;
    engine::Ref<engine::SceneObject> goBlood_floor;
    engine::Ref<engine::SceneObject> goFade;
    bool isLeverBusy = false;

    // The lever in its off state passes true, in its on state false.
    void OnClickGearLever(bool isOn);
    // Tap on the tie's lock, with the red key selected.
    void UnlockTrap();
    // Tap on the tied figure, with a surgical tool selected.
    void OnClickGirl();
    // Tap on the escaping figure.
    void RescureGirl();
    // Runs `action` after `delay` seconds, unless the stage goes first.
    void DelayAction(float delay, std::function<void()> action);

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void LayoutRson();
    void RunSaw(const char* trigger);
    void BlackOut();
    void ShowRightArrow(bool shown);
    engine::Routine DelaySequence(float delay, std::function<void()> action);
};

}  // namespace Quenmark::Murkhold
