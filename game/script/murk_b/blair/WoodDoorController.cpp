/*
 * Plays one sound for each of two animation events, the door opening and its latch falling;
 * Reflect adds both handlers to the OpeningDoor bindings under their names.
 */
#include "murk_b/blair/WoodDoorController.h"

#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void WoodDoorController::WoodDoor_open() {
    PlaySound(SoundId::WOOD_DOOR_OPEN);
}

void WoodDoorController::WoodDoor_lock() {
    PlaySound(SoundId::WOOD_DOOR_LOCK);
}

void WoodDoorController::Reflect(engine::Binder& b) {
    OpeningDoor::Reflect(b);
    b.method("WoodDoor_open", &WoodDoorController::WoodDoor_open);
    b.method("WoodDoor_lock", &WoodDoorController::WoodDoor_lock);
}

}  // namespace Quenmark::Murkhold
