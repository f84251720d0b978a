#pragma once
// The yard telepod: its booth (TelepodController) and two dials
// (TelepodIndicator) send the player on. Here, once after Cson's rescue,
// her heart turns human.
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Yard_telepod_ex : public StageObject {
public:
    // The book unlocked when Cson comes back to human form.
    static constexpr int BOOK_CSON_HUMAN = 6;

    void Start() override;
    static void Reflect(engine::Binder& b) { StageObject::Reflect(b); }
};

}  // namespace Quenmark::Murkhold
