/*
 * Plays the endings that begin at the rope, choosing each from the player's progress. Start sets
 * out what waits there: nothing, the teacher, the dummy hook or Tanaka. A tap takes the stage over
 * and starts a coroutine or a tween, and the scenes then run on through waits and completion
 * callbacks. The glide-down can leave the teacher waiting and write the flags that a later visit
 * reads, so one ending prepares the next. Only the waiting ending gives the stage back.
 */
#include "murk_b/blair/chapel_3f_1.h"

#include "engine/Ease.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/Config.h"
#include "murk_b/GameController.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

namespace {

// The girls who must all be rescued for the teacher to stay behind.
constexpr int kMerryAndAnneGirls[] = {Girl::AGATSUMA, Girl::RSON,   Girl::CSON,
                                      Girl::JBLAIR,   Girl::YAGAMI, Girl::SENSEI};

void ChangeStageNow(int stage_id) {
    // Does nothing when there is no GameController.
    if (GameController* gc = GameController::Instance.get()) gc->ChangeStageImmediately(stage_id);
}

// Waits until the tween has run out (finished or killed).
engine::WaitUntil Finished(engine::Tween tween) {
    // The handle is captured by value because the predicate is polled after this function has
    // returned.
    return engine::WaitUntil{[tween] { return !tween.IsActive(); }};
}

}  // namespace

// One missing girl from the list is enough to fail, and so is one too many: with all six rescued
// and Kako as well, the answer is false. The last three conditions make sure that Someone has not
// been moved anywhere by the player.
bool chapel_3f_1::IsMerryAndAnne(const UserStatus& status) {
    for (int girl : kMerryAndAnneGirls)
        if (!status.girl_rescued[girl]) return false;
    return !status.girl_rescued[Girl::KAKO] && !status.girl_rescued[Girl::OMIYO] &&
           !status.IsAcquisitionItem(Item::SOMEONE) &&
           status.who_zombie_capsule_inside != Config::CAPSULE_INSIDE_SOMEONE && !status.someone_on_chair;
}

// GlideDownGirl sets someone_eaten_by_kako in the waiting ending, so this can hold on a later
// glide, once Kako has been rescued too.
bool chapel_3f_1::IsKakoSpitoutOmiyo(const UserStatus& status) {
    return status.girl_rescued[Girl::KAKO] && status.someone_eaten_by_kako;
}

// ---- Creation ----------------------------------------------------------------

void chapel_3f_1::Start() {
    const UserStatus& status = Progress();
    // Until the teacher has stayed behind, the rope has no one beside it. After that the order of
    // the tests matters: Kako not yet rescued shows the teacher, Kako rescued shows the hook, and
    // Someone purified as well shows Tanaka instead.
    if (!status.sensei_waiting_kako) return;
    if (!status.girl_rescued[Girl::KAKO]) {
        Show(goSenseiWait, true);
        // Puts her straight at the spot where the walk in ED_WaitKako ends, with no walk on later
        // visits.
        if (goSenseiWait) goSenseiWait->transform().SetLocalPosition({SENSEI_WAIT_X, SENSEI_WAIT_Y, 0});
        SetTrigger(goSenseiWait_body, "wait_init");
    } else if (!status.someone_purified) {
        Show(goDummyHoook, true);
    } else {
        Show(goTanakaWait, true);
        UnlockBook(BOOK_TANAKA, false);
    }
}

// ---- Taps ----------------------------------------------------------------------

void chapel_3f_1::OnClickRope() {
    const UserStatus& status = Progress();
    const int rescued = status.GetRescueCount();
    if (rescued == 0) return;
    // GlideDownGirl skips Omiyo, so with her alone no one would glide. With Omiyo and one other
    // rescued the count is 2 and the glide goes ahead. Every refusal comes before ConsumeSelected,
    // so the hanger is kept.
    if (rescued == 1 && status.girl_rescued[Girl::OMIYO]) return;
    if (SelectedItem() != Item::GLIDE_HANGER) return;
    ConsumeSelected();
    TakeOverStage(true);
    StartCoroutine(GlideDownGirl());
}

void chapel_3f_1::OnClickSensei() {
    ShowNotice("waiting_kako");
}

void chapel_3f_1::OnClickDummyHook() {
    TakeOverStage(true);
    // someone_empty_gate is set in GlideDownGirl together with someone_eaten_by_kako: if Kako took
    // Someone she spits Omiyo out, otherwise she leaps after the others.
    if (Progress().someone_empty_gate) {
        ED_SpitoutOmiyo();
    } else {
        ED_KakoJump();
    }
}

void chapel_3f_1::OnClickTanaka() {
    // Taps stay open: only the arrows go while Tanaka glides down.
    TakeOverStage(false);
    Show(goTanakaWait, false);
    Show(goTanakaGlide, true);
    StartCoroutine(TanakaSequence());
}

engine::Routine chapel_3f_1::TanakaSequence() {
    co_await engine::RealSeconds{TANAKA_DELAY};
    ED_KakoLeave();
}

// ---- The glide-down --------------------------------------------------------------

engine::Routine chapel_3f_1::GlideDownGirl() {
    UserStatus& user_status = Progress();
    // Both endings are settled before the first glide and stay fixed through the waits of the
    // loop. They cannot both hold, since one needs Kako rescued and the other needs her not
    // rescued.
    merry_and_anne = IsMerryAndAnne(user_status);
    kako_spitout_omiyo = !merry_and_anne && IsKakoSpitoutOmiyo(user_status);
    for (int i = 0; i < Girl::MAX_GIRL_COUNT; ++i) {
        if (i == Girl::OMIYO || !user_status.girl_rescued[i]) continue;
        // Kako and the teacher are left out when they have a part in the scene that follows: Kako
        // walks in to spit, the teacher walks in to wait.
        if (i == Girl::KAKO && kako_spitout_omiyo) continue;
        if (i == Girl::SENSEI && merry_and_anne) continue;
        // Marked gone first: her heart turns when her glide ends.
        if (merry_and_anne) user_status.girl_void[i] = true;
        Show(goGlindGirl[static_cast<size_t>(i)], true);
        // The wait follows each glider, the last one included. Three girls start at 0, 1 and 2
        // seconds, the loop ends at 3, and in the general ending the credits come at 4.
        co_await engine::Seconds{GLIDE_INTERVAL};
    }
    if (kako_spitout_omiyo) {
        ED_SpitoutOmiyo();
    } else if (merry_and_anne) {
        ED_WaitKako();
        // ED_WaitKako only starts the walk and returns, so these flags are written while saving is
        // still suspended; GiveStageBack allows it again when she arrives.
        user_status.sensei_waiting_kako = true;
        // Kako, left behind, takes Someone from beyond the open gate.
        if (user_status.main_gate_open && !user_status.IsAcquisitionItem(Item::SOMEONE)) {
            user_status.someone_empty_gate = true;
            user_status.someone_eaten_by_kako = true;
        }
    } else {
        co_await engine::RealSeconds{CREDIT_DELAY};
        EDGeneral();
    }
}

void chapel_3f_1::EDGeneral() {
    Show(goCredit, true);
}

void chapel_3f_1::ED_WaitKako() {
    Show(goSenseiWait, true);
    SetTrigger(goSenseiWait_body, "slow");
    if (!goSenseiWait) return;
    engine::Ref<chapel_3f_1> self(this);
    // The callback gives the stage back only when she has reached her place, so the player cannot
    // leave in the middle of her walk.
    engine::Tweens::LocalMoveX(goSenseiWait, SENSEI_WAIT_X, SENSEI_WALK_TIME)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            SetTrigger(self->goSenseiWait_body, "wait");
            self->GiveStageBack();
        });
}

// Reached both from the glide-down and from the dummy hook; in either case the caller has already
// taken the stage over.
void chapel_3f_1::ED_SpitoutOmiyo() {
    UnlockBook(BOOK_KAKO_SPITOUT, true);
    Show(goKakoSpitOut, true);
    if (!goKakoSpitOut) return;
    engine::Ref<chapel_3f_1> self(this);
    // Her spitting pose's animation plays the rest (EventSpitout).
    engine::Tweens::LocalMoveX(goKakoSpitOut, KAKO_SPITOUT_X, KAKO_SPITOUT_WALK_TIME).OnComplete([self] {
        if (!self) return;
        Show(self->goKakoSpitOut_walk, false);
        Show(self->goKakoSpitOut_spitout, true);
    });
}

// ---- Kako's leap -------------------------------------------------------------------

void chapel_3f_1::ED_KakoJump() {
    StartCoroutine(KakoJumpSequence());
}

engine::Routine chapel_3f_1::KakoJumpSequence() {
    co_await KakoLeap();
    // KakoLeap returns right after the push, so the stage changes 0.5 seconds into her flight,
    // before the 1.0 second after which her figure is destroyed.
    co_await engine::RealSeconds{KAKO_BRIDGE_DELAY};
    ChangeStageNow(STAGE_ID_KAKO_BRIDGE);
}

void chapel_3f_1::ED_KakoLeave() {
    // Made transparent before it is shown, so the screen does not turn black before the leap.
    SetFade(0);
    Show(goFade, true);
    StartCoroutine(KakoLeaveSequence());
}

engine::Routine chapel_3f_1::KakoLeaveSequence() {
    co_await KakoLeap();
    engine::SceneObject* fade = goFade.get();
    auto* renderer = fade ? fade->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) co_return;
    // The fade starts as soon as she is pushed off, and the stage changes when it ends: 1.0
    // walking, 1.0 waiting, 0.2 crouching and 3.0 fading, 5.2 seconds from the start of the leap
    // sequence.
    co_await Finished(engine::Tweens::Fade(renderer, 1, KAKO_LEAVE_FADE_TIME));
    ChangeStageNow(STAGE_ID_DINNER_TABLE);
}

engine::Routine chapel_3f_1::KakoLeap() {
    Show(goKakoHunger, true);
    if (!goKakoHunger) co_return;
    co_await Finished(engine::Tweens::MoveX(goKakoHunger, KAKO_HUNGER_X, KAKO_HUNGER_WALK_TIME)
                          .SetEase(engine::Ease::Linear));
    SetTrigger(goKakoHunger_body, "stay");
    co_await engine::RealSeconds{KAKO_STAY_TIME};
    SetTrigger(goKakoHunger_body, "jump");
    PlaySound(SoundId::KAKO_JUMP);
    co_await engine::RealSeconds{KAKO_JUMP_TIME};
    // Looked up again because the figure may have gone during the waits above.
    engine::SceneObject* kako = goKakoHunger.get();
    if (!kako) co_return;
    if (auto* body = kako->GetComponent<engine::Rigidbody2D>()) {
        // Must come before the push, as a body outside the simulation does not respond to force.
        // The push is equal in both directions, up and to the left.
        body->simulated = true;
        body->AddForce(KAKO_LEAP_FORCE);
    }
    engine::Destroy(kako, KAKO_GONE_TIME);
}

// ---- Handing the stage over ------------------------------------------------------------

void chapel_3f_1::TakeOverStage(bool block_input) {
    UserProfile::Instance().is_disable_save = true;
    if (block_input)
        if (UIController* ui = FindUI()) ui->InterceptInput(true);
    Show(goArrow, false);
}

// Undoes TakeOverStage in full, including the input block, which is released even if it was never
// set.
void chapel_3f_1::GiveStageBack() {
    UserProfile::Instance().is_disable_save = false;
    if (UIController* ui = FindUI()) ui->InterceptInput(false);
    Show(goArrow, true);
}

void chapel_3f_1::SetFade(float alpha) {
    engine::SceneObject* fade = goFade.get();
    // Overwrites the whole colour with black, so only the alpha counts: 0 is clear, 1 is opaque.
    if (auto* renderer = fade ? fade->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->color = engine::Color(0, 0, 0, alpha);
}

void chapel_3f_1::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goGlindGirl", &chapel_3f_1::goGlindGirl);
    b.field("goKakoSpitOut", &chapel_3f_1::goKakoSpitOut);
    b.field("goKakoSpitOut_walk", &chapel_3f_1::goKakoSpitOut_walk);
    b.field("goKakoSpitOut_spitout", &chapel_3f_1::goKakoSpitOut_spitout);
    b.field("goSenseiWait", &chapel_3f_1::goSenseiWait);
    b.field("goSenseiWait_body", &chapel_3f_1::goSenseiWait_body);
    b.field("goKakoHunger", &chapel_3f_1::goKakoHunger);
    b.field("goKakoHunger_body", &chapel_3f_1::goKakoHunger_body);
    b.field("goTanakaWait", &chapel_3f_1::goTanakaWait);
    b.field("goTanakaGlide", &chapel_3f_1::goTanakaGlide);
    b.field("goDummyHoook", &chapel_3f_1::goDummyHoook);
    b.field("goCredit", &chapel_3f_1::goCredit);
    b.field("goFade", &chapel_3f_1::goFade);
    // Only the tap handlers are bound as methods; the endings and coroutines are reached through
    // them.
    b.method("OnClickRope", &chapel_3f_1::OnClickRope);
    b.method("OnClickSensei", &chapel_3f_1::OnClickSensei);
    b.method("OnClickDummyHook", &chapel_3f_1::OnClickDummyHook);
    b.method("OnClickTanaka", &chapel_3f_1::OnClickTanaka);
}

}  // namespace Quenmark::Murkhold
