#pragma once
// The rooftop edge, where a body lies collapsed. Hooking a rope ladder onto
// the hook point opens the way down over the edge.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Rooftop_5_ex : public StageObject {
public:
    // Where the ladder is hooked; gone once it hangs there.
    engine::Ref<engine::SceneObject> goLadderTarget;

    // Tap on the hook point, with either rope ladder selected.
    void SetLadderHook();
    // Tap on the collapsed body.
    void OnClickCollapsed();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
