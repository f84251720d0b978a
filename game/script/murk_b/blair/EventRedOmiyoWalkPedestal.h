#pragma once
// On red Omiyo, spat out by Kako on the chapel's top floor: her walk to the
// pedestal ends the spit-out scene. With fewer than two girls left (Kako
// has just died), or Someone gone from the gate, she sits down on it and
// the game is over (ending H); otherwise the screen fades into Omiyo's gun.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageId.h"

namespace Quenmark::Murkhold {

class EventRedOmiyoWalkPedestal : public engine::Component {
public:
    // The ending scene of Omiyo's gun.
    static constexpr int STAGE_ID_OMIYO_GUN = StageId::EP_OMIYO_GUN;
    static constexpr float FADE_TIME = 2.0f;

    // Her walking figure (animated "off": she stops), and her seated one.
    engine::Ref<engine::SceneObject> goOmiyoWalk;
    engine::Ref<engine::SceneObject> goOmiyoSitDown;
    // The stage's full-screen fade sprite.
    engine::Ref<engine::SceneObject> goFade;

    // Animation event at the end of her walk.
    void OnWalkFinish();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
