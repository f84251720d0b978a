#include "murk_b/B1/Ev_b1_ex.h"

#include "engine/Tweens.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Ev_b1_ex::Start() {
    UserStatus& status = Progress();
    if (!status.set_bomb_on_wall) return;
    // The bomb goes off once: from now on the wall next door is open.
    PlaySound(SoundId::BOMB_BLAST);
    if (goBase)
        engine::Tweens::ShakePosition(goBase, BLAST_SHAKE_TIME, BLAST_SHAKE_STRENGTH, 10, 90, false, true);
    status.set_bomb_on_wall = false;
    status.used_bomb_on_wall = true;
    Show(goBlastEfx, true);
}

void Ev_b1_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goBlastEfx", &Ev_b1_ex::goBlastEfx);
}

}  // namespace Quenmark::Murkhold
