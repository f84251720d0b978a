#include "murk_b/Item/ItemJammedCutter.h"

#include "murk_b/Config.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void ItemJammedCutter::OnAcquire() {
    Remove();
    Progress().item_jammed_ev = false;
    Progress().chain_cutter_place = Config::CHAINCUTTER_PLACE_SLOT;
    CallOn(scShutter.get(), "CloseShutter");
}

void ItemJammedCutter::Validate(engine::BindContext& ctx) {
    ItemController::Validate(ctx);
    ValidateCall(ctx, scShutter.get(), "scShutter", "CloseShutter");
}

void ItemJammedCutter::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("scShutter", &ItemJammedCutter::scShutter);
}

}  // namespace Quenmark::Murkhold
