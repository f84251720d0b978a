#pragma once
// The girls' portraits of the main scene, indexed by girl id; the rescue
// question shows them.
#include <string>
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
    // The folder of the pictures, named girl_NUMBER_NAME: the table is read
    // from the file names when the scene is laid out, so a picture is placed
    // by naming its file.
    std::string folder;
    std::vector<engine::SpriteRef> spThumb;

    // The portrait of the girl; null for an id the table does not cover.
    engine::SpriteRef GetThumb(int girl_id) const;

    void Awake() override;
    void OnDestroy() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};
