#pragma once
// The alternator: a stone table that, loaded with the stone weight, sinks one
// notch per step and turns the alternator's gear while it sinks. The power
// drives the second floor's winch and the tree-pot lever outside the first
// floor; taking the stone off lifts the table back to the top.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/Config.h"
#include "murk_b/StageObject.h"

namespace engine {
class Animator;
}

namespace Quenmark::Murkhold {

class RoofTop_4_ex : public StageObject {
public:
    // Local height of the table: notch × POS_Y_DIV + TABLE_POS_BASE (notch
    // 11 gives 27.5, notch 0 the base). The notch is what the record keeps,
    // so the empty table rises to the height of the notch it is lifted to
    // (ALTERNATOR_STEP_MAX): the stage laid out again puts it where the lift
    // left it, and the first step under the stone sinks it one notch.
    static constexpr float POS_Y_DIV = 5.0f;
    static constexpr float TABLE_POS_BASE = -27.5f;
    static constexpr float TABLE_POS_HIGH = Config::ALTERNATOR_STEP_MAX * POS_Y_DIV + TABLE_POS_BASE;
    // Colour of the level bar, (232, 253, 78) in 8-bit channels.
    static constexpr float INDICATOR_R = 232 / 255.0f;
    static constexpr float INDICATOR_G = 253 / 255.0f;
    static constexpr float INDICATOR_B = 78 / 255.0f;
    static constexpr float TABLE_RISE_TIME = 0.5f;
    static constexpr float LOOP_FADE_TIME = 0.5f;

    // The stone on the table: a pickup of the weight.
    engine::Ref<engine::SceneObject> goStone;
    engine::Ref<engine::SceneObject> goStoneTable;
    // The gear's animator, with the flag "on".
    engine::Ref<engine::Animator> animGear;
    // The level bar: a sliced sprite whose width is the notch, with a
    // blinking animator.
    engine::Ref<engine::SceneObject> goIndicator;

    // Tap on the table, with the weight selected.
    void OnClickTable();
    // The stone was taken off the table (the weight's pickup calls it).
    void MoveTableEmpty();
    // Draws the notches left as the bar.
    void SetIndicatorLevel();

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void SetGear(bool on);
};

}  // namespace Quenmark::Murkhold
