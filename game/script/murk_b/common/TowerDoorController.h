#pragma once
// A tower door: it swings open and the player walks through to the stage
// its tap names (the binding's argument). Its opening animation creaks.
#include "engine/Component.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class TowerDoorController : public engine::Component {
public:
    // Opens the door (trigger "open" on its animator) and goes to nStageIndex.
    void OnClickDoor(int nStageIndex);
    // Animation event of the opening: the creak.
    void OnAnimationEvent();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
