/*
 * Plans a walk to a goal stage by breadth-first search over the index's ways, corrected by what
 * the walk has met. The caller reports back: StandOn stores which ways were open at a stage,
 * Arrived stores where a way really ended. WaysFrom joins both sources, and NextHop searches anew
 * from the current stage on each call, so a plan is never kept. When NextHop gives nothing,
 * WhyShut repeats the search and explains what blocks it.
 */
#include "TravelPlanner.h"

#include <algorithm>
#include <deque>

namespace murkhold_app {

namespace {

// "arrow left -> 2"; a way the player's choice leads "tap ElevatorCar ~> 5".
std::string WayText(const StageWay& w) {
    return w.Describe() + (w.chosen ? " ~> " : " -> ") + std::to_string(w.to);
}

}  // namespace

TravelPlanner::TravelPlanner(const StageIndex& index, int goal) : index_(index), goal_(goal) {}

std::vector<StageWay> TravelPlanner::StandOn(int here, std::vector<StageWay> open) {
    const auto& found = found_out_[here];
    // Destinations are corrected before ways back to `here` are dropped. A way that left the
    // player on stage 4 first gets 4 as its destination, then goes, so it is not tried again.
    for (StageWay& w : open)
        if (auto f = found.find(w.Key()); f != found.end()) w.to = f->second;
    std::erase_if(open, [&](const StageWay& w) { return w.to == here; });
    return open_at_[here] = std::move(open);
}

void TravelPlanner::Arrived(int from, const StageWay& way, int arrived) {
    // Stored for later: the ways already recorded for `from` change only at the next StandOn
    // there.
    if (arrived != way.to) found_out_[from][way.Key()] = arrived;
}

const std::vector<StageWay>& TravelPlanner::WaysFrom(int stage) const {
    static const std::vector<StageWay> none;
    // What was seen replaces the template's ways entirely, even when nothing was open.
    if (auto seen = open_at_.find(stage); seen != open_at_.end()) return seen->second;
    const StageIndex::Stage* s = index_.Find(stage);
    return s ? s->ways : none;
}

std::map<int, int> TravelPlanner::Reach(int here) const {
    // The start is its own predecessor, which marks it as visited.
    std::map<int, int> came_from{{here, here}};
    std::deque<int> queue{here};
    // Stops as soon as the goal is found, so the map is the full reachable set only when the goal
    // is out of reach.
    while (!queue.empty() && !came_from.count(goal_)) {
        const int s = queue.front();
        queue.pop_front();
        for (const StageWay& w : WaysFrom(s)) {
            if (w.chosen || came_from.count(w.to)) continue;
            came_from[w.to] = s;
            queue.push_back(w.to);
        }
    }
    return came_from;
}

std::optional<StageWay> TravelPlanner::NextHop(int here) const {
    const std::map<int, int> came_from = Reach(here);
    if (here == goal_ || !came_from.count(goal_)) return std::nullopt;
    // Walks back from the goal to the stage right after `here`. For 1 to 3 to 5, it starts at 5,
    // whose predecessor is 3, moves to 3, whose predecessor is 1, and stops there.
    int next = goal_;
    while (came_from.at(next) != here) next = came_from.at(next);
    const std::vector<StageWay>& ways = WaysFrom(here);
    auto first =
        std::find_if(ways.begin(), ways.end(), [&](const StageWay& w) { return !w.chosen && w.to == next; });
    // The search cannot come up empty: Reach entered `next` from `here` through an unchosen way of
    // this same list.
    return *first;
}

std::set<int> TravelPlanner::TowardGoal() const {
    std::set<int> toward{goal_};
    // Repeats until a pass adds nothing, since a stage can be checked before the one it leads to
    // is known. With 1 to 2 to goal 9, the first pass adds 2 and the second adds 1. Template ways
    // are used, including shut and chosen ones.
    for (bool grew = true; grew;) {
        grew = false;
        for (const StageIndex::Stage& s : index_.stages()) {
            if (toward.count(s.id)) continue;
            if (std::any_of(s.ways.begin(), s.ways.end(),
                            [&](const StageWay& w) { return toward.count(w.to); })) {
                toward.insert(s.id);
                grew = true;
            }
        }
    }
    return toward;
}

// A way counts as shut when its stage was stood on and it was not open
// there; ways of stages not stood on are planned as open. Ways the player's
// choice leads are never planned, so they are named apart.
std::string TravelPlanner::ShutGates(const std::map<int, int>& reach) const {
    const std::set<int> toward = TowardGoal();
    std::string gates, choices;
    for (const auto& [stage, from] : reach) {
        const StageIndex::Stage* s = index_.Find(stage);
        if (!s) continue;
        auto open = open_at_.find(stage);
        for (const StageWay& w : s->ways) {
            // Only ways that leave the reachable set and head for the goal can explain the block.
            if (reach.count(w.to) || !toward.count(w.to)) continue;
            const std::string line = "\n    " + std::to_string(stage) + " " + WayText(w) + ": ";
            if (w.chosen) {
                choices +=
                    line + (w.gate.empty() ? std::string("the player's choice") : "gate \"" + w.gate + "\"");
                continue;
            }
            if (open == open_at_.end()) continue;
            // Compared by key, because StandOn may have changed the destination of the open way.
            const bool is_open = std::any_of(open->second.begin(), open->second.end(),
                                             [&](const StageWay& o) { return o.Key() == w.Key(); });
            if (!is_open) gates += line + ShutBy(stage, w);
        }
    }
    std::string out = gates.empty() ? "" : "shut on the way:" + gates;
    if (!choices.empty())
        out += (out.empty() ? "" : "\n  ") + std::string("led on only by a choice travel does not make:") +
               choices;
    if (!out.empty()) return out;
    // The set starts with the goal itself, so a size of 1 means no template leads there.
    if (toward.size() == 1) return "no stage's template has a way to " + std::to_string(goal_);
    std::string leading;
    for (int s : toward)
        if (s != goal_) leading += (leading.empty() ? "" : ", ") + std::to_string(s);
    return "no gate is known to shut the way; the stages with ways on toward " + std::to_string(goal_) +
           " are out of reach: " + leading;
}

std::string TravelPlanner::ShutBy(int stage, const StageWay& way) const {
    // What happened when the way was taken comes before the gate's words, since it is the firmer
    // knowledge.
    auto found = found_out_.find(stage);
    if (found != found_out_.end())
        if (auto f = found->second.find(way.Key()); f != found->second.end())
            return f->second == stage ? "taken, but it stayed on " + std::to_string(stage)
                                      : "taken, but it led to " + std::to_string(f->second);
    return way.gate.empty() ? std::string("not shown, and its template gives no gate")
                            : "gate \"" + way.gate + "\"";
}

std::string TravelPlanner::WhyShut(int here) const {
    const std::map<int, int> reach = Reach(here);
    std::string within;
    // Lists the ways the search used, so a stage stood on shows what was open there and another
    // shows its template's ways.
    for (const auto& [s, from] : reach) {
        within += "\n    " + std::to_string(s) + (open_at_.count(s) ? " (stood on):" : ":");
        for (const StageWay& w : WaysFrom(s))
            within += " " + WayText(w) + (w.gate.empty() ? "" : " [" + w.GateFlag() + "]") + ";";
        if (WaysFrom(s).empty()) within += " no way out";
    }
    const std::string unbuilt =
        index_.Find(goal_) ? ""
                           : "\n  stage " + std::to_string(goal_) + " has no template in the stage table";
    return unbuilt + "\n  " + ShutGates(reach) + "\n  the stages within reach and their ways:" + within;
}

}  // namespace murkhold_app
