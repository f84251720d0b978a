#pragma once
// The girls' portraits of the main scene, indexed by girl id; the rescue
// question shows them.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"

class GirlThumb : public engine::Component {
public:
    // The live table of the main scene; null while there is none.
    static engine::Ref<GirlThumb> Instance;

    // Indexed by girl id (Quenmark::Murkhold::Girl).
    std::vector<engine::SpriteRef> spThumb;

    // The portrait of the girl; null for an id the table does not cover.
    engine::SpriteRef GetThumb(int girl_id) const;

    void Awake() override;
    void OnDestroy() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};
