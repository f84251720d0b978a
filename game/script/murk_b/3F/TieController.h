#pragma once
// The tie that binds Rson to the buzz-saw table. Unlocked, it breaks piece
// by piece, each with a snap, and is gone soon after.
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class TieController : public engine::Component {
public:
    static constexpr float PIECE_STEP = 0.25f;
    static constexpr float REMOVE_DELAY = 2.0f;

    // The tie's pieces, in the order they break.
    std::vector<engine::Ref<engine::SceneObject>> goTies;
    // What a broken piece leaves behind, laid out under it.
    engine::TemplateRef pfTieBroken;

    void ReleaseTie();

    static void Reflect(engine::Binder& b);

private:
    engine::Routine BreakPieces();
};

}  // namespace Quenmark::Murkhold
