#pragma once
// The terminal at the far end of the bridge, where a large bear stands and
// twitches its ears now and then. Given the women's hair, it opens its
// mouth on the mother's film. With J. Blair the only girl rescued, a tap on
// the bear starts her ending: she pulls it along, it stands up, and the
// screen fades into the snow road.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageId.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class UserStatus;

class blair_3f_term : public StageObject {
public:
    // The snow road, where J. Blair's ending goes on.
    static constexpr int STAGE_ID_SNOW_LOAD = StageId::EP_SNOW_LOAD;
    // Seconds between the bear's ear twitches, drawn anew each time.
    static constexpr float EAR_WAIT_MIN = 15.0f;
    static constexpr float EAR_WAIT_MAX = 30.0f;
    // J. Blair walks up to the bear, pulls, and it stands while the screen
    // fades to black.
    static constexpr float JACK_PULL_X = -14.0f;
    static constexpr float JACK_WALK_TIME = 2.0f;
    static constexpr float STAND_DELAY = 2.0f;
    static constexpr float FADE_DELAY = 0.3f;
    static constexpr float FADE_TIME = 3.0f;

    engine::Ref<engine::SceneObject> goFade;
    // The bear: animated, its collider takes the taps.
    engine::Ref<engine::SceneObject> goKuma;
    // The pickup of the film in the bear's mouth.
    engine::Ref<engine::SceneObject> goItemFilm;
    // J. Blair's figure (she walks in from the side) and her animated body.
    engine::Ref<engine::SceneObject> goJackRoot;
    engine::Ref<engine::SceneObject> goJackBody;
    float wait_ear_animation = 0;

    // J. Blair is rescued and no one else is.
    static bool IsJackAlone(const UserStatus& status);

    // Tap on the bear.
    void OnClickKuma();

    void Start() override;
    void Update() override;
    static void Reflect(engine::Binder& b);

private:
    void StartJackEnding();
    void OnJackArrived();
    void OnKumaStanding();
};

}  // namespace Quenmark::Murkhold
