/*
 * Plays the shared run with 12 s passes, so the dash comes after 144 s.
 */
#include "murk_b/epilogue/KakoPursuit.h"

#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

void KakoPursuit::Start() {
    FadeIn();
    Run(12.0f);
}

void KakoPursuit::Reflect(engine::Binder& b) {
    KakoBridgeScene::Reflect(b);
}

}  // namespace Quenmark::Murkhold
