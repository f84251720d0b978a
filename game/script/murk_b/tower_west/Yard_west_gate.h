#pragma once
// The yard's west gate, overgrown with ivy. The garden scissors cut it
// away, and the way down to the yard telepod opens once the cutting is done.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Yard_west_gate : public StageObject {
public:
    // The ivy over the gate (animated: "on" cuts it, "init" shows it cut;
    // carries EventIvyCut for the cutting's events).
    engine::Ref<engine::SceneObject> goIvyGate;

    // Cuts the ivy with the garden scissors.
    void OnClickIvyGate();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
