/*
 * Asks the GameController for one fixed stage when the animation event fires; with no controller,
 * nothing happens.
 */
#include "murk_b/blair/EventBlairTelepod.h"

#include "murk_b/GameController.h"

namespace Quenmark::Murkhold {

void EventBlairTelepod::OnFinish() {
    if (GameController* gc = GameController::Instance.get()) gc->ChangeStage(STAGE_ID_DST_YARD);
}

void EventBlairTelepod::Reflect(engine::Binder& b) {
    b.method("OnFinish", &EventBlairTelepod::OnFinish);
}

}  // namespace Quenmark::Murkhold
