#pragma once
// Kako's chained figure on the capsule rooftop: she drools until an occupied
// capsule comes up beside her, then turns her face toward it.
#include "engine/Component.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class KakoBindChain : public engine::Component {
public:
    // Turned toward the capsule when it is up and occupied, else drooling.
    void UpdateFace();
    // She turns toward the capsule that has just arrived.
    void TurnFace();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
