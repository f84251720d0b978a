/*
 * Hides the taken box and zeroes the socket value that belongs to the stage the player is in.
 */
#include "murk_b/Item/ItemLightBox.h"

#include "murk_b/StageId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

// The stage shows the box from its socket's value.
void ItemLightBox::Init() {}

void ItemLightBox::OnAcquire() {
    Hide();
    UserStatus& status = Progress();
    // The current stage picks the socket, not a field of the pickup; in a stage without one the
    // box is only hidden.
    switch (status.current_stage_id) {
        case StageId::BEDROOM:
            status.bedroom_lightbox = 0;
            break;
        case StageId::WEST_TOWER_3F:
            status.westtower_lightbox = 0;
            break;
        case StageId::BATHROOM:
            status.bathroom_lightbox = 0;
            break;
        default:
            break;
    }
}

void ItemLightBox::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
}

}  // namespace Quenmark::Murkhold
