/*
 * Lets the player hang a rope ladder once and records it, so the way down is open again on later
 * visits. SetLadderHook sets the flag that Start reads, and both switch on the down arrow.
 */
#include "murk_b/RF/Rooftop_5_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Rooftop_5_ex::Start() {
    if (!Progress().set_rope_ladder_rf) return;
    Show(goLadderTarget, false);
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Down(true);
}

void Rooftop_5_ex::SetLadderHook() {
    UserStatus& status = Progress();
    // Tested before the selection, so a tap with the second ladder in hand cannot use that one up
    // too.
    if (status.set_rope_ladder_rf) return;
    const int selected = SelectedItem();
    if (selected != Item::ROPE_LADDER && selected != Item::ROPE_LADDER_B) return;
    ConsumeSelected();
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Down(true);
    PlaySound(SoundId::ROPE_LADDER_HOOK);
    status.set_rope_ladder_rf = true;
}

void Rooftop_5_ex::OnClickCollapsed() {
    ShowNotice("body_collapsed");
}

void Rooftop_5_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goLadderTarget", &Rooftop_5_ex::goLadderTarget);
    b.method("SetLadderHook", &Rooftop_5_ex::SetLadderHook);
    b.method("OnClickCollapsed", &Rooftop_5_ex::OnClickCollapsed);
}

}  // namespace Quenmark::Murkhold
