#include "murk_b/Item/ItemScrewBox.h"

namespace Quenmark::Murkhold {

void ItemScrewBox::OnAcquire() {
    CallOn(scScrewBox.get(), "CloseCover");
    Hide();
}

void ItemScrewBox::Validate(engine::BindContext& ctx) {
    ItemController::Validate(ctx);
    ValidateCall(ctx, scScrewBox.get(), "scScrewBox", "CloseCover");
}

void ItemScrewBox::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("scScrewBox", &ItemScrewBox::scScrewBox);
}

}  // namespace Quenmark::Murkhold
