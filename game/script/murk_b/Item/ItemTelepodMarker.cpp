/*
 * Hides the taken marker and zeroes the left or right telepod value, as is_right says.
 */
#include "murk_b/Item/ItemTelepodMarker.h"

#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

// Decides which side OnAcquire clears, so it has to be set before the marker is taken.
void ItemTelepodMarker::SetPositionRight(bool val) {
    is_right = val;
}

void ItemTelepodMarker::Awake() {}

void ItemTelepodMarker::OnAcquire() {
    Hide();
    if (is_right) {
        Progress().telepod_additional_r = 0;
    } else {
        Progress().telepod_additional_l = 0;
    }
}

void ItemTelepodMarker::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
    b.field("is_right", &ItemTelepodMarker::is_right);
    b.method("SetPositionRight", &ItemTelepodMarker::SetPositionRight);
}

}  // namespace Quenmark::Murkhold
