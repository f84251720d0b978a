/*
 * Lays out the ladder, its lamps and the light stand from three saved sockets, and lets the player
 * fill the stand. The bathroom and bedroom sockets are only read here. No flag records a lowered
 * ladder, so Start works it out afresh on each visit from where the boxes are.
 */
#include "murk_b/tower_west/WestTower_3F_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/Config.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void WestTower_3F_ex::Start() {
    const UserStatus& status = Progress();
    const bool white_in_bathroom = status.bathroom_lightbox == Config::LIGHTBOX_WHITE;
    const bool red_in_bedroom = status.bedroom_lightbox == Config::LIGHTBOX_RED;
    // Each lamp follows its own socket. With the white box in the bathroom and the red one still
    // on the stand, only the white lamp lights and the ladder stays bound.
    if (white_in_bathroom) Show(goLadderLock_white, true);
    if (red_in_bedroom) Show(goLadderLock_red, true);
    if (white_in_bathroom && red_in_bedroom) {
        if (goLadder) goLadder->transform().SetPosition(LADDER_POS_DOWN);
        Show(goLadder_Bind[0], false);
        Show(goLadder_Bind[1], true);
        if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Down(true);
    }
    if (status.westtower_lightbox == Config::LIGHTBOX_WHITE) Show(goLightBoxs[0], true);
    if (status.westtower_lightbox == Config::LIGHTBOX_RED) Show(goLightBoxs[1], true);
}

// The ladder answers the sockets only when the stage is next laid out.
void WestTower_3F_ex::OnClickLightStand() {
    UserStatus& status = Progress();
    // Zero is the empty stand. A box already there makes the tap do nothing, so its record is not
    // overwritten.
    if (status.westtower_lightbox != 0) return;
    switch (SelectedItem()) {
        case Item::LIGHTBOX_RED:
            status.westtower_lightbox = Config::LIGHTBOX_RED;
            Show(goLightBoxs[1], true);
            break;
        case Item::LIGHTBOX_WHITE:
            status.westtower_lightbox = Config::LIGHTBOX_WHITE;
            Show(goLightBoxs[0], true);
            break;
        default:
            // Returns instead of breaking, so an item that is no light box is neither stored nor
            // given the sound.
            return;
    }
    StoreSelected();
    PlaySound(SoundId::LIGHTBOX_SET);
}

void WestTower_3F_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goLadderLock_red", &WestTower_3F_ex::goLadderLock_red);
    b.field("goLadderLock_white", &WestTower_3F_ex::goLadderLock_white);
    b.field("goLadder", &WestTower_3F_ex::goLadder);
    b.field("goLadder_Bind", &WestTower_3F_ex::goLadder_Bind);
    b.field("goLightBoxs", &WestTower_3F_ex::goLightBoxs);
    b.method("OnClickLightStand", &WestTower_3F_ex::OnClickLightStand);
}

}  // namespace Quenmark::Murkhold
