#pragma once
// The stage-template table of the main scene: one stage template per stage
// id. The table has one source, the stage folder: a file NNN_Name.yaml is the
// template of stage id NNN, and its root is named Name. The game controller
// lays out one of them at a time.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class StageTemplateManager : public engine::Component {
public:
    // Set when the main scene creates the table; reads null once it is gone.
    static engine::Ref<StageTemplateManager> Instance;

    // The stage folder ("murkhold/stages"), read when the scene is laid out.
    std::string folder;
    // Index = stage id, filled from the folder; ids without a stage are null.
    std::vector<engine::TemplateRef> pfObject;

    // The template of the stage, null when the id is outside the table or
    // no stage is built for it.
    engine::TemplateRef GetStageTemplate(int stage_id) const;

    void Awake() override;
    void OnDestroy() override;
    // Fills the table from the folder, then checks it: every file of the
    // folder is named NNN_Name with one file per id, below STAGE_COUNT; each
    // template's root carries the tag "stage" and is named Name; the table
    // reaches every stage id the scripts use.
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};
