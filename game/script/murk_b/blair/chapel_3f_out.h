#pragma once
// The bridgehead outside the chapel's top floor. The bridge stays raised
// until the flag panel below (stage 68) reads 394, and is down from the next
// time the player walks out here.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class chapel_3f_out : public StageObject {
public:
    engine::Ref<engine::SceneObject> goBridge_open;
    engine::Ref<engine::SceneObject> goBridge_close;
    // The bar across the raised bridge's end.
    engine::Ref<engine::SceneObject> goBridge_bar;

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
