#pragma once
// One way out of a stage: an arrow (left / right / up / down) or a door (a
// tap target that leads to another stage), with its destination and, for a
// way a stage script shows only once a puzzle opens it, its gate: what must
// hold, in words ("main_gate_open: the main gate is raised"). A way may
// lead where a choice the player made says (a telepod's dials, the
// elevator's buttons): one way per stage it may lead to, marked chosen; the
// map draws those, and the route planner never takes them on its own.
#include <string>

#include "ScriptParser.h"
#include "engine/Reflect.h"

namespace murkhold_app {

struct StageWay {
    enum class Kind { Arrow, Door };
    Kind kind = Kind::Arrow;
    std::string direction;  // Arrow: left / right / up / down
    HandlerRef handler;     // Door: the tap target's handler
    std::string path;       // Door: the target's object path, to tell doors apart
    int to = 0;
    std::string gate;
    bool chosen = false;

    // The direction of an arrow; a door's handler, or the name of its object
    // while no handler is bound to it yet.
    std::string Label() const;
    // "arrow left" or "tap OnClickDoor", as a player would take it.
    std::string Describe() const;
    // Tells the ways of one stage apart: "arrow left", "door Stage/Door OnClickDoor".
    std::string Key() const;
    // The gate's flag: the words before its first ':' ("main_gate_open"), or
    // the whole gate when it names none.
    std::string GateFlag() const;

    // Where a tap target leads: its leads_to (arrows get theirs from their
    // ArrowController when the stage is laid out), or the stage of an
    // OnClickArrow(N) binding; 0 for nowhere.
    static int DestinationOf(const std::string& method, const engine::MethodArg& arg, int leads_to);
    // "left" for the arrows' handler OnClickWayPoint_Left; "" for any other.
    static std::string ArrowDirectionOf(const std::string& method);
    // "OnClickWayPoint_Left" for "left".
    static std::string ArrowHandler(const std::string& direction);
};

}  // namespace murkhold_app
