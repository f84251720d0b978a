#pragma once
// Start-up of the title scene (scene 0): sets the frame rate, loads the texts
// and the profile, starts the advertising, waits for the platform's splash,
// shows the caution screen on the first visit of a run, then the title screen
// of the player's language. The back key quits from here.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"

namespace engine {
class SceneObject;
}

namespace Quenmark::Murkhold {

class TitleManager : public engine::Component {
public:
    enum class SCREEN_ID { SPLASH = 0, CAUTION = 1, TITLE = 2 };

    // Seconds the caution screen shows unless tapped away, and the length of
    // its fade.
    static constexpr float CAUTION_TIME = 4.0f;
    static constexpr float CAUTION_FADE_TIME = 0.5f;

    // The caution screen (with a canvas group); visible when the scene starts.
    engine::Ref<engine::SceneObject> goCaution;
    // The title screen: [0] for every language but Japanese, [1] for Japanese.
    std::array<engine::Ref<engine::SceneObject>, 2> goTitleRegion;
    // Shows the caution picture of the player's language.
    engine::Ref<engine::Image> imgCaution;
    SCREEN_ID screen_status = SCREEN_ID::SPLASH;
    // The entry of goTitleRegion chosen for the language.
    engine::Ref<engine::SceneObject> goTitle;

    // Leaves the caution screen (4 s after it shows, or a tap on it); acts
    // only while the caution screen is up.
    void SkipCaution();
    // The caution picture "murkhold/sprite/" + lang_code + "/z_caution".
    void Localize(const std::string& lang_code);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    engine::Routine WaitSplash();
    // The caution screen gives way to the title screen.
    void ShowTitle();
};

}  // namespace Quenmark::Murkhold
