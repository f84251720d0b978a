#pragma once
// A pickup: an item lying in a stage. A tap on it asks whether to take the
// item; yes puts it into the inventory (the question itself does that and
// unlocks the item's book) and then calls OnAcquire, where the pickup goes
// away, often with a side effect on its stage. Subclasses change one step.
//
// The creation rule runs in Awake, so a stage script that lays its stage out
// in Start has the last word over what the pickups decided. The helpers of
// ScriptHelpers.h (sounds, the HUD, the progress record, the selected item)
// come with this header.
#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/ScriptHelpers.h"

namespace Quenmark::Murkhold {

class ItemController : public engine::Component {
public:
    // The item this pickup gives (an Item id), set in the stage template.
    int item_id = 0;

    // When the pickup is created: hides it once the item has been picked up
    // and not given back (status 1 or 2).
    virtual void Init();
    // The tap on the pickup: the item-full notice when the four slots are
    // full, otherwise the pick-up question with OnAcquire / OnCancel as its
    // answers.
    virtual void ClickItem();
    // The question was answered yes, after the item entered the inventory:
    // the pickup is removed for good.
    virtual void OnAcquire();
    // The question was answered no: nothing changes.
    virtual void OnCancel();

    void Awake() override;
    // item_id is a real item id. Derived pickups with checks of their own call it first.
    void Validate(engine::BindContext& ctx) override;
    // Derived pickups call this first in their own Reflect.
    static void Reflect(engine::Binder& b);

protected:
    // Hide: the pickup's object is deactivated (its stage may show it again).
    void Hide();
    // Remove: the pickup's object is destroyed.
    void Remove();
    // Calls a method, by its reflected name, on the components of `target`;
    // logs when none has it. Pickups reach the stage pieces they act on (a
    // shutter, a box, a figure) this way, so they do not depend on the code
    // of every stage they are placed in.
    static void CallOn(engine::SceneObject* target, const char* method);
    // Template check for CallOn: the object, when set, has a component with
    // the method.
    static void ValidateCall(engine::BindContext& ctx, engine::SceneObject* target, const char* field,
                             const char* method);
};

}  // namespace Quenmark::Murkhold
