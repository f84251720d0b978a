#pragma once
// The elevator car as a hall sees it through its shutter: in the doorway
// when it stands on this floor, its floor (with the rib spreader lying on it)
// when it stands one floor up, its roof (with Yagami on it) when one floor
// down, out of sight otherwise. It rises or sinks into the doorway when
// called. Yagami, trapped on the roof, rattles a whole shutter and calls for
// help; behind the broken one she jumps and waves.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EvShutterController;

class EVCargoController : public engine::Component {
public:
    // Heights of the car: one floor above the hall, in it, one floor below;
    // two or more floors away it is out of sight.
    static constexpr float cargo_pos_above = 97.0f;
    static constexpr float cargo_pos_normal = 34.0f;
    static constexpr float cargo_pos_below = -29.0f;
    static constexpr float CARGO_POS_FAR_ABOVE = 197.0f;
    static constexpr float CARGO_POS_FAR_BELOW = -129.0f;
    static constexpr float CARGO_MOVE_TIME = 0.5f;

    engine::Ref<EvShutterController> scShutter;
    // Yagami on the roof (triggers "on": a rattle, "jump"), her dead body,
    // and the rib spreader on the car's floor.
    engine::Ref<engine::SceneObject> goYagami;
    engine::Ref<engine::SceneObject> goYagami_body;
    engine::Ref<engine::SceneObject> goItemRibOpener;
    // Set per hall: this hall's shutter is broken open.
    bool isBrokenShutter = false;

    // Yagami rattles this hall's shutter.
    bool is_shake = false;
    float next_shake_time = 0.5f;
    float next_call_time = 2.0f;

    // Places the car for the hall of that floor, from the car's floor.
    void InitCargo(int floor_level);
    // The car called from one floor to another comes into the doorway.
    void MoveCargo(int from_level, int to_level);

    void Update() override;
    static void Reflect(engine::Binder& b);

private:
    void ShowYagamiOnRoof();
    void PlaceAt(float y);
};

}  // namespace Quenmark::Murkhold
