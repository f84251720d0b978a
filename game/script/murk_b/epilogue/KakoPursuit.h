#pragma once
// Kako running over the bridge without music or credits, the bridge slower
// under her; nothing follows her dash. No stage of the world shows it.
#include "murk_b/epilogue/KakoBridgeScene.h"

namespace Quenmark::Murkhold {

class KakoPursuit : public KakoBridgeScene {
public:
    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
