#pragma once
// The fourth-floor storeroom at the end of the corridor. The second rope
// ladder lies here as a pickup of its own; the room asks for nothing else.
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Room_4f_4_ex : public StageObject {
public:
    static void Reflect(engine::Binder& b) { StageObject::Reflect(b); }
};

}  // namespace Quenmark::Murkhold
