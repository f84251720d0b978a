#include "murk_b/epilogue/CreditA_Controller.h"

#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/MusicId.h"
#include "murk_b/StageId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

// The same test as the broken telepod's faces: the roll goes on exactly when
// that scene has someone to show.
bool CreditA_Controller::EndsHere(const UserStatus& status) {
    if (status.sensei_waiting_kako) return !status.girl_rescued[Girl::KAKO];
    return status.GetRescueCount() == 0;
}

void CreditA_Controller::OnRollStart() {
    PlayMusic(MusicId::CREDITS);
    status_ = &Progress();
}

void CreditA_Controller::OnScrollEnd() {
    if (status_ && EndsHere(*status_))
        ShowGameOver(Config::END_TYPE_A);
    else
        FadeToStage(2.0f, StageId::EP_TELEPOD_ERROR);
}

}  // namespace Quenmark::Murkhold
