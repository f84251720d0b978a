/*
 * On pickup, removes the jammed cutter, updates both progress fields that describe it and closes
 * the shutter.
 */
#include "murk_b/Item/ItemJammedCutter.h"

#include "murk_b/Config.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/EvShutterController.h"

namespace Quenmark::Murkhold {

void ItemJammedCutter::OnAcquire() {
    Remove();
    Progress().item_jammed_ev = false;
    Progress().chain_cutter_place = Config::CHAINCUTTER_PLACE_SLOT;
    // The record is already updated, so an unset shutter skips only the closing.
    if (EvShutterController* shutter = scShutter.get()) shutter->CloseShutter();
}

void ItemJammedCutter::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("scShutter", &ItemJammedCutter::scShutter);
}

}  // namespace Quenmark::Murkhold
