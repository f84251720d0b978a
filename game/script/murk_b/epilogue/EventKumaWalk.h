#pragma once
// Events of the bear's walk in the snow: every footstep lengthens the trail
// of footprints behind it, up to its full length.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EventKumaWalk : public engine::Component {
public:
    // The trail: a sprite drawn tiled, widened step by step.
    engine::Ref<engine::SceneObject> goFootstep;
    float width = 22;

    static constexpr float MAX_WIDTH = 200;
    static constexpr float STEP_WIDTH = 10;

    // The two footfalls of one stride; only the first is heard.
    void OnFootStep_1();
    void OnFootStep_2();

    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    void Step();
};

}  // namespace Quenmark::Murkhold
