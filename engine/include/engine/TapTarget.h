#pragma once
// Something the player can tap: on a stage object with a collider, or on a
// UI object with an image that takes taps. The tap calls onTap, a method bound
// by name (usually on the stage script at the template's root, e.g.
// "OnClickRope" or "OnClickDial(2)"). leads_to names the stage a door leads
// to (-1 when it leads nowhere), and gate says in words what must hold for the
// way to open ("main_gate_open: the main gate is raised"), for tools that plan
// a route through stages and draw the map. may_lead_to lists the stages a
// target leads to when where it leads depends on a choice the player made
// (the dials of a telepod, the floor button pressed, a door of the endless
// corridor): the map draws those ways, and a route planner never takes them
// on its own.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflect.h"

namespace engine {

class TapTarget : public Component {
public:
    Handler onTap;
    int leads_to = -1;
    std::string gate;
    std::vector<int> may_lead_to;

    // A tap: calls onTap (when one is bound). Returns false, doing nothing,
    // when the target is disabled or inactive.
    bool Tap();

    static void Reflect(Binder& b);
};

}  // namespace engine
