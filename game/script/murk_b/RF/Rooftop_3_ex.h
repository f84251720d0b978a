#pragma once
// The rooftop where every new game begins. Nothing to solve here: a gray door
// leads through to the kitchen side of the roof, and a fresh game opens the
// tutorial.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Rooftop_3_ex : public StageObject {
public:
    // The door, with an animator whose trigger "open" swings it open.
    engine::Ref<engine::SceneObject> goGrayDoor;

    void OnClickDoor();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
