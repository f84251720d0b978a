/*
 * Swaps the clinging figure for the falling one on a collision, with both sounds. Nothing is
 * stored here: _4f_outside_r_ex sets fall_jack when the burr is thrown.
 */
#include "murk_b/4F/JackClining.h"

#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void JackClining::OnCollisionEnter2D(const engine::Collision2D&) {
    PlaySound(SoundId::BURR_HIT);
    PlaySound(SoundId::JBLAIR_FALL);
    gameObject().SetActive(false);
    Show(goJack_fall, true);
}

void JackClining::Reflect(engine::Binder& b) {
    b.field("goJack_fall", &JackClining::goJack_fall);
    b.method("jack_falling", &JackClining::jack_falling);
    b.method("jack_clining", &JackClining::jack_clining);
}

}  // namespace Quenmark::Murkhold
