/*
 * Builds the table of stage templates and answers lookups by stage id. Validate loads each
 * numbered file of the folder into the slot of its id, then checks the root's tag and name against
 * the file. Problems go to the bind context as errors and the checks carry on, so one pass can
 * report several. GetStageTemplate reads the finished table through a bounds check.
 */
#include "StageTemplateManager.h"

#include <algorithm>
#include <string>

#include "engine/Resources.h"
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
    at.where = ctx.Self().name + ".StageTemplateManager";
    if (!folder.empty()) {
        const engine::Resources::Numbered listed = engine::Resources::ListNumbered(folder, "", {".yaml"});
        for (const std::string& e : listed.errors) ctx.Error(at, e);
        // Sized before loading, so ids without a file stay null and each id below STAGE_COUNT can
        // be used as an index.
        pfObject.assign(StageId::STAGE_COUNT, nullptr);
        for (const auto& [id, path] : listed.paths) {
            if (id >= StageId::STAGE_COUNT) {
                ctx.Error(at, path + ": stage ids end at " + std::to_string(StageId::STAGE_COUNT - 1));
                continue;
            }
            std::vector<std::string> errors;
            pfObject[id] = engine::Template::Load(path, &errors);
            if (!pfObject[id])
                ctx.Error(at, path + ": " + (errors.empty() ? "does not load" : errors.front()));
        }
    }
    // The folder branch always leaves STAGE_COUNT entries, so this can only catch a table bound
    // directly through pfObject.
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
        // The file's name after the id is the root's name (the stage script's
        // class, where the stage has one), so a file cannot drift from its stage.
        const std::string file = t->path.substr(t->path.find_last_of('/') + 1);
        // A file part 012_Forest has its underscore at 3, so the name starts at 4: Forest. Without
        // an underscore, npos + 1 wraps to 0 and the whole file part is kept.
        const std::string named = file.substr(std::min(file.size(), file.find('_') + 1));
        const engine::Value* name = t->root.Get("name");
        // Only a table read from the folder ties the root's name to the file; directly bound
        // templates skip this check.
        if (!folder.empty() && (!name || name->scalar != named)) {
            ctx.Error(at, "stage " + std::to_string(id) + " ('" + t->path + "') has its root named '" +
                              (name ? name->scalar : std::string()) + "', not '" + named + "'");
        }
    }
}

void StageTemplateManager::Reflect(engine::Binder& b) {
    b.field("folder", &StageTemplateManager::folder);
    b.field("pfObject", &StageTemplateManager::pfObject);
}
