#pragma once
// The kitchen side of the rooftop, behind the starting rooftop's gray door.
// The kitchen table's storage door opens and closes (the rope ladder lies
// inside); the gray door leads back through to the right-hand neighbour.
#include <array>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Rooftop_2_ex : public StageObject {
public:
    // [0] the storage door closed, [1] open.
    std::array<engine::Ref<engine::SceneObject>, 2> goKitchenTableDoor;
    // The door, with an animator whose trigger "open" swings it open.
    engine::Ref<engine::SceneObject> goGrayDoor;

    // The closed door's tap passes true, the open door's false.
    void OnClickKitchenTableDoor(bool isOpen);
    void OnClickDoor();

    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void ShowStorage(bool isOpen);
};

}  // namespace Quenmark::Murkhold
