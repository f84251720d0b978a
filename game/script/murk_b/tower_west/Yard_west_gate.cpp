/*
 * Saves the cut at the tap and leaves the picture to the gate's animator. On later visits Start
 * goes straight to the cut state and shows the arrow itself, as no cutting animation runs then.
 */
#include "murk_b/tower_west/Yard_west_gate.h"

#include "murk_b/ArrowController.h"
#include "murk_b/Item.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Yard_west_gate::Start() {
    if (!Progress().remove_ivy) return;
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Down(true);
    SetTrigger(goIvyGate, "init");
    EnableCollider(goIvyGate, false);
}

// The way down shows when the cutting ends (EventIvyCut.cut_finish).
void Yard_west_gate::OnClickIvyGate() {
    if (SelectedItem() != Item::GARDEN_SCISSORS) return;
    SetTrigger(goIvyGate, "on");
    Progress().remove_ivy = true;
    // Switched off as the cutting begins, so a tap during the animation does not start it again.
    EnableCollider(goIvyGate, false);
}

void Yard_west_gate::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goIvyGate", &Yard_west_gate::goIvyGate);
    b.method("OnClickIvyGate", &Yard_west_gate::OnClickIvyGate);
}

}  // namespace Quenmark::Murkhold
