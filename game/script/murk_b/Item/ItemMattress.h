#pragma once
// The mattress; it can be laid back where it was taken from.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemMattress : public ItemController {
public:
    void OnAcquire() override;
    // A tap on the place the mattress came from: with the mattress selected
    // it goes back there and its pickup shows again.
    void OnClickItemStore();
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
