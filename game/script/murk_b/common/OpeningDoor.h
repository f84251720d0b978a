#pragma once
// A door that swings open on its own animation (trigger "open") while the
// game fades to the stage behind it: the door's tap passes that stage's id.
// Doors whose animations play sounds of their own derive from it and add
// the animation events.
#include "engine/Component.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class OpeningDoor : public engine::Component {
public:
    // Tap on the door.
    void OnClickDoor(int nStageIndex);

    // Derived doors call this first in their own Reflect.
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
