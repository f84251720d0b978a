/*
 * Closes the cover of the screw-key box, when one is set, and hides the taken item.
 */
#include "murk_b/Item/ItemScrewBox.h"

namespace Quenmark::Murkhold {

void ItemScrewBox::OnAcquire() {
    if (ScrewKeyBox* box = scScrewBox.get()) box->CloseCover();
    Hide();
}

void ItemScrewBox::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("scScrewBox", &ItemScrewBox::scScrewBox);
}

}  // namespace Quenmark::Murkhold
