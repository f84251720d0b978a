// The game front ends: the desktop window (no sub-command), the text mode
// and the headless runner (`murkhold run SCRIPT`), with the command line they
// share.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "ScriptConsole.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "ScriptUsage.h"
#include "engine/KeyValueStore.h"
#ifdef MURKHOLD_HAVE_DESKTOP
#include "Desktop.h"
#endif

#ifndef MURKHOLD_VERSION
// Used when the build does not define a version; --version then prints "murkhold 0".
#define MURKHOLD_VERSION "0"
#endif

namespace murkhold_app {
namespace {

// Nothing ties this text to Parse, so an option added there has to be described here by hand. The
// empty line at the end separates it from the script language, which RunGame prints right after
// it.
constexpr const char* kUsage =
    "usage: murkhold [OPTIONS]                 play the game in a window\n"
    "       murkhold --text [OPTIONS]          play the game in the terminal, commands at a prompt\n"
    "       murkhold run SCRIPT [OPTIONS]      play a script of commands headless\n"
    "       murkhold save decode|encode|show   look into saved games\n"
    "       murkhold map                       print the stage graph (Graphviz DOT)\n"
    "       murkhold check-assets [DIR]        check every file of the game (DIR: the asset folder)\n"
    "       murkhold sprites --sheet OUT.png [--filter PREFIX]\n"
    "                                          draw the sprites in a labelled grid\n"
    "       murkhold --help | --version\n"
    "\n"
    "options:\n"
    "  --data-dir DIR    folder of the saved games and settings (default: the user's data\n"
    "                    folder; for `run` a new temporary folder, removed afterwards)\n"
    "  --lang en|ja      the device language for a first start (default: from the environment)\n"
    "  --seed N          seed of the random numbers, so a run repeats\n"
    "  --windowed WxH    window size in points (window only)\n"
    "  --offscreen --script FILE --screenshot OUT.png\n"
    "                    play a script with every frame drawn offscreen, write the last (window only)\n"
    "  --verbose         echo the game's log to standard error (the window keeps it in\n"
    "                    murkhold.log in the data folder)\n"
    "\n";

// After the script language (ScriptUsage), how a run ends.
constexpr const char* kExitStatus =
    "A failed command prints the script's file and line and the run exits with status 1;\n"
    "so does a write the store did not keep (the key is named). A script that does not\n"
    "parse (or is not a file, or larger than 4 MiB) exits with status 2 before anything\n"
    "plays. Every way out of the window and the text mode (closing, quit, the end of the\n"
    "input, SIGTERM, SIGINT) stores the game in play first, as the quit question's yes does;\n"
    "after a signal the exit status is 128 + its number.\n";

// Filled by Parse alone. An empty string or a zero size means the option was not given, which
// works because Parse refuses empty values and ParseSize refuses 0.
struct CommandLine {
    // Has three states: no value without `run`, "" once `run` is seen but no script has been
    // named, and then the name itself.
    std::optional<std::string> script;  // `run SCRIPT`
    std::string data_dir;
    std::string lang;
    uint64_t seed = 0;
    // Needed beside `seed` because 0 is a seed the user may ask for.
    bool has_seed = false;
    int window_width = 0;
    int window_height = 0;
    bool offscreen = false;
    // The --script option of the window, separate from `script` above, whose presence alone
    // selects the headless runner.
    std::string desktop_script;
    std::string screenshot;
    bool verbose = false;
    bool text = false;
    bool help = false;
    bool version = false;
};

bool ParseUnsigned(const std::string& text, uint64_t& out) {
    // Digits only, which shuts out the signs and leading spaces strtoull would accept. The largest
    // 64-bit number, 18446744073709551615, has 20 digits, so anything longer is refused at once.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // strtoull sets errno only on failure, so an old value has to be cleared first. This catches
    // numbers of 20 digits that are still too large, such as 99999999999999999999.
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x: 540x960 gives 540 and 960. In 540x960x2 the second part is "960x2",
    // which ParseUnsigned refuses.
    const size_t x = text.find('x');
    uint64_t a = 0, b = 0;
    if (x == std::string::npos || !ParseUnsigned(text.substr(0, x), a) ||
        !ParseUnsigned(text.substr(x + 1), b))
        return false;
    // The range is checked while the numbers are still 64 bits wide, so the casts to int below
    // cannot lose anything. On failure `w` and `h` stay untouched.
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// Options as `--name value` or `--name=value`. Returns false with a message.
bool Parse(const std::vector<std::string>& args, CommandLine& cl, std::string& error) {
    size_t i = 0;
    // `run` counts only as the first argument. The empty script name set here already switches off
    // the window and text options in the loop below.
    if (!args.empty() && args[0] == "run") {
        i = 1;
        cl.script = "";
    }
    for (; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inline_value;
        if (arg.rfind("--", 0) == 0) {
            // Cuts at the first '=' only, so --data-dir=a=b gives the value "a=b".
            if (const size_t eq = arg.find('='); eq != std::string::npos) {
                inline_value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        // Takes the text after '=' or else the next argument, moving `i` on so that the loop does
        // not read it again. The next argument is taken whatever it looks like: after --data-dir
        // even --text is read as the folder.
        auto value = [&](std::string& out) {
            if (inline_value) {
                out = *inline_value;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                error = arg + " needs a value";
                return false;
            }
            // Refuses --lang= and the like, since an empty string in CommandLine means the option
            // was not given.
            if (out.empty()) {
                error = arg + " needs a value";
                return false;
            }
            return true;
        };
        auto flag = [&]() {
            // An option without a value refuses one instead of ignoring it, so --verbose=0 is an
            // error and does not switch the log on.
            if (inline_value) {
                error = arg + " takes no value";
                return false;
            }
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            if (!flag()) return false;
            cl.help = true;
        } else if (arg == "--version") {
            if (!flag()) return false;
            cl.version = true;
        } else if (arg == "--data-dir") {
            if (!value(cl.data_dir)) return false;
        } else if (arg == "--lang") {
            if (!value(cl.lang)) return false;
            if (cl.lang != "en" && cl.lang != "ja") {
                error = "--lang takes en or ja, not \"" + cl.lang + "\"";
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            if (!ParseUnsigned(v, cl.seed)) {
                error = "--seed takes a whole number from 0, not \"" + v + "\"";
                return false;
            }
            cl.has_seed = true;
        } else if (arg == "--text" && !cl.script) {
            // After `run` the condition above fails, so --text falls through to the "unknown
            // option" message, which then ends in "for run". The window options work the same way.
            if (!flag()) return false;
            cl.text = true;
        } else if (arg == "--verbose") {
            if (!flag()) return false;
            cl.verbose = true;
        } else if (arg == "--windowed" && !cl.script) {
            if (!value(v)) return false;
            if (!ParseSize(v, cl.window_width, cl.window_height)) {
                error = "--windowed takes WIDTHxHEIGHT (e.g. 540x960), not \"" + v + "\"";
                return false;
            }
        } else if (arg == "--offscreen" && !cl.script) {
            if (!flag()) return false;
            cl.offscreen = true;
        } else if (arg == "--script" && !cl.script) {
            if (!value(cl.desktop_script)) return false;
        } else if (arg == "--screenshot" && !cl.script) {
            if (!value(cl.screenshot)) return false;
        } else if (arg == "--") {
            // Lets a script name begin with a dash: `run -- -a.txt` plays -a.txt. It is accepted
            // only while the name is still wanted, and options may follow it.
            if (cl.script && cl.script->empty() && i + 1 < args.size()) {
                cl.script = args[++i];
                continue;
            }
            error = "unexpected \"--\"";
            return false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg + (cl.script ? " for run" : "");
            return false;
        } else if (cl.script && cl.script->empty()) {
            // Reached by the first plain argument after `run`. A lone "-" comes here too, as the
            // test above wants more than one character.
            cl.script = arg;
        } else {
            error = "unexpected argument \"" + arg + "\"";
            return false;
        }
    }
    // Can be checked only after the loop, because options may stand before the script, as in `run
    // --seed 3 a.txt`. With --help or --version no script is needed.
    if (cl.script && cl.script->empty() && !cl.help && !cl.version) {
        error = "run needs a script: murkhold run SCRIPT";
        return false;
    }
    // Also left to the end, so that the clash is found whichever option comes first. Testing the
    // width is enough, since ParseSize sets both sizes together.
    if (cl.text &&
        (cl.offscreen || !cl.desktop_script.empty() || !cl.screenshot.empty() || cl.window_width)) {
        error = "--text plays in the terminal: it takes no window options";
        return false;
    }
    return true;
}

// What the headless runner and the text mode take from the command line.
ScriptRunnerOptions RunnerOptions(const CommandLine& cl) {
    ScriptRunnerOptions options;
    options.data_dir = cl.data_dir;
    options.lang = cl.lang;
    options.seed = cl.seed;
    options.has_seed = cl.has_seed;
    options.echo_log = cl.verbose;
    return options;
}

int RunScript(const CommandLine& cl) {
    Script script;
    std::string error;
    if (!LoadScript(*cl.script, script, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        // A script that does not load ends here, before a runner exists, with the same status as a
        // wrong command line.
        return 2;
    }
    ScriptRunner runner(RunnerOptions(cl));
    const int status = runner.Run(script);
    if (status == 0) {
        std::printf("%s: %zu commands passed in %ld frames\n", script.file.c_str(), script.commands.size(),
                    runner.frames());
    }
    // Printed for a failed run too, while the line above appears only when every command passed.
    std::printf("%s\n", runner.SummaryLine().c_str());
    return status;
}

int RunText(const CommandLine& cl) {
    ScriptRunnerOptions options = RunnerOptions(cl);
    // The terminal plays the player's own game: the user's data folder
    // unless another is given.
    if (cl.data_dir.empty()) options.data_dir = engine::DataDirectory();
    return RunTextMode(options, std::cin, std::cout);
}

int RunWindow(const CommandLine& cl) {
#ifdef MURKHOLD_HAVE_DESKTOP
    DesktopOptions options;
    options.data_dir = cl.data_dir;
    options.lang = cl.lang;
    options.seed = cl.seed;
    options.has_seed = cl.has_seed;
    options.window_width = cl.window_width;
    options.window_height = cl.window_height;
    options.offscreen = cl.offscreen;
    options.script = cl.desktop_script;
    options.screenshot = cl.screenshot;
    options.verbose = cl.verbose;
    return RunDesktop(options);
#else
    (void)cl;
    // Built without the desktop front end, the window is still what RunGame falls back to when
    // neither a script nor --text is given, so the message points to a way to play that this build
    // does have.
    std::fprintf(
        stderr,
        "murkhold: this build has no window (it was built without the SDL2 front end).\n"
        "Play a script headless instead: murkhold run SCRIPT [--seed N] [--data-dir DIR] [--lang en|ja]\n"
        "(murkhold --help lists the script commands)\n");
    return 2;
#endif
}

}  // namespace

// `args` starts after the program's name. Parsing comes before anything else, so a wrong option
// gives status 2 even beside --help. Then help goes before version, and both before any play; the
// window is the choice when nothing else was asked for.
int RunGame(const std::vector<std::string>& args) {
    CommandLine cl;
    std::string error;
    if (!Parse(args, cl, error)) {
        std::fprintf(stderr, "murkhold: %s\n(murkhold --help lists the options and the script commands)\n",
                     error.c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(kUsage, stdout);
        std::fputs(ScriptUsage::Text().c_str(), stdout);
        std::fputs(kExitStatus, stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("murkhold %s\n", MURKHOLD_VERSION);
        return 0;
    }
    if (cl.script) return RunScript(cl);
    if (cl.text) return RunText(cl);
    return RunWindow(cl);
}

}  // namespace murkhold_app
