/*
 * Keeps the script language's commands as one constant table and looks a row up by its command
 * word. The table is built on the first call of All() and then lives until the program ends, so
 * the pointers that Find() hands out stay good and nobody has to free them. Find() goes through
 * All(), so either may be called first.
 */
#include "CommandTable.h"

namespace murkhold_app {

// Rows are filled by position, in the order of CommandInfo's members. A row that leaves the last
// value out keeps scripts_only false; restart and play set it.
const std::vector<CommandInfo>& CommandTable::All() {
    using K = ScriptCommand::Kind;
    // A description split over several source lines is one string, since neighbouring literals are
    // joined. A comma slipped in between them would push the rest into the example field.
    static const std::vector<CommandInfo> commands = {
        {K::NewGame, "new-game", "new-game", "tap through the title into a new game", "new-game"},
        {K::Continue, "continue", "continue", "tap through the title into the stored game", "continue"},
        {K::Tap, "tap", "tap HANDLER[(ARG)] [on NAME]",
         "tap the one visible target bound to the handler; with on, the one whose object is NAME (or "
         "whose path ends with it)",
         "tap OnClickTelepodWay on DialL"},
        {K::Pick, "pick", "pick ITEM", "tap the item's pickup and answer yes", "pick ROPE_LADDER"},
        {K::Use, "use", "use ITEM HANDLER[(ARG)] [on NAME]", "select the slot holding ITEM, then tap",
         "use ROPE_LADDER SetLadderHook"},
        {K::Select, "select", "select SLOT", "select slot 1 to 4, as the HUD numbers them", "select 2"},
        {K::Deselect, "deselect", "deselect", "clear the selected slot", "deselect"},
        {K::Answer, "answer", "answer yes|no|ok", "answer the open dialog", "answer yes"},
        {K::Arrow, "arrow", "arrow left|right|up|down", "tap one of the stage's arrows", "arrow left"},
        {K::Travel, "travel", "travel STAGE|CLASS",
         "walk the fewest hops over arrows and doors to the stage (an id, a script class, or a "
         "component class that sits on one stage)",
         "travel Rooftop_5_ex"},
        {K::Wait, "wait", "wait SECONDS", "let exactly that much game time pass", "wait 1.5"},
        {K::WaitUntil, "wait-until", "wait-until PATH OP VALUE [SECONDS]",
         "run frames until the check holds, for at most SECONDS of game time (60 when not given); "
         "for scenes that move on by their own animations and clocks",
         "wait-until ended == 6 20"},
        {K::Frames, "frames", "frames N", "run exactly N frames (60 a second)", "frames 12"},
        {K::Back, "back", "back", "press the back key (Escape)", "back"},
        {K::Restart, "restart", "restart", "quit and launch the game again on the same store", "restart",
         true},
        {K::CloseAd, "close-ad", "close-ad",
         "wait out the full-screen ad's countdown, then tap its close control", "close-ad"},
        {K::Set, "set", "set PATH VALUE",
         "write a member of the live progress or settings record (status.FIELD[I], config.FIELD[I]); "
         "the next stage laid out reads it",
         "set status.set_rope_ladder_rf true"},
        {K::Expect, "expect", "expect PATH OP VALUE",
         "check a path; OP one of == != < <= > >=", "expect stage == 32"},
        {K::Dump, "dump", "dump", "print the state as JSON", "dump"},
        {K::Play, "play", "play FILE",
         "play the commands of another script file here (a path from this script's folder): a stretch "
         "that several scripts share",
         "play roads/opening.mk", true},
        {K::Shot, "shot", "shot FILE.png",
         "write the frame on screen now (offscreen only: --offscreen --script)", "shot /tmp/door.png"},
        {K::Film, "film", "film PREFIX SECONDS | film off",
         "from now on write the frame on screen every SECONDS of game time, as PREFIX-000.png, "
         "PREFIX-001.png, ..., through every later command, a tap's wait for a sequence included "
         "(offscreen only)",
         "film /tmp/saw 0.25"},
    };
    // The caller gets a reference to the static table itself, not a copy.
    return commands;
}

// Compares the whole word, case included, so "wait" finds its own row and not "wait-until", and
// "Tap" finds none. The words are all different, so the order of the rows does not affect the
// result.
const CommandInfo* CommandTable::Find(std::string_view word) {
    for (const CommandInfo& c : All())
        if (word == c.word) return &c;
    // An unknown or empty word ends here, so test the result before using it.
    return nullptr;
}

}  // namespace murkhold_app
