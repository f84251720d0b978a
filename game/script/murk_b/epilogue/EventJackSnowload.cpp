/*
 * Handlers for two points in the sneeze animation, bound by name in Reflect: the first plays the
 * sound, the second fades the scene out and changes the stage.
 */
#include "murk_b/epilogue/EventJackSnowload.h"

#include "engine/Reflect.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void EventJackSnowload::OnSneezeStart() {
    PlaySound(SoundId::SNEEZE);
}

void EventJackSnowload::OnSneezeEnd() {
    // The stage changes only when the fade completes, so the swap happens behind a full cover.
    FadeSprite(goFade, 1, 2.0f).OnComplete([] { ChangeStageImmediately(StageId::EP_SNOW_END); });
}

void EventJackSnowload::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFade", goFade);
}

void EventJackSnowload::Reflect(engine::Binder& b) {
    b.field("goFade", &EventJackSnowload::goFade);
    b.method("OnSneezeStart", &EventJackSnowload::OnSneezeStart);
    b.method("OnSneezeEnd", &EventJackSnowload::OnSneezeEnd);
}

}  // namespace Quenmark::Murkhold
