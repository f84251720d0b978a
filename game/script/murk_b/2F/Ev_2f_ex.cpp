/*
 * Plays Yagami's call on a tap and offers her rescue, unless she is dead; the callback given to
 * OfferRescue hides her figure and clears girl_on_evcargo together, so the two agree.
 */
#include "murk_b/2F/Ev_2f_ex.h"

#include "murk_b/Girl.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Ev_2f_ex::OnClickGirl_yagami() {
    if (Progress().girl_dead[Girl::YAGAMI]) return;
    PlaySound(SoundId::YAGAMI_CALL);
    OfferRescue(*this, Girl::YAGAMI, [this] {
        Show(goYagami, false);
        Progress().girl_on_evcargo = false;
    });
}

void Ev_2f_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goYagami", &Ev_2f_ex::goYagami);
    b.method("OnClickGirl_yagami", &Ev_2f_ex::OnClickGirl_yagami);
}

}  // namespace Quenmark::Murkhold
