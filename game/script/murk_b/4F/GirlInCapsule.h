#pragma once
// Agatsuma's figure in the zombie capsule: she smiles once the shutter is
// raised, and pounds on the glass while it is down.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class GirlInCapsule : public engine::Component {
public:
    // The capsule glass, which gives a little under each blow.
    engine::Ref<engine::SceneObject> goGlass;

    // "smile" with the shutter raised, "don" (pounding) with it down.
    void UpdateFace();
    // Animation event at each blow of the pounding: the glass bulges and
    // springs back with a thud.
    void Event_Don();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
