/*
 * Fetches the stage's ArrowController from goArrow on each call rather than caching it, and binds
 * the base fields by name for stage templates.
 */
#include "murk_b/StageObject.h"

#include "murk_b/ArrowController.h"

namespace Quenmark::Murkhold {

ArrowController* StageObject::GetArrowController() const {
    engine::SceneObject* arrow = goArrow.get();
    return arrow ? arrow->GetComponent<ArrowController>() : nullptr;
}

void StageObject::Reflect(engine::Binder& b) {
    b.field("goBase", &StageObject::goBase);
    b.field("goArrow", &StageObject::goArrow);
    b.field("planned_script", &StageObject::planned_script);
}

}  // namespace Quenmark::Murkhold
