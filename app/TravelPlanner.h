#pragma once
// The route planning of `travel`: the fewest hops from where the player
// stands to a goal stage, over arrows and doors as a player would take them.
// Where the player stands (and at every stage stood on in this travel) the
// ways that are open then count; a stage not stood on yet is planned over
// the ways of its template, which its script may keep shut for now, so the
// runner plans again on every arrival. A way found to lead elsewhere than it
// said is remembered for the rest of the travel.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "StageIndex.h"
#include "StageWay.h"

namespace murkhold_app {

class TravelPlanner {
public:
    // `index` must outlive the planner.
    TravelPlanner(const StageIndex& index, int goal);

    // The player stands on `here`, where `open` are the ways that work now.
    // Returns them with where each was found to lead, ways back to `here`
    // dropped; they are the ways of `here` from now on.
    std::vector<StageWay> StandOn(int here, std::vector<StageWay> open);
    // The first hop of a route with the fewest hops from `here`, one of the
    // ways open there; none when no route reaches the goal.
    std::optional<StageWay> NextHop(int here) const;
    // Taking `way` from `from` arrived at `arrived`.
    void Arrived(int from, const StageWay& way, int arrived);
    // Why no route leads on from `here`: the gates of the ways that would
    // lead on toward the goal but are not open now (stage, way, gate), then
    // the stages within reach and their ways.
    std::string WhyShut(int here) const;

private:
    const std::vector<StageWay>& WaysFrom(int stage) const;
    // Breadth-first from `here`: every stage within reach and the stage it is
    // first reached from.
    std::map<int, int> Reach(int here) const;
    // The stages from which some template way leads on to the goal.
    std::set<int> TowardGoal() const;
    std::string ShutGates(const std::map<int, int>& reach) const;
    // What keeps a way of a stage stood on from being taken toward the goal.
    std::string ShutBy(int stage, const StageWay& way) const;

    const StageIndex& index_;
    int goal_;
    // stage -> way key -> where the way really went.
    std::map<int, std::map<std::string, int>> found_out_;
    std::map<int, std::vector<StageWay>> open_at_;
};

}  // namespace murkhold_app
