#pragma once
// Kako on the bridge (ending D): after her leap from the chapel Kako runs
// over the bridge to her music, and the credits roll; they lead on to the
// last moon.
#include "murk_b/epilogue/KakoBridgeScene.h"

namespace Quenmark::Murkhold {

class KakoBridge : public KakoBridgeScene {
public:
    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
