#pragma once
// One of the two additional telepod markers of the underground panel (the
// stage shows them); taking one clears its side.
#include "engine/Object.h"
#include "murk_b/ItemController.h"

namespace Quenmark::Murkhold {

class ItemTelepodMarker : public ItemController {
public:
    // The right marker when true, the left one otherwise.
    bool is_right = false;

    void SetPositionRight(bool val);
    // Replaces the creation rule: the stage alone decides what shows.
    void Awake() override;
    void OnAcquire() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
