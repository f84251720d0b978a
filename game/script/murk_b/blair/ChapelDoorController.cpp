/*
 * Plays the two door sounds when the opening animation calls its events; the rest of the door's
 * behaviour comes from OpeningDoor.
 */
#include "murk_b/blair/ChapelDoorController.h"

#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void ChapelDoorController::Event_Open() {
    PlaySound(SoundId::DOOR_OPEN);
}

void ChapelDoorController::Event_LargeOpen() {
    PlaySound(SoundId::LARGE_DOOR_OPEN);
}

void ChapelDoorController::Reflect(engine::Binder& b) {
    // Binds what the base class declares before adding this class's events.
    OpeningDoor::Reflect(b);
    b.method("Event_Open", &ChapelDoorController::Event_Open);
    b.method("Event_LargeOpen", &ChapelDoorController::Event_LargeOpen);
}

}  // namespace Quenmark::Murkhold
