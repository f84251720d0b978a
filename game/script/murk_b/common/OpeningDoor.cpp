/*
 * A tap starts the door's animation and asks for the stage change in the same call, without
 * waiting for the door to finish opening.
 */
#include "murk_b/common/OpeningDoor.h"

#include "engine/SceneObject.h"
#include "murk_b/GameController.h"
#include "murk_b/ScriptHelpers.h"

namespace Quenmark::Murkhold {

void OpeningDoor::OnClickDoor(int nStageIndex) {
    SetTrigger(&gameObject(), "open");
    if (GameController* gc = GameController::Instance.get()) gc->ChangeStage(nStageIndex);
}

void OpeningDoor::Reflect(engine::Binder& b) {
    b.method("OnClickDoor", &OpeningDoor::OnClickDoor);
}

}  // namespace Quenmark::Murkhold
