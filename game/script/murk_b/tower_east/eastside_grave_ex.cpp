/*
 * Moves the slab and shows the way down on entry when the bolt cutter's saved place is the
 * underground one, and otherwise leaves the scene as it was built.
 */
#include "murk_b/tower_east/eastside_grave_ex.h"

#include "murk_b/ArrowController.h"
#include "murk_b/Config.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void eastside_grave_ex::Start() {
    if (Progress().chain_cutter_place != Config::CHAINCUTTER_PLACE_UNDER) return;
    if (engine::SceneObject* grave = goGrave.get()) {
        engine::Vec3 p = grave->transform().position();
        // Only x changes; y and z keep the values the scene gave them.
        p.x = GRAVE_POS_X_OPEN;
        grave->transform().SetPosition(p);
    }
    if (ArrowController* arrows = GetArrowController()) arrows->SetActive_Down(true);
}

void eastside_grave_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goGrave", &eastside_grave_ex::goGrave);
}

}  // namespace Quenmark::Murkhold
