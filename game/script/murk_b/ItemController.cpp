/*
 * Runs the shared course of a pickup: Awake calls Init, which hides an item already acquired, and
 * a tap calls ClickItem, which asks a question whose answers lead to OnAcquire or OnCancel.
 * Subclasses override these steps and end the pickup with Hide or Remove. CallOn and ValidateCall
 * both look for a method by its reflected name, the first when the game runs, the second when a
 * template is checked.
 */
#include "murk_b/ItemController.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "murk_b/Item.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"
#include "murk_b/misc/SystemLang.h"

namespace Quenmark::Murkhold {

void ItemController::Awake() {
    Init();
}

void ItemController::Init() {
    if (Progress().IsAcquisitionItem(item_id)) Hide();
}

void ItemController::ClickItem() {
    UIController* ui = FindUI();
    InventoryController* inventory = InventoryController::Instance.get();
    if (!ui || !inventory) return;
    // -1 means that no slot is free. This is tested before the question opens, so a yes is not
    // offered without room for the item.
    if (inventory->GetEmptySlot() == -1) {
        ui->ShowItemFullInfoDialog(SystemLang::Instance().GetSystemText(
            "dialog_itemfull", UserProfile::Instance().GetLanguageCode()));
        return;
    }
    // The answer may come after the stage has gone; a pickup that went with
    // it has nothing left to do.
    engine::Ref<ItemController> self(this);
    // Both answers go through virtual calls, so a subclass's own OnAcquire or OnCancel runs.
    ui->ShowItemInfoDialog(
        item_id,
        [self] {
            if (self) self->OnAcquire();
        },
        [self] {
            if (self) self->OnCancel();
        });
}

void ItemController::OnAcquire() {
    Remove();
}

void ItemController::OnCancel() {}

void ItemController::Hide() {
    gameObject().SetActive(false);
}

void ItemController::Remove() {
    engine::Destroy(&gameObject());
}

void ItemController::CallOn(engine::SceneObject* target, const char* method) {
    if (!target) return;
    // A result of 0 is taken to mean that no component answered to the name.
    if (target->SendMessage(method) == 0) {
        engine::Log::Error(std::string("pickup: nothing on '") + target->Path() + "' has " + method);
    }
}

void ItemController::ValidateCall(engine::BindContext& ctx, engine::SceneObject* target, const char* field,
                                  const char* method) {
    if (!target) return;
    // One component with the method is enough; the rest are not looked at.
    for (const auto& component : target->components()) {
        const engine::TypeInfo* type = component->Type();
        if (type && type->FindMethod(method)) return;
    }
    engine::Value at;
    at.where = ctx.Self().Path() + ": " + field;
    ctx.Error(at, "'" + target->name + "' has no component with " + method);
}

void ItemController::Validate(engine::BindContext& ctx) {
    // The default 0 fails this test, so a template that leaves item_id unset is reported.
    if (item_id > 0 && item_id < Item::MAX_ITEM) return;
    engine::Value at;
    at.where = ctx.Self().Path() + ": item_id";
    ctx.Error(at, "item_id " + std::to_string(item_id) + " is no item id (1 to " +
                      std::to_string(Item::MAX_ITEM - 1) + ")");
}

void ItemController::Reflect(engine::Binder& b) {
    b.field("item_id", &ItemController::item_id);
    b.method("ClickItem", &ItemController::ClickItem);
}

}  // namespace Quenmark::Murkhold
