#pragma once
// The base of every stage script: it sits on the root of its stage template
// (the object tagged "stage") and lays out its stage from the progress record
// when the stage is created.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class ArrowController;
class UIController;

// A stage script lays its stage out in Start, after the pickups and the
// arrows of the template have been created, so its layout has the last word.
class StageObject : public engine::Component {
public:
    // The item status of an item a stage consumes ("used up").
    static constexpr int ITEM_STATUS_USED = 2;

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

    // The HUD (the UIController of the object tagged "ui"), null without one.
    static UIController* FindUI();
    // Fires an animation trigger on the object's animator; nothing when the
    // object or its animator is missing.
    static void SetTrigger(const engine::Ref<engine::SceneObject>& object, const char* trigger);
};

}  // namespace Quenmark::Murkhold
