/*
 * Lets the player hang a rope ladder and cut down the chandelier, each once, and keeps both
 * results in progress flags that the reception reads too. The tap handlers check the flag and the
 * selected item before they change anything. Start shows the finished state on a later entry
 * without repeating sound or animation.
 */
#include "murk_b/2F/_2f_room_1_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void _2f_room_1_ex::Start() {
    const UserStatus& status = Progress();
    if (status.set_rope_ladder_2f) ShowDownArrow();
    if (status.chandelier_fall) {
        Show(goChandelierRootChain, true);
        Show(goChandelier, false);
        Show(goChandelierChain, false);
    }
}

void _2f_room_1_ex::ShowDownArrow() {
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Down(true);
}

void _2f_room_1_ex::OnClickLadderTarget() {
    UserStatus& status = Progress();
    const int item = SelectedItem();
    // Either ladder item will do. The flag is tested as well, so a second ladder isn't used up
    // once one hangs.
    if (status.set_rope_ladder_2f || (item != Item::ROPE_LADDER && item != Item::ROPE_LADDER_B)) return;
    ConsumeSelected();
    PlaySound(SoundId::ROPE_LADDER_HOOK);
    status.set_rope_ladder_2f = true;
    ShowDownArrow();
}

void _2f_room_1_ex::OnClickChain() {
    UserStatus& status = Progress();
    if (status.chandelier_fall || SelectedItem() != Item::BOLT_CUTTER) return;
    PlaySound(SoundId::CHAIN_CUT);
    PlaySoundDelay(SoundId::CHANDELIER_CRASH, CRASH_DELAY);
    status.chandelier_fall = true;
    // The chandelier itself stays visible so that its fall can play; Start hides it on a later
    // entry.
    Show(goChandelierChain, false);
    Show(goChandelierUpperChain, true);
    Show(goChandelierRootChain, true);
    SetTrigger(goChandelier, "fall");
}

void _2f_room_1_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goChandelier", &_2f_room_1_ex::goChandelier);
    b.field("goChandelierChain", &_2f_room_1_ex::goChandelierChain);
    b.field("goChandelierUpperChain", &_2f_room_1_ex::goChandelierUpperChain);
    b.field("goChandelierRootChain", &_2f_room_1_ex::goChandelierRootChain);
    b.method("OnClickLadderTarget", &_2f_room_1_ex::OnClickLadderTarget);
    b.method("OnClickChain", &_2f_room_1_ex::OnClickChain);
}

}  // namespace Quenmark::Murkhold
