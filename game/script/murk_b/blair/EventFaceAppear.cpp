/*
 * Three animation events share one helper, which shows the rubble of its stage and plays the sound
 * that goes with it.
 */
#include "murk_b/blair/EventFaceAppear.h"

#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void EventFaceAppear::Appear_1st() {
    Rubble(0, SoundId::RUBBLE_1);
}

void EventFaceAppear::Appear_2nd() {
    Rubble(1, SoundId::RUBBLE_2);
}

void EventFaceAppear::Appear_3rd() {
    Rubble(2, SoundId::RUBBLE_3);
}

// stage indexes the three places of goEfxRubble, so it must be 0 to 2, as the events pass it.
void EventFaceAppear::Rubble(int stage, int sound_id) {
    Show(goEfxRubble[static_cast<size_t>(stage)], true);
    PlaySound(sound_id);
}

void EventFaceAppear::Reflect(engine::Binder& b) {
    b.field("goEfxRubble", &EventFaceAppear::goEfxRubble);
    b.method("Appear_1st", &EventFaceAppear::Appear_1st);
    b.method("Appear_2nd", &EventFaceAppear::Appear_2nd);
    b.method("Appear_3rd", &EventFaceAppear::Appear_3rd);
}

}  // namespace Quenmark::Murkhold
