/*
 * Shows the snow layer at creation if the player's status asks for it, and otherwise leaves it
 * alone.
 */
#include "BgController.h"

#include "engine/SceneObject.h"
#include "murk_b/UserProfile.h"

void BgController::Awake() {
    if (goSnow && Quenmark::Murkhold::UserProfile::Instance().user_status.bg_snow_fall)
        goSnow->SetActive(true);
}

void BgController::Reflect(engine::Binder& b) {
    b.field("goSnow", &BgController::goSnow);
}
