/*
 * Declares a pickup that changes only the OnAcquire step; the creation rule and the tap are
 * inherited.
 */
#pragma once
// The garden scissors.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemScissors : public ItemController {
public:
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
