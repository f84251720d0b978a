#pragma once
// The controller of the main game scene: decides at start whether a new game
// begins or a saved one continues, changes stages (with a short fade, or at
// once), advances the step counter with every countdown measured in steps,
// and is the one place where a girl is marked dead or rescued.
//
// Only one stage exists at a time: the scene object tagged "stage". The HUD
// is the scene object tagged "ui".
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {
class BoxCollider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Quenmark::Murkhold {

class UIController;

class GameController : public engine::Component {
public:
    // The live controller of the main scene; reads null once the scene is gone.
    static engine::Ref<GameController> Instance;

    // Colour of the fade veil, in 8-bit channels, and the length of each half
    // of the fade (out, then in) in seconds.
    static constexpr uint8_t TRANSITION_COLOR_R = 50;
    static constexpr uint8_t TRANSITION_COLOR_G = 50;
    static constexpr uint8_t TRANSITION_COLOR_B = 50;
    static constexpr float TRANSITION_TIME = 0.1f;
    // Sorting order of the veil: above everything a stage draws.
    static constexpr int TRANSITION_SORTING_ORDER = 30;

    // True while a faded stage change runs. Read by everyone; only the
    // controller writes it. While it is true further ChangeStage calls,
    // waypoint taps and the quick-load button are ignored.
    bool is_scene_transition = false;

    // Plain sprite drawn as the veil at the stage root; covers the whole view.
    engine::SpriteRef spFade;

    // Fades to the stage and advances the step counter once. Ignored while a
    // faded change runs, and (logged) for a stage id without a template.
    void ChangeStage(int stage_id);
    // Swaps the stage at once: no fade, no step (scripted sequences, the
    // scene start). It is not refused during a faded change; it ends it. A
    // stage id without a template is refused (logged).
    void ChangeStageImmediately(int stage_id);
    // Advances the step counter and runs the step countdowns, takes a
    // quick-save snapshot and shows the new count.
    void ProceedStep();
    // Marks the girl dead at once; after delay_visual seconds her cry (when
    // with_voice) and her heart shows dead.
    void GirlDead(int girl_id, float delay_visual, bool with_voice);
    // Marks the girl rescued; unless without_update her heart is refreshed.
    void GirlRescure(int girl_id, bool without_update);
    // Runs act after `delay` seconds of game time (a timed sequence on the
    // controller, so it ends with the scene).
    void DelayAction(float delay, std::function<void()> act);
    // The back key: closes the open quit question, else opens it (OK saves
    // the current game and quits).
    void ShowQuitDialog();

    // The death cry of a girl (sound id), 0 for the girls who have none.
    static int DeathCrySound(int girl_id);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    engine::Routine FadeSequence(engine::Ref<engine::SceneObject> old_stage, engine::TemplateRef tmpl);
    engine::Routine DelaySequence(float delay, std::function<void()> act);
    // The stage template of the id; null (logged) when the table has none.
    static engine::TemplateRef StageTemplate(int stage_id);
    // The fade veil on a stage root: a sprite renderer over the whole stage
    // and a collider sized to it that takes the taps while the stage fades.
    void AddVeil(engine::SceneObject& stage, uint8_t alpha);
    void SetVeilAlpha(uint8_t alpha);
    void RemoveVeil();
    static UIController* GetUI();

    engine::CoroutineId fade_routine_ = 0;
    engine::Ref<engine::SpriteRenderer> veil_renderer_;
    engine::Ref<engine::BoxCollider2D> veil_collider_;
};

}  // namespace Quenmark::Murkhold
