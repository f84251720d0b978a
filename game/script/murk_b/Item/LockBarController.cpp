/*
 * Plays a metal clank when the bar is taken and hides it without destroying it.
 */
#include "murk_b/Item/LockBarController.h"

#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void LockBarController::OnAcquire() {
    PlaySound(SoundId::METAL_CLANK);
    Hide();
}

void LockBarController::Reflect(engine::Binder& b) {
    ItemController::Reflect(b);
}

}  // namespace Quenmark::Murkhold
