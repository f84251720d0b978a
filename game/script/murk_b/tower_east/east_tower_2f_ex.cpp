/*
 * Shows the vase on the shelf from two saved values, its place and whether it holds blood, and
 * lets the player set it back. A tap picks the figure and the sound by the selected item, and
 * StoreVase does the rest for both vases.
 */
#include "murk_b/tower_east/east_tower_2f_ex.h"

#include "murk_b/Config.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void east_tower_2f_ex::Start() {
    const UserStatus& status = Progress();
    if (status.cracked_vase_pos != Config::VASE_EAST_TOWER) return;
    if (status.vase_filled_blood) {
        Show(goBloodVase, true);
        Show(goBloodLeak, true);
    } else {
        Show(goCrackedVase, true);
    }
}

void east_tower_2f_ex::OnClickVaseStore() {
    // The leak shows from the next visit on: the blood takes its time.
    switch (SelectedItem()) {
        case Item::BLOOD_VASE:
            StoreVase(goBloodVase, SoundId::BLOOD_VASE_SET);
            break;
        case Item::CRACKED_VASE:
            StoreVase(goCrackedVase, SoundId::CRACKED_VASE_SET);
            break;
        // With another item or none selected, nothing is stored and no sound plays.
        default:
            break;
    }
}

void east_tower_2f_ex::StoreVase(const engine::Ref<engine::SceneObject>& vase, int sound_id) {
    StoreSelected();
    Show(vase, true);
    // Only the place is written here. Which figure Start shows on the next visit depends on
    // vase_filled_blood.
    Progress().cracked_vase_pos = Config::VASE_EAST_TOWER;
    PlaySound(sound_id);
}

void east_tower_2f_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goCrackedVase", &east_tower_2f_ex::goCrackedVase);
    b.field("goBloodVase", &east_tower_2f_ex::goBloodVase);
    b.field("goBloodLeak", &east_tower_2f_ex::goBloodLeak);
    b.method("OnClickVaseStore", &east_tower_2f_ex::OnClickVaseStore);
}

}  // namespace Quenmark::Murkhold
