/*
 * Lays out the capsule rooftop from the progress record and answers taps on its levers, the stud
 * chain and Kako. Start places the capsule, settles which figures of Kako and her chain are seen,
 * and shows who is in the capsule. A pull of the lever records the capsule as up and starts the
 * ride; OnCapsuleArrived then lights the indicator and may turn Kako's face.
 */
#include "murk_b/RF/Rooftop_1_ex.h"

#include "engine/Tweens.h"
#include "murk_b/Config.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/RF/KakoBindChain.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/CapsuleLift.h"

namespace Quenmark::Murkhold {

namespace {

// Null when the reference is empty or its object has no KakoBindChain; callers then leave the face
// alone.
KakoBindChain* KakoFigure(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.get();
    return o ? o->GetComponent<KakoBindChain>() : nullptr;
}

}  // namespace

void Rooftop_1_ex::Start() {
    const UserStatus& status = Progress();
    const bool capsule_up = status.zombie_capsule_ev_level == 1;
    const bool kako_rescued = status.girl_rescued[Girl::KAKO];
    // Feeding is complete when the step stands at 0; any other value counts as not fed.
    const bool kako_fed = status.kako_prey_step == 0;

    if (capsule_up) {
        // A capsule already up gets "init" here, while a pull of the lever sends "on". The
        // indicator is likewise shown without the "on" trigger it gets on arrival.
        SetTrigger(goCapsuleEVLever, "init");
        if (goCapsuleEV) goCapsuleEV->transform().SetPosition({EV_POS_X, EV_HEIGHT_HERE, 0});
        Show(goCapsuleIndicator, true);
        Show(goLever_led_red, true);
    } else if (goCapsuleEV) {
        goCapsuleEV->transform().SetPosition({EV_POS_X, EV_HEIGHT_SINK, 0});
    }

    // Tested first, so this state wins over both the fed and the rescued cases below.
    if (status.sensei_waiting_kako) {
        // She has left the rooftop, tearing the stud out of the floor.
        Show(goKako_binded, false);
        Show(goStudChain, false);
        Show(goFloorStudCrack, true);
    } else if (!kako_fed) {
        // Rescued before feeding, she is merely gone: the glass, stud chain and floor stay as they
        // were set.
        if (kako_rescued) {
            Show(goKako_binded, false);
        } else if (KakoBindChain* kako = KakoFigure(goKako_binded)) {
            kako->UpdateFace();
        }
    } else {
        // She has fed: the glass is broken and her chain torn.
        Show(goGlassGlass, false);
        Show(goGlassGlass_crack, true);
        Show(goKako_binded, false);
        Show(goStudChain, false);
        Show(goFloorStudCrack, true);
        // These two figures are also among those a rescue hides, so they must not come back once
        // she is rescued.
        if (!kako_rescued) {
            Show(goKako_satisfied, true);
            Show(goChainWithUncle_tearoff, true);
        }
    }

    // The occupant is shown whether the capsule is up or sunk, and feeding swaps the figure for
    // its _empty one. With Agatsuma inside and the prey step at 0, goAgatsuma_empty shows; an
    // empty capsule shows none of the four.
    if (status.who_zombie_capsule_inside == Config::CAPSULE_INSIDE_AGATSUMA) {
        Show(kako_fed ? goAgatsuma_empty : goAgatsuma, true);
    } else if (status.who_zombie_capsule_inside == Config::CAPSULE_INSIDE_SOMEONE) {
        Show(kako_fed ? goSomeone_empty : goSomeone, true);
    }
}

void Rooftop_1_ex::OnClickCapsuleEVLever() {
    UserStatus& status = Progress();
    // The lever works once: after the first pull the level is 1, so further taps cannot start a
    // second ride.
    if (status.zombie_capsule_ev_level != 0) return;
    // Recorded before the ride ends, so a stage laid out again in the middle of it finds the
    // capsule already up.
    status.zombie_capsule_ev_level = 1;
    SetTrigger(goCapsuleEVLever, "on");
    CapsuleLift::Ride(goCapsuleEV, EV_HEIGHT_HERE, *this, [this] { OnCapsuleArrived(); });
    // The red lamp lights at the pull, while the indicator waits for the arrival.
    Show(goLever_led_red, true);
}

void Rooftop_1_ex::OnCapsuleArrived() {
    Show(goCapsuleIndicator, true);
    SetTrigger(goCapsuleIndicator, "on");
    const UserStatus& status = Progress();
    // Like UpdateFace this asks for an occupant, but it leaves out the level, which the pull has
    // already set to 1. Once Kako is rescued her bound figure is hidden and needs no turn.
    if (!status.girl_rescued[Girl::KAKO] &&
        status.who_zombie_capsule_inside != Config::CAPSULE_INSIDE_EMPTY) {
        if (KakoBindChain* kako = KakoFigure(goKako_binded)) kako->TurnFace();
    }
}

void Rooftop_1_ex::OnClickBrokenLever() {
    SetTrigger(goCapsuleBrokenLever, "on");
}

void Rooftop_1_ex::OnClickStudChain() {
    // The cutter only brings up a notice; the chain and the progress record stay unchanged. With
    // another item, or none, the tap does nothing.
    if (SelectedItem() == Item::BOLT_CUTTER) ShowNotice("unable_cut_chain");
}

void Rooftop_1_ex::OnClickGirl_Kako() {
    // Her voice plays on each tap, before the rescue is offered and whatever comes of it.
    PlaySound(SoundId::KAKO_VOICE);
    // Rescued, she leaves the rooftop with whatever of her chain is shown.
    OfferRescue(*this, Girl::KAKO, [this] {
        // The list holds the addresses of the stage's own references, so one loop hides whichever
        // figures Start has shown.
        for (const auto* figure :
             {&goKako_binded, &goKako_satisfied, &goChainWithUncle_tearoff, &goChainWithUncle})
            Show(*figure, false);
    });
}

void Rooftop_1_ex::OnDisable() {
    // Ends tweens that target the capsule, so none goes on moving it after the stage is disabled.
    if (goCapsuleEV) engine::Tweens::KillTarget(goCapsuleEV);
}

void Rooftop_1_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goCapsuleEV", &Rooftop_1_ex::goCapsuleEV);
    b.field("goCapsuleEVLever", &Rooftop_1_ex::goCapsuleEVLever);
    b.field("goCapsuleBrokenLever", &Rooftop_1_ex::goCapsuleBrokenLever);
    b.field("goCapsuleIndicator", &Rooftop_1_ex::goCapsuleIndicator);
    b.field("goLever_led_red", &Rooftop_1_ex::goLever_led_red);
    b.field("goAgatsuma", &Rooftop_1_ex::goAgatsuma);
    b.field("goAgatsuma_empty", &Rooftop_1_ex::goAgatsuma_empty);
    b.field("goSomeone", &Rooftop_1_ex::goSomeone);
    b.field("goSomeone_empty", &Rooftop_1_ex::goSomeone_empty);
    b.field("goKako_binded", &Rooftop_1_ex::goKako_binded);
    b.field("goKako_satisfied", &Rooftop_1_ex::goKako_satisfied);
    b.field("goStudChain", &Rooftop_1_ex::goStudChain);
    b.field("goFloorStudCrack", &Rooftop_1_ex::goFloorStudCrack);
    b.field("goChainWithUncle", &Rooftop_1_ex::goChainWithUncle);
    b.field("goChainWithUncle_tearoff", &Rooftop_1_ex::goChainWithUncle_tearoff);
    b.field("goGlassGlass", &Rooftop_1_ex::goGlassGlass);
    b.field("goGlassGlass_crack", &Rooftop_1_ex::goGlassGlass_crack);
    b.method("OnClickCapsuleEVLever", &Rooftop_1_ex::OnClickCapsuleEVLever);
    b.method("OnClickBrokenLever", &Rooftop_1_ex::OnClickBrokenLever);
    b.method("OnClickStudChain", &Rooftop_1_ex::OnClickStudChain);
    b.method("OnClickGirl_Kako", &Rooftop_1_ex::OnClickGirl_Kako);
}

}  // namespace Quenmark::Murkhold
