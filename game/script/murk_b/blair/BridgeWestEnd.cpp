/*
 * Builds one endless tween sequence per sea band, each ten seconds a cycle: four to fall, six to
 * rise. The sequence of band 0 also drives the surf's sound and alpha, so the shore keeps time
 * with that band alone.
 */
#include "murk_b/blair/BridgeWestEnd.h"

#include "engine/Ease.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void BridgeWestEnd::Start() {
    DoSeaWave();
}

void BridgeWestEnd::DoSeaWave() {
    // The callbacks run long after this method returns, so they hold a checked reference instead
    // of a bare this.
    engine::Ref<BridgeWestEnd> self(this);
    for (size_t i = 0; i < goSeaBlock.size(); ++i) {
        if (!goSeaBlock[i]) continue;
        engine::TweenSequence wave = engine::Tweens::Sequence();
        if (i == 0)
            wave.AppendCallback([self] {
                if (!self) return;
                PlaySound(SoundId::SEA_SURF);
                self->SetSurf(SURF_ALPHA_FALL);
            });
        wave.Append(
            engine::Tweens::LocalMoveY(goSeaBlock[i], LOW_Y[i], FALL_TIME).SetEase(engine::Ease::InOutQuad));
        if (i == 0)
            wave.AppendCallback([self] {
                if (self) self->SetSurf(SURF_ALPHA_TURN);
            });
        wave.Append(
            engine::Tweens::LocalMoveY(goSeaBlock[i], HIGH_Y[i], RISE_TIME).SetEase(engine::Ease::InOutQuad));
        // Join runs the fade beside the rise, so the alpha goes from 1 to 0.25 over the same six
        // seconds.
        if (i == 0 && srSeaShore)
            wave.Join(
                engine::Tweens::Fade(srSeaShore, SURF_ALPHA_HIGH, RISE_TIME).SetEase(engine::Ease::Linear));
        wave.SetLoops(-1).SetLink(this);
    }
}

// Sets the whole colour, so a tint on the sprite gives way to white.
void BridgeWestEnd::SetSurf(float alpha) {
    if (engine::SpriteRenderer* surf = srSeaShore.get()) surf->color = engine::Color(1, 1, 1, alpha);
}

void BridgeWestEnd::OnDisable() {
    engine::Tweens::KillTarget(this);
}

void BridgeWestEnd::Reflect(engine::Binder& b) {
    b.field("goSeaBlock", &BridgeWestEnd::goSeaBlock);
    b.field("srSeaShore", &BridgeWestEnd::srSeaShore);
}

}  // namespace Quenmark::Murkhold
