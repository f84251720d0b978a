/*
 * Plays the door's opening and changes to the stage whose id the derived room gave its
 * constructor; without a GameController the door only swings.
 */
#include "murk_b/4F/WoodDoorRoom.h"

#include "murk_b/GameController.h"

namespace Quenmark::Murkhold {

void WoodDoorRoom::OnClickDoor() {
    SetTrigger(goWoodDoor, "open");
    if (GameController* gc = GameController::Instance.get()) gc->ChangeStage(door_stage_id_);
}

void WoodDoorRoom::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goWoodDoor", &WoodDoorRoom::goWoodDoor);
    b.method("OnClickDoor", &WoodDoorRoom::OnClickDoor);
}

}  // namespace Quenmark::Murkhold
