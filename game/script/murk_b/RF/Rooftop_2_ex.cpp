/*
 * Keeps the kitchen storage door in step with the progress record: a tap swaps the two door
 * objects and stores the new state, and Start reads it back when the stage is set up again. The
 * gray door stores nothing; its tap starts the animation and moves the player on in the same call.
 */
#include "murk_b/RF/Rooftop_2_ex.h"

#include "engine/Value.h"
#include "murk_b/ArrowController.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

namespace {
constexpr int DOOR_CLOSED = 0;
constexpr int DOOR_OPEN = 1;
}  // namespace

void Rooftop_2_ex::Start() {
    // Only the open state is applied here; with the flag unset the doors stay as the stage was
    // laid out.
    if (Progress().kitchen_storage_open) ShowStorage(true);
}

void Rooftop_2_ex::ShowStorage(bool isOpen) {
    Show(goKitchenTableDoor[DOOR_CLOSED], !isOpen);
    Show(goKitchenTableDoor[DOOR_OPEN], isOpen);
}

void Rooftop_2_ex::OnClickKitchenTableDoor(bool isOpen) {
    ShowStorage(isOpen);
    PlaySound(SoundId::KITCHEN_TABLE_DOOR);
    Progress().kitchen_storage_open = isOpen;
}

void Rooftop_2_ex::OnClickDoor() {
    SetTrigger(goGrayDoor, "open");
    // The door opens onto the stage of the right-hand arrow.
    if (ArrowController* arrows = GetArrowController()) arrows->MoveDirectRight();
}

void Rooftop_2_ex::Validate(engine::BindContext& ctx) {
    // Show ignores an empty reference, so an unbound slot would otherwise go unnoticed during
    // play.
    if (!goKitchenTableDoor[DOOR_CLOSED] || !goKitchenTableDoor[DOOR_OPEN]) {
        engine::Value at;
        at.where = ctx.Self().name + ".Rooftop_2_ex.goKitchenTableDoor";
        ctx.Error(at, "needs two objects: [0] the closed storage door, [1] the open one");
    }
}

void Rooftop_2_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goKitchenTableDoor", &Rooftop_2_ex::goKitchenTableDoor);
    b.field("goGrayDoor", &Rooftop_2_ex::goGrayDoor);
    b.method("OnClickKitchenTableDoor", &Rooftop_2_ex::OnClickKitchenTableDoor);
    b.method("OnClickDoor", &Rooftop_2_ex::OnClickDoor);
}

}  // namespace Quenmark::Murkhold
