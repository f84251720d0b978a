#include "murk_b/RF/Rooftop_3_ex.h"

#include "murk_b/GameController.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Rooftop_3_ex::Start() {
    // The step count is 0 only on the very first stage of a new game.
    if (Progress().step_count != 0) return;
    if (UIController* ui = FindUI()) ui->ShowTutorial();
}

void Rooftop_3_ex::OnClickDoor() {
    SetTrigger(goGrayDoor, "open");
    if (GameController* gc = GameController::Instance.get()) gc->ChangeStage(StageId::ROOFTOP_KITCHEN);
}

void Rooftop_3_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goGrayDoor", &Rooftop_3_ex::goGrayDoor);
    b.method("OnClickDoor", &Rooftop_3_ex::OnClickDoor);
}

}  // namespace Quenmark::Murkhold
