/*
 * Asks whether to take an item: init stores the item and one callback per answer, and the button
 * handlers run the matching callback and destroy the dialog. Yes deals with the inventory and the
 * book before its callback runs.
 */
#include "murk_b/UI/ItemInfoController.h"

#include "DialogFade.h"
#include "ItemManager.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/BookData.h"

namespace Quenmark::Murkhold {

void ItemInfoController::Awake() {
    DialogFade::FadeIn(gameObject());
}

void ItemInfoController::init(int item_id_, std::function<void()> actYes_, std::function<void()> actNo_) {
    item_id = item_id_;
    actYes = std::move(actYes_);
    actNo = std::move(actNo_);
    engine::SceneObject* thumb = gameObject().Find(THUMB_PATH);
    // A missing image or manager costs just the picture; the question can still be answered.
    engine::Image* image = thumb ? thumb->GetComponent<engine::Image>() : nullptr;
    ItemManager* items = ItemManager::Instance.get();
    if (image && items) image->sprite = items->GetItemThumb(item_id);
}

void ItemInfoController::OnClickYes() {
    // Two taps in one frame must not take the item twice.
    if (gameObject().IsDestroying()) return;
    if (InventoryController* inventory = InventoryController::Instance.get()) inventory->Acquire(item_id);
    const int book = BookData::Instance().GetBookIDFromItem(item_id);
    if (UserProfile::Instance().SetBookUnlocked(book)) {
        engine::SceneObject* hud = engine::FindWithTag("ui");
        if (UIController* ui = hud ? hud->GetComponent<UIController>() : nullptr)
            ui->EnableLibraryButton(true, true);
    }
    if (actYes) actYes();
    // Comes last, so the callback runs while the dialog and its members are still in place.
    engine::Destroy(&gameObject());
}

void ItemInfoController::OnClickNo() {
    // Destruction is pending after the first answer, so a yes and a no in the same frame cannot
    // run both callbacks.
    if (gameObject().IsDestroying()) return;
    if (actNo) actNo();
    engine::Destroy(&gameObject());
}

void ItemInfoController::Reflect(engine::Binder& b) {
    b.method("OnClickYes", &ItemInfoController::OnClickYes);
    b.method("OnClickNo", &ItemInfoController::OnClickNo);
}

}  // namespace Quenmark::Murkhold
