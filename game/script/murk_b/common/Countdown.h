#pragma once
// The random waits of the stages' idle life (the teacher's laughs, the flies'
// bites, Yagami rattling the shutter and calling, her body twitching, Cson's
// breath): a wait counts down while it is above 0, and the tick that takes
// it to 0 or below is the moment to act and draw the next wait.

namespace Quenmark::Murkhold {

class Countdown {
public:
    // Counts `seconds` down by `dt`; true when the wait has run out.
    static bool Run(float& seconds, float dt) {
        if (seconds > 0) seconds -= dt;
        return seconds <= 0;
    }
};

}  // namespace Quenmark::Murkhold
