/*
 * Does all its work on entry, with cson_grow_up_human as both the guard and the record that it was
 * done.
 */
#include "murk_b/tower_west/Yard_telepod_ex.h"

#include "murk_b/Girl.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/GirlHeartController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Yard_telepod_ex::Start() {
    UserStatus& status = Progress();
    if (!status.girl_rescued[Girl::CSON] || status.cson_grow_up_human) return;
    // Later visits return above, so the sound and the book come once, even when no UI is found.
    status.cson_grow_up_human = true;
    if (UIController* ui = FindUI()) {
        if (GirlHeartController* heart = ui->GetGirlHeartController(Girl::CSON)) heart->SetRescue();
    }
    PlaySound(SoundId::CSON_HUMAN);
    UnlockBook(BOOK_CSON_HUMAN, true);
}

}  // namespace Quenmark::Murkhold
