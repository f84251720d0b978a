/*
 * Answers two events of the glide animation, a sound at the start and a heart update at the end,
 * for the girl named by girl_id.
 */
#include "murk_b/blair/EventGirlGlide.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Value.h"
#include "murk_b/Girl.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void EventGirlGlide::OnStartGlide() {
    PlaySound(SoundId::GLIDE);
}

void EventGirlGlide::OnEndGlide() {
    // The range is tested first because girl_id indexes girl_void; a girl not marked there keeps
    // her heart as it is.
    if (girl_id < 0 || girl_id >= Girl::MAX_GIRL_COUNT || !Progress().girl_void[girl_id]) return;
    if (UIController* ui = FindUI()) ui->UpdateGirlLifeToVoid(girl_id);
}

// Reports an id out of range together with the object's path, so the wrong template can be found.
void EventGirlGlide::Validate(engine::BindContext& ctx) {
    if (girl_id >= 0 && girl_id < Girl::MAX_GIRL_COUNT) return;
    engine::Value at;
    at.where = ctx.Self().Path() + ": girl_id";
    ctx.Error(at, "girl_id " + std::to_string(girl_id) + " is no girl id (0 to " +
                      std::to_string(Girl::MAX_GIRL_COUNT - 1) + ")");
}

void EventGirlGlide::Reflect(engine::Binder& b) {
    b.field("girl_id", &EventGirlGlide::girl_id);
    b.method("OnStartGlide", &EventGirlGlide::OnStartGlide);
    b.method("OnEndGlide", &EventGirlGlide::OnEndGlide);
}

}  // namespace Quenmark::Murkhold
