/*
 * Makes the screen image a raycast target when the animation event calls OnAnimationEnd; nothing
 * here turns the flag off, so the template must start with it off.
 */
#include "murk_b/UI/GameEndEvent.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

void GameEndEvent::OnAnimationEnd() {
    if (imgScreen) imgScreen->raycastTarget = true;
}

void GameEndEvent::Validate(engine::BindContext& ctx) {
    if (imgScreen) return;
    engine::Value at;
    at.where = ctx.Self().name;
    ctx.Error(at, "GameEndEvent needs imgScreen, the game-over screen's image");
}

void GameEndEvent::Reflect(engine::Binder& b) {
    b.field("imgScreen", &GameEndEvent::imgScreen);
    b.method("OnAnimationEnd", &GameEndEvent::OnAnimationEnd);
}

}  // namespace Quenmark::Murkhold
