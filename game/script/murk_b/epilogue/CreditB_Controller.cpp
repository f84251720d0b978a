/*
 * Starts the credits music half a second into the roll and shows the game over for ending B when
 * it stops.
 */
#include "murk_b/epilogue/CreditB_Controller.h"

#include "murk_b/Config.h"
#include "murk_b/MusicId.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void CreditB_Controller::OnRollStart() {
    After(*this, 0.5f, [] { PlayMusic(MusicId::CREDITS); });
}

void CreditB_Controller::OnScrollEnd() {
    ShowGameOver(Config::END_TYPE_B);
}

}  // namespace Quenmark::Murkhold
