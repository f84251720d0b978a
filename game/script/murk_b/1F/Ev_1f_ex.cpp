/*
 * Turns on the down arrow at start if the record says the main gate is open, and otherwise leaves
 * it alone.
 */
#include "murk_b/1F/Ev_1f_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Ev_1f_ex::Start() {
    if (!Progress().main_gate_open) return;
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Down(true);
}

void Ev_1f_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
}

}  // namespace Quenmark::Murkhold
