/*
 * Plays the snips and shows the arrow, and writes no progress: Yard_west_gate has already saved
 * the cut at the tap.
 */
#include "murk_b/tower_west/EventIvyCut.h"

#include "murk_b/ArrowController.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void EventIvyCut::ivy_cut_random() {
    PlaySound(SoundId::IVY_CUT);
}

void EventIvyCut::cut_finish() {
    // An empty goArrow, or an object without an ArrowController, leaves the arrow as it is.
    engine::SceneObject* arrow = goArrow.get();
    if (auto* arrows = arrow ? arrow->GetComponent<ArrowController>() : nullptr) arrows->SetActive_Down(true);
}

void EventIvyCut::Reflect(engine::Binder& b) {
    b.field("goArrow", &EventIvyCut::goArrow);
    b.method("ivy_cut_random", &EventIvyCut::ivy_cut_random);
    b.method("cut_finish", &EventIvyCut::cut_finish);
}

}  // namespace Quenmark::Murkhold
