#pragma once
// The projection room. With the projector on and the mother's film loaded,
// a figure sings a lullaby in the film; when Someone sits on the chair (a
// doll there) the song purifies it, and Omiyo is freed and rescued. The
// reel, the switch and the chair can be set in any order: the purification
// runs the first time all three hold, and afterwards the room shows the
// purified scene whenever the film plays.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "murk_b/StageObject.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Quenmark::Murkhold {

class _2f_room_2_ex : public StageObject {
public:
    // The room darkened by the running projector, its lamp's glow put out,
    // and the lights full on.
    static constexpr engine::Color COLOR_DARK{0.4509804f, 0.44313726f, 0.36862746f, 1};
    static constexpr engine::Color COLOR_CLEAR_LIGHT{1, 1, 1, 0};
    static constexpr engine::Color COLOR_WHITE{1, 1, 1, 1};
    // The switch sits this much lower while the projector runs.
    static constexpr float BUTTON_PRESS_DEPTH = 2.0f;
    static constexpr float DIM_TIME = 0.1f;
    static constexpr float LIGHT_OFF_TIME = 1.0f;
    // The lights flicker back on: white, dark again, white for good.
    static constexpr float FLICKER_ON_TIME = 0.05f;
    static constexpr float FLICKER_OFF_TIME = 0.1f;
    static constexpr float LIGHTS_ON_TIME = 0.35f;
    // The purification: the aura glows, Omiyo fades in, the song ends;
    // her heart shows her rescued a little later.
    static constexpr float AURA_TIME = 8.0f;
    static constexpr float OMIYO_FADE_TIME = 4.0f;
    static constexpr float SONG_END_DELAY = 2.0f;
    static constexpr float LULLABY_FADE_TIME = 2.0f;
    static constexpr float HEART_DELAY = 10.0f;

    // The projector's switch.
    engine::Ref<engine::SceneObject> goButton;
    engine::Ref<engine::SpriteRenderer> srDoor;
    engine::Ref<engine::SpriteRenderer> srLight;
    // The reel on the projector, with the bool "on" (it turns).
    engine::Ref<engine::SceneObject> goFilm;
    // The projector's beam, the film on the screen, the blank screen.
    engine::Ref<engine::SceneObject> goProjector_efx;
    engine::Ref<engine::SceneObject> goMovie;
    engine::Ref<engine::SceneObject> goNoFilm;
    // Someone on the chair (a pickup), its aura (a particle effect with the
    // trigger "stop") and Omiyo, freed from it.
    engine::Ref<engine::SceneObject> goDoll;
    engine::Ref<engine::SceneObject> goDoll_aura;
    engine::Ref<engine::SceneObject> goOmiyo;
    // The singing figure in the film: "sing", "stop", "purify", "purify_init".
    engine::Ref<engine::Animator> animZonko;
    // Omiyo is rescued but her heart not yet redrawn.
    bool is_update_necessary = false;

    void OnClickButton();
    void OnClickFilmReel();
    void OnClickChair();
    void Purify(bool is_init);

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    engine::SpriteRenderer* BaseRenderer() const;
    void SetRoomColors(engine::Color room, engine::Color light);
    // Tints the room and its door to `room`, the lamp to `light`; returns
    // the door's tween.
    engine::Tween TweenRoomColors(engine::Color room, engine::Color light, float room_time, float light_time);
    void FlickerLightsOn();
    void MoveButton(float dy);
    // The film runs on the screen: the purified scene, or the song (which
    // purifies Someone sitting on the chair).
    void PlayFilm();
    void Sing();
    void StopFilm();
    void KillRoomTweens(bool complete);
    void ZonkoTrigger(const char* name);
};

}  // namespace Quenmark::Murkhold
