/*
 * Holds the finished roll for two seconds, then changes stage with no fade of its own.
 */
#include "murk_b/epilogue/CreditC_Controller.h"

#include "murk_b/StageId.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void CreditC_Controller::OnScrollEnd() {
    After(*this, 2.0f, [] { ChangeStageImmediately(StageId::EP_KAKO_WITH_TANAKA); });
}

}  // namespace Quenmark::Murkhold
