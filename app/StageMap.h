#pragma once
// The stage graph as Graphviz DOT (`murkhold map`, drawn by `make map`): one
// node per stage (its id and its class, or its root's name), grouped in one
// cluster per area in the order the world file gives them, then an "other"
// cluster for the stages in no area; one edge per arrow and door, labelled
// with the direction or the handler, a gated way dashed with its gate's
// flag, a way the player's choice leads dotted. A way to an id with no stage ends at a dashed node of its
// own. The order follows the ids and the ways' order in the index, so the same templates always give the same
// text.
#include <string>

#include "StageIndex.h"
#include "WorldAreas.h"

namespace murkhold_app {

class StageMap {
public:
    static std::string Dot(const StageIndex& index, const WorldAreas& areas);
};

}  // namespace murkhold_app
