/*
 * Shifts the railing's bars once, at Start, from the bridge number in the player's progress.
 */
#include "murk_b/blair/BridgeBar.h"

#include <string>

#include "murk_b/ScriptHelpers.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void BridgeBar::Start() {
    const std::string digits = BridgeDigits::Of(Progress().bridge_number);
    for (size_t i = 0; i < goBar.size(); ++i) {
        engine::SceneObject* bar = goBar[i].get();
        // With 170 the digits are "010101010", so bars 1, 3, 5 and 7 move; an empty slot is
        // skipped.
        if (!bar || digits[i] != '1') continue;
        engine::Vec3 p = bar->transform().localPosition();
        p.x += MOVE_DISTANCE;
        bar->transform().SetLocalPosition(p);
    }
}

void BridgeBar::Reflect(engine::Binder& b) {
    b.field("goBar", &BridgeBar::goBar);
}

}  // namespace Quenmark::Murkhold
