#include "murk_b/tower_west/WestTower_1F_ex.h"

#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void WestTower_1F_ex::Start() {
    const UserStatus& status = Progress();
    if (!status.IsAcquisitionItem(Item::GARDEN_SCISSORS)) Show(goScissors, true);
    if (status.west_tower_lockbar_release) {
        SetTrigger(goLockbar, "init_open");
    } else {
        SetTrigger(goLockbar, "init_close");
        EnableCollider(goScissors, false);
    }
}

void WestTower_1F_ex::OnClickStore() {
    if (SelectedItem() != Item::GARDEN_SCISSORS) return;
    StoreSelected();
    Show(goScissors, true);
    EnableCollider(goScissors, false);
    PlaySound(SoundId::TOOL_HOLDER_SET);
    SetTrigger(goLockbar, "close");
    PlaySound(SoundId::LOCKBAR_CLOSE);
    Progress().west_tower_lockbar_release = false;
}

void WestTower_1F_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goScissors", &WestTower_1F_ex::goScissors);
    b.field("goLockbar", &WestTower_1F_ex::goLockbar);
    b.method("OnClickStore", &WestTower_1F_ex::OnClickStore);
}

}  // namespace Quenmark::Murkhold
