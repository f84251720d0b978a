// The stage index reads each template of a table once, detached: root name,
// script class, component classes and ways; it names the stage a class
// means. The route planner plans over it and says what shuts a way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SmallWorld.h"
#include "StageIndex.h"
#include "TravelPlanner.h"

namespace murkhold_runner_test {
namespace {

using murkhold_app::StageWay;
using murkhold_app::TravelPlanner;
using StageIndexTest = SmallWorld;
using TravelPlannerTest = SmallWorld;

// "arrow left -> 2; tap OnClickArrow(3) -> 3 [gate_open]"; "~>" for a way
// the player's choice leads.
std::string WaysText(const std::vector<StageWay>& ways) {
    std::string s;
    for (const StageWay& w : ways) {
        s += (s.empty() ? "" : "; ") + w.Describe() + (w.chosen ? " ~> " : " -> ") + std::to_string(w.to);
        if (!w.gate.empty()) s += " [" + w.GateFlag() + "]";
    }
    return s;
}

StageWay Arrow(const char* direction, int to) {
    StageWay w;
    w.direction = direction;
    w.to = to;
    return w;
}

TEST_F(StageIndexTest, EveryStageOfTheTableWithItsNameScriptAndWays) {
    struct Case {
        int id;
        const char* root;
        const char* script;
        const char* ways;
    };
    const Case cases[] = {
        {1, "Hall", "Hall_ex", "arrow left -> 2; tap OnClickArrow(3) -> 3 [gate_open]"},
        {2, "Cellar", "", "arrow right -> 1"},
        {3, "Yard", "Rooftop_5_ex", "arrow right -> 1; arrow down -> 9 [ladder_hung]"},
        {4, "Attic", "Attic_ex", "tap Hatch ~> 1 [hatch_dial]; tap Hatch ~> 5 [hatch_dial]"},
        {5, "Loft", "Attic_ex", "arrow left -> 4"},
    };
    ASSERT_EQ(index.stages().size(), std::size(cases));
    for (const Case& c : cases) {
        const StageIndex::Stage* s = index.Find(c.id);
        ASSERT_NE(s, nullptr) << c.id;
        EXPECT_EQ(s->template_path, "test/stages/" + std::to_string(c.id));
        EXPECT_EQ(s->root_name, c.root);
        EXPECT_EQ(s->script_class, c.script) << c.id;
        EXPECT_EQ(WaysText(s->ways), c.ways) << c.id;
    }
    EXPECT_EQ(index.Find(0), nullptr);
    EXPECT_EQ(index.Find(9), nullptr);
    // The door's object path is the one the laid-out stage's target has, so a
    // door open in play is known as the template's; the gate keeps its words.
    EXPECT_EQ(index.Find(1)->ways[1].path, "Hall/GateDoor");
    EXPECT_EQ(index.Find(1)->ways[1].gate, "gate_open: the gate is raised");
    EXPECT_EQ(index.Find(2)->Name(), "Cellar");
}

TEST_F(StageIndexTest, ComponentClassesOfTheWholeTreeEachOnce) {
    const auto& classes = index.Find(2)->component_classes;
    EXPECT_TRUE(std::is_sorted(classes.begin(), classes.end()));
    EXPECT_EQ(std::count(classes.begin(), classes.end(), "TapTarget"), 1);
    for (const char* c : {"StageObject", "ParticleSystem", "ArrowController", "SpriteRenderer"})
        EXPECT_TRUE(index.Find(2)->Holds(c)) << c;
    EXPECT_FALSE(index.Find(1)->Holds("ParticleSystem"));
    EXPECT_TRUE(index.Find(3)->Holds("Rooftop_5_ex"));
}

TEST_F(StageIndexTest, AClassNameMeansOneStageOrTheMessageListsCandidates) {
    struct Case {
        const char* name;
        int id;            // 0: fails
        const char* says;  // in the message when it fails
    };
    const Case cases[] = {
        {"Hall_ex", 1, ""},
        {"Rooftop_5_ex", 3, ""},
        // A component that sits on one stage names it.
        {"ParticleSystem", 2, ""},
        {"Attic_ex", 0, "Attic_ex is the script of 2 stages: 4 Attic_ex, 5 Attic_ex"},
        {"ArrowController", 0,
         "a ArrowController sits on 5 stages, so it names none of them: 1 Hall_ex, 2 Cellar"},
        {"particle", 0,
         "no stage has a script or a component of class particle; names like it: ParticleSystem (2)"},
        {"Cellar", 0, "the stages: 1 Hall_ex, 2 Cellar, 3 Rooftop_5_ex, 4 Attic_ex, 5 Attic_ex"},
    };
    for (const Case& c : cases) {
        int id = 0;
        std::string message;
        EXPECT_EQ(index.Resolve(c.name, id, message), c.id != 0) << c.name << ": " << message;
        if (c.id) {
            EXPECT_EQ(id, c.id) << c.name;
        }
        EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
    }
}

TEST_F(StageIndexTest, TheStagesLeadingToAStage) {
    std::vector<int> ids;
    for (const StageIndex::Stage* s : index.LeadingTo(1)) ids.push_back(s->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(index.LeadingTo(7).empty());
}

TEST_F(StageIndexTest, ABrokenTemplateIsAnErrorNamingItsFile) {
    table[2] = Make(2, "name: Cellar\ncomponents:\n  - type: NoSuchClass\n");
    const StageIndex broken(table);
    ASSERT_FALSE(broken.errors().empty());
    EXPECT_NE(broken.errors()[0].find("test/stages/2"), std::string::npos) << broken.errors()[0];
    EXPECT_NE(broken.errors()[0].find("NoSuchClass"), std::string::npos) << broken.errors()[0];
}

TEST_F(StageIndexTest, TheMainScenesTableHoldsTheBuiltStages) {
    const StageIndex game = StageIndex::FromMainScene();
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
    const StageIndex::Stage* start = game.Find(32);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->script_class, "Rooftop_3_ex");
    EXPECT_EQ(start->template_path, "murkhold/stages/032_Rooftop_3_ex");
    // A stage whose script is not written yet is known by the one planned.
    int id = 0;
    std::string message;
    EXPECT_TRUE(game.Resolve("_1f_main_gate", id, message)) << message;
    EXPECT_EQ(id, 38);
    // A plain StageObject gives no script class; the stage goes by its root's name.
    ASSERT_NE(game.Find(30), nullptr);
    EXPECT_EQ(game.Find(30)->script_class, "");
    EXPECT_EQ(game.Find(30)->Name(), "screwbox_room");
}

// --- planning ---------------------------------------------------------------

TEST_F(TravelPlannerTest, TheFirstHopIsOneOfTheWaysOpenWhereThePlayerStands) {
    TravelPlanner planner(index, 3);
    const auto ways = planner.StandOn(1, index.Find(1)->ways);
    ASSERT_EQ(ways.size(), 2u);
    auto next = planner.NextHop(1);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->Describe(), "tap OnClickArrow(3)");

    // Standing on the goal there is no hop to take.
    EXPECT_FALSE(TravelPlanner(index, 1).NextHop(1).has_value());
}

TEST_F(TravelPlannerTest, StagesNotStoodOnArePlannedOverTheirTemplatesWays) {
    // From the cellar the hall's gated door counts as open until the hall is stood on.
    TravelPlanner planner(index, 3);
    planner.StandOn(2, index.Find(2)->ways);
    ASSERT_TRUE(planner.NextHop(2).has_value());
    EXPECT_EQ(planner.NextHop(2)->to, 1);

    // Stood on, with the door not shown: no route, and the gate is named.
    planner.StandOn(1, {Arrow("left", 2)});
    EXPECT_FALSE(planner.NextHop(1).has_value());
    const std::string why = planner.WhyShut(1);
    EXPECT_NE(
        why.find("shut on the way:\n    1 tap OnClickArrow(3) -> 3: gate \"gate_open: the gate is raised\""),
        std::string::npos)
        << why;
    EXPECT_NE(why.find("1 (stood on): arrow left -> 2;"), std::string::npos) << why;
    EXPECT_NE(why.find("2 (stood on): arrow right -> 1;"), std::string::npos) << why;
}

TEST_F(TravelPlannerTest, AWayThatLedBackIsDroppedAndSaidSo) {
    TravelPlanner planner(index, 3);
    const StageWay door = index.Find(1)->ways[1];
    planner.StandOn(1, index.Find(1)->ways);
    planner.Arrived(1, door, 1);
    const auto ways = planner.StandOn(1, index.Find(1)->ways);
    EXPECT_EQ(WaysText(ways), "arrow left -> 2");
    EXPECT_FALSE(planner.NextHop(1).has_value());
    EXPECT_NE(planner.WhyShut(1).find("1 tap OnClickArrow(3) -> 3: taken, but it stayed on 1"),
              std::string::npos)
        << planner.WhyShut(1);

    // One that led elsewhere leads there for the rest of the travel.
    TravelPlanner elsewhere(index, 2);
    elsewhere.Arrived(1, door, 2);
    EXPECT_EQ(WaysText(elsewhere.StandOn(1, {door})), "tap OnClickArrow(3) -> 2 [gate_open]");
    EXPECT_EQ(elsewhere.NextHop(1)->Describe(), "tap OnClickArrow(3)");
}

TEST_F(TravelPlannerTest, AWayThePlayersChoiceLeadsIsNeverPlanned) {
    // From the loft, the attic's hatch would lead on to the hall; travel
    // plans neither over it nor, standing in the attic, takes it.
    TravelPlanner planner(index, 1);
    planner.StandOn(5, index.Find(5)->ways);
    EXPECT_FALSE(planner.NextHop(5).has_value());
    planner.StandOn(4, {});
    EXPECT_FALSE(planner.NextHop(4).has_value());
    const std::string why = planner.WhyShut(4);
    EXPECT_NE(why.find("led on only by a choice travel does not make:\n"
                       "    4 tap Hatch ~> 1: gate \"hatch_dial: the dial picks the floor\""),
              std::string::npos)
        << why;
    EXPECT_EQ(why.find("shut on the way"), std::string::npos) << why;
}

TEST_F(TravelPlannerTest, WhyShutSaysWhatNoGateExplains) {
    struct Case {
        int here;
        int goal;
        std::vector<StageWay> open;
        const char* says;
    };
    const Case cases[] = {
        // No stage is built for 9, and the yard's hidden arrow is what leads there.
        {3,
         9,
         {Arrow("right", 1)},
         "stage 9 has no template in the stage table\n  shut on the way:\n"
         "    3 arrow down -> 9: gate \"ladder_hung: a ladder hangs\""},
        // Nothing leads to 7, which has no stage either.
        {1,
         7,
         {Arrow("left", 2)},
         "stage 7 has no template in the stage table\n  no stage's template has a way to 7"},
        // The loft leads to the attic, but nothing reaches the loft.
        {1, 4, {Arrow("left", 2)}, "the stages with ways on toward 4 are out of reach: 5"},
    };
    for (const Case& c : cases) {
        TravelPlanner planner(index, c.goal);
        planner.StandOn(c.here, c.open);
        EXPECT_FALSE(planner.NextHop(c.here).has_value()) << c.goal;
        const std::string why = planner.WhyShut(c.here);
        EXPECT_NE(why.find(c.says), std::string::npos) << c.goal << ": " << why;
    }
}

}  // namespace
}  // namespace murkhold_runner_test
