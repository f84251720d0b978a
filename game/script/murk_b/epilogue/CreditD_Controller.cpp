/*
 * Starts a four-second fade when the scroll completes, then changes stage.
 */
#include "murk_b/epilogue/CreditD_Controller.h"

#include "murk_b/StageId.h"

namespace Quenmark::Murkhold {

void CreditD_Controller::OnScrollEnd() {
    FadeToStage(4.0f, StageId::EP_KAKO_LAST_MOON);
}

}  // namespace Quenmark::Murkhold
