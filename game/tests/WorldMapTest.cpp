// The world map read from the stage templates: every way leads to a stage,
// every stage the scripts name exists, every stage script of the game has
// exactly one stage, every stage can be reached from the rooftop with every
// gate open and has a way back, and docs/map.md lists every stage. A way
// that points nowhere or a stage cut off from the rest would otherwise only
// show when a player walks into it.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "StageIndex.h"
#include "engine/Runtime.h"
#include "murk_b/StageId.h"

namespace {

using murkhold_app::StageIndex;
using Quenmark::Murkhold::StageId;

// The ending scenes: entered only by the endings, they have no way out.
const std::set<int> kEndingStages = {77, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 90};

// Every stage script of the game and the scenes of the endings, each of
// which lays out exactly one stage.
const char* const kStageScripts[] = {
    // first floor and the grounds in front of it
    "Ev_1f_ex", "_1f_bathroom_controller", "Room_1f_3_ex", "Room_1f_4_ex", "_1f_reception_ex",
    "_1f_main_gate", "_1f_out_sensor_ex", "_1f_outside_4_ex", "_1f_out_west_flowerpot",
    // second and third floors
    "_2f_room_1_ex", "_2f_room_2_ex", "_2f_room_3_ex", "_2f_room_4_ex", "Ev_2f_ex", "Ev_3f_ex",
    "Room_3f_1_ex", "Room_3f_2_ex", "Room_3f_3_ex", "Room_3f_4_ex",
    // fourth floor
    "Ev_4f_ex", "Room_4f_1_ex", "Room_4f_2_ex", "Room_4f_3_ex", "Room_4f_4_ex", "_4f_outside_r_ex",
    // towers, grave, yard
    "east_tower_entrance_ex", "east_tower_1f_ex", "east_tower_2f_ex", "Tower_east_2f_ex", "eastside_grave_ex",
    "west_tower_entrance_ex", "west_tower_2f_ex", "WestTower_2F_out_ex", "WestTower_3F_out_ex",
    "WestTower_1F_ex", "WestTower_3F_ex", "Yard_west_gate", "Yard_telepod_ex",
    // rooftop and underground
    "Rooftop_3_ex", "Rooftop_2_ex", "RoofTop_4_ex", "Rooftop_5_ex", "Rooftop_1_ex", "Under_1_ex", "Ev_b1_ex",
    "Under_3_ex", "Under_4_ex", "Under_panelroom_ex",
    // chapel, terminal, corridor, extra library
    "chapel_1f_1", "chapel_1f_3", "chapel_2f_balcony", "chapel_3f_3", "chapel_1f_2", "chapel_1f_out",
    "chapel_2f_1", "chapel_2f_2", "chapel_3f_1", "chapel_3f_2", "chapel_3f_out", "blair_3f_term",
    "MugenEntrance", "MugenCorridor", "MugenLandfill", "MugenReturn", "AnotherLibrary",
    // the ending scenes
    "EpilogueTelepodError", "EpilogueOmiyoGun", "EpSnowLoad", "EpSnowEnd", "KakoWithTanaka", "KakoBridge",
    "KakoLastMoon", "DinnerBattle", "DinnerTable", "EpServerRoom", "EpBreakSeal", "EpOmiyoDied"};

// The stage ids the game's scripts name.
const int kScriptStageIds[] = {StageId::EV_1F,
                               StageId::EV_2F,
                               StageId::EV_3F,
                               StageId::EV_4F,
                               StageId::EXTRA_LIBRARY,
                               StageId::EXTRA_LIBRARY_RETURN,
                               StageId::BATHROOM,
                               StageId::WEST_TOWER_3F,
                               StageId::BEDROOM,
                               StageId::ROOFTOP_START,
                               StageId::ROOFTOP_CAPSULE,
                               StageId::ROOFTOP_ALTERNATOR,
                               StageId::ROOFTOP_KITCHEN,
                               StageId::ROOFTOP_EDGE,
                               StageId::YARD_TELEPOD,
                               StageId::TELEPOD_BLAIR,
                               StageId::TELEPOD_MUGEN,
                               27,
                               30,
                               70,
                               71,
                               72,
                               77,
                               79,
                               80,
                               81,
                               82,
                               83,
                               84,
                               85,
                               86,
                               87,
                               88,
                               90};

class WorldMap : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Runtime rt;
        BootFreshGame();
        index_ = new StageIndex(StageIndex::FromMainScene());
    }
    static void TearDownTestSuite() {
        delete index_;
        index_ = nullptr;
    }

    // The stages reachable from `from` over every way (gated and chosen ones
    // too), following the ways forwards or backwards.
    static std::set<int> Reachable(int from, bool backwards) {
        std::map<int, std::vector<int>> next;
        for (const StageIndex::Stage& s : index_->stages())
            for (const auto& w : s.ways)
                (backwards ? next[w.to] : next[s.id]).push_back(backwards ? s.id : w.to);
        std::set<int> seen{from};
        std::deque<int> queue{from};
        while (!queue.empty()) {
            const int s = queue.front();
            queue.pop_front();
            for (int to : next[s])
                if (seen.insert(to).second) queue.push_back(to);
        }
        return seen;
    }

    static StageIndex* index_;
};

StageIndex* WorldMap::index_ = nullptr;

TEST_F(WorldMap, TheTemplatesReadClean) {
    EXPECT_EQ(index_->errors(), std::vector<std::string>{});
    EXPECT_EQ(index_->stages().size(), 84u);
}

TEST_F(WorldMap, EveryWayLeadsToAStage) {
    for (const StageIndex::Stage& s : index_->stages())
        for (const auto& w : s.ways)
            EXPECT_NE(index_->Find(w.to), nullptr)
                << s.template_path << ": " << w.Describe() << " -> " << w.to;
}

TEST_F(WorldMap, EveryStageTheScriptsNameExists) {
    for (int id : kScriptStageIds) EXPECT_NE(index_->Find(id), nullptr) << "stage " << id;
}

TEST_F(WorldMap, EveryStageScriptHasExactlyOneStage) {
    std::map<std::string, int> stages_of;
    for (const StageIndex::Stage& s : index_->stages())
        if (!s.script_class.empty()) ++stages_of[s.script_class];
    std::set<std::string> listed;
    for (const char* name : kStageScripts) {
        listed.insert(name);
        EXPECT_EQ(stages_of[name], 1) << name;
    }
    // A stage script the list does not know is a stage of its own, not a
    // script of the game: the list and the templates drifted apart.
    for (const auto& [name, count] : stages_of) EXPECT_TRUE(listed.count(name)) << name;
}

// The ending scenes are entered by the endings' scripts, not by ways.
TEST_F(WorldMap, EveryPlayableStageIsReachedFromTheRooftopWithEveryGateOpen) {
    const std::set<int> reached = Reachable(StageId::ROOFTOP_START, false);
    for (const StageIndex::Stage& s : index_->stages()) {
        if (kEndingStages.count(s.id)) continue;
        EXPECT_TRUE(reached.count(s.id)) << s.template_path << " cannot be reached from the rooftop";
    }
}

TEST_F(WorldMap, OnlyTheEndingStagesAreDeadEnds) {
    const std::set<int> lead_back = Reachable(StageId::ROOFTOP_START, true);
    for (const StageIndex::Stage& s : index_->stages()) {
        if (kEndingStages.count(s.id)) {
            EXPECT_TRUE(s.ways.empty()) << s.template_path << ": an ending scene has no way out";
        } else {
            EXPECT_TRUE(lead_back.count(s.id)) << s.template_path << " has no way back to the rooftop";
        }
    }
}

// docs/map.md is written by hand around the table of stages; the table must
// name every stage by its id and root, so the page cannot lose a stage.
TEST_F(WorldMap, TheMapPageListsEveryStage) {
    std::ifstream in(std::string(MURKHOLD_SOURCE_DIR) + "/docs/map.md");
    ASSERT_TRUE(in.good());
    std::stringstream page;
    page << in.rdbuf();
    for (const StageIndex::Stage& s : index_->stages()) {
        const std::string row = "| " + std::to_string(s.id) + " | `" + s.root_name + "` |";
        EXPECT_NE(page.str().find(row), std::string::npos) << "docs/map.md has no row " << row;
    }
}

}  // namespace
