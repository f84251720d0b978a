/*
 * Starts the shared bridge run with music and credits: the credits show after the 2 s fade and 3 s
 * more, while the run of 12 passes of 2 s goes on.
 */
#include "murk_b/epilogue/KakoBridge.h"

#include "engine/Reflect.h"
#include "murk_b/MusicId.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

void KakoBridge::Start() {
    PlayMusic(MusicId::KAKO_BRIDGE);
    FadeIn().OnComplete([this] { After(*this, 3.0f, [this] { Show(goCredit, true); }); });
    Run(2.0f);
}

void KakoBridge::Validate(engine::BindContext& ctx) {
    KakoBridgeScene::Validate(ctx);
    // The base leaves goCredit unchecked; this class shows it, so it asks for it here.
    RequireObject(ctx, *this, "goCredit", goCredit);
}

void KakoBridge::Reflect(engine::Binder& b) {
    KakoBridgeScene::Reflect(b);
}

}  // namespace Quenmark::Murkhold
