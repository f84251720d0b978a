/*
 * Runs the game from a prompt. Each line is read, answered here if it is a word of the prompt's
 * own, and otherwise parsed by ParseLine and handed to the one ScriptRunner that lives for the
 * whole session. Once the runner has started, each way out goes through Ending, which picks the
 * exit status.
 */
#include "ScriptConsole.h"

#include <optional>
#include <string>

#include "ScriptUsage.h"
#include "engine/ExitSignals.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"

namespace murkhold_app {
namespace {

std::string Help() {
    // The prompt's own commands, after the script language's.
    const std::string console =
        ScriptUsage::Line("look", "show the stage again") + ScriptUsage::Line("help", "this list") +
        ScriptUsage::Line("quit", "leave; the game in play is stored, as the quit question's yes does");
    return "commands:\n" + ScriptUsage::Commands(true) + console + "paths of expect and set:\n" +
           ScriptUsage::Paths() + ScriptUsage::Notes();
}

// Every way out of the prompt stores the game in play first. The status
// says whether everything written in the session was kept.
int Ending(ScriptRunner& runner, int number, std::ostream& out) {
    // Gives the leaving a file and line of its own, as ParseLine gives them to a typed command.
    ScriptCommand where;
    where.file = "input";
    where.line = number;
    if (!runner.Leave(where)) out << runner.error() << "\n";
    if (engine::ExitSignals::Received()) return engine::ExitSignals::ExitStatus();
    // Read after Leave, so that a failed write of the closing save counts too. A signal's status
    // takes precedence over this one.
    return engine::Prefs::Store().Status().failed_writes > 0 ? 1 : 0;
}

}  // namespace

int RunTextMode(ScriptRunnerOptions options, std::istream& in, std::ostream& out) {
    // The runner prints to C's stdout while the prompt writes to `out`. The two buffer separately,
    // so stdout is flushed around Execute to keep their texts in order.
    options.out = stdout;
    ScriptRunner runner(options);
    if (!runner.Start()) {
        out << runner.error() << "\n";
        return 1;
    }
    out << "Murkhold in text mode. Type help for the commands.\n\n" << runner.DescribeText();
    std::string line;
    int number = 1;
    // The count goes up in the loop header, so blank lines, `help` and refused lines are counted
    // as well and an error names the line as typed.
    for (;; ++number) {
        out << "> " << std::flush;
        // The end of the input, or a signal that cut the read short.
        if (!std::getline(in, line) || engine::ExitSignals::Received()) break;
        // The whole trimmed line must equal the word: "help tap" is not `help` and goes on to
        // ParseLine.
        const size_t first = line.find_first_not_of(" \t\r");
        const std::string word =
            first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        if (word == "quit" || word == "exit") break;
        if (word == "help") {
            out << Help();
            continue;
        }
        if (word == "look") {
            out << runner.DescribeText();
            continue;
        }
        std::optional<ScriptCommand> command;
        std::string error;
        if (!ParseLine(line, "input", number, command, &error)) {
            out << error << "\n";
            continue;
        }
        if (!command) continue;
        // Both this and play parse as valid script commands, so they have to be turned away here
        // before Execute sees them.
        if (command->kind == ScriptCommand::Kind::Restart) {
            out << "restart is for scripts; quit and start the game again instead\n";
            continue;
        }
        if (command->kind == ScriptCommand::Kind::Play) {
            out << "play is for scripts; run the file with murkhold run instead\n";
            continue;
        }
        std::fflush(stdout);
        if (!runner.Execute(*command)) {
            out << runner.error() << "\n";
        } else if (command->kind == ScriptCommand::Kind::Expect) {
            out << "ok\n";
        }
        std::fflush(stdout);
        if (engine::Platform::QuitRequested()) {
            out << "The game has quit.\n";
            return Ending(runner, number, out);
        }
        if (command->kind != ScriptCommand::Kind::Expect && command->kind != ScriptCommand::Kind::Dump)
            out << runner.DescribeText();
    }
    out << "\n";
    return Ending(runner, number, out);
}

}  // namespace murkhold_app
