#pragma once
// The chapel's second floor under the top floor's hatch: three reference
// clocks, and a ladder that comes down when the three adjustable clocks
// below show what the reference clocks show. The clocks are compared only
// when the player walks in, so the ladder is down from the next visit after
// the last adjustment.
#include <array>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class UserStatus;

class chapel_2f_1 : public StageObject {
public:
    // The ladder's local height once it is down.
    static constexpr float LADDER_DOWN_Y = 20.5f;

    // The reference hands, for adjustable clocks 1, 2 and 3.
    std::array<engine::Ref<engine::SceneObject>, 3> goClockHands;
    // The ladder to the top floor; its collider takes taps once it is down.
    engine::Ref<engine::SceneObject> goLadder;

    static float calc_clock_angle(int step_count, int offset);
    // The three adjustable clocks stand where their reference clocks do.
    static bool IsClockSolved(const UserStatus& status);

    void Start() override;
    static void Reflect(engine::Binder& b);

private:
    void LowerLadder();
};

}  // namespace Quenmark::Murkhold
