/*
 * Ties clock 2 to the player's progress through clock_hand_2, as a component beside the stage
 * rather than a stage itself. Start poses the hand from the counter; AdjustClock advances it and
 * dips the button to BUTTON_LOW_Y.
 */
#include "murk_b/blair/chapel_2f_3.h"

#include "murk_b/ScriptHelpers.h"
#include "murk_b/UserStatus.h"
#include "murk_b/blair/ChapelClock.h"

namespace Quenmark::Murkhold {

float chapel_2f_3::calc_clock_angle(int step_count, int offset) {
    return ChapelClock::Angle(step_count, offset);
}

void chapel_2f_3::Start() {
    ChapelClock::SetHand(goClockHand, Progress().clock_hand_2);
}

void chapel_2f_3::AdjustClock() {
    ChapelClock::Advance(Progress().clock_hand_2, goClockHand, goAdjustButton, BUTTON_LOW_Y);
}

void chapel_2f_3::Reflect(engine::Binder& b) {
    // No StageObject::Reflect call comes first, because this class derives directly from
    // engine::Component.
    b.field("goClockHand", &chapel_2f_3::goClockHand);
    b.field("goAdjustButton", &chapel_2f_3::goAdjustButton);
    b.method("AdjustClock", &chapel_2f_3::AdjustClock);
}

}  // namespace Quenmark::Murkhold
