#pragma once
// The freezer room. The walk-in freezer at the back stays sealed until the
// seal-breaking ending has released the extra library; then its door opens
// and its depths lead into that library, whose return comes back here.
#include <array>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Room_1f_3_ex : public StageObject {
public:
    static constexpr float FADE_IN_TIME = 1.5f;

    // [0] the closed freezer door, [1] the open one.
    std::array<engine::Ref<engine::SceneObject>, 2> goFreezerDoor;
    // A full-stage veil that fades away on the way back from the library.
    engine::Ref<engine::SceneObject> goFade;
    bool is_freezer_openable = false;

    // Taps on the closed door (true) and on the open one (false).
    void OnClickFreezer(bool isOpen);
    // Tap on the freezer's depths behind the open door.
    void OnClickAbyss();
    void FreezerDoor(bool isOpen, bool use_sound);

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
