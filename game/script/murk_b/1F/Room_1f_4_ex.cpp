/*
 * Lays the room out from the player's progress and lets the cutting tools change that record.
 * Start tells apart rescued, dead and still fully bound, and sets the bite or laugh timer that
 * FixedUpdate counts down; when she is alive but partly cut loose, neither runs. Clicks on the
 * bindings set cut flags, and SetSenseiSprite draws chains and arms from those flags, so the
 * pictures follow the record. When both sides are loose, OnClickSensei offers the rescue.
 */
#include "murk_b/1F/Room_1f_4_ex.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/Countdown.h"
#include "murk_b/common/LoopSound.h"

namespace Quenmark::Murkhold {

namespace {

constexpr float kFliesVolume = 1.0f;

// Hides the intact state [0] and shows state [i].
void SwitchTo(const Room_1f_4_ex::States& states, int i) {
    Show(states[0], false);
    Show(states[i], true);
}

}  // namespace

void Room_1f_4_ex::Start() {
    const UserStatus& status = Progress();
    // Being rescued is tested first, so it wins over the other cases.
    if (status.girl_rescued[Girl::SENSEI]) {
        Show(goSensei, false);
        if (status.flybugs_to_sensei && status.sensei_rarm_cut) {
            // The flies found the arm she left in the chain.
            LoopSound::PlayFade(&AudioManager::scLoop_flybugs, FLIES_FADE_TIME, 0, kFliesVolume);
            Show(goFlybugs[2], true);
        }
    } else if (status.girl_dead[Girl::SENSEI]) {
        if (status.flybugs_to_sensei) {
            Show(goSensei_Dead, true);
            Show(goFlybugs[0], true);
            is_bite = true;
            // The first bite has its own range, 0.5 to 1.5 seconds; Bite draws the later waits
            // from 0.2 to 1.5.
            next_bite_time = engine::Random::Range(FIRST_BITE_MIN, FIRST_BITE_MAX);
            LoopSound::PlayFade(&AudioManager::scLoop_flybugs, FLIES_FADE_TIME, 0, kFliesVolume);
        }
    } else if (!status.sensei_lbind_cut && !status.sensei_rbind_cut && !status.sensei_rarm_cut) {
        next_laugh_time = engine::Random::Range(LAUGH_WAIT_MIN, LAUGH_WAIT_MAX);
        is_laughing = true;
    }
    // Has to follow the branches above: it reads whether goSensei is active, and they may just
    // have hidden her.
    SetSenseiSprite();
    if (status.flybugs_to_sensei) UnlockBook(BOOK_FLYBUGS, true);
}

void Room_1f_4_ex::SetSenseiSprite() {
    const UserStatus& status = Progress();
    // With her hidden only the chains are switched, so no arm appears in an empty place.
    const bool arms_shown = goSensei && goSensei->activeSelf();
    if (status.sensei_lbind_cut) {
        SwitchTo(goChain_L, 1);
        if (arms_shown) SwitchTo(goArm_L, 1);
    }
    if (status.sensei_rbind_cut) {
        SwitchTo(goChain_R, 1);
        if (arms_shown) SwitchTo(goArm_R, 1);
    }
    // A chain cut before the arm was sawn off stays shown with it.
    if (status.sensei_rarm_cut) {
        SwitchTo(goChain_R, 2);
        if (arms_shown) SwitchTo(goArm_R, 2);
    }
}

void Room_1f_4_ex::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // Each timer runs only under its flag. Laugh and Bite set the next wait themselves, which
    // keeps the cycle going; without that the timer would not be refilled.
    if (is_laughing && Countdown::Run(next_laugh_time, dt)) Laugh();
    if (is_bite && Countdown::Run(next_bite_time, dt)) Bite();
}

void Room_1f_4_ex::Laugh() {
    // An even chance: a draw of 0.7 gives "laughx3", one of 0.3 gives "laugh".
    SetTrigger(goSensei_Head, engine::Random::Value() > 0.5f ? "laughx3" : "laugh");
    next_laugh_time = engine::Random::Range(LAUGH_WAIT_MIN, LAUGH_WAIT_MAX);
}

void Room_1f_4_ex::Bite() {
    // The + 1 is for an upper bound that is itself left out of the draw, so that BITE_2 can come
    // up too; the bite ids must therefore stay consecutive.
    PlaySound(engine::Random::Range(SoundId::BITE_1, SoundId::BITE_2 + 1));
    next_bite_time = engine::Random::Range(BITE_WAIT_MIN, BITE_WAIT_MAX);
}

void Room_1f_4_ex::CutBinding(int sound_id, bool& cut_flag) {
    PlaySound(sound_id);
    // cut_flag refers straight into the player's progress and must be set before SetSenseiSprite,
    // which reads it back from there.
    cut_flag = true;
    is_laughing = false;
    SetSenseiSprite();
}

void Room_1f_4_ex::OnClickRope() {
    // The rope and the left chain share one flag, so either tool alone loosens that side.
    if (SelectedItem() == Item::GARDEN_SCISSORS) CutBinding(SoundId::ROPE_CUT, Progress().sensei_lbind_cut);
}

void Room_1f_4_ex::OnClickChain_L() {
    if (SelectedItem() == Item::BOLT_CUTTER) CutBinding(SoundId::CHAIN_CUT, Progress().sensei_lbind_cut);
}

void Room_1f_4_ex::OnClickChain_R() {
    // The bolt cutter stays with the player, while the handsaw is used up by SawOffRightArm. The
    // two set different flags, and either one loosens the right side.
    switch (SelectedItem()) {
        case Item::BOLT_CUTTER:
            CutBinding(SoundId::CHAIN_CUT, Progress().sensei_rbind_cut);
            break;
        case Item::HANDSAW:
            SawOffRightArm();
            break;
        default:
            break;
    }
}

void Room_1f_4_ex::SawOffRightArm() {
    ConsumeSelected();
    PlaySound(SoundId::HANDSAW_CUT);
    // Recorded at once although the picture changes only 1.2 seconds later: if the player leaves
    // in between, the next Start still draws the arm as sawn off.
    Progress().sensei_rarm_cut = true;
    is_laughing = false;
    Show(goBlood_R, true);
    engine::Tweens::DelayedCall(ARM_DROP_DELAY, [this] {
        PlaySound(SoundId::ARM_DROP);
        // SetLink ties the delayed call to this object, because the lambda uses its pointer.
        SetSenseiSprite();
    }).SetLink(this);
}

void Room_1f_4_ex::OnClickSensei() {
    const UserStatus& status = Progress();
    if (status.girl_dead[Girl::SENSEI] || !status.sensei_lbind_cut) return;
    // Left chain cut and right arm sawn off passes both tests; the left side alone stops here.
    if (!status.sensei_rbind_cut && !status.sensei_rarm_cut) return;
    PlaySound(SoundId::SENSEI_CALL);
    OfferRescue(*this, Girl::SENSEI, [this] { Show(goSensei, false); });
}

void Room_1f_4_ex::OnDisable() {
    // Asked for on every exit, without checking whether Start began the loop.
    LoopSound::FadeOut(&AudioManager::scLoop_flybugs, FLIES_FADE_TIME);
}

void Room_1f_4_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goSensei", &Room_1f_4_ex::goSensei);
    b.field("goSensei_Head", &Room_1f_4_ex::goSensei_Head);
    b.field("goArm_L", &Room_1f_4_ex::goArm_L);
    b.field("goArm_R", &Room_1f_4_ex::goArm_R);
    b.field("goChain_L", &Room_1f_4_ex::goChain_L);
    b.field("goChain_R", &Room_1f_4_ex::goChain_R);
    b.field("goBlood_R", &Room_1f_4_ex::goBlood_R);
    b.field("goSensei_Dead", &Room_1f_4_ex::goSensei_Dead);
    b.field("goFlybugs", &Room_1f_4_ex::goFlybugs);
    b.method("OnClickRope", &Room_1f_4_ex::OnClickRope);
    b.method("OnClickChain_L", &Room_1f_4_ex::OnClickChain_L);
    b.method("OnClickChain_R", &Room_1f_4_ex::OnClickChain_R);
    b.method("OnClickSensei", &Room_1f_4_ex::OnClickSensei);
    b.method("SetSenseiSprite", &Room_1f_4_ex::SetSenseiSprite);
}

}  // namespace Quenmark::Murkhold
