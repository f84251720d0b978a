/*
 * Waits one second after the scroll completes before showing the game over.
 */
#include "murk_b/epilogue/CreditE_Controller.h"

#include "murk_b/Config.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void CreditE_Controller::OnScrollEnd() {
    After(*this, 1.0f, [] { ShowGameOver(Config::END_TYPE_E); });
}

}  // namespace Quenmark::Murkhold
