/*
 * Opens one of the corridor's two doors from gear_lever_on when the room starts and enables the
 * screen arrow on the same side, so a player is offered just the passable way.
 */
#include "murk_b/3F/Room_3f_3_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Room_3f_3_ex::Start() {
    const bool lever_on = Progress().gear_lever_on;
    Show(goRightDoorOpen, lever_on);
    Show(goLeftDoorOpen, !lever_on);
    // Without an arrow controller the doors are still set.
    if (ArrowController* arrows = GetArrowController()) {
        arrows->SetActive_Right(lever_on);
        arrows->SetActive_Left(!lever_on);
    }
}

void Room_3f_3_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goLeftDoorOpen", &Room_3f_3_ex::goLeftDoorOpen);
    b.field("goRightDoorOpen", &Room_3f_3_ex::goRightDoorOpen);
}

}  // namespace Quenmark::Murkhold
