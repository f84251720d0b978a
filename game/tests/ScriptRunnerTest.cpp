// The walkthrough script language: what each command line parses into, and
// that every bad line is reported with the script's file and line; then the
// runner itself against the real game, where a walkthrough cannot reach the
// state it needs (an ending's game-over screen, a check in mid-fade).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "CommandTable.h"
#include "ExpectPathTable.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "ScriptUsage.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TapTarget.h"
#include "murk_b/Config.h"
#include "murk_b/GameController.h"
#include "murk_b/Item.h"
#include "murk_b/ItemController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"

using murkhold_app::CompareOp;
using murkhold_app::ExpectValue;
using murkhold_app::ParseLine;
using murkhold_app::ParseScript;
using murkhold_app::Script;
using murkhold_app::ScriptCommand;
using K = ScriptCommand::Kind;

namespace {

ScriptCommand Parsed(const std::string& line) {
    std::optional<ScriptCommand> c;
    std::string error;
    EXPECT_TRUE(ParseLine(line, "t.mk", 4, c, &error)) << line << ": " << error;
    EXPECT_TRUE(c.has_value()) << line;
    return c.value_or(ScriptCommand{});
}

}  // namespace

TEST(ScriptRunner, CommandsParseIntoTheirParts) {
    auto tap = Parsed("  tap OnClickDial(2)   # the second dial");
    EXPECT_EQ(tap.kind, K::Tap);
    EXPECT_EQ(tap.handler.method, "OnClickDial");
    ASSERT_TRUE(tap.handler.has_arg);
    EXPECT_EQ(tap.handler.arg, engine::MethodArg(2));
    EXPECT_EQ(tap.source, "tap OnClickDial(2)");
    EXPECT_EQ(tap.Where(), "t.mk:4");

    EXPECT_EQ(Parsed("tap OnClickKitchenTableDoor(true)").handler.arg, engine::MethodArg(true));
    EXPECT_EQ(Parsed("tap OnClickName(\"a b\")").handler.arg, engine::MethodArg(std::string("a b")));
    EXPECT_EQ(Parsed("tap OnClickName(word)").handler.arg, engine::MethodArg(std::string("word")));
    EXPECT_FALSE(Parsed("tap OnClickDoor").handler.has_arg);

    // One of several targets bound to the same handler, by its object.
    auto on = Parsed("tap OnClickTelepodWay on DialL");
    EXPECT_EQ(on.handler.method, "OnClickTelepodWay");
    EXPECT_EQ(on.on, "DialL");
    EXPECT_EQ(Parsed("tap OnClickDial(2) on Dials/Left").handler.arg, engine::MethodArg(2));
    EXPECT_EQ(Parsed("tap OnClickDial(2) on Dials/Left").on, "Dials/Left");
    EXPECT_EQ(Parsed("tap OnClickName(\"turn on it\")").on, "");
    EXPECT_EQ(Parsed("tap OnClickDoor").on, "");
    auto use_on = Parsed("use MATTRESS OnClickGround on Ground");
    EXPECT_EQ(use_on.item, Quenmark::Murkhold::Item::MATTRESS);
    EXPECT_EQ(use_on.handler.method, "OnClickGround");
    EXPECT_EQ(use_on.on, "Ground");

    auto pick = Parsed("pick MATTRESS");
    EXPECT_EQ(pick.kind, K::Pick);
    EXPECT_EQ(pick.item, Quenmark::Murkhold::Item::MATTRESS);
    EXPECT_EQ(Parsed("pick 25").item, Quenmark::Murkhold::Item::WEIGHT);

    auto use = Parsed("use WEIGHT OnClickTable");
    EXPECT_EQ(use.kind, K::Use);
    EXPECT_EQ(use.item, Quenmark::Murkhold::Item::WEIGHT);
    EXPECT_EQ(use.handler.method, "OnClickTable");

    EXPECT_EQ(Parsed("select 3").number, 3);
    EXPECT_EQ(Parsed("answer no").word, "no");
    EXPECT_EQ(Parsed("arrow left").word, "left");
    EXPECT_EQ(Parsed("travel 35").number, 35);
    auto by_class = Parsed("travel Room_3f_2_ex");
    EXPECT_EQ(by_class.word, "Room_3f_2_ex");
    EXPECT_EQ(by_class.number, 0);

    auto set = Parsed("set status.girl_dead[3] true");
    EXPECT_EQ(set.kind, K::Set);
    EXPECT_EQ(set.path_root, "status");
    EXPECT_EQ(set.path_field, "girl_dead");
    EXPECT_EQ(set.path_index, 3);
    EXPECT_EQ(set.value.ToString(), "true");
    EXPECT_EQ(Parsed("set config.book_ids [1, 2]").value.ToString(), "[1,2]");
    EXPECT_FLOAT_EQ(Parsed("wait 1.5").seconds, 1.5f);
    // wait-until: the check of expect, and a last number after it the limit.
    for (auto [line, value, seconds] : {std::tuple{"wait-until ended == 6", "6", 60.0f},
                                        {"wait-until ended == 6 20", "6", 20.0f},
                                        {"wait-until dialog == \"a 5\"", "\"a 5\"", 60.0f},
                                        {"wait-until slots == [0, 0, 0, 5] 2.5", "[0,0,0,5]", 2.5f},
                                        {"wait-until anim(Base/Omiyo) == waza 12", "\"waza\"", 12.0f}}) {
        auto until = Parsed(line);
        EXPECT_EQ(until.kind, K::WaitUntil) << line;
        EXPECT_EQ(until.value.ToString(), value) << line;
        EXPECT_FLOAT_EQ(until.seconds, seconds) << line;
    }
    EXPECT_EQ(Parsed("wait-until anim(Base/Omiyo) == waza").path_arg, "Base/Omiyo");
    EXPECT_EQ(Parsed("frames 12").number, 12);
    for (auto [line, kind] : {std::pair{"new-game", K::NewGame},
                              {"continue", K::Continue},
                              {"deselect", K::Deselect},
                              {"dump", K::Dump},
                              {"back", K::Back},
                              {"restart", K::Restart}})
        EXPECT_EQ(Parsed(line).kind, kind) << line;
}

TEST(ScriptRunner, ExpectPathsOperatorsAndValues) {
    struct Case {
        const char* line;
        const char* root;
        const char* field;
        int index;
        const char* arg;
        CompareOp op;
        ExpectValue::Kind kind;
        std::string value;  // as ExpectValue::ToString prints it
    };
    const Case cases[] = {
        {"expect status.step_count == 1", "status", "step_count", -1, "", CompareOp::Eq,
         ExpectValue::Kind::Int, "1"},
        {"expect status.item_status[8] >= 1", "status", "item_status", 8, "", CompareOp::Ge,
         ExpectValue::Kind::Int, "1"},
        {"expect status.girl_dead[3] != true", "status", "girl_dead", 3, "", CompareOp::Ne,
         ExpectValue::Kind::Bool, "true"},
        {"expect config.book_ids[12] < 2", "config", "book_ids", 12, "", CompareOp::Lt,
         ExpectValue::Kind::Int, "2"},
        {"expect slots == [8, 0,0 ,0]", "slots", "", -1, "", CompareOp::Eq, ExpectValue::Kind::List,
         "[8,0,0,0]"},
        {"expect status.girl_rescued == [true,false]", "status", "girl_rescued", -1, "", CompareOp::Eq,
         ExpectValue::Kind::List, "[1,0]"},
        {"expect dialog == \"Mattress\\nTake it with you?\"", "dialog", "", -1, "", CompareOp::Eq,
         ExpectValue::Kind::String, "\"Mattress\\nTake it with you?\""},
        {"expect dialog == \"\"", "dialog", "", -1, "", CompareOp::Eq, ExpectValue::Kind::String, "\"\""},
        {"expect windows == tutorial", "windows", "", -1, "", CompareOp::Eq, ExpectValue::Kind::String,
         "\"tutorial\""},
        {"expect heart[1] == dead", "heart", "", 1, "", CompareOp::Eq, ExpectValue::Kind::String, "\"dead\""},
        {"expect played(37) == 1", "played", "", 37, "37", CompareOp::Eq, ExpectValue::Kind::Int, "1"},
        {"expect log(GameController - Start) > 0", "log", "", -1, "GameController - Start", CompareOp::Gt,
         ExpectValue::Kind::Int, "0"},
        {"expect log(\"a # b\") <= -1", "log", "", -1, "a # b", CompareOp::Le, ExpectValue::Kind::Int, "-1"},
        {"expect targets(OnClickDial(2)) == 0", "targets", "", -1, "OnClickDial(2)", CompareOp::Eq,
         ExpectValue::Kind::Int, "0"},
        {"expect stage == Rooftop_3_ex", "stage", "", -1, "", CompareOp::Eq, ExpectValue::Kind::String,
         "\"Rooftop_3_ex\""},
        {"expect ended == 4", "ended", "", -1, "", CompareOp::Eq, ExpectValue::Kind::Int, "4"},
    };
    for (const Case& c : cases) {
        auto cmd = Parsed(c.line);
        EXPECT_EQ(cmd.kind, K::Expect) << c.line;
        EXPECT_EQ(cmd.path_root, c.root) << c.line;
        EXPECT_EQ(cmd.path_field, c.field) << c.line;
        EXPECT_EQ(cmd.path_index, c.index) << c.line;
        EXPECT_EQ(cmd.path_arg, c.arg) << c.line;
        EXPECT_EQ(cmd.op, c.op) << c.line;
        EXPECT_EQ(cmd.value.kind, c.kind) << c.line;
        EXPECT_EQ(cmd.value.ToString(), c.value) << c.line;
    }
}

TEST(ScriptRunner, HandlerArgumentsMatchTheBoundOnes) {
    auto with = Parsed("tap OnClickDial(2)").handler;
    EXPECT_TRUE(with.Matches("OnClickDial", 2));
    EXPECT_TRUE(with.Matches("OnClickDial", 2.0f));
    EXPECT_FALSE(with.Matches("OnClickDial", 3));
    EXPECT_FALSE(with.Matches("OnClickDial", std::string("2")));
    EXPECT_FALSE(with.Matches("OnClickDials", 2));
    // Without an argument the script names every binding of the handler.
    auto without = Parsed("tap OnClickDial").handler;
    EXPECT_TRUE(without.Matches("OnClickDial", 7));
    EXPECT_TRUE(without.Matches("OnClickDial", {}));
}

// The usage text is made from the command and path tables, and the parser
// finds commands and checks paths there: each kind has one row, and the
// example each row gives parses into that row.
TEST(ScriptRunner, EveryCommandAndPathHasOneRowWhoseExampleParses) {
    for (int k = 0; k <= static_cast<int>(K::Play); ++k) {
        int rows = 0;
        for (const murkhold_app::CommandInfo& c : murkhold_app::CommandTable::All()) rows += c.kind == K(k);
        EXPECT_EQ(rows, 1) << "command kind " << k;
    }
    for (const murkhold_app::CommandInfo& c : murkhold_app::CommandTable::All()) {
        EXPECT_EQ(std::string(c.syntax).rfind(c.word, 0), 0u) << c.syntax;
        EXPECT_EQ(Parsed(c.example).kind, c.kind) << c.example;
        EXPECT_NE(murkhold_app::ScriptUsage::Text().find(c.syntax), std::string::npos) << c.syntax;
    }
    for (const murkhold_app::ExpectPath& p : murkhold_app::ExpectPathTable::All()) {
        EXPECT_EQ(Parsed(std::string("expect ") + p.example + " == 1").path_root, p.root) << p.example;
        std::optional<ScriptCommand> c;
        std::string error;
        EXPECT_EQ(ParseLine(std::string("set ") + p.example + " 1", "t.mk", 1, c, &error), p.settable)
            << p.example << ": " << error;
    }
}

TEST(ScriptRunner, BlankAndCommentLinesGiveNoCommand) {
    for (const char* line : {"", "   ", "# a comment", "\t# indented comment", "\r"}) {
        std::optional<ScriptCommand> c;
        std::string error;
        EXPECT_TRUE(ParseLine(line, "t.mk", 1, c, &error)) << line;
        EXPECT_FALSE(c.has_value()) << line;
    }
}

TEST(ScriptRunner, BadLinesNameFileLineAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"tap", "tap takes a handler"},
        {"tap 3Door", "expected a handler name"},
        {"tap OnClickDial(2", "must close with ')'"},
        {"tap OnClickDial(2 3)", "bad handler argument"},
        {"tap OnClickDial on", "on takes the name of the target's object"},
        {"tap OnClickDial on Dial L", "expected a handler name"},
        {"use MATTRESS OnClickGround on", "on takes the name of the target's object"},
        {"pick FEATHER", "unknown item \"FEATHER\""},
        {"pick 0", "unknown item \"0\""},
        {"pick 50", "unknown item \"50\""},
        {"use MATTRESS", "use takes an item and a handler"},
        {"select 5", "select takes a slot 1 to 4"},
        {"select one", "select takes a slot 1 to 4"},
        {"answer maybe", "answer takes yes, no or ok"},
        {"arrow back", "arrow takes left, right, up or down"},
        {"travel -2", "travel takes a stage id above 0 or a class name"},
        {"travel 3x", "travel takes a stage id above 0 or a class name"},
        {"travel Rooftop 3", "travel takes one argument"},
        {"set", "set takes PATH VALUE"},
        {"set status.step_count", "set takes PATH VALUE"},
        {"set stage 3", "set writes status.FIELD[I] and config.FIELD[I], not stage"},
        {"set status 1", "status needs a field"},
        {"set status.step_count \"a\"", "set takes true, false, a whole number or a list"},
        {"set status.step_count 1 2", "a value with spaces must be quoted"},
        {"wait soon", "wait takes seconds"},
        {"wait-until ended", "wait-until takes PATH OP VALUE"},
        {"wait-until ended ==", "wait-until needs a value"},
        {"wait-until ended == 6 0", "wait-until waits from more than 0 up to 3600 seconds"},
        {"wait-until ended == 6 9000", "wait-until waits from more than 0 up to 3600 seconds"},
        {"expect anim == waza", "anim takes an argument"},
        {"wait 1e9", "wait takes seconds"},
        {"frames 1.5", "frames takes a count"},
        {"dump now", "dump takes no argument"},
        {"new-game 2", "new-game takes no argument"},
        {"expect stage", "expect takes PATH OP VALUE"},
        {"expect stage =", "unknown operator \"=\""},
        {"expect stage ==", "expect needs a value"},
        {"expect weather == 1", "unknown path \"weather\""},
        {"expect status == 1", "status needs a field"},
        {"expect status.step_count[x] == 1", "bad path"},
        {"expect stage[2] == 1", "bad path"},
        {"expect heart == dead", "heart needs an index: heart[GIRL]"},
        {"expect played(door) == 1", "played(...) takes a sound id"},
        {"expect played == 1", "played takes an argument"},
        {"expect dialog < \"a\"", "operator < compares numbers"},
        {"expect slots == [1,,2]", "a list holds integers"},
        {"expect slots == [1,2,]", "must not end with ','"},
        {"expect dialog == two words", "must be quoted"},
        {"expect dialog == \"bad \\q\"", "bad string"},
    };
    for (const auto& [line, fault] : cases) {
        std::optional<ScriptCommand> c;
        std::string error;
        EXPECT_FALSE(ParseLine(line, "walk.mk", 7, c, &error)) << line;
        EXPECT_EQ(error.rfind("walk.mk:7: ", 0), 0u) << line << " -> " << error;
        EXPECT_NE(error.find(fault), std::string::npos) << line << " -> " << error;
    }
}

TEST(ScriptRunner, AScriptStopsAtItsFirstBadLineAndCountsEveryLine) {
    Script script;
    std::string error;
    EXPECT_TRUE(
        ParseScript("new-game\n\n# look\ntap OnButtonClose\r\nexpect stage == 32", "ok.mk", script, &error))
        << error;
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[1].line, 4);
    EXPECT_EQ(script.commands[2].line, 5);

    EXPECT_FALSE(ParseScript("new-game\n# fine\n\ntap\nbogus", "bad.mk", script, &error));
    EXPECT_EQ(error.rfind("bad.mk:4: ", 0), 0u) << error;

    EXPECT_FALSE(murkhold_app::LoadScript("/nonexistent/walk.mk", script, &error));
    EXPECT_NE(error.find("/nonexistent/walk.mk"), std::string::npos) << error;
}

// `play FILE` puts the commands of another file in its place, from the folder
// of the file that plays it; a fault inside names the played file's line and
// the line that played it.
TEST(ScriptRunner, PlayPutsThePlayedFilesCommandsInItsPlace) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("murkhold_play_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir / "roads");
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    };
    write("roads/part.mk", "tap OnButtonClose\n# the roof\narrow left\n");
    write("roads/outer.mk", "play part.mk\nwait 1\n");
    write("roads/bad.mk", "new-game\nbogus\n");
    const std::string walk = write("walk.mk", "new-game\nplay roads/outer.mk\nexpect stage == 33\n");
    const std::string missing = write("missing.mk", "new-game\nplay nowhere.mk\n");
    const std::string broken = write("broken.mk", "play roads/bad.mk\n");
    const std::string self = write("self.mk", "new-game\nplay self.mk\n");

    Script script;
    std::string error;
    ASSERT_TRUE(murkhold_app::LoadScript(walk, script, &error)) << error;
    std::vector<K> kinds;
    for (const ScriptCommand& c : script.commands) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::NewGame, K::Tap, K::Arrow, K::Wait, K::Expect}));
    EXPECT_EQ(script.commands[2].Where(), (dir / "roads" / "part.mk").string() + ":3");
    EXPECT_EQ(script.commands[3].Where(), (dir / "roads" / "outer.mk").string() + ":2");
    EXPECT_EQ(script.commands[4].Where(), walk + ":3");

    const std::pair<std::string, std::string> faults[] = {
        {missing, missing + ":2: " + (dir / "nowhere.mk").string() + ": cannot read the script"},
        {broken, broken + ":1: " + (dir / "roads" / "bad.mk").string() + ":2: unknown command \"bogus\""},
        {self, "play nests more than 8 files deep"},
    };
    for (const auto& [file, says] : faults) {
        EXPECT_FALSE(murkhold_app::LoadScript(file, script, &error)) << file;
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

// --- The runner against the real game -------------------------------------

namespace {

using Quenmark::Murkhold::GameController;
using Quenmark::Murkhold::UIController;

// A headless runner on a store of its own, in English.
class ScriptRunnerPlay : public ::testing::Test {
protected:
    void SetUp() override {
        murkhold_app::ScriptRunnerOptions options;
        options.lang = "en";
        options.seed = 1;
        options.has_seed = true;
        options.out = options.err = sink = std::tmpfile();
        // These cases start the game scene again and again; the ads that
        // would show from the second start on have scripts of their own.
        options.house_ads = false;
        runner.emplace(options);
        ASSERT_TRUE(runner->Start()) << runner->error();
    }
    void TearDown() override {
        runner.reset();
        Quenmark::Murkhold::UserProfile::Instance() = Quenmark::Murkhold::UserProfile();
        if (sink) std::fclose(sink);
    }
    // Runs one script line; the runner's message when it fails.
    std::string Run(const std::string& line) {
        std::optional<ScriptCommand> c;
        std::string error;
        if (!ParseLine(line, "runner.mk", ++line_no, c, &error) || !c) return "parse: " + error;
        return runner->Execute(*c) ? "" : runner->error();
    }
    static UIController* Hud() {
        engine::SceneObject* ui = engine::FindWithTag("ui");
        return ui ? ui->GetComponent<UIController>() : nullptr;
    }
    // Plays into the main scene and lets an ending sequence show type `type`.
    void ReachEnding(int type) {
        ASSERT_EQ(Run("new-game"), "");
        ASSERT_NE(Hud(), nullptr);
        Hud()->ShowGameOver(type);
        ASSERT_EQ(Run("frames 1"), "");
    }
    // Taps the game-over screen back to the title, once it takes taps.
    void BackToTitle() {
        ASSERT_EQ(Run("wait 3"), "");
        ASSERT_EQ(Run("tap OnClickGameOver"), "");
        ASSERT_EQ(Run("expect scene == 0"), "");
    }

    std::FILE* sink = nullptr;
    std::optional<murkhold_app::ScriptRunner> runner;
    int line_no = 0;
};

TEST_F(ScriptRunnerPlay, EndedIsTheTypeTheGameOverScreenShowsEveryTimeItIsReached) {
    ASSERT_EQ(Run("new-game"), "");
    EXPECT_EQ(Run("expect ended == 0"), "");

    // The first time: the HUD records the type (and logs it).
    Hud()->ShowGameOver(Config::END_TYPE_D);
    ASSERT_EQ(Run("frames 1"), "");
    EXPECT_EQ(Run("expect ended == 4"), "");
    EXPECT_EQ(Run("expect log(Epilogue: 4) == 1"), "");
    BackToTitle();
    EXPECT_EQ(Run("expect ended == 0"), "");

    // Again: nothing is recorded or logged, the screen still shows ending D.
    ReachEnding(Config::END_TYPE_D);
    EXPECT_EQ(Run("expect ended == 4"), "");
    EXPECT_EQ(Run("expect log(Epilogue: 4) == 1"), "");
    BackToTitle();

    // An ending of the other title group, reached before, tells itself apart.
    ReachEnding(Config::END_TYPE_G);
    EXPECT_EQ(Run("expect ended == 7"), "");
    BackToTitle();
    ReachEnding(Config::END_TYPE_G);
    EXPECT_EQ(Run("expect ended == 7"), "");
    BackToTitle();

    // Two endings that share a title picture, both reached before, are still
    // told apart: the screen keeps the type it was shown for.
    ReachEnding(Config::END_TYPE_C);
    EXPECT_EQ(Run("expect ended == 3"), "");
    BackToTitle();
    ReachEnding(Config::END_TYPE_D);
    EXPECT_EQ(Run("expect ended == 4"), "");
}

TEST_F(ScriptRunnerPlay, WaitAndFramesRunTheirTimeAndTheNextTapWaitsForTheFade) {
    ASSERT_EQ(Run("new-game"), "");
    ASSERT_EQ(Run("tap OnButtonClose"), "");
    GameController::Instance->ChangeStage(35);
    ASSERT_EQ(Run("frames 1"), "");
    // Mid-fade: the check sees the change still running.
    EXPECT_TRUE(GameController::Instance->is_scene_transition);
    // The tap goes to the kitchen side's door once it is laid out.
    EXPECT_EQ(Run("tap OnClickDoor"), "");
    EXPECT_EQ(Run("expect stage == 32"), "");
    EXPECT_EQ(Run("expect status.step_count == 2"), "");
}

TEST_F(ScriptRunnerPlay, SetWritesTheLiveRecordAndStoresNothing) {
    ASSERT_EQ(Run("new-game"), "");
    for (const char* line : {"set status.step_count 7", "set status.girl_dead[3] true",
                             "set status.kitchen_storage_open true", "set config.book_ids[2] 2",
                             "set status.set_slot_items [1,0,5,0]", "set config.ending_achievement[1] true"})
        EXPECT_EQ(Run(line), "") << line;
    for (const char* line :
         {"expect status.step_count == 7", "expect status.girl_dead[3] == true",
          "expect status.girl_dead[2] == false", "expect status.kitchen_storage_open == true",
          "expect config.book_ids[2] == 2", "expect status.set_slot_items == [1,0,5,0]",
          "expect config.ending_achievement[1] == true"})
        EXPECT_EQ(Run(line), "") << line;

    const std::pair<const char*, const char*> errors[] = {
        {"set status.step_count true", "status.step_count takes a whole number, not true"},
        {"set status.kitchen_storage_open 1", "status.kitchen_storage_open takes true or false, not 1"},
        {"set status.girl_dead[3] 1", "status.girl_dead[3] takes true or false"},
        {"set status.girl_dead [true]", "status.girl_dead holds 8 elements, the list gives 1"},
        {"set status.girl_dead 1", "status.girl_dead is a list of 8 bools"},
        {"set status.girl_dead [1,0,0,0,0,0,0,2]", "status.girl_dead: 2 is not 0, 1, true or false"},
        {"set status.girl_dead[8] true", "status.girl_dead[8]: index 8 is outside girl_dead (length 8)"},
        {"set status.step_count[0] 1", "status.step_count[0]: step_count is not a list"},
        {"set status.step_count 3000000000", "status.step_count: 3000000000 does not fit a 32-bit int"},
        {"set status.weather 1", "status.weather: the progress record has no field weather"},
        {"set config.volume 1", "config.volume: the settings record has no field volume (master_volume"},
    };
    for (const auto& [line, says] : errors) {
        const std::string error = Run(line);
        EXPECT_NE(error.find(says), std::string::npos) << line << " -> " << error;
    }
    // A failed set writes nothing.
    EXPECT_EQ(Run("expect status.step_count == 7"), "");

    // Nothing was stored: a new launch has no game to continue.
    ASSERT_EQ(Run("restart"), "");
    const std::string none = Run("continue");
    EXPECT_NE(none.find("no game is stored"), std::string::npos) << none;
}

TEST_F(ScriptRunnerPlay, WaitUntilRunsUntilTheCheckHoldsOrFailsAtItsLimit) {
    ASSERT_EQ(Run("new-game"), "");
    ASSERT_EQ(Run("tap OnButtonClose"), "");
    const long before = runner->frames();
    GameController::Instance->ChangeStage(35);
    EXPECT_EQ(Run("wait-until status.step_count == 1 1"), "");
    // It stops at the frame the check first holds: the step is counted
    // between the fade's two halves, a few frames in, while it still runs.
    EXPECT_LT(runner->frames() - before, 12);
    EXPECT_TRUE(GameController::Instance->is_scene_transition);

    const long waited_from = runner->frames();
    const std::string late = Run("wait-until status.step_count == 5 0.5");
    EXPECT_NE(late.find("waited 0.5 s for status.step_count == 5; it is 1"), std::string::npos) << late;
    EXPECT_EQ(runner->frames() - waited_from, 30);
    const std::string nothing = Run("wait-until anim(NoSuchThing) == idle 1");
    EXPECT_NE(nothing.find("the stage has no object NoSuchThing"), std::string::npos) << nothing;
}

TEST_F(ScriptRunnerPlay, AnimReadsTheStateAStageFigurePlays) {
    ASSERT_EQ(Run("new-game"), "");
    ASSERT_EQ(Run("tap OnButtonClose"), "");
    EXPECT_EQ(Run("expect anim(GrayDoor) == closed"), "");
    // The tap swings the door open as the stage fades out.
    ASSERT_EQ(Run("tap OnClickDoor"), "");
    EXPECT_EQ(Run("expect stage == 35"), "");
    EXPECT_EQ(Run("expect anim(GrayDoor) == closed"), "");  // the kitchen side's own door
    engine::FindWithTag("stage")->Find("GrayDoor")->GetComponent<engine::Animator>()->SetTrigger("open");
    EXPECT_EQ(Run("wait-until anim(GrayDoor) == open 0.1"), "");
    const std::string plain = Run("expect anim(Base) == idle");
    EXPECT_NE(plain.find("Base has no animator"), std::string::npos) << plain;
}

TEST_F(ScriptRunnerPlay, SummaryReportsThePlayThroughThatReachedAnEnding) {
    ASSERT_EQ(Run("new-game"), "");
    ASSERT_EQ(Run("tap OnButtonClose"), "");
    ASSERT_EQ(Run("set status.girl_rescued[0] true"), "");
    ASSERT_EQ(Run("set status.girl_dead[3] true"), "");
    ASSERT_EQ(Run("arrow left"), "");
    EXPECT_NE(runner->SummaryLine().find("summary: 1 steps; rescued A.KAKO; dead N.AGATSUMA; ending none; "),
              std::string::npos)
        << runner->SummaryLine();
    Hud()->ShowGameOver(Config::END_TYPE_E);
    ASSERT_EQ(Run("frames 1"), "");
    BackToTitle();
    // A new game after the ending does not replace what the ending came to.
    ASSERT_EQ(Run("new-game"), "");
    const std::string line = runner->SummaryLine();
    EXPECT_EQ(line.rfind("summary: 1 steps; rescued A.KAKO; dead N.AGATSUMA; ending E (5); ", 0), 0u) << line;
    EXPECT_NE(line.find(" s simulated in "), std::string::npos) << line;
    EXPECT_EQ(runner->summary().Reported().ending, Config::END_TYPE_E);
}

TEST_F(ScriptRunnerPlay, StageComparedWithANameReadsTheScriptClass) {
    ASSERT_EQ(Run("new-game"), "");
    EXPECT_EQ(Run("expect stage == Rooftop_3_ex"), "");
    EXPECT_EQ(Run("expect stage != Rooftop_5_ex"), "");
    EXPECT_EQ(Run("expect stage == 32"), "");
    const std::string wrong = Run("expect stage == Rooftop_5_ex");
    EXPECT_NE(wrong.find("expected stage == \"Rooftop_5_ex\", actual \"Rooftop_3_ex\""), std::string::npos)
        << wrong;
}

// Two targets bound to one handler without an argument: a plain tap cannot
// choose, `on` names the object (or the end of its path) and taps that one.
TEST_F(ScriptRunnerPlay, TapOnNamesOneOfTheTargetsBoundToTheSameHandler) {
    using Quenmark::Murkhold::Item;
    ASSERT_EQ(Run("new-game"), "");
    ASSERT_EQ(Run("tap OnButtonClose"), "");
    engine::SceneObject* stage = engine::FindWithTag("stage");
    engine::SceneObject* dials = engine::SceneObject::Create("Dials", stage);
    for (auto [name, x, item] :
         {std::tuple{"DialL", -60.0f, Item::PICKAXE}, {"DialR", 60.0f, Item::MATTRESS}}) {
        engine::SceneObject* dial = engine::SceneObject::Create(name, dials);
        dial->transform().SetLocalPosition({x, 100, 0});
        dial->AddComponent<engine::SpriteRenderer>()->sortingOrder = 50;
        dial->AddComponent<engine::BoxCollider2D>()->size = {30, 30};
        dial->AddComponent<Quenmark::Murkhold::ItemController>()->item_id = item;
        auto* tap = dial->AddComponent<engine::TapTarget>();
        tap->onTap.target = dial;
        tap->onTap.method = "ClickItem";
    }

    const std::string both = Run("tap ClickItem");
    EXPECT_NE(both.find("more than one visible target for ClickItem"), std::string::npos) << both;
    EXPECT_EQ(Run("tap ClickItem on DialL"), "");
    EXPECT_EQ(Run("expect dialog == \"Pickaxe\\nTake it with you?\""), "");
    EXPECT_EQ(Run("answer no"), "");
    EXPECT_EQ(Run("tap ClickItem on Dials/DialR"), "");
    EXPECT_EQ(Run("expect dialog == \"Mattress\\nTake it with you?\""), "");
    EXPECT_EQ(Run("answer no"), "");
    // A name is a whole object name, never a part of one.
    const std::string part = Run("tap ClickItem on L");
    EXPECT_NE(part.find("no visible target for ClickItem on L"), std::string::npos) << part;
}

TEST_F(ScriptRunnerPlay, PickTapsTheAreaBoundToThePickupOfTheItem) {
    ASSERT_EQ(Run("new-game"), "");
    ASSERT_EQ(Run("tap OnButtonClose"), "");
    // A pickup whose tap area is an object of its own, beside it.
    engine::SceneObject* stage = engine::FindWithTag("stage");
    engine::SceneObject* pickaxe = engine::SceneObject::Create("Pickaxe", stage);
    pickaxe->AddComponent<Quenmark::Murkhold::ItemController>()->item_id = Quenmark::Murkhold::Item::PICKAXE;
    engine::SceneObject* area = engine::SceneObject::Create("PickaxeArea", stage);
    area->transform().SetLocalPosition({-60, 120, 0});
    area->AddComponent<engine::SpriteRenderer>()->sortingOrder = 50;
    area->AddComponent<engine::BoxCollider2D>()->size = {30, 30};
    auto* tap = area->AddComponent<engine::TapTarget>();
    tap->onTap.target = pickaxe;
    tap->onTap.method = "ClickItem";

    EXPECT_EQ(Run("pick PICKAXE"), "");
    EXPECT_EQ(Run("expect slots == [5,0,0,0]"), "");
    const std::string none = Run("pick MATTRESS");
    EXPECT_NE(none.find("no visible target for the pickup of MATTRESS"), std::string::npos) << none;
}

}  // namespace
