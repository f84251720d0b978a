#pragma once
// The stage-template table of the main scene: one stage template per stage
// id (murkhold/stages/NNN_Name). The game controller lays out one of them at
// a time.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class StageTemplateManager : public engine::Component {
public:
    // Set when the main scene creates the table; reads null once it is gone.
    static engine::Ref<StageTemplateManager> Instance;

    // Index = stage id. Entries no stage uses are empty (null in the scene file).
    std::vector<engine::TemplateRef> pfObject;

    // The template of the stage, null when the id is outside the table or
    // no stage is built for it.
    engine::TemplateRef GetStageTemplate(int stage_id) const;

    void Awake() override;
    void OnDestroy() override;
    // The table must reach every stage id the scripts use, and every stage
    // template must carry the tag "stage".
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};
