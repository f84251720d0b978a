/*
 * Drives the saw, the lever and Rson's treatment from a few progress flags. What matters is which
 * comes first: with the red key used before the lever, the saw runs empty and she walks free; with
 * the lever first, she is cut and must be both unlocked and sutured before she can leave. A tap
 * writes its flag at once, while pictures and sounds follow through delayed calls, GirlBuzzsaw and
 * the animation events. Start and LayoutRson rebuild the room from the same flags, so a visit
 * broken off midway still comes back consistent.
 */
#include "murk_b/3F/Room_3f_2_ex.h"

#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/3F/GirlBuzzsaw.h"
#include "murk_b/3F/TieController.h"
#include "murk_b/ArrowController.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/LoopSound.h"

namespace Quenmark::Murkhold {

namespace {

// Null both for an unset object and for a missing component, so callers need a single test.
template <class T>
T* ComponentOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.get();
    return o ? o->GetComponent<T>() : nullptr;
}

bool RsonDead() {
    return Progress().girl_dead[Girl::RSON];
}

bool RsonRescued() {
    return Progress().girl_rescued[Girl::RSON];
}

}  // namespace

void Room_3f_2_ex::Start() {
    const UserStatus& status = Progress();
    if (status.gear_lever_on) {
        Show(goGearLever_On, true);
        Show(goGearLever_Off, false);
    } else {
        // Lever off goes with an open door and a shown right arrow, the same pairing
        // OnClickGearLever keeps.
        SetTrigger(goGrillDoor, "init");
        ShowRightArrow(true);
    }
    if (status.buzzsaw_released) Show(goTie, false);
    if (RsonRescued()) Show(goGirl, false);
    // Ribs opened but the bomb not yet taken: it is put straight at its resting place, without the
    // rise that OnClickGirl animates.
    if (!status.IsAcquisitionItem(Item::PLASTIC_BOMB) && !RsonRescued() && status.use_forceps) {
        Show(goItemBomb, true);
        if (goItemBomb) goItemBomb->transform().SetPosition({BOMB_X, BOMB_Y, 0});
    }
    LayoutRson();
}

void Room_3f_2_ex::LayoutRson() {
    const UserStatus& status = Progress();
    if (status.buzzsaw_cut_body) {
        Show(goBlood_floor, true);
        // Once cut, she is off the table only when released, sutured and alive. Otherwise her
        // figure stays as Start left it, and GirlBuzzsaw picks the picture.
        if (status.buzzsaw_released && !RsonRescued() && !RsonDead() && status.girl_rson_repair) {
            Show(goGirl, false);
            Show(goGirl_escape, true);
        }
    } else if (status.buzzsaw_released) {
        // Released before any cut, the tied figure goes even after a rescue, while the climbing
        // one shows only until she is rescued.
        Show(goGirl, false);
        if (!RsonRescued()) {
            Show(goGirl_escape, true);
            SetTrigger(goGirl_escape, "init");
        }
    }
}

void Room_3f_2_ex::ShowRightArrow(bool shown) {
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Right(shown);
}

void Room_3f_2_ex::OnClickGearLever(bool isOn) {
    // A tap during the lock is dropped, not queued.
    if (isLeverBusy) return;
    isLeverBusy = true;
    DelayAction(LEVER_LOCK_TIME, [this] { isLeverBusy = false; });
    PlaySound(SoundId::METAL_CLANK);
    PlaySound(SoundId::GEAR_GRIND);
    Show(goGearLever_On, isOn);
    Show(goGearLever_Off, !isOn);
    UserStatus& status = Progress();
    if (!isOn) {
        SetTrigger(goGrillDoor, "open");
    } else {
        // The saw runs only the first time the lever goes on.
        if (!status.buzzsaw_on) {
            // Her fate is settled at the pull, not when the saw lands: unlocking her during the
            // 0.5 second delay comes too late, as buzzsaw_cut_body is already true.
            if (status.buzzsaw_released) {
                DelayAction(SAW_START_DELAY, [this] { RunSaw("nocut"); });
            } else {
                // Must be set before the saw animation runs, because its bite event has
                // GirlBuzzsaw choose the picture by this flag.
                status.buzzsaw_cut_body = true;
                BlackOut();
                // The saw's single run is the one moment that fills the vase, so it has to be on
                // the pedestal already.
                if (status.cracked_vase_pos == Config::VASE_3F_EV) status.vase_filled_blood = true;
                DelayAction(SAW_START_DELAY, [this] { RunSaw("on"); });
            }
            status.buzzsaw_on = true;
        }
        SetTrigger(goGrillDoor, "close");
    }
    status.gear_lever_on = isOn;
    ShowRightArrow(!isOn);
}

// The saw comes down (into her, or onto the empty table) and its blade
// spins up, then down again.
void Room_3f_2_ex::RunSaw(const char* trigger) {
    LoopSound::Play(&AudioManager::scLoop_buzzsaw, 1);
    SetTrigger(goBuzzsaw, trigger);
    if (auto* blade = ComponentOf<engine::Rigidbody2D>(goBuzzsaw_cutter)) blade->AddTorque(SAW_TORQUE);
    // Counted from the lever, the saw starts at 0.5 seconds and this step comes at 5.5, when the
    // higher drag slows the blade and the sound fades.
    DelayAction(SAW_RUN_TIME, [this] {
        if (auto* blade = ComponentOf<engine::Rigidbody2D>(goBuzzsaw_cutter))
            blade->angularDrag = SAW_SPIN_DOWN_DRAG;
        LoopSound::FadeOut(&AudioManager::scLoop_buzzsaw, SAW_LOOP_FADE_TIME);
    });
}

// Counted from the pull, the veil starts to darken at 1 second and is full at 2, when the blood
// appears on the floor unseen. It holds until 5 and is clear again at 6.
void Room_3f_2_ex::BlackOut() {
    auto* veil = ComponentOf<engine::SpriteRenderer>(goFade);
    if (!veil) return;
    engine::Ref<Room_3f_2_ex> self(this);
    engine::Ref<engine::SpriteRenderer> veil_ref(veil);
    engine::Tweens::Fade(veil, 1, BLACKOUT_FADE_TIME).SetDelay(BLACKOUT_DELAY).OnComplete([self, veil_ref] {
        // The room or the veil may be gone when the fade ends, so both are held as references and
        // tested, not captured as raw pointers.
        if (!self || !veil_ref) return;
        Show(self->goBlood_floor, true);
        engine::Tweens::Fade(veil_ref, 0, BLACKOUT_FADE_TIME).SetDelay(BLACKOUT_HOLD_TIME);
    });
}

void Room_3f_2_ex::UnlockTrap() {
    if (SelectedItem() != Item::RED_KEY) return;
    // Set before the delay, so a lever pulled in the 0.3 seconds before the tie opens already gets
    // the empty run.
    Progress().buzzsaw_released = true;
    ConsumeSelected();
    PlaySound(SoundId::TIE_UNLOCK);
    engine::Ref<Room_3f_2_ex> self(this);
    engine::Tweens::DelayedCall(UNLOCK_DELAY, [self] {
        if (!self) return;
        if (auto* tie = ComponentOf<TieController>(self->goTie)) tie->ReleaseTie();
        if (auto* rson = GirlBuzzsaw::Of(self->goGirl)) rson->SetBodySprite();
        const UserStatus& status = Progress();
        if (!status.buzzsaw_cut_body) {
            // Unharmed, she climbs off the table.
            Show(self->goGirl, false);
            Show(self->goGirl_escape, true);
            SetTrigger(self->goGirl_escape, "on");
        } else if (status.girl_rson_repair && !RsonDead()) {
            // Sutured while still tied, she can get up now. Cut but not yet sutured, she stays
            // until EventSewing::Event_Finished swaps the figures.
            Show(self->goGirl, false);
            Show(self->goGirl_escape, true);
        }
    }).SetLink(this);
}

void Room_3f_2_ex::OnClickGirl() {
    UserStatus& status = Progress();
    if (!status.buzzsaw_cut_body) return;
    auto* rson = GirlBuzzsaw::Of(goGirl);
    const int item = SelectedItem();
    // Refused once she is sutured, so sewing her up before using the spreader leaves the bomb out
    // of reach.
    if (item == Item::RIB_SPREADER && !status.girl_rson_repair) {
        status.use_forceps = true;
        PlaySound(SoundId::RIB_SPREADER);
        if (rson) rson->RibOpen();
        Show(goItemBomb, true);
        if (goItemBomb) {
            engine::Tweens::ShakePosition(goItemBomb, BOMB_RISE_TIME, 1, 10, 90, false, true);
            engine::Tweens::MoveY(goItemBomb, BOMB_Y, BOMB_RISE_TIME);
        }
        ConsumeSelected();
    } else if (item == Item::SURGICAL_SUTURE) {
        // Her ribs are not closed over the bomb.
        if (status.use_forceps && !status.IsAcquisitionItem(Item::PLASTIC_BOMB)) return;
        // Reached either with her ribs never opened or with the bomb already taken. The flag is
        // set now, though the figure changes only after the last stitch.
        status.girl_rson_repair = true;
        ConsumeSelected();
        if (rson) rson->RepairBody();
    } else if (status.buzzsaw_released && !status.girl_rson_repair && !RsonDead()) {
        // She is free but still bleeding, and whatever is selected is not a tool that helps.
        ShowNotice("need_treatment");
    }
}

void Room_3f_2_ex::RescureGirl() {
    const UserStatus& status = Progress();
    // An unsutured Rson passes this test too, but her climbing figure is not shown until she is
    // sewn up. The cut changes only which call is heard.
    if (!status.buzzsaw_released || RsonDead()) return;
    PlaySound(status.buzzsaw_cut_body ? SoundId::RSON_CALL_HURT : SoundId::RSON_CALL);
    OfferRescue(*this, Girl::RSON, [this] { Show(goGirl_escape, false); });
}

void Room_3f_2_ex::DelayAction(float delay, std::function<void()> action) {
    StartCoroutine(DelaySequence(delay, std::move(action)));
}

// The action is taken by value so that the coroutine keeps its own copy: DelayAction returns at
// the first wait, and a reference to its parameter would dangle.
engine::Routine Room_3f_2_ex::DelaySequence(float delay, std::function<void()> action) {
    co_await engine::Seconds{delay};
    if (action) action();
}

// Leaving during the saw's run can cut off the delayed step that fades its loop, so the fade is
// repeated here. The veil's tween is killed so that it does not go on working on a stage that has
// been left.
void Room_3f_2_ex::OnDisable() {
    LoopSound::FadeOut(&AudioManager::scLoop_blood, LOOPS_FADE_TIME);
    LoopSound::FadeOut(&AudioManager::scLoop_buzzsaw, LOOPS_FADE_TIME);
    if (auto* veil = ComponentOf<engine::SpriteRenderer>(goFade)) engine::Tweens::KillTarget(veil);
}

void Room_3f_2_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goGearLever_On", &Room_3f_2_ex::goGearLever_On);
    b.field("goGearLever_Off", &Room_3f_2_ex::goGearLever_Off);
    b.field("goTie", &Room_3f_2_ex::goTie);
    b.field("goGirl", &Room_3f_2_ex::goGirl);
    b.field("goGirl_escape", &Room_3f_2_ex::goGirl_escape);
    b.field("goBuzzsaw", &Room_3f_2_ex::goBuzzsaw);
    b.field("goBuzzsaw_cutter", &Room_3f_2_ex::goBuzzsaw_cutter);
    b.field("goGrillDoor", &Room_3f_2_ex::goGrillDoor);
    b.field("goItemBomb", &Room_3f_2_ex::goItemBomb);
    b.field("goBlood_floor", &Room_3f_2_ex::goBlood_floor);
    b.field("goFade", &Room_3f_2_ex::goFade);
    b.method("OnClickGearLever", &Room_3f_2_ex::OnClickGearLever);
    b.method("UnlockTrap", &Room_3f_2_ex::UnlockTrap);
    b.method("OnClickGirl", &Room_3f_2_ex::OnClickGirl);
    b.method("RescureGirl", &Room_3f_2_ex::RescureGirl);
}

}  // namespace Quenmark::Murkhold
