/*
 * Ties clock 3 to the player's progress. Start poses the hand from clock_hand_3 and AdjustClock
 * advances that same counter, which chapel_2f_1 later compares with its third reference clock.
 * goDoor is bound here but no method uses it.
 */
#include "murk_b/blair/chapel_1f_out.h"

#include "murk_b/UserStatus.h"
#include "murk_b/blair/ChapelClock.h"

namespace Quenmark::Murkhold {

float chapel_1f_out::calc_clock_angle(int step_count, int offset) {
    return ChapelClock::Angle(step_count, offset);
}

void chapel_1f_out::Start() {
    ChapelClock::SetHand(goClockHand, Progress().clock_hand_3);
}

void chapel_1f_out::AdjustClock() {
    ChapelClock::AdvanceDipping(Progress().clock_hand_3, goClockHand, goAdjustButton);
}

void chapel_1f_out::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goClockHand", &chapel_1f_out::goClockHand);
    b.field("goAdjustButton", &chapel_1f_out::goAdjustButton);
    b.field("goDoor", &chapel_1f_out::goDoor);
    b.method("AdjustClock", &chapel_1f_out::AdjustClock);
}

}  // namespace Quenmark::Murkhold
