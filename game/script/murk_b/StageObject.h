#pragma once
// The base of every stage script: it sits on the root of its stage template
// (the object tagged "stage") and lays out its stage from the progress record
// when the stage is created. The helpers of ScriptHelpers.h (show and hide,
// sounds, the HUD, the progress record, the selected item, books, rescues)
// come with it.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/ScriptHelpers.h"

namespace Quenmark::Murkhold {

class ArrowController;

// A stage script lays its stage out in Start, after the pickups and the
// arrows of the template have been created, so its layout has the last word.
class StageObject : public engine::Component {
public:
    // The stage's background picture; scripts shake it or tint it.
    engine::Ref<engine::SceneObject> goBase;
    // The object carrying the stage's ArrowController; scripts may hide it
    // whole during a scripted sequence.
    engine::Ref<engine::SceneObject> goArrow;
    // On a stage whose own script is not written yet: the class it will
    // carry, so that the map, the route planner and the tests know the stage
    // by it. Empty on a stage laid out by its own script, and on the few
    // stages that need no script of their own.
    std::string planned_script;

    // The ArrowController on goArrow, null without one.
    ArrowController* GetArrowController() const;

    // Derived scripts call this first in their own Reflect.
    static void Reflect(engine::Binder& b);

protected:
    // Kept for the stage scripts' shape; it does nothing and nothing calls it.
    void init() {}
};

}  // namespace Quenmark::Murkhold
