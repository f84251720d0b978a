/*
 * Lays out the tool holder from saved progress on entry, and changes that progress when the bolt
 * cutter is set in it. The flag west_tower_lockbar_release is shared with the west tower's first
 * floor, which reads it the other way round.
 */
#include "murk_b/tower_east/east_tower_1f_ex.h"

#include "murk_b/Config.h"
#include "murk_b/Item.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/ToolHolder.h"

namespace Quenmark::Murkhold {

void east_tower_1f_ex::Start() {
    const UserStatus& status = Progress();
    if (status.chain_cutter_place == Config::CHAINCUTTER_PLACE_TOWER) Show(goChainCutter, true);
    // The west bar released means this one is down on the cutter.
    ToolHolder::LayOut(goChainCutter, goLockbar, status.west_tower_lockbar_release);
    // A cracked vase upstairs without blood, or a full one elsewhere, leaves no line here.
    if (status.cracked_vase_pos == Config::VASE_EAST_TOWER && status.vase_filled_blood)
        Show(goBloodLine, true);
}

void east_tower_1f_ex::OnClickItemStore() {
    if (SelectedItem() != Item::BOLT_CUTTER) return;
    ToolHolder::LockIn(goChainCutter, goLockbar);
    // The place makes Start show the cutter next time; the flag keeps this bar down and the west
    // one open.
    UserStatus& status = Progress();
    status.chain_cutter_place = Config::CHAINCUTTER_PLACE_TOWER;
    status.west_tower_lockbar_release = true;
}

void east_tower_1f_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goChainCutter", &east_tower_1f_ex::goChainCutter);
    b.field("goLockbar", &east_tower_1f_ex::goLockbar);
    b.field("goBloodLine", &east_tower_1f_ex::goBloodLine);
    b.method("OnClickItemStore", &east_tower_1f_ex::OnClickItemStore);
}

}  // namespace Quenmark::Murkhold
