// The walkthrough script language: what each command line parses into, and
// that every bad line is reported with the script's file and line.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScriptParser.h"
#include "murk_b/Item.h"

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
    EXPECT_FLOAT_EQ(Parsed("wait 1.5").seconds, 1.5f);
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
        {"expect dialog == \"Mattress\\nTake it?\"", "dialog", "", -1, "", CompareOp::Eq,
         ExpectValue::Kind::String, "\"Mattress\\nTake it?\""},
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
        {"pick FEATHER", "unknown item \"FEATHER\""},
        {"pick 0", "unknown item \"0\""},
        {"pick 50", "unknown item \"50\""},
        {"use MATTRESS", "use takes an item and a handler"},
        {"select 5", "select takes a slot 1 to 4"},
        {"select one", "select takes a slot 1 to 4"},
        {"answer maybe", "answer takes yes, no or ok"},
        {"arrow back", "arrow takes left, right, up or down"},
        {"travel -2", "travel takes a stage id above 0"},
        {"wait soon", "wait takes seconds"},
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
        {"expect heart == dead", "heart needs a girl id"},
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
