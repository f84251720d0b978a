/*
 * Breaks the tie in a coroutine, one piece at a time, while a timer set in the same call removes
 * the whole object.
 */
#include "murk_b/3F/TieController.h"

#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void TieController::ReleaseTie() {
    StartCoroutine(BreakPieces());
    // The removal does not wait for the coroutine: at 0.25 s a piece, eight pieces take the full 2
    // s, so a longer goTies needs a longer REMOVE_DELAY.
    engine::Destroy(&gameObject(), REMOVE_DELAY);
}

engine::Routine TieController::BreakPieces() {
    for (const engine::Ref<engine::SceneObject>& piece : goTies) {
        if (engine::SceneObject* p = piece.get()) {
            if (auto* renderer = p->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
            if (pfTieBroken) engine::Instantiate(pfTieBroken, p);
        }
        PlaySound(SoundId::TIE_SNAP);
        co_await engine::Seconds{PIECE_STEP};
    }
}

void TieController::Reflect(engine::Binder& b) {
    b.field("goTies", &TieController::goTies);
    b.field("pfTieBroken", &TieController::pfTieBroken);
    b.method("ReleaseTie", &TieController::ReleaseTie);
}

}  // namespace Quenmark::Murkhold
