#pragma once
// A small world of stage templates written here, for the tools that read
// stages (the stage index, the route planner, the map): five stages on a
// runtime with the game's classes registered, none laid out.
//
//   1 Hall    StageObject planning Hall_ex; left -> 2, a gated door -> 3
//   2 Cellar  a plain StageObject; a ParticleSystem on its child; right -> 1
//   3 Yard    its own script, Rooftop_5_ex; right -> 1, a hidden gated down -> 9 (no stage)
//   4 Attic   StageObject planning Attic_ex; a hatch that may lead to 1 or 5,
//             as the player sets its dial
//   5 Loft    StageObject planning Attic_ex too; left -> 4
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "StageIndex.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Value.h"

namespace murkhold_runner_test {

// A stage template: its root with the root component given, an optional
// child, and its Arrow object with the arrows' fields and the arrow parts.
inline std::string StageYaml(const std::string& name, const std::string& root_component,
                             const std::string& arrow_fields, const std::vector<std::string>& parts,
                             const std::string& children = "") {
    std::string y = "name: " + name + "\ntag: stage\ncomponents:\n  - " + root_component + "\n";
    y += "    goArrow: Arrow\nchildren:\n" + children;
    y += "  - name: Arrow\n    components:\n      - type: ArrowController\n" + arrow_fields;
    if (!parts.empty()) y += "    children:\n";
    // "down hidden": the part laid out hidden, as a stage script shows it later.
    for (const std::string& p : parts) {
        const bool hidden = p.ends_with(" hidden");
        y += "      - include: murkhold/parts/arrow_" + p.substr(0, p.find(' ')) + "\n";
        if (hidden) y += "        active: false\n";
    }
    return y;
}

class SmallWorld : public ::testing::Test {
protected:
    void SetUp() override {
        BootFreshGame();
        table.resize(6);
        table[1] = Make(1, StageYaml("Hall", "type: StageObject\n    planned_script: Hall_ex",
                                     "        stage_id_by_button_left: 2\n", {"left"},
                                     "  - name: GateDoor\n"
                                     "    active: false\n"
                                     "    components:\n"
                                     "      - type: SpriteRenderer\n"
                                     "        sprite: murkhold/sprite/stage/common/arrow_left\n"
                                     "      - type: BoxCollider2D\n"
                                     "      - type: TapTarget\n"
                                     "        onTap: Arrow:OnClickArrow(3)\n"
                                     "        gate: \"gate_open: the gate is raised\"\n"));
        table[2] = Make(
            2, StageYaml("Cellar", "type: StageObject", "        stage_id_by_button_right: 1\n", {"right"},
                         "  - name: Box\n"
                         "    components:\n"
                         "      - type: ParticleSystem\n"));
        table[3] = Make(3, StageYaml("Yard", "type: Rooftop_5_ex",
                                     "        stage_id_by_button_right: 1\n"
                                     "        stage_id_by_button_down: 9\n"
                                     "        gate_down: \"ladder_hung: a ladder hangs\"\n",
                                     {"right", "down hidden"}));
        table[4] = Make(4, StageYaml("Attic", "type: StageObject\n    planned_script: Attic_ex", "", {},
                                     "  - name: Hatch\n"
                                     "    components:\n"
                                     "      - type: SpriteRenderer\n"
                                     "        sprite: murkhold/sprite/stage/common/arrow_left\n"
                                     "      - type: BoxCollider2D\n"
                                     "      - type: TapTarget\n"
                                     "        may_lead_to: [1, 5]\n"
                                     "        gate: \"hatch_dial: the dial picks the floor\"\n"));
        table[5] = Make(5, StageYaml("Loft", "type: StageObject\n    planned_script: Attic_ex",
                                     "        stage_id_by_button_left: 4\n", {"left"}));
        index = StageIndex(table);
        ASSERT_EQ(index.errors(), std::vector<std::string>{});
    }

    static engine::TemplateRef Make(int id, const std::string& yaml) {
        auto t = std::make_shared<engine::Template>();
        t->path = "test/stages/" + std::to_string(id);
        std::string error;
        EXPECT_TRUE(engine::Value::ParseYaml(yaml, t->path + ".yaml", t->root, error)) << error;
        return t;
    }

    using StageIndex = murkhold_app::StageIndex;
    engine::Runtime runtime;
    std::vector<engine::TemplateRef> table;
    StageIndex index;
};

}  // namespace murkhold_runner_test
