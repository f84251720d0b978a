/*
 * Plays a randomly chosen breath whenever the animation event fires.
 */
#include "murk_b/3F/CsonLosting.h"

#include "engine/Random.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void CsonLosting::OnBreath() {
    // The pick is by number, so the breath ids must stay consecutive.
    PlaySound(engine::Random::Range(SoundId::CSON_BREATH_1, SoundId::CSON_BREATH_4 + 1));
}

void CsonLosting::Reflect(engine::Binder& b) {
    b.method("OnBreath", &CsonLosting::OnBreath);
}

}  // namespace Quenmark::Murkhold
