#pragma once
// Underground, under the grave: a caved-in passage. The bolt cutter wedged
// into it pries the way up open, to the stairs and the grave above.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace engine {
class ParticleSystem;
}

namespace Quenmark::Murkhold {

class Under_3_ex : public StageObject {
public:
    // The cave-in's shudder as the cutter bites, after the cutter lands.
    static constexpr float WEDGE_DELAY = 0.5f;
    static constexpr float WEDGE_SHAKE_TIME = 1.5f;
    static constexpr float WEDGE_SHAKE_STRENGTH = 1.0f;

    // The wedged bolt cutter: a pickup (ItemKeyCutter).
    engine::Ref<engine::SceneObject> goChainCutter;
    engine::Ref<engine::ParticleSystem> psSandFall;

    // Wedges the bolt cutter into the cave-in.
    void OnClickItemTarget();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
