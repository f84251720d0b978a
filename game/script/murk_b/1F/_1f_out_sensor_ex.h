#pragma once
// The sensor post outside the building. Its lever sinks the big tree pot
// beside it into the ground, opening the way east, but only while the
// rooftop alternator gives power, which the post's LED shows.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class _1f_out_sensor_ex : public StageObject {
public:
    static constexpr float TREE_Y_SUNK = -106.5f;
    static constexpr float TREE_SINK_DELAY = 0.5f;
    static constexpr float TREE_SINK_TIME = 2.5f;
    // The lever is pushed down to LEVER_Y_DOWN: it stays there once it has
    // worked, and springs back when nothing happens.
    static constexpr float LEVER_Y_DOWN = 0.0f;
    static constexpr float LEVER_STAY_TIME = 0.1f;
    static constexpr float LEVER_SPRING_TIME = 0.2f;
    static constexpr float LEVER_SPRING_FLASHES = 2.0f;

    engine::Ref<engine::SceneObject> goSinkTree;
    engine::Ref<engine::SceneObject> goLever;
    engine::Ref<engine::SceneObject> goLed;

    void OnClickLever();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
