#include "StageTemplateManager.h"

#include <string>

#include "engine/Template.h"
#include "engine/Value.h"
#include "murk_b/StageId.h"

using Quenmark::Murkhold::StageId;

engine::Ref<StageTemplateManager> StageTemplateManager::Instance;

engine::TemplateRef StageTemplateManager::GetStageTemplate(int stage_id) const {
    if (stage_id < 0 || stage_id >= static_cast<int>(pfObject.size())) return nullptr;
    return pfObject[stage_id];
}

void StageTemplateManager::Awake() {
    Instance = this;
}

void StageTemplateManager::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void StageTemplateManager::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name + ".StageTemplateManager.pfObject";
    if (static_cast<int>(pfObject.size()) < StageId::STAGE_COUNT) {
        ctx.Error(at, "the table holds " + std::to_string(pfObject.size()) +
                          " entries; the stage ids reach " + std::to_string(StageId::STAGE_COUNT - 1));
    }
    for (size_t id = 0; id < pfObject.size(); ++id) {
        const engine::TemplateRef& t = pfObject[id];
        // A root laid out from another file carries that file's tag.
        if (!t || t->root.Get("include")) continue;
        const engine::Value* tag = t->root.Get("tag");
        if (!tag || tag->scalar != "stage") {
            ctx.Error(at,
                      "stage " + std::to_string(id) + " ('" + t->path + "') has no tag 'stage' on its root");
        }
    }
}

void StageTemplateManager::Reflect(engine::Binder& b) {
    b.field("pfObject", &StageTemplateManager::pfObject);
}
