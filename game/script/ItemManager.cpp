/*
 * Holds the thumbnail table that is looked up by item id. Validate builds it from the folder and
 * checks it against the item ids, the fixed picture size and the item names. Awake publishes the
 * component through Instance until OnDestroy, and GetItemThumb serves the lookups.
 */
#include "ItemManager.h"

#include <string>

#include "engine/SceneObject.h"
#include "murk_b/Item.h"
#include "murk_b/ItemName.h"

engine::Ref<ItemManager> ItemManager::Instance;

engine::SpriteRef ItemManager::GetItemThumb(int item_id) const {
    if (item_id < 0 || item_id >= static_cast<int>(spItemThumb.size())) return nullptr;
    return spItemThumb[item_id];
}

void ItemManager::Awake() {
    Instance = this;
}

void ItemManager::OnDestroy() {
    if (Instance == this) Instance.reset();
}

void ItemManager::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().Path() + ": ItemManager.spItemThumb";
    if (!folder.empty()) {
        std::vector<std::string> errors;
        // A set folder replaces the bound list; with an empty folder the bound list stays and goes
        // through the same checks.
        spItemThumb = engine::Resources::NumberedSprites(folder, "item_", errors);
        for (const std::string& e : errors) ctx.Error(at, e);
    }
    if (spItemThumb.empty() || !spItemThumb[0]) {
        ctx.Error(at, "entry 0, the empty-slot picture, is missing");
    }
    // Ids run from 0 to MAX_ITEM - 1, so a table of exactly MAX_ITEM entries still passes.
    if (static_cast<int>(spItemThumb.size()) > Quenmark::Murkhold::Item::MAX_ITEM) {
        ctx.Error(at, "holds more entries than there are item ids (" +
                          std::to_string(Quenmark::Murkhold::Item::MAX_ITEM) + ")");
    }
    for (size_t id = 0; id < spItemThumb.size(); ++id) {
        const engine::SpriteRef& thumb = spItemThumb[id];
        // Empty entries are skipped here; the loop over the names below decides whether a gap
        // matters.
        if (thumb && thumb->pixel_size != engine::Vec2(THUMB_PIXELS, THUMB_PIXELS)) {
            ctx.Error(at, "thumbnail " + std::to_string(id) + " ('" + thumb->name + "') is not " +
                              std::to_string(THUMB_PIXELS) + " x " + std::to_string(THUMB_PIXELS) +
                              " pixels");
        }
    }
    // Every item the player can be offered has a name; each needs a picture
    // for its slot and its pick-up question.
    const auto& tags = Quenmark::Murkhold::ItemName::Instance().item_tag;
    // Starts at 1 because entry 0 was checked above. An id with an empty tag may lack a picture.
    for (int id = 1; id < Quenmark::Murkhold::Item::MAX_ITEM; ++id) {
        if (!tags[id].empty() && !GetItemThumb(id)) {
            ctx.Error(at, "item " + std::to_string(id) + " (" + tags[id] + ") has no thumbnail");
        }
    }
}

void ItemManager::Reflect(engine::Binder& b) {
    b.field("spItemThumb", &ItemManager::spItemThumb);
    b.field("folder", &ItemManager::folder);
}
