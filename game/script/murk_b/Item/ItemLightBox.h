#pragma once
// A light box in one of the three sockets (bedroom, west tower, bathroom).
// The stage decides whether it shows; taking it empties that stage's socket.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemLightBox : public ItemController {
public:
    void Init() override;
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
