#pragma once
// The west tower's second-floor balcony, which only the ladder from the
// third floor reaches; the handsaw left here is a pickup of its own.
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class WestTower_2F_out_ex : public StageObject {
public:
    static void Reflect(engine::Binder& b) { StageObject::Reflect(b); }
};

}  // namespace Quenmark::Murkhold
