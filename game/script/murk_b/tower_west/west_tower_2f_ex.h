#pragma once
// The west tower's second floor: the stairs go on up to the third.
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class west_tower_2f_ex : public StageObject {
public:
    static void Reflect(engine::Binder& b) { StageObject::Reflect(b); }
};

}  // namespace Quenmark::Murkhold
