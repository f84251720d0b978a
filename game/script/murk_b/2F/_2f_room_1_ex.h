#pragma once
// The gallery above the reception. The chandelier hangs here on a chain that
// the bolt cutter cuts: it falls into the reception below, where the white
// light box drops out of it. A rope ladder tied to the railing joins the
// gallery to the reception.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class _2f_room_1_ex : public StageObject {
public:
    // The crash in the reception is heard when the chandelier lands.
    static constexpr float CRASH_DELAY = 0.5f;

    // The chandelier, with the trigger "fall".
    engine::Ref<engine::SceneObject> goChandelier;
    // The chain it hangs on; the end that falls with it; the stub left at
    // the ceiling.
    engine::Ref<engine::SceneObject> goChandelierChain;
    engine::Ref<engine::SceneObject> goChandelierUpperChain;
    engine::Ref<engine::SceneObject> goChandelierRootChain;

    // Tap on the railing, with a rope ladder selected.
    void OnClickLadderTarget();
    // Tap on the chain, with the bolt cutter selected.
    void OnClickChain();

    void Start() override;
    static void Reflect(engine::Binder& b);

private:
    void ShowDownArrow();
};

}  // namespace Quenmark::Murkhold
