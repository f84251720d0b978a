#pragma once
// Cson's figure in her room, losing herself: her breathing animation calls
// for one of her four breaths.
#include "engine/Component.h"
#include "engine/Reflect.h"

namespace Quenmark::Murkhold {

class CsonLosting : public engine::Component {
public:
    void OnBreath();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
