/*
 * Lays out the bridge once, at the stage's start: unless the record holds exactly the right
 * number, Start returns early and the scene's own bridge pictures and arrows stay as they are.
 */
#include "murk_b/blair/chapel_3f_out.h"

#include "murk_b/ArrowController.h"
#include "murk_b/Config.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void chapel_3f_out::Start() {
    if (Progress().bridge_number != Config::BRIDGE_NUMBER_TRUE) return;
    Show(goBridge_close, false);
    Show(goBridge_bar, false);
    Show(goBridge_open, true);
    // With no arrow controller the bridge still shows lowered.
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Right(true);
}

void chapel_3f_out::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goBridge_open", &chapel_3f_out::goBridge_open);
    b.field("goBridge_close", &chapel_3f_out::goBridge_close);
    b.field("goBridge_bar", &chapel_3f_out::goBridge_bar);
}

}  // namespace Quenmark::Murkhold
