/*
 * Opens a tower door and asks the GameController for the next stage in the same tap, without
 * waiting for the animation. The creak is timed by the animation's event instead.
 */
#include "murk_b/common/TowerDoorController.h"

#include "engine/SceneObject.h"
#include "murk_b/GameController.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void TowerDoorController::OnClickDoor(int nStageIndex) {
    SetTrigger(&gameObject(), "open");
    // Without a GameController the door still swings, but no stage change follows.
    if (GameController* gc = GameController::Instance.get()) gc->ChangeStage(nStageIndex);
}

void TowerDoorController::OnAnimationEvent() {
    PlaySound(SoundId::WOOD_DOOR_OPEN);
}

void TowerDoorController::Reflect(engine::Binder& b) {
    b.method("OnClickDoor", &TowerDoorController::OnClickDoor);
    b.method("OnAnimationEvent", &TowerDoorController::OnAnimationEvent);
}

}  // namespace Quenmark::Murkhold
