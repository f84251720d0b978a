/*
 * Lets the player wedge the bolt cutter into the cave-in and records its place, from which Start
 * shows it again.
 */
#include "murk_b/B1/Under_3_ex.h"

#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "murk_b/Config.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Under_3_ex::Start() {
    if (Progress().chain_cutter_place == Config::CHAINCUTTER_PLACE_UNDER) Show(goChainCutter, true);
}

void Under_3_ex::OnClickItemTarget() {
    if (SelectedItem() != Item::BOLT_CUTTER) return;
    StoreSelected();
    Show(goChainCutter, true);
    PlaySound(SoundId::TOOL_HOLDER_SET);
    // The thud and the shake share WEDGE_DELAY, so both come 0.5 seconds after the first sound.
    PlaySoundDelay(SoundId::CUTTER_THUD, WEDGE_DELAY);
    if (goBase)
        engine::Tweens::ShakePosition(goBase, WEDGE_SHAKE_TIME, WEDGE_SHAKE_STRENGTH, 10, 90, false, true)
            .SetDelay(WEDGE_DELAY);
    if (engine::ParticleSystem* sand = psSandFall.get()) sand->Play();
    // Under_4_ex opens its stairs on this value; without it they would stay shut.
    Progress().chain_cutter_place = Config::CHAINCUTTER_PLACE_UNDER;
}

void Under_3_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goChainCutter", &Under_3_ex::goChainCutter);
    b.field("psSandFall", &Under_3_ex::psSandFall);
    b.method("OnClickItemTarget", &Under_3_ex::OnClickItemTarget);
}

}  // namespace Quenmark::Murkhold
