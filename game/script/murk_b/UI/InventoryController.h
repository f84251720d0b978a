#pragma once
// The four item slots of the HUD: which item each slot holds, which slot is
// selected, and the thumbnails' effects when an item arrives, is used up
// (its picture shatters) or is put back into the world (its picture fades).
// The item status in the progress record follows every change made here.
//
// One inventory exists while the main scene runs (Instance); each scene load
// starts with four empty slots and no selection, and the game controller then
// refills the slots saved with the progress record.
#include <array>
#include <string>
#include <vector>

#include "ItemManager.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace Quenmark::Murkhold {

class InventoryController : public engine::Component {
public:
    // The live inventory of the main scene; null while there is none.
    static engine::Ref<InventoryController> Instance;

    static constexpr int MAX_SLOT_COUNT = 4;
    // Slot N (1 to 4) carries the tag SLOT_TAG + N.
    static constexpr const char* SLOT_TAG = "itemslot_";
    // The slot thumbnail inside a slot object: an Image and an Animator with
    // the triggers TRIGGER_ON (an item arrives) and TRIGGER_SCATTER (shatter).
    static constexpr const char* THUMB_PATH = "Background/Thumb";
    static constexpr const char* TRIGGER_ON = "on";
    static constexpr const char* TRIGGER_SCATTER = "scatter";
    // Pieces of a shattered thumbnail are named FRAGMENT_NAME + "1" .. "4" and
    // go FRAGMENT_LIFETIME seconds after they were made.
    static constexpr const char* FRAGMENT_NAME = "fragment_";
    static constexpr float FRAGMENT_LIFETIME = 1.0f;
    // The fading copy of a stored item's thumbnail.
    static constexpr const char* DROP_IMAGE_NAME = "item_drop_image";
    static constexpr float DROP_FADE_TIME = 0.25f;
    // Thumbnails are THUMB_PIXELS square; the pieces are its quarters.
    static constexpr int THUMB_PIXELS = ItemManager::THUMB_PIXELS;
    static constexpr float CUT_PIXELS_PER_UNIT = 100.0f;

    // Item id held by each slot, 0 = empty.
    std::array<int, MAX_SLOT_COUNT> slot_item{};
    // Index 0..3 of the selected slot, -1 = none.
    int selected_slot_id = -1;
    // The slot objects in slot order (HUD layout); slot N is tagged SLOT_TAG + N.
    std::array<engine::Ref<engine::SceneObject>, MAX_SLOT_COUNT> goItemSlots;

    // Index of the first empty slot, -1 when all four hold an item.
    int GetEmptySlot() const;
    bool IsSlotIn(int item_id) const;
    // Puts the item into the first empty slot (whatever slot is selected),
    // plays its thumbnail's arrival and sets its status to 1. Nothing when
    // the slots are full, the item is already held, or the id is no item id.
    void Acquire(int item_id);
    // The item of the selected slot: 0 without a selection or when the
    // selected slot is empty.
    int GetSelectItemID() const;
    // Selects slot_id when enable is true; clears the selection otherwise.
    void SelectItem(int slot_id, bool enable);
    // Takes the selected item out of its slot and sets its status to
    // item_status: 2 (used up) shatters the thumbnail, other values fade it.
    // The selection stays on the now empty slot. Nothing without a selection.
    void Discard(int item_status);
    // Discard(0): the selected item goes back into the world.
    void Store();
    // The visual part of Discard, on the slot thumbnail tranParent.
    void DropItemEffect(int effect_type, int item_id, engine::Transform& tranParent);
    // One piece of the shatter: the rectangle (x, y, w, h) of the item's
    // thumbnail texture (pixels from its bottom-left corner), placed at
    // (offset_x, offset_y) under tranParent, invisible until the scatter
    // animation shows it, gone FRAGMENT_LIFETIME seconds later.
    void CreateItemFragment(int item_id, engine::Transform& tranParent, const std::string& strNameSuffix,
                            int x, int y, int w, int h, float offset_x, float offset_y);
    // The fade: a copy of the item's thumbnail under tranParent that fades
    // out over DROP_FADE_TIME seconds and then goes.
    void FadeOutItemImage(int item_id, engine::Transform& tranParent);
    // Shows or hides the four slot objects; their contents stay.
    void ShowSlot(bool is_show);
    // The held item ids (> 0) in slot order.
    std::vector<int> GetOwnItemList() const;
    // The slot array itself (the save step copies it).
    std::array<int, MAX_SLOT_COUNT>& GetSlotItems() { return slot_item; }

    void Awake() override;
    void OnDestroy() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    engine::Routine DropItemFadeOut(engine::Ref<engine::Image> image, float fade_time);
    engine::SceneObject* SlotThumb(int slot) const;
};

}  // namespace Quenmark::Murkhold
