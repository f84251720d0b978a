#include "murk_b/Item/ItemSomeoneChair.h"

#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

// The stage shows Someone on the chair from someone_on_chair.
void ItemSomeoneChair::Init() {}

void ItemSomeoneChair::ClickItem() {
    if (!Progress().someone_purified) ItemController::ClickItem();
}

void ItemSomeoneChair::OnAcquire() {
    Hide();
    Progress().someone_on_chair = false;
}

void ItemSomeoneChair::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
}

}  // namespace Quenmark::Murkhold
