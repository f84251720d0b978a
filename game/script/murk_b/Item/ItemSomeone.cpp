#include "murk_b/Item/ItemSomeone.h"

#include "murk_b/Config.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

// Someone lies at the gate until taken, or until they have been put in the
// capsule or on the chair, or have gone from the gate on their own.
void ItemSomeone::Init() {
    const UserStatus& status = Progress();
    if (status.IsAcquisitionItem(item_id) || status.someone_empty_gate ||
        status.who_zombie_capsule_inside == Config::CAPSULE_INSIDE_SOMEONE || status.someone_on_chair) {
        Hide();
    }
}

void ItemSomeone::ClickItem() {
    if (Progress().main_gate_open) {
        ItemController::ClickItem();
        return;
    }
    ShowNotice("someone_invalid");
}

void ItemSomeone::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
}

}  // namespace Quenmark::Murkhold
