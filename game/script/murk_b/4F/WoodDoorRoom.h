#pragma once
// A fourth-floor room whose wooden door opens onto another stage: the door
// swings open and the player walks through. Room_4f_2_ex and Room_4f_3_ex
// differ only in where the door leads.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class WoodDoorRoom : public StageObject {
public:
    // The wooden door, with an animator whose trigger "open" swings it open.
    engine::Ref<engine::SceneObject> goWoodDoor;

    // Opens the door and walks through it.
    void OnClickDoor();

    // Derived rooms call this first in their own Reflect.
    static void Reflect(engine::Binder& b);

protected:
    explicit WoodDoorRoom(int door_stage_id) : door_stage_id_(door_stage_id) {}

private:
    int door_stage_id_;
};

}  // namespace Quenmark::Murkhold
