#pragma once
// The item thumbnails of the main scene, indexed by item id; entry 0 is the
// empty-slot picture. The inventory and the pick-up question show them.
// Every thumbnail is a 32 x 32 picture of its own, so the inventory's
// effects can cut pieces out of it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"

class ItemManager : public engine::Component {
public:
    // The live table of the main scene; null while there is none.
    static engine::Ref<ItemManager> Instance;

    // Width and height of every thumbnail, in pixels.
    static constexpr int THUMB_PIXELS = 32;

    // Indexed by item id (Quenmark::Murkhold::Item); entry 0 is the empty slot.
    // The folder of the pictures, named item_NUMBER_NAME: the table is read
    // from the file names when the scene is laid out, so a picture is placed
    // by naming its file.
    std::string folder;
    std::vector<engine::SpriteRef> spItemThumb;

    // The thumbnail of the item; null for an id the table does not cover.
    engine::SpriteRef GetItemThumb(int item_id) const;

    void Awake() override;
    void OnDestroy() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};
