#pragma once
// The shutter of an elevator hall (first to fourth floor), in front of the
// one car the halls share. A tap on the shutter calls the car to this floor
// and opens it onto the car's floor buttons, which send the player to another
// hall. Yagami rides trapped on the car's roof: a car that reaches the fourth
// floor with her on it crushes her. The bolt cutter jams the third floor's
// shutter, and the whole elevator with it, until it is pulled out.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace engine {
class SpriteRenderer;
}

namespace Quenmark::Murkhold {

class EVCargoController;

class EvShutterController : public engine::Component {
public:
    // What the indicator shows when the shutter opens (ev_type).
    static constexpr int EV_TYPE_UP = 0;
    static constexpr int EV_TYPE_BOTH = 1;
    static constexpr int EV_TYPE_DOWN = 2;
    // Yagami's death follows the car's arrival at the fourth floor.
    static constexpr float CRUSH_DELAY = 0.25f;

    // The way into the car (its floor buttons), shown when the shutter opens.
    engine::Ref<engine::SceneObject> goArrow;
    // The floor indicator above the shutter, with the triggers "up", "both",
    // "down" and "error".
    engine::Ref<engine::SceneObject> goIndicator;
    engine::Ref<EVCargoController> scCargo;
    // The shutter's leaves, and their bloodied pictures (four of each).
    std::vector<engine::Ref<engine::SpriteRenderer>> srShutter;
    std::vector<engine::SpriteRef> spShutterBlood;
    // Set per hall: which way the indicator points, and this hall's floor.
    int ev_type = EV_TYPE_UP;
    int floor_level = 1;

    // The floor (1 to 4) of an elevator hall's stage id; 0 for any other stage.
    static int StageToFloor(int stage);

    // Tap on the shutter: the car comes to this floor and the shutter opens.
    void OnClickEvShutter();
    // A floor button inside the car: rides to that hall (a step).
    void MoveFloor(int stage_id);
    // The bolt cutter stuck in the shutter (the third-floor hall calls it).
    void JammedShutter();
    // The bolt cutter pulled out: the shutter closes (its pickup calls it).
    void CloseShutter();
    // Yagami rattling the shutter from the car's roof.
    void ShakeShutter();

    // Events of the shutter's animations.
    void OnShutterOpenEvent();
    void OnShutterJammedEvent();
    void Event_ShakeShutter();

    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    const char* IndicatorTrigger() const;
    void PasteBlood();
};

}  // namespace Quenmark::Murkhold
