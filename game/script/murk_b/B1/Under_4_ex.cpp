/*
 * Opens the stairs at stage start if the bolt cutter is wedged in the cave-in; otherwise the
 * template's state stays.
 */
#include "murk_b/B1/Under_4_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/Config.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void Under_4_ex::Start() {
    if (Progress().chain_cutter_place != Config::CHAINCUTTER_PLACE_UNDER) return;
    Show(goStair_enable, true);
    Show(goStair_disable, false);
    // Also turns on the arrow's switch, so it takes taps.
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Up(true);
}

void Under_4_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goStair_enable", &Under_4_ex::goStair_enable);
    b.field("goStair_disable", &Under_4_ex::goStair_disable);
}

}  // namespace Quenmark::Murkhold
