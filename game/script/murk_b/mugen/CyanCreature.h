#pragma once
// A creature wandering the landfill: its body's animation writhes while it
// is about ("on") and stops when C.SON is taken from it ("stop"). Each kind
// walks its own way (MoveX), called every couple of seconds by the landfill.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class CyanCreature : public engine::Component {
public:
    // The creature's animated sprite, turned to face where it walks.
    engine::Ref<engine::SceneObject> goBody;

    void StartAnimation();
    // Also ends the walk under way.
    void StopAnimation();
    // One walk, up to vx units; none while the last one is still under way.
    virtual void MoveX(float vx) = 0;

    // Derived creatures call this first in their own Reflect.
    static void Reflect(engine::Binder& b);

protected:
    bool Walking() const;
    // Mirrors the body's sprite, to face it the other way.
    void SetFlipped(bool flipped);
};

}  // namespace Quenmark::Murkhold
