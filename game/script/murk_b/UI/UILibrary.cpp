/*
 * Ties the banner ad and the item slots to the window's lifetime: Awake requests the banner and
 * hides the slots, and OnDestroy reverses both.
 */
#include "murk_b/UI/UILibrary.h"

#include "misc/AdMob.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

void UILibrary::Awake() {
    AdMob::Instance().RequestBanner();
    if (InventoryController* inventory = InventoryController::Instance.get()) inventory->ShowSlot(false);
}

void UILibrary::OnDestroy() {
    AdMob::Instance().DestroyBanner(false);
    if (InventoryController* inventory = InventoryController::Instance.get()) inventory->ShowSlot(true);
    UserProfile& profile = UserProfile::Instance();
    // SetBookStatus changes memory and raises this flag; the store write waits until here.
    if (profile.update_book_status) profile.save_book_status();
}

void UILibrary::Reflect(engine::Binder& b) {
    b.field("pfArticleThumbnail", &UILibrary::pfArticleThumbnail);
}

}  // namespace Quenmark::Murkhold
