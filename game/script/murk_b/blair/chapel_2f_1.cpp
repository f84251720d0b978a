/*
 * Compares the three clock counters with the configured offsets on entry and, if all match, brings
 * the ladder down and opens the way up. The reference hands are posed from the same offsets, so
 * what the player sees is what the test expects.
 */
#include "murk_b/blair/chapel_2f_1.h"

#include "engine/Collider2D.h"
#include "murk_b/ArrowController.h"
#include "murk_b/Config.h"
#include "murk_b/UserStatus.h"
#include "murk_b/blair/ChapelClock.h"

namespace Quenmark::Murkhold {

float chapel_2f_1::calc_clock_angle(int step_count, int offset) {
    return ChapelClock::Angle(step_count, offset);
}

// If the maximum were 12 and the offset 5, counters of 5, 17 and 29 would all match. One clock
// that is off fails the whole test.
bool chapel_2f_1::IsClockSolved(const UserStatus& status) {
    // The counters only grow: each one counts by its remainder.
    return status.clock_hand_1 % Config::CLOCK_HAND_MAX == Config::CLOCK_OFFSET_1 &&
           status.clock_hand_2 % Config::CLOCK_HAND_MAX == Config::CLOCK_OFFSET_2 &&
           status.clock_hand_3 % Config::CLOCK_HAND_MAX == Config::CLOCK_OFFSET_3;
}

void chapel_2f_1::Start() {
    if (IsClockSolved(Progress())) LowerLadder();
    // The order must follow goClockHands: entry 0 belongs to clock 1, and so on.
    const int offsets[] = {Config::CLOCK_OFFSET_1, Config::CLOCK_OFFSET_2, Config::CLOCK_OFFSET_3};
    for (size_t i = 0; i < goClockHands.size(); ++i) ChapelClock::SetHand(goClockHands[i], offsets[i]);
}

void chapel_2f_1::LowerLadder() {
    if (engine::SceneObject* ladder = goLadder.get()) {
        engine::Vec3 p = ladder->transform().localPosition();
        p.y = LADDER_DOWN_Y;
        ladder->transform().SetLocalPosition(p);
        if (auto* collider = ladder->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    }
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Up(true);
}

void chapel_2f_1::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goClockHands", &chapel_2f_1::goClockHands);
    b.field("goLadder", &chapel_2f_1::goLadder);
}

}  // namespace Quenmark::Murkhold
