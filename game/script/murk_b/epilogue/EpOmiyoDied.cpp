/*
 * Retitles the game-over screen at the start, then fades two sprites out one after the other, with
 * both fades linked to the component so that disabling it kills them.
 */
#include "murk_b/epilogue/EpOmiyoDied.h"

#include "engine/Reflect.h"
#include "engine/Tweens.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

namespace {
constexpr int TITLE_OMIYO_GONE = 2;
}

void EpOmiyoDied::Start() {
    SetGameOverTitle(TITLE_OMIYO_GONE);
    if (srBase) engine::Tweens::Fade(srBase, 0, 3.0f).SetLink(this);
    // The delay equals the length of the first fade, so this one runs from 3 s to 6 s.
    if (srOmiyo) engine::Tweens::Fade(srOmiyo, 0, 3.0f).SetDelay(3.0f).SetLink(this);
}

void EpOmiyoDied::OnDisable() {
    KillOwnTweens(*this);
}

void EpOmiyoDied::Validate(engine::BindContext& ctx) {
    Require(ctx, *this, srBase && srOmiyo, "srBase and srOmiyo, the sprites it fades");
}

void EpOmiyoDied::Reflect(engine::Binder& b) {
    b.field("goFade", &EpOmiyoDied::goFade);
    b.field("srBase", &EpOmiyoDied::srBase);
    b.field("srOmiyo", &EpOmiyoDied::srOmiyo);
}

}  // namespace Quenmark::Murkhold
