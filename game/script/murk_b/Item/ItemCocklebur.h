/*
 * Declares a pickup that overrides only the acquire step and adds no fields.
 */
#pragma once
// The cocklebur.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemCocklebur : public ItemController {
public:
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
