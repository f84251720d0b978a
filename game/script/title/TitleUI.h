#pragma once
// The title screen's buttons: Start (a new game), Continue (only with a
// stored game) and the mute button of the title music; Start and Continue
// fade to black and load the main scene in the background. The title music
// plays from the audio source on this object.
#include <array>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {
class SceneObject;
}

namespace Quenmark::Murkhold {

class TitleUI : public engine::Component {
public:
    // Seconds of the fade to black (and of the music's fade-out) after Start
    // or Continue.
    static constexpr float FADE_TIME = 0.3f;

    // Full-screen black veil (with an image) for the fade-out.
    engine::Ref<engine::SceneObject> goFade;
    // The mute button: [0] while the music is paused, [1] while it plays.
    std::array<engine::SpriteRef, 2> spButtonMute;
    engine::Ref<engine::Image> imageMuteButton;
    // The buttons, with animators; Continue is hidden in the scene.
    engine::Ref<engine::SceneObject> goStart;
    engine::Ref<engine::SceneObject> goContinue;
    engine::Ref<engine::Image> imgStartLabel;
    engine::Ref<engine::Image> imgContinueLabel;
    engine::Ref<engine::SceneObject> goLoading;
    // Button label pictures per language: [0] Start, [1] Continue.
    std::vector<engine::SpriteRef> spSubjects_ja;
    std::vector<engine::SpriteRef> spSubjects_en;

    void OnClickStart();
    void OnClickContinue();
    void OnButtonMute();
    // The labels follow the language when the scene starts; nothing to do here.
    void Localize(const std::string& lang_code);

    void Awake() override;
    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    // Music fade, button trigger and the veil, then the background load.
    void Leave(engine::SceneObject* button);
    engine::Routine LoadMainScene();

    engine::Ref<engine::AudioSource> bgm_;
    bool leaving_ = false;
};

}  // namespace Quenmark::Murkhold
