// The world map: areas read from the world file and checked against the
// stage table, and the stage graph printed as DOT, the same text every time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallWorld.h"
#include "StageMap.h"
#include "WorldAreas.h"

namespace murkhold_runner_test {
namespace {

using murkhold_app::StageMap;
using murkhold_app::WorldAreas;
using StageMapTest = SmallWorld;
using WorldAreasTest = SmallWorld;

// The tests parse YAML text into areas, checked against the fixture's stage index, and print index
// and areas together as one DOT text. The first test pins that whole text, the second feeds in
// broken files and looks at the first error, and the last loads the real world file against the
// main scene's stages. Both suite names stand for the same fixture, so they share one small world.
TEST_F(StageMapTest, ClustersByAreaThenOtherThenTheWaysInIdOrder) {
    WorldAreas areas;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        WorldAreas::Parse("areas:\n  - name: \"Ground \\\"floor\\\"\"\n    stages: [2, 1]\n"
                          "  - name: Roof\n    stages: [3]\n",
                          "world.yaml", index, areas, errors))
        << errors[0];
    // Clusters are numbered by the area's place in the file and keep its stage order, so 2 comes
    // before 1, while the ways go by source id and then target: 1 to 2, 1 to 3, 2 to 1. Stage 9 is
    // only the target of a way, so it stands dashed outside the clusters. The quotes in the area
    // name must be escaped again for DOT.
    const std::string expected =
        "// The stage graph of Murkhold, read from the stage templates by `murkhold map`.\n"
        "digraph murkhold {\n"
        "  graph [rankdir=LR, newrank=true, fontname=\"Helvetica\", fontsize=12];\n"
        "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=11];\n"
        "  edge [fontname=\"Helvetica\", fontsize=9];\n"
        "  subgraph cluster_0 {\n"
        "    label=\"Ground \\\"floor\\\"\";\n"
        "    s2 [label=\"2\\nCellar\"];\n"
        "    s1 [label=\"1\\nHall_ex\"];\n"
        "  }\n"
        "  subgraph cluster_1 {\n"
        "    label=\"Roof\";\n"
        "    s3 [label=\"3\\nRooftop_5_ex\"];\n"
        "  }\n"
        "  subgraph cluster_other {\n"
        "    label=\"other\";\n"
        "    s4 [label=\"4\\nAttic_ex\"];\n"
        "    s5 [label=\"5\\nAttic_ex\"];\n"
        "  }\n"
        "  s9 [label=\"9\\n(no template)\", style=\"rounded,dashed\"];\n"
        "  s1 -> s2 [label=\"left\"];\n"
        "  s1 -> s3 [label=\"OnClickArrow(3)\\ngate_open\", style=dashed];\n"
        "  s2 -> s1 [label=\"right\"];\n"
        "  s3 -> s1 [label=\"right\"];\n"
        "  s3 -> s9 [label=\"down\\nladder_hung\", style=dashed];\n"
        "  s4 -> s1 [label=\"Hatch\\nhatch_dial\", style=dotted];\n"
        "  s4 -> s5 [label=\"Hatch\\nhatch_dial\", style=dotted];\n"
        "  s5 -> s4 [label=\"left\"];\n"
        "}\n";
    EXPECT_EQ(StageMap::Dot(index, areas), expected);
    // Without areas every stage is "other".
    const std::string plain = StageMap::Dot(index, WorldAreas());
    EXPECT_EQ(plain.find("cluster_0"), std::string::npos);
    // With no area listing them, stages fall back to id order: s1 directly before s2, the reverse
    // of the listed order above.
    EXPECT_NE(plain.find("    s1 [label=\"1\\nHall_ex\"];\n    s2"), std::string::npos) << plain;
}

TEST_F(WorldAreasTest, BadFilesNameTheEntryAndTheFault) {
    // Each text is paired with a part of its first error, not the whole message. Positions count
    // from zero: in [1, 2, 1] the repeated stage is stages[2].
    const std::pair<const char*, const char*> cases[] = {
        {"areas:\n  - name: A\n    stages: [1, 2, 1]\n",
         "world.yaml: areas[0].stages[2]: stage 1 is listed twice (also in \"A\")"},
        {"areas:\n  - name: A\n    stages: [1]\n  - name: B\n    stages: [2, 1]\n",
         "areas[1].stages[1]: stage 1 is listed twice (also in \"A\")"},
        {"areas:\n  - name: A\n    stages: [1, 9]\n", "areas[0].stages[1]: stage 9 names no stage"},
        {"areas:\n  - name: A\n    stages: [one]\n", "a stage id is a whole number, not 'one'"},
        {"areas:\n  - stages: [1]\n", "areas[0]: the area has no name"},
        {"areas:\n  - name: A\n", "areas[0]: the area has no list of stages"},
        {"areas:\n  - name: A\n    stages: [1]\n  - name: A\n    stages: [2]\n",
         "the area \"A\" is listed twice"},
        {"areas:\n  - name: A\n    stage: [1]\n", "unknown key 'stage'"},
        {"areas:\n  - A\n", "an area is a map with name and stages"},
        {"zones: []\n", "world.yaml: no list 'areas'"},
        {"areas: [\n", "world.yaml"},
    };
    for (const auto& [text, says] : cases) {
        WorldAreas areas;
        std::vector<std::string> errors;
        EXPECT_FALSE(WorldAreas::Parse(text, "world.yaml", index, areas, errors)) << text;
        // This must stop the test, because the next check reads errors[0]; the other checks let
        // the remaining texts run.
        ASSERT_FALSE(errors.empty()) << text;
        EXPECT_NE(errors[0].find(says), std::string::npos) << text << " -> " << errors[0];
    }
}

TEST_F(WorldAreasTest, TheGamesWorldFileNamesOnlyBuiltStages) {
    WorldAreas areas;
    std::vector<std::string> errors;
    EXPECT_TRUE(WorldAreas::Load(StageIndex::FromMainScene(), areas, errors)) << errors[0];
    ASSERT_FALSE(areas.areas().empty());
    // Stops here on null, since the next line reads through the pointer.
    ASSERT_NE(areas.AreaOf(32), nullptr);
    EXPECT_EQ(areas.AreaOf(32)->name, "Rooftop");
}

}  // namespace
}  // namespace murkhold_runner_test
