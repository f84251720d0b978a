#include "murk_b/Item/ItemTowerCutter.h"

#include "murk_b/Config.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

// The tower's stage shows the cutter from chain_cutter_place.
void ItemTowerCutter::Init() {}

void ItemTowerCutter::OnAcquire() {
    Hide();
    Progress().chain_cutter_place = Config::CHAINCUTTER_PLACE_SLOT;
}

void ItemTowerCutter::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
}

}  // namespace Quenmark::Murkhold
