/*
 * Runs the gate and its lever, the figures beside it and the start of one ending, all from the
 * player's progress. Start places gate, lever and up arrow by main_gate_open, lays out Kako and
 * then tests for the ending. OnClickLever changes the record at once while the slide and the
 * sounds follow later, so a visit cut short is still laid out correctly the next time. Clicks on
 * Kako count only while the gate is open and lead to the rescue offer.
 */
#include "murk_b/1F/_1f_main_gate.h"

#include "engine/Tweens.h"
#include "murk_b/ArrowController.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void _1f_main_gate::Start() {
    const UserStatus& status = Progress();
    if (status.main_gate_open) {
        if (engine::SceneObject* gate = goGate.get()) {
            // An open gate is put in place without a slide; a closed one stays where the scene has
            // it.
            engine::Vec3 p = gate->transform().position();
            p.y = GATE_Y_OPEN;
            gate->transform().SetPosition(p);
        }
        ShowUpArrow(true);
    }
    SetTrigger(goLever, status.main_gate_open ? "open" : "close");
    LayoutKako();
    // Tested last, so that the layout steps above cannot undo what the ending shows and hides.
    if (BurstEndingDue()) StartBurstEnding();
}

void _1f_main_gate::LayoutKako() {
    const UserStatus& status = Progress();
    if (!status.sensei_waiting_kako) return;
    // Rescue hides only Kako: the emptied figure below is shown whether or not she is still here.
    const bool kako_here = !status.girl_rescued[Girl::KAKO];
    if (status.someone_empty_gate) {
        Show(goKako_eat, kako_here);
        Show(goSomeone_empty, true);
    } else {
        Show(goKako_watch, kako_here);
    }
}

// Only on the way out of the first-floor hall, through the open gate.
bool _1f_main_gate::BurstEndingDue() const {
    const UserStatus& status = Progress();
    // Rescuing RSON is required on top of the head count, and a count equal to BURST_MIN_RESCUED
    // is enough.
    return status.main_gate_open && status.girl_rescued[Girl::RSON] && !status.use_forceps &&
           status.GetRescueCount() >= BURST_MIN_RESCUED &&
           UserProfile::Instance().previous_stage_id == StageId::EV_1F;
}

void _1f_main_gate::StartBurstEnding() {
    Show(goSomeone, false);
    Show(goBurstED, true);
    // This flag sits in the shared profile, not in the room, so it outlasts this object; nothing
    // in this class clears it.
    UserProfile::Instance().is_disable_save = true;
    if (UIController* ui = FindUI()) ui->InterceptInput(true);
    Show(goArrow, false);
}

void _1f_main_gate::OnClickLever() {
    UserStatus& status = Progress();
    PlaySound(SoundId::GATE_LEVER);
    // Tests the state before the click. From an open gate the slide goes to GATE_Y_CLOSE, the flag
    // turns false, and the arrow call at the end reads the new value and hides the arrow.
    if (status.main_gate_open) {
        SetTrigger(goLever, "close");
        MoveGate(GATE_Y_CLOSE);
        PlaySoundDelay(SoundId::GATE_SHUT, GATE_SHUT_DELAY);
        // The scream is added only while SOMEONE has not been acquired.
        if (!status.IsAcquisitionItem(Item::SOMEONE))
            PlaySoundDelay(SoundId::SOMEONE_SCREAM, SOMEONE_SCREAM_DELAY);
        status.main_gate_open = false;
    } else {
        SetTrigger(goLever, "open");
        MoveGate(GATE_Y_OPEN);
        status.main_gate_open = true;
    }
    ShowUpArrow(status.main_gate_open);
}

void _1f_main_gate::MoveGate(float to_y) {
    if (!goGate) return;
    // The sound hangs on the start of the slide, after GATE_MOVE_DELAY, so it goes with the
    // movement and not with the click. Without a gate object there is neither.
    engine::Tweens::MoveY(goGate, to_y, GATE_MOVE_TIME).SetDelay(GATE_MOVE_DELAY).OnStart([] {
        PlaySound(SoundId::GATE_MOVE);
    });
}

void _1f_main_gate::ShowUpArrow(bool shown) {
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Up(shown);
}

void _1f_main_gate::OnClickKako() {
    const UserStatus& status = Progress();
    if (!status.main_gate_open) return;
    // Decides only which sound is heard; the rescue is offered in both cases.
    const bool prey_gone =
        status.someone_empty_gate || status.someone_eaten_by_kako || status.girl_dead[Girl::AGATSUMA];
    PlaySound(prey_gone ? SoundId::KAKO_GROWL : SoundId::KAKO_CALL);
    OfferRescue(*this, Girl::KAKO, [this] {
        // Both pictures are hidden, as either may be the one LayoutKako has shown.
        Show(goKako_watch, false);
        Show(goKako_eat, false);
    });
}

// Does nothing, but has to exist because Reflect binds it; the same goes for OnClickKeyHole.
void _1f_main_gate::OnClickTreepot() {}

void _1f_main_gate::OnClickKeyHole() {}

// A gate still sliding stops where it is: the next visit lays it out from
// the record.
void _1f_main_gate::OnDisable() {
    if (goGate) engine::Tweens::KillTarget(goGate);
}

void _1f_main_gate::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goGate", &_1f_main_gate::goGate);
    b.field("goLever", &_1f_main_gate::goLever);
    b.field("goTreePot", &_1f_main_gate::goTreePot);
    b.field("goKako_watch", &_1f_main_gate::goKako_watch);
    b.field("goKako_eat", &_1f_main_gate::goKako_eat);
    b.field("goSomeone", &_1f_main_gate::goSomeone);
    b.field("goSomeone_empty", &_1f_main_gate::goSomeone_empty);
    b.field("goBurstED", &_1f_main_gate::goBurstED);
    b.method("OnClickLever", &_1f_main_gate::OnClickLever);
    b.method("OnClickKako", &_1f_main_gate::OnClickKako);
    b.method("OnClickTreepot", &_1f_main_gate::OnClickTreepot);
    b.method("OnClickKeyHole", &_1f_main_gate::OnClickKeyHole);
}

}  // namespace Quenmark::Murkhold
