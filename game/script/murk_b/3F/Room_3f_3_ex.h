#pragma once
// The third-floor corridor. Its two doors follow the gear lever in the
// buzz-saw room: the left one (the saw room's grill door) stands open while
// the lever is off, the right one (to the bedroom) while it is on.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Room_3f_3_ex : public StageObject {
public:
    engine::Ref<engine::SceneObject> goLeftDoorOpen;
    engine::Ref<engine::SceneObject> goRightDoorOpen;

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
