/*
 * Shows the wall whole, with a bomb on it or blown open, according to two progress flags, and sets
 * the first of them when the player uses the bomb.
 */
#include "murk_b/B1/Under_1_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Under_1_ex::Start() {
    const UserStatus& status = Progress();
    // Only a blown wall shows the left arrow.
    if (status.used_bomb_on_wall) {
        Show(goBlockWall, false);
        Show(goBlastPieces, true);
        if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Left(true);
    } else if (status.set_bomb_on_wall) {
        Show(goBomb, true);
    }
}

void Under_1_ex::OnClickWall() {
    if (SelectedItem() != Item::PLASTIC_BOMB) return;
    ConsumeSelected(ITEM_STATUS_USED);
    // Ev_b1_ex::Start reads this, plays the blast and swaps it for used_bomb_on_wall, which Start
    // here then finds.
    Progress().set_bomb_on_wall = true;
    PlaySound(SoundId::BOMB_SET);
    Show(goBomb, true);
}

void Under_1_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goBlockWall", &Under_1_ex::goBlockWall);
    b.field("goBomb", &Under_1_ex::goBomb);
    b.field("goBlastPieces", &Under_1_ex::goBlastPieces);
    b.method("OnClickWall", &Under_1_ex::OnClickWall);
}

}  // namespace Quenmark::Murkhold
