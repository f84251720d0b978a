#pragma once
// Omiyo's end, behind the game-over screen of ending F when she lost the
// dinner battle: the screen is retitled, and the scene and then Omiyo fade
// away.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace Quenmark::Murkhold {

class EpOmiyoDied : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goFade;     // kept for the scene; no step drives it
    engine::Ref<engine::SpriteRenderer> srBase;  // the scene's picture
    engine::Ref<engine::SpriteRenderer> srOmiyo;

    void Start() override;
    // The fades still running die with the scene.
    void OnDisable() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
