/*
 * Lays out the capsule room from the saved status and lets the player work the lift, the shutter
 * and the capsule's contents. Start places everything at once, without movement. The click
 * handlers write the new state first and then start the matching tween, so a room left in
 * mid-movement is laid out from the finished state next time. The plate and Agatsuma answer only
 * while CapsuleReachable holds.
 */
#include "murk_b/4F/Room_4f_1_ex.h"

#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/4F/GirlInCapsule.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/CapsuleLift.h"

namespace Quenmark::Murkhold {

void Room_4f_1_ex::Start() {
    const UserStatus& status = Progress();
    // Just 1 means up on the rooftop; with another value the capsule is laid out here.
    const bool capsule_up = status.zombie_capsule_ev_level == 1;

    // A closed shutter and its lever are not touched, so they stay as the scene has them.
    if (status.capsule_shutter_open_4f) {
        FlipLever(true);
        if (goShutter) goShutter->transform().SetPosition({0, CAPSULE_SHUTTER_OPEN, 0});
    }

    if (capsule_up) {
        if (goCapsuleEV) goCapsuleEV->transform().SetPosition({EV_POS_X, EV_HEIGHT_ABOVE, 0});
        // A handle already taken does not lie there again.
        Show(goItem_window_handle, !status.IsAcquisitionItem(Item::WINDOW_HANDLE));
    } else {
        if (goCapsuleEV) goCapsuleEV->transform().SetPosition({EV_POS_X, EV_HEIGHT_HERE, 0});
        SetTrigger(goCapsuleEVLever, "init");
        Show(goCapsuleIndicator, true);
        Show(goLever_led_red, true);
    }

    // Step 0 means Kako has finished her prey, so the remains are shown in place of the figure.
    const bool eaten = status.kako_prey_step == 0;
    if (status.who_zombie_capsule_inside == Config::CAPSULE_INSIDE_SOMEONE) {
        Show(eaten ? goSomeone_empty : goSomeone, true);
    } else if (status.who_zombie_capsule_inside == Config::CAPSULE_INSIDE_AGATSUMA) {
        Show(eaten ? goAgatsuma_empty : goAgatsuma, true);
        // A raised capsule gets no face yet; OnCapsuleArrived sets it once the lift is down.
        if (!eaten && !capsule_up) UpdateAgatsumaFace();
    }
}

void Room_4f_1_ex::OnClickCapsuleEVLever() {
    UserStatus& status = Progress();
    if (status.zombie_capsule_ev_level != 1) return;
    // Set before the ride begins, so a second pull during the ride ends at the check above.
    status.zombie_capsule_ev_level = 0;
    SetTrigger(goCapsuleEVLever, "on");
    CapsuleLift::Ride(goCapsuleEV, EV_HEIGHT_HERE, *this, [this] { OnCapsuleArrived(); });
    Show(goLever_led_red, true);
}

void Room_4f_1_ex::OnCapsuleArrived() {
    // The capsule now stands over the shaft's bottom, where the handle lay.
    Show(goItem_window_handle, false);
    Show(goCapsuleIndicator, true);
    SetTrigger(goCapsuleIndicator, "on");
    // Someone may be in the capsule instead, or it may be empty; the face matters only while her
    // figure is shown.
    if (goAgatsuma && goAgatsuma->activeSelf()) UpdateAgatsumaFace();
}

void Room_4f_1_ex::OnClickLever() {
    // A pull in mid-slide drops the running tween, and the shutter turns back from where it is.
    if (goShutter) engine::Tweens::KillTarget(goShutter);
    PlaySound(SoundId::ZOMBIE_CAPSULE_LEVER);
    UserStatus& status = Progress();
    status.capsule_shutter_open_4f = !status.capsule_shutter_open_4f;
    const bool open = status.capsule_shutter_open_4f;
    FlipLever(open);
    PlaySound(SoundId::CAPSULE_SHUTTER_MOVE);
    if (goShutter)
        engine::Tweens::MoveY(goShutter, open ? CAPSULE_SHUTTER_OPEN : CAPSULE_SHUTTER_CLOSE,
                              SHUTTER_MOVE_TIME);
    // UpdateFace reads the shutter flag, which is already switched above, so raising the shutter
    // gives her the smile.
    if (open && status.zombie_capsule_ev_level == 0) UpdateAgatsumaFace();
}

void Room_4f_1_ex::OnClickDishPlate() {
    UserStatus& status = Progress();
    // The capsule holds one occupant at a time, so Someone is accepted only after Agatsuma has
    // left it.
    if (!CapsuleReachable() || status.who_zombie_capsule_inside != Config::CAPSULE_INSIDE_EMPTY) return;
    if (SelectedItem() != Item::SOMEONE) return;
    StoreSelected();
    Show(goSomeone, true);
    PlaySound(SoundId::DOLL_SET);
    status.who_zombie_capsule_inside = Config::CAPSULE_INSIDE_SOMEONE;
}

void Room_4f_1_ex::OnClickAgatsuma() {
    if (!CapsuleReachable()) return;
    PlaySound(SoundId::AGATSUMA_CALL);
    // She stays in the capsule until the callback runs; only then does it count as empty and the
    // plate take Someone.
    OfferRescue(*this, Girl::AGATSUMA, [this] {
        Show(goAgatsuma, false);
        Progress().who_zombie_capsule_inside = Config::CAPSULE_INSIDE_EMPTY;
    });
}

bool Room_4f_1_ex::CapsuleReachable() const {
    const UserStatus& status = Progress();
    return status.zombie_capsule_ev_level == 0 && status.capsule_shutter_open_4f;
}

void Room_4f_1_ex::UpdateAgatsumaFace() {
    engine::SceneObject* agatsuma = goAgatsuma.get();
    if (auto* girl = agatsuma ? agatsuma->GetComponent<GirlInCapsule>() : nullptr) girl->UpdateFace();
}

// Sets the flip from the state instead of toggling it, so Start and OnClickLever can both call it
// without the sprite getting out of step.
void Room_4f_1_ex::FlipLever(bool open) {
    engine::SceneObject* lever = goLever.get();
    if (auto* sprite = lever ? lever->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->flipY = open;
}

// Stops tweens on the shutter and the capsule so they do not run on once the room is switched off.
void Room_4f_1_ex::OnDisable() {
    if (goShutter) engine::Tweens::KillTarget(goShutter);
    if (goCapsuleEV) engine::Tweens::KillTarget(goCapsuleEV);
}

void Room_4f_1_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goLever", &Room_4f_1_ex::goLever);
    b.field("goCapsuleEVLever", &Room_4f_1_ex::goCapsuleEVLever);
    b.field("goCapsuleEV", &Room_4f_1_ex::goCapsuleEV);
    b.field("goSomeone", &Room_4f_1_ex::goSomeone);
    b.field("goSomeone_empty", &Room_4f_1_ex::goSomeone_empty);
    b.field("goAgatsuma", &Room_4f_1_ex::goAgatsuma);
    b.field("goAgatsuma_empty", &Room_4f_1_ex::goAgatsuma_empty);
    b.field("goShutter", &Room_4f_1_ex::goShutter);
    b.field("goCapsuleIndicator", &Room_4f_1_ex::goCapsuleIndicator);
    b.field("goItem_window_handle", &Room_4f_1_ex::goItem_window_handle);
    b.field("goLever_led_red", &Room_4f_1_ex::goLever_led_red);
    b.method("OnClickCapsuleEVLever", &Room_4f_1_ex::OnClickCapsuleEVLever);
    b.method("OnClickLever", &Room_4f_1_ex::OnClickLever);
    b.method("OnClickDishPlate", &Room_4f_1_ex::OnClickDishPlate);
    b.method("OnClickAgatsuma", &Room_4f_1_ex::OnClickAgatsuma);
}

}  // namespace Quenmark::Murkhold
