/*
 * Turns the state of a game into the one-line summary. Each Observe rebuilds `current_` from the
 * user record and copies it to `ended_` when an ending shows, so a later play-through without an
 * ending does not displace it. Line then formats the one that Reported picks.
 */
#include "RunSummary.h"

#include <cstdio>

#include "GameView.h"
#include "murk_b/GameController.h"
#include "murk_b/Girl.h"
#include "murk_b/GirlName.h"
#include "murk_b/UserProfile.h"

namespace murkhold_app {

namespace {

using namespace Quenmark::Murkhold;

std::string Names(const std::vector<int>& girls) {
    if (girls.empty()) return "none";
    std::string out;
    for (int g : girls) out += (out.empty() ? "" : ", ") + GirlName::Instance().GetName(g);
    return out;
}

}  // namespace

RunSummary::RunSummary() : start_(std::chrono::steady_clock::now()) {}

void RunSummary::Observe() {
    // With no controller the last observation stays as it was, so Line can still report it.
    if (!GameController::Instance) return;
    const UserStatus& s = UserProfile::Instance().user_status;
    current_ = Play{};
    current_.steps = s.step_count;
    for (int g = 0; g < Girl::MAX_GIRL_COUNT; ++g) {
        if (s.girl_rescued[g]) current_.rescued.push_back(g);
        if (s.girl_dead[g]) current_.dead.push_back(g);
    }
    current_.ending = GameView::EndedType();
    if (current_.ending) ended_ = current_;
}

std::string RunSummary::Line(double simulated_seconds) const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const Play& p = Reported();
    std::string ending = "none";
    // Ending types count from 1: type 6 gives 'A' + 5, printed as "F (6)".
    if (p.ending > 0)
        ending =
            std::string(1, static_cast<char>('A' + p.ending - 1)) + " (" + std::to_string(p.ending) + ")";
    char times[96];
    std::snprintf(times, sizeof times, "%.1f s simulated in %.2f s (%.0fx real time)", simulated_seconds,
                  wall, wall > 0 ? simulated_seconds / wall : 0.0);
    return "summary: " + std::to_string(p.steps) + " steps; rescued " + Names(p.rescued) + "; dead " +
           Names(p.dead) + "; ending " + ending + "; " + times;
}

}  // namespace murkhold_app
