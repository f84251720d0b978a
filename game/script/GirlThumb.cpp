/*
 * Holds the portrait table that is looked up by girl id. Validate fills it from the folder and
 * reports gaps, Awake publishes the component through Instance, and GetThumb serves the lookups.
 */
#include "GirlThumb.h"

#include <string>

#include "engine/SceneObject.h"
#include "murk_b/Girl.h"

engine::Ref<GirlThumb> GirlThumb::Instance;

engine::SpriteRef GirlThumb::GetThumb(int girl_id) const {
    if (girl_id < 0 || girl_id >= static_cast<int>(spThumb.size())) return nullptr;
    return spThumb[girl_id];
}

void GirlThumb::Awake() {
    Instance = this;
}

void GirlThumb::OnDestroy() {
    // Another table may have taken over Instance by now, so it is cleared only by its current
    // holder.
    if (Instance == this) Instance.reset();
}

void GirlThumb::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().Path() + ": GirlThumb.spThumb";
    if (!folder.empty()) {
        std::vector<std::string> errors;
        spThumb = engine::Resources::NumberedSprites(folder, "girl_", errors);
        for (const std::string& e : errors) ctx.Error(at, e);
    }
    constexpr int kGirls = Quenmark::Murkhold::Girl::MAX_GIRL_COUNT;
    if (static_cast<int>(spThumb.size()) > kGirls) {
        ctx.Error(at, "holds more portraits than there are girls (" + std::to_string(kGirls) + ")");
    }
    for (int id = 0; id < kGirls; ++id) {
        // GetThumb gives null both past the end and for an empty entry, so a short table is
        // reported girl by girl.
        if (!GetThumb(id)) ctx.Error(at, "girl " + std::to_string(id) + " has no portrait");
    }
}

void GirlThumb::Reflect(engine::Binder& b) {
    b.field("spThumb", &GirlThumb::spThumb);
    b.field("folder", &GirlThumb::folder);
}
