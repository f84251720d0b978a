/*
 * Queues the fade at the start: 37 seconds' delay plus 1 equals the 38-second scroll.
 */
#include "murk_b/epilogue/CreditF_Controller.h"

#include "murk_b/StageId.h"

namespace Quenmark::Murkhold {

void CreditF_Controller::OnRollStart() {
    FadeToStage(1.0f, StageId::EP_SERVER_ROOM, 37.0f);
}

}  // namespace Quenmark::Murkhold
