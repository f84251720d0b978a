#pragma once
// On Kako's spitting pose on the chapel's top floor: the events of her
// spitting animation. She retches, blood splashes and she dies, the music
// starts when others are left to see it, and red Omiyo, spat out, walks off
// toward the pedestal.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EventSpitout : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goSplashBlood;
    // Red Omiyo, whose walk to the pedestal ends the scene.
    engine::Ref<engine::SceneObject> goOmiyo_red;

    // Animation events of the spitting.
    void OnSplashBlood();
    void OnMusicStart();
    void OnWalkOmiyo();
    // A sound id the animation names.
    void OnSound(int nClip);

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
