#pragma once
// The single-handed clocks of the chapel: eight positions, one eighth of a
// turn apart, and every clock moves one position clockwise with each step
// of the step counter. The three adjustable clocks (chapel_1f_2, chapel_2f_3,
// chapel_1f_out) and the reference clocks (chapel_2f_1) share these pieces.
#include "engine/Object.h"

namespace engine {
class SceneObject;
}

namespace Quenmark::Murkhold {

class ChapelClock {
public:
    static constexpr float DEGREES_PER_POSITION = -45.0f;  // negative: clockwise
    static constexpr float HAND_TURN_TIME = 0.1f;
    static constexpr float BUTTON_PRESS_TIME = 0.1f;
    // The button dips to its target and back: two swings of the flash curve.
    static constexpr float BUTTON_FLASH_COUNT = 2.0f;
    // How far a button that dips from where it rests goes down.
    static constexpr float BUTTON_DIP = 2.0f;

    // The hand's angle about z for a clock whose hand is `offset` positions
    // ahead of the step counter.
    static float Angle(int step_count, int offset);
    // Stands the hand at once where the clock shows at the current step (the
    // template holds every hand at 0).
    static void SetHand(const engine::Ref<engine::SceneObject>& hand, int offset);
    // One press of an adjustable clock's button: its counter goes on by one,
    // the hand turns one position clockwise, the button dips to `button_low_y`
    // and comes back, and the clock clicks.
    static void Advance(int& counter, const engine::Ref<engine::SceneObject>& hand,
                        const engine::Ref<engine::SceneObject>& button, float button_low_y);
    // The same for a button that dips BUTTON_DIP below where it stands when
    // it is pressed.
    static void AdvanceDipping(int& counter, const engine::Ref<engine::SceneObject>& hand,
                               const engine::Ref<engine::SceneObject>& button);
};

}  // namespace Quenmark::Murkhold
