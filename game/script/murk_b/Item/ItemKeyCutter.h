#pragma once
// A bolt cutter the stage shows where it was set; taking it back shakes
// what it rests on and lets sand fall.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace engine {
class ParticleSystem;
}
namespace Quenmark::Murkhold {

class ItemKeyCutter : public ItemController {
public:
    // What the cutter rests on; may be empty.
    engine::Ref<engine::SceneObject> goBase;
    engine::Ref<engine::ParticleSystem> psSandFall;

    void Init() override;
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
