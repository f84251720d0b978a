#pragma once
// What a run of a script came to, for the line `murkhold run` prints at its
// end: the steps taken, the girls rescued and dead and the ending reached in
// the play-through that reached an ending (the last one to reach one; the
// last one played when none did), and the simulated and wall time of the run.
//
//   summary: 57 steps; rescued A.KAKO, R.SON; dead K.YAGAMI; ending F (6);
//            1043.2 s simulated in 2.1 s (497x real time)
#include <chrono>
#include <string>
#include <vector>

namespace murkhold_app {

class RunSummary {
public:
    RunSummary();

    // Reads the game as it is after a command: its record while the main
    // scene is up, and the ending when the game-over screen shows one.
    void Observe();
    // The summary line, for a run that simulated `simulated_seconds`.
    std::string Line(double simulated_seconds) const;

    struct Play {
        int steps = 0;
        std::vector<int> rescued;
        std::vector<int> dead;
        int ending = 0;  // the ending type; 0 for none
    };
    // The play-through the line reports.
    const Play& Reported() const { return ended_.ending ? ended_ : current_; }

private:
    std::chrono::steady_clock::time_point start_;
    Play current_;
    Play ended_;
};

}  // namespace murkhold_app
