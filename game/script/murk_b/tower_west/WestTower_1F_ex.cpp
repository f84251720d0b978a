/*
 * Works as the counterpart of the east tower's first floor, with the scissors in the holder and
 * the shared flag west_tower_lockbar_release read inverted.
 */
#include "murk_b/tower_west/WestTower_1F_ex.h"

#include "murk_b/Item.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/ToolHolder.h"

namespace Quenmark::Murkhold {

void WestTower_1F_ex::Start() {
    const UserStatus& status = Progress();
    if (!status.IsAcquisitionItem(Item::GARDEN_SCISSORS)) Show(goScissors, true);
    // The flag is true while the scissors are free, so false here means the bar is down.
    ToolHolder::LayOut(goScissors, goLockbar, !status.west_tower_lockbar_release);
}

void WestTower_1F_ex::OnClickStore() {
    if (SelectedItem() != Item::GARDEN_SCISSORS) return;
    ToolHolder::LockIn(goScissors, goLockbar);
    // Clearing the flag also opens the east bar when that floor is next laid out.
    Progress().west_tower_lockbar_release = false;
}

void WestTower_1F_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goScissors", &WestTower_1F_ex::goScissors);
    b.field("goLockbar", &WestTower_1F_ex::goLockbar);
    b.method("OnClickStore", &WestTower_1F_ex::OnClickStore);
}

}  // namespace Quenmark::Murkhold
