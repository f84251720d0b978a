#include "murk_b/StageObject.h"

#include "engine/Animator.h"
#include "murk_b/ArrowController.h"
#include "murk_b/UI/UIController.h"

namespace Quenmark::Murkhold {

ArrowController* StageObject::GetArrowController() const {
    engine::SceneObject* arrow = goArrow.get();
    return arrow ? arrow->GetComponent<ArrowController>() : nullptr;
}

UIController* StageObject::FindUI() {
    engine::SceneObject* hud = engine::FindWithTag("ui");
    return hud ? hud->GetComponent<UIController>() : nullptr;
}

void StageObject::SetTrigger(const engine::Ref<engine::SceneObject>& object, const char* trigger) {
    engine::SceneObject* o = object.get();
    if (auto* anim = o ? o->GetComponent<engine::Animator>() : nullptr) anim->SetTrigger(trigger);
}

void StageObject::Reflect(engine::Binder& b) {
    b.field("goBase", &StageObject::goBase);
    b.field("goArrow", &StageObject::goArrow);
    b.field("planned_script", &StageObject::planned_script);
}

}  // namespace Quenmark::Murkhold
