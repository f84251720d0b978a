#pragma once
// Rson's figure on the buzz-saw table: her body and its upper half drawn in
// one of five states (cut and tied, alive or dead; cut and released, alive or
// dead; sutured and still tied), the blood spewing from the cut and
// splashing when the bomb is pulled out of her, and the suture being sewn.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class GirlBuzzsaw : public engine::Component {
public:
    // Indices into the body pictures.
    static constexpr int BODY_CUT_TIED = 0;
    static constexpr int BODY_CUT_TIED_DEAD = 1;
    static constexpr int BODY_CUT_RELEASED = 2;
    static constexpr int BODY_CUT_RELEASED_DEAD = 3;
    static constexpr int BODY_SUTURED_TIED = 4;
    static constexpr int BODY_SPRITE_COUNT = 5;
    static constexpr float SPLASH_FADE_TIME = 0.5f;

    engine::Ref<engine::SceneObject> goGirl;
    engine::Ref<engine::SceneObject> goGirl_half;
    // Particle effects: the blood from the cut, the splash of the bomb's
    // pulling out.
    engine::Ref<engine::SceneObject> goBlood_spew;
    engine::Ref<engine::SceneObject> goBlood_splash;
    // The suture being sewn (trigger "on"; its events on EventSewing).
    engine::Ref<engine::SceneObject> goSewing;
    std::vector<engine::SpriteRef> spGirlBody_Base;
    std::vector<engine::SpriteRef> spGirlBody_Half;

    // The figure on the object (the saw, the suture and the bomb reach her
    // through their references to it); null without one.
    static GirlBuzzsaw* Of(const engine::Ref<engine::SceneObject>& figure);

    void SetBodySprite();
    void SpewBloodStart();
    void SpewBloodStop();
    // The rib spreader opens her ribs.
    void RibOpen();
    // The suture closes her wound.
    void RepairBody();
    // The bomb is pulled out of her opened body (its pickup calls it).
    void ExtractBomb();
    void SplashBloodStop();

    void Start() override;
    void OnDisable() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
