#pragma once
// The endless corridor: two doors at its end, and it always looks the same.
// Every door chosen brings the player into a fresh corridor out of the dark
// (MugenDoor judges the choice). The first corridor of a run of the game
// whispers once, after a random wait; leaving before it does puts the
// whisper off to the next corridor.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "murk_b/StageObject.h"

namespace engine {
class SpriteRenderer;
}

namespace Quenmark::Murkhold {

class MugenCorridor : public StageObject {
public:
    static constexpr float FADE_IN_TIME = 0.5f;
    static constexpr float LOOP_FADE_TIME = 1.0f;
    // The whisper comes between these many seconds after the player walks in.
    static constexpr float WHISPER_WAIT_MIN = 7.0f;
    static constexpr float WHISPER_WAIT_MAX = 14.0f;

    // The full-screen fade sprite.
    engine::Ref<engine::SpriteRenderer> srFade;
    // The cable terminal on the corridor's wall.
    engine::Ref<engine::SceneObject> goCableTerm;

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    // The whisper, pending while the player stays.
    engine::Tween twDelay;
};

}  // namespace Quenmark::Murkhold
