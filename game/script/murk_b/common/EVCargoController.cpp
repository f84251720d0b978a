/*
 * Sets the elevator car at a height that depends on how many floors it stands from the hall, and
 * slides it into the doorway when it is called. The shutter controller calls InitCargo as the hall
 * starts and MoveCargo on a tap. InitCargo also decides whether Yagami is seen and whether she
 * rattles; while is_shake is set, Update runs two independent random timers, one for the rattling
 * and one for her calls, until MoveCargo clears it.
 */
#include "murk_b/common/EVCargoController.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/Countdown.h"
#include "murk_b/common/EvShutterController.h"

namespace Quenmark::Murkhold {

namespace {

constexpr float kShakeWaitMin = 0.2f, kShakeWaitMax = 1.0f;
constexpr float kCallWaitMin = 10.0f, kCallWaitMax = 20.0f;
constexpr float kRareCallChance = 0.95f, kCallChoice = 0.5f;

}  // namespace

void EVCargoController::InitCargo(int floor_level) {
    const UserStatus& status = Progress();
    // The saved level may be anything a damaged save holds: no overflow.
    const long long d = static_cast<long long>(status.ev_level) - floor_level;
    // The difference is the car's floor minus this hall's. A car on floor 3 seen from hall 2 gives
    // 1 and sits at 97, its floor in view; seen from hall 4 it gives -1 and sits at -29, its roof
    // in view.
    if (d == 1) {
        PlaceAt(cargo_pos_above);
        if (!status.IsAcquisitionItem(Item::RIB_SPREADER)) Show(goItemRibOpener, true);
    } else if (d == -1) {
        PlaceAt(cargo_pos_below);
        if (status.girl_on_evcargo) ShowYagamiOnRoof();
    } else if (d >= 2) {
        PlaceAt(CARGO_POS_FAR_ABOVE);
    } else if (d <= -2) {
        PlaceAt(CARGO_POS_FAR_BELOW);
    } else {
        PlaceAt(cargo_pos_normal);
    }
}

void EVCargoController::ShowYagamiOnRoof() {
    if (Progress().girl_dead[Girl::YAGAMI]) {
        Show(goYagami_body, true);
        return;
    }
    Show(goYagami, true);
    // Behind a broken shutter the jump trigger is set once, and with is_shake false Update neither
    // rattles nor calls.
    if (isBrokenShutter) {
        SetTrigger(goYagami, "jump");
        is_shake = false;
    } else {
        is_shake = true;
    }
}

void EVCargoController::PlaceAt(float y) {
    transform().SetPosition({0, y, 0});
}

void EVCargoController::MoveCargo(int from_level, int to_level) {
    if (from_level == to_level) return;
    // Only the direction counts, not the distance: a car called from floor 1 to 4 starts at -29
    // just as one from floor 3 would, and takes the same half second.
    PlaceAt(from_level < to_level ? cargo_pos_below : cargo_pos_above);
    engine::Tweens::MoveY(&gameObject(), cargo_pos_normal, CARGO_MOVE_TIME);
    // Whoever is on the roof rides up out of this hall's view, and no longer
    // rattles its shutter.
    is_shake = false;
    Show(goYagami, false);
    Show(goYagami_body, false);
}

void EVCargoController::Update() {
    if (!is_shake || Progress().girl_dead[Girl::YAGAMI]) return;
    const float dt = engine::Time::deltaTime();
    if (Countdown::Run(next_shake_time, dt)) {
        if (EvShutterController* shutter = scShutter.get()) shutter->ShakeShutter();
        SetTrigger(goYagami, "on");
        next_shake_time = engine::Random::Range(kShakeWaitMin, kShakeWaitMax);
    }
    if (Countdown::Run(next_call_time, dt)) {
        // A draw of 0.97 plays the rare call. A draw of 0.60 does not, and a second, separate draw
        // against 0.5 then picks one of the other two.
        if (engine::Random::Value() > kRareCallChance)
            PlaySound(SoundId::YAGAMI_HELP_2);
        else
            PlaySound(engine::Random::Value() > kCallChoice ? SoundId::YAGAMI_HELP_3
                                                            : SoundId::YAGAMI_HELP_1);
        next_call_time = engine::Random::Range(kCallWaitMin, kCallWaitMax);
    }
}

void EVCargoController::Reflect(engine::Binder& b) {
    b.field("scShutter", &EVCargoController::scShutter);
    b.field("goYagami", &EVCargoController::goYagami);
    b.field("goYagami_body", &EVCargoController::goYagami_body);
    b.field("goItemRibOpener", &EVCargoController::goItemRibOpener);
    b.field("isBrokenShutter", &EVCargoController::isBrokenShutter);
    b.method("InitCargo", &EVCargoController::InitCargo);
}

}  // namespace Quenmark::Murkhold
