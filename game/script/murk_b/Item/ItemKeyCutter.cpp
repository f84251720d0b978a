/*
 * On pickup, hides the cutter and records it as in the slot, then shakes the base if one is bound.
 */
#include "murk_b/Item/ItemKeyCutter.h"

#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "murk_b/Config.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

// The stage shows the cutter where it was set.
void ItemKeyCutter::Init() {}

void ItemKeyCutter::OnAcquire() {
    Hide();
    Progress().chain_cutter_place = Config::CHAINCUTTER_PLACE_SLOT;
    // Without a base the sound, shake and sand are all skipped.
    if (!goBase) return;
    // Thud and shake share the 0.5 delay to coincide; the sand gets none.
    PlaySoundDelay(SoundId::CUTTER_THUD, 0.5f);
    engine::Tweens::ShakePosition(goBase, 1.5f, 1.0f, 10, 90.0f, false, true).SetDelay(0.5f);
    if (engine::ParticleSystem* sand = psSandFall.get()) sand->Play();
}

void ItemKeyCutter::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("goBase", &ItemKeyCutter::goBase);
    b.field("psSandFall", &ItemKeyCutter::psSandFall);
}

}  // namespace Quenmark::Murkhold
