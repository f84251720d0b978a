/*
 * Keeps up to four held items in slot_item and mirrors each arrival and departure in the slot's
 * thumbnail and in the item status of the current UserStatus. Items enter through Acquire and
 * leave through Discard, which acts on the slot last chosen with SelectItem and leaves the visible
 * departure to short-lived child objects. Awake publishes the instance, hands UserStatus two
 * callbacks for reading and filling the slots, and wires the slot toggles through the HUD's
 * UIController. OnDestroy withdraws the instance and the callbacks again.
 */
#include "murk_b/UI/InventoryController.h"

#include <algorithm>
#include <memory>

#include "ItemManager.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "murk_b/Item.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

engine::Ref<InventoryController> InventoryController::Instance;

namespace {

UserStatus& Status() {
    return UserProfile::Instance().GetUserStatus();
}

// Null without an ItemManager. CutSprite and AddCutImage both accept a null picture, so the
// effects still run, just with nothing to show.
engine::SpriteRef ItemThumb(int item_id) {
    ItemManager* manager = ItemManager::Instance.get();
    return manager ? manager->GetItemThumb(item_id) : nullptr;
}

// A new picture made of the rectangle (x, y, w, h) of `from`'s picture, in
// pixels from its bottom-left corner, clipped to the picture; pivot at its
// centre. A cut of a cut refers to the original picture. Null when nothing
// of the rectangle lies on the picture.
engine::SpriteRef CutSprite(const engine::SpriteRef& from, int x, int y, int w, int h,
                            float pixels_per_unit) {
    if (!from) return nullptr;
    const int left = std::max(x, 0), bottom = std::max(y, 0);
    // The right and top edges come from the unclipped x and y, so clipping shortens the cut
    // instead of shifting it: x = -4 with w = 16 gives left 0 and right 12, a picture 12 pixels
    // wide.
    const int right = std::min(x + w, static_cast<int>(from->pixel_size.x));
    const int top = std::min(y + h, static_cast<int>(from->pixel_size.y));
    if (right <= left || top <= bottom) return nullptr;

    auto cut = std::make_shared<engine::Sprite>();
    // The name records the clipped rectangle, so the upper right quarter of a 32 x 32 picture ends
    // in "#16,16,16,16".
    cut->name = from->name + "#" + std::to_string(left) + "," + std::to_string(bottom) + "," +
                std::to_string(right - left) + "," + std::to_string(top - bottom);
    cut->pixel_size = {static_cast<float>(right - left), static_cast<float>(top - bottom)};
    cut->pixels_per_unit = pixels_per_unit;
    cut->pivot = {0.5f, 0.5f};
    cut->color = from->color;
    cut->label = from->label;
    engine::Vec2 origin{static_cast<float>(left), static_cast<float>(bottom)};
    // Origins add up, so a chain of cuts stays one step deep: a cut at (16, 0) taken from a cut
    // whose own origin is (8, 8) points at (24, 8) of the first picture.
    if (from->source) {
        cut->source = from->source;
        cut->source_origin = from->source_origin + origin;
    } else {
        cut->source = from;
        cut->source_origin = origin;
    }
    return cut;
}

// An image of the sprite at its native size under `parent`, taking no taps.
engine::Image* AddCutImage(engine::SceneObject& object, const engine::SpriteRef& sprite,
                           engine::Color color) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    // Without a sprite there is no native size to copy, and the rectangle keeps its default size.
    if (sprite) rect->sizeDelta = sprite->pixel_size;
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

int InventoryController::GetEmptySlot() const {
    for (int i = 0; i < MAX_SLOT_COUNT; ++i)
        if (slot_item[i] == 0) return i;
    return -1;
}

bool InventoryController::IsSlotIn(int item_id) const {
    // Compares raw slot values, so asking for 0 answers true while a slot is empty. Acquire has
    // ruled 0 out before it asks.
    return std::find(slot_item.begin(), slot_item.end(), item_id) != slot_item.end();
}

void InventoryController::Acquire(int item_id) {
    // A saved record may carry any number in its slots; only real item ids
    // can be held (and have a status to keep).
    if (item_id <= 0 || item_id >= Item::MAX_ITEM) return;
    // The lowest free index wins: with slots {5, 0, 7, 0} a new item 9 gives {5, 9, 7, 0}. Both
    // tests come before the first write, so a refused item changes neither slot, picture nor
    // status.
    const int slot = GetEmptySlot();
    if (slot == -1 || IsSlotIn(item_id)) return;

    slot_item[slot] = item_id;
    if (engine::SceneObject* thumb = SlotThumb(slot)) {
        if (auto* image = thumb->GetComponent<engine::Image>()) image->sprite = ItemThumb(item_id);
        if (auto* anim = thumb->GetComponent<engine::Animator>()) anim->SetTrigger(TRIGGER_ON);
    }
    // Stands outside the thumbnail test, so the record follows the slot even when the slot has no
    // thumbnail object.
    Status().SetItemStatus(item_id, 1);
}

int InventoryController::GetSelectItemID() const {
    // slot_id is stored unchecked by SelectItem and the field is public, so the range is tested
    // here, and again in Discard, before it is used as an index.
    if (selected_slot_id < 0 || selected_slot_id >= MAX_SLOT_COUNT) return 0;
    return slot_item[selected_slot_id];
}

void InventoryController::SelectItem(int slot_id, bool enable) {
    selected_slot_id = enable ? slot_id : -1;
}

void InventoryController::Discard(int item_status) {
    if (selected_slot_id < 0 || selected_slot_id >= MAX_SLOT_COUNT) return;
    // Copied out because the status, the effect and its pictures all need the id, while the slot
    // itself is cleared at the end.
    const int item = slot_item[selected_slot_id];
    Status().SetItemStatus(item, item_status);
    if (engine::SceneObject* thumb = SlotThumb(selected_slot_id)) {
        // The slot's own image changes at once. The effect works from the id in `item`, so it
        // still shows the picture of the item that left.
        if (auto* image = thumb->GetComponent<engine::Image>()) image->sprite = ItemThumb(0);
        DropItemEffect(item_status, item, thumb->transform());
    }
    slot_item[selected_slot_id] = 0;
}

void InventoryController::Store() {
    Discard(0);
}

void InventoryController::DropItemEffect(int effect_type, int item_id, engine::Transform& tranParent) {
    if (effect_type != 2) {
        FadeOutItemImage(item_id, tranParent);
        return;
    }
    // The four quarters of the 32 x 32 thumbnail, each placed over the part
    // of the slot it was cut from.
    constexpr int h = THUMB_PIXELS / 2;
    // With 32 pixels, h is 16 and q is 8. The piece cut at (0, 0) has its centre at (8, 8), which
    // is (-8, -8) seen from the centre of the thumbnail, hence the signs of the offsets below.
    constexpr float q = THUMB_PIXELS / 4.0f;
    CreateItemFragment(item_id, tranParent, "1", 0, 0, h, h, -q, -q);
    CreateItemFragment(item_id, tranParent, "2", 0, h, h, h, -q, q);
    CreateItemFragment(item_id, tranParent, "3", h, h, h, h, q, q);
    CreateItemFragment(item_id, tranParent, "4", h, 0, h, h, q, -q);
    if (auto* anim = tranParent.gameObject().GetComponent<engine::Animator>()) {
        // The order matters: the scatter animation moves the pieces, so they must exist before the
        // Animator is rebound, and it must be rebound before the trigger starts the animation.
        anim->Rebind();
        anim->SetTrigger(TRIGGER_SCATTER);
    }
}

void InventoryController::CreateItemFragment(int item_id, engine::Transform& tranParent,
                                             const std::string& strNameSuffix, int x, int y, int w, int h,
                                             float offset_x, float offset_y) {
    engine::SceneObject* piece =
        engine::SceneObject::Create(FRAGMENT_NAME + strNameSuffix, &tranParent.gameObject());
    piece->transform().SetLocalPosition({offset_x, offset_y, 0});
    // Invisible until the scatter animation shows it and sends it flying.
    AddCutImage(*piece, CutSprite(ItemThumb(item_id), x, y, w, h, CUT_PIXELS_PER_UNIT), {1, 1, 1, 0});
    // The removal is scheduled at creation and does not wait for the animation. If that never
    // plays, the piece stays transparent and still goes.
    engine::Destroy(piece, FRAGMENT_LIFETIME);
}

void InventoryController::FadeOutItemImage(int item_id, engine::Transform& tranParent) {
    engine::SceneObject* drop = engine::SceneObject::Create(DROP_IMAGE_NAME, &tranParent.gameObject());
    drop->transform().SetLocalPosition({0, 0, 0});
    engine::Image* image = AddCutImage(
        *drop, CutSprite(ItemThumb(item_id), 0, 0, THUMB_PIXELS, THUMB_PIXELS, CUT_PIXELS_PER_UNIT),
        {1, 1, 1, 1});
    // Runs on the inventory and not on the fading copy. The coroutine holds a Ref, so it can
    // notice that the copy was destroyed before the fade ended.
    StartCoroutine(DropItemFadeOut(engine::Ref<engine::Image>(image), DROP_FADE_TIME));
}

engine::Routine InventoryController::DropItemFadeOut(engine::Ref<engine::Image> image, float fade_time) {
    float elapsed = 0;
    const engine::Color color = image ? image->color : engine::Color{};
    // With a fade_time of 0.25, the first pass draws alpha 1, and at 0.1 seconds alpha is 0.6. A
    // fade_time of 0 skips the loop, so there is no division by zero.
    while (elapsed < fade_time) {
        // Tested on each pass because the slot, and the copy with it, may have gone while the
        // coroutine was suspended.
        if (!image) co_return;
        image->color = color.WithAlpha(1.0f - elapsed / fade_time);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (image) engine::Destroy(&image->gameObject());
}

void InventoryController::ShowSlot(bool is_show) {
    for (const auto& slot : goItemSlots)
        if (engine::SceneObject* o = slot.get()) o->SetActive(is_show);
}

std::vector<int> InventoryController::GetOwnItemList() const {
    // Empty slots leave no gap: {5, 0, 7, 0} gives {5, 7}, so a position in the result is not a
    // slot index.
    std::vector<int> items;
    for (int id : slot_item)
        if (id > 0) items.push_back(id);
    return items;
}

engine::SceneObject* InventoryController::SlotThumb(int slot) const {
    engine::SceneObject* object = goItemSlots[slot].get();
    // Falls back on the tag when the template reference is empty; index 0 looks for "itemslot_1".
    // The index is not checked, so callers must pass 0 to 3.
    if (!object) object = engine::FindWithTag(SLOT_TAG + std::to_string(slot + 1));
    return object ? object->Find(THUMB_PATH) : nullptr;
}

void InventoryController::Awake() {
    Instance = this;
    // The callbacks below are kept by other objects and may be called after this one is gone.
    // Through the Ref they then report four empty slots or do nothing.
    engine::Ref<InventoryController> self(this);
    UserStatus::SetInventoryLink({
        [self] { return self ? self->slot_item : std::array<int, MAX_SLOT_COUNT>{}; },
        [self](int item_id) {
            if (self) self->Acquire(item_id);
        },
    });

    // The slot toggles report to the HUD, which keeps the selection here. The
    // strip is laid out inside the HUD's template, so the HUD is found in code.
    for (int i = 0; i < MAX_SLOT_COUNT; ++i) {
        engine::SceneObject* slot = goItemSlots[i].get();
        auto* toggle = slot ? slot->GetComponent<engine::Toggle>() : nullptr;
        if (!toggle) continue;
        toggle->AddListener([self, i](bool isOn) {
            if (!self) return;
            // Looked up at each change, first among the parents and then by tag, so nothing here
            // depends on the HUD being ready during Awake.
            UIController* ui = self->gameObject().GetComponentInParent<UIController>();
            if (!ui) {
                engine::SceneObject* hud = engine::FindWithTag("ui");
                ui = hud ? hud->GetComponent<UIController>() : nullptr;
            }
            if (!ui) {
                // Without a HUD the selection is stored directly, so GetSelectItemID and Discard
                // keep working.
                self->SelectItem(i, isOn);
                return;
            }
            switch (i) {
                case 0:
                    ui->SelectItemSlot_1(isOn);
                    break;
                case 1:
                    ui->SelectItemSlot_2(isOn);
                    break;
                case 2:
                    ui->SelectItemSlot_3(isOn);
                    break;
                default:
                    ui->SelectItemSlot_4(isOn);
                    break;
            }
        });
    }
}

void InventoryController::OnDestroy() {
    // A newer inventory may already have taken over Instance and the link in its own Awake.
    // Clearing them here would then cut off the live one.
    if (Instance != this) return;
    Instance.reset();
    UserStatus::ClearInventoryLink();
}

void InventoryController::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().Path() + ": InventoryController.goItemSlots";
    // Reports each broken slot and goes on. The continue statements skip just the checks that need
    // the missing object. Slots are numbered from 1 in the messages, as in the tags.
    for (int i = 0; i < MAX_SLOT_COUNT; ++i) {
        engine::SceneObject* slot = goItemSlots[i].get();
        const std::string which = "slot " + std::to_string(i + 1);
        if (!slot) {
            ctx.Error(at, which + " is not set");
            continue;
        }
        const std::string tag = SLOT_TAG + std::to_string(i + 1);
        if (slot->tag != tag) ctx.Error(at, which + " ('" + slot->name + "') is not tagged '" + tag + "'");
        engine::SceneObject* thumb = slot->Find(THUMB_PATH);
        if (!thumb) {
            ctx.Error(at, which + " has no '" + THUMB_PATH + "'");
            continue;
        }
        if (!thumb->GetComponent<engine::Image>()) ctx.Error(at, which + ": its thumbnail has no Image");
        auto* anim = thumb->GetComponent<engine::Animator>();
        // A missing Animator or controller ends up as null here, and both triggers are then
        // reported as missing.
        const auto* controller = anim ? anim->controller.get() : nullptr;
        for (const char* trigger : {TRIGGER_ON, TRIGGER_SCATTER}) {
            if (!controller || controller->FindParameter(trigger) < 0) {
                ctx.Error(at, which + ": its thumbnail's Animator has no trigger '" + trigger + "'");
            }
        }
    }
}

void InventoryController::Reflect(engine::Binder& b) {
    b.field("goItemSlots", &InventoryController::goItemSlots);
}

}  // namespace Quenmark::Murkhold
