// The murkhold executable as a player meets it, each case a row:
//   - every way out of play stores the game, and `save show` shows it;
//   - a data folder that cannot keep writes (read-only folder or file, a
//     full disk, a path that is not a folder) makes `run` fail, naming the
//     key it could not write, and leaves the store as it was;
//   - a second game on the same data folder is refused and touches nothing;
//   - a saved game that does not decode is kept aside and listed;
//   - `save show` changes nothing, not even a damaged store;
//   - damaged assets stop every front end with the file named;
//   - a runner script that is not a script is refused;
//   - a window with no display says so.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Process.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace frontend_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kStore = "prefs.sqlite3";
// From the title through the tutorial to the kitchen rooftop: one step.
constexpr const char* kPlay = "new-game\ntap OnButtonClose\ntap OnClickDoor\n";
// A window opened in a sanitizer build: the display libraries SDL loads and
// unloads again leave allocations the leak checker cannot even name.
const std::pair<std::string, std::optional<std::string>> kDisplayStackLeaks = {"ASAN_OPTIONS",
                                                                               "detect_leaks=0"};

// The text mode's prompt, at the start of a line, and how many it shows
// once kPlay is played.
constexpr const char* kPrompt = "\n> ";
constexpr int kPrompts = 4;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file under `dir` with the size and a digest of its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string bytes = e.is_regular_file() ? Read(e.path()) : "";
        files[fs::relative(e.path(), dir).string()] =
            std::to_string(bytes.size()) + ":" + std::to_string(std::hash<std::string>{}(bytes));
    }
    return files;
}

// A store holding `values` in `dir`, closed again.
void MakeStore(const fs::path& dir, const std::map<std::string, std::string>& values) {
    fs::create_directories(dir);
    auto store = engine::OpenSqliteStore(dir / kStore);
    for (const auto& [key, value] : values) store->SetString(key, value);
}

// Whether "nobody" (the player the read-only cases run as under root) can
// start the game: the executable and the assets must be where others may go.
bool PlayerCanRunTheGame() {
    if (geteuid() != 0) return true;
    Launch check = WithArgs({"check-assets"});
    check.as_player = true;
    return RunToEnd(check).status == 0;
}

class FrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::SetAlertEcho(false);
        root_ = fs::temp_directory_path() /
                ("murkhold-frontend-" + std::to_string(getpid()) + "-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(root_);
        fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(root_, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }
    // A folder a player (nobody, when the tests run as root) may write.
    fs::path PlayerFolder(const std::string& name) {
        const fs::path dir = root_ / name;
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::all);
        return dir;
    }
    static Ended SaveShow(const fs::path& dir) {
        return RunToEnd(WithArgs({"save", "show", "--data-dir", dir.string()}));
    }
    // What `save show` says of the current game after a way out.
    static void ExpectStoredKitchen(const fs::path& dir) {
        const Ended shown = SaveShow(dir);
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_NE(shown.out.find("\"step_count\":1,\"current_stage_id\":35"), std::string::npos) << shown.out;
    }

    fs::path root_;
};

// ---- every way out stores the game ----------------------------------------

TEST_F(FrontEnd, EveryWayOutStoresTheGame) {
    struct Case {
        const char* name;
        // Plays into the kitchen and leaves; returns the exit status.
        std::function<int(const fs::path& dir)> play_and_leave;
        int expected_status;
    };
    const auto text_mode = [](const std::string& ending, int signal_number) {
        return [ending, signal_number](const fs::path& dir) {
            Launch launch = WithArgs({"--text", "--lang", "en", "--seed", "1", "--data-dir", dir.string()});
            launch.input = std::string(kPlay) + ending;
            launch.keep_input_open = signal_number != 0;
            Child game(launch);
            if (signal_number != 0) {
                EXPECT_TRUE(game.WaitForOutput(kPrompt, kPrompts, 60s));
                game.Signal(signal_number);
            }
            return game.Wait().status;
        };
    };
    std::vector<Case> cases = {
        {"text mode quit", text_mode("quit\n", 0), 0},
        {"text mode end of input", text_mode("", 0), 0},
        {"text mode SIGTERM", text_mode("", SIGTERM), 128 + SIGTERM},
        {"text mode SIGINT", text_mode("", SIGINT), 128 + SIGINT},
    };
#ifdef MURKHOLD_HAVE_DESKTOP
    cases.push_back(Case{
        "the end of an offscreen script",
        [](const fs::path& dir) {
            std::ofstream(dir.parent_path() / "play.mk") << kPlay;
            return RunToEnd(WithArgs({"--offscreen", "--script", (dir.parent_path() / "play.mk").string(),
                                      "--screenshot", (dir.parent_path() / "shot.png").string(), "--lang",
                                      "en", "--data-dir", dir.string()}))
                .status;
        },
        0});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = root_ / c.name / "data";
        fs::create_directories(dir);
        EXPECT_EQ(c.play_and_leave(dir), c.expected_status);
        ExpectStoredKitchen(dir);
    }
}

#ifdef MURKHOLD_HAVE_DESKTOP
// The window: quiet on the terminal, its log in the data folder, and a
// signal ends it as closing it does.
TEST_F(FrontEnd, TheWindowIsQuietAndLeavesOnASignal) {
    const fs::path dir = root_ / "window";
    Launch launch = WithArgs({"--data-dir", dir.string(), "--windowed", "270x480"});
    launch.env = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, kDisplayStackLeaks};
    Child window(launch);
    // Up once the title has read the store.
    for (int waited = 0; Read(dir / "murkhold.log").find("UserProfile.InitialLoad") == std::string::npos;
         ++waited) {
        ASSERT_LT(waited, 600) << "the window's game did not start";
        std::this_thread::sleep_for(50ms);
    }
    window.Signal(SIGTERM);
    const Ended ended = window.Wait();
    EXPECT_EQ(ended.status, 128 + SIGTERM) << ended.err;
    EXPECT_EQ(ended.err, "");
}

TEST_F(FrontEnd, AWindowWithoutADisplaySaysSo) {
    Launch launch = WithArgs({"--data-dir", (root_ / "nodisplay").string()});
    launch.env = {{"DISPLAY", std::nullopt},
                  {"WAYLAND_DISPLAY", std::nullopt},
                  {"SDL_VIDEODRIVER", std::nullopt},
                  kDisplayStackLeaks};
    const Ended ended = RunToEnd(launch);
    EXPECT_EQ(ended.status, 1);
    EXPECT_NE(ended.err.find("display"), std::string::npos) << ended.err;
}
#endif

// ---- a store that cannot keep writes ----------------------------------------

// A store that holds a saved game but cannot be written still shows it:
// Continue resumes it (57 steps), and the first write the game makes fails
// the run. Where no store opens at all there is nothing to continue.
TEST_F(FrontEnd, AStoreThatCannotBeWrittenFailsTheRunNamingTheKey) {
    struct Case {
        const char* name;
        // Makes the data folder; returns it.
        std::function<fs::path()> folder;
        bool as_player;
        rlim_t file_size_limit;
        const char* script;
        const char* says;
    };
    const std::string midgame = [] {
        std::ifstream in(fs::path(MURKHOLD_SOURCE_DIR) / "game/tests/data/vectors/user_status/midgame.b64");
        std::string line;
        std::getline(in, line);
        return line;
    }();
    const std::map<std::string, std::string> saved = {{"user_status_0", midgame}};
    std::ofstream(root_ / "continue.mk")
        << "answer ok\ncontinue\nexpect status.step_count == 57\nback\nanswer yes\n";
    std::ofstream(root_ / "play.mk") << "answer ok\n" << kPlay;
    const Case cases[] = {
        {"read-only folder",
         [&] {
             const fs::path dir = root_ / "ro-folder";
             MakeStore(dir, saved);
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
             return dir;
         },
         true, RLIM_INFINITY, "continue.mk", "did not keep \""},
        {"read-only file",
         [&] {
             const fs::path dir = PlayerFolder("ro-file");
             MakeStore(dir, saved);
             fs::permissions(dir / kStore,
                             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return dir;
         },
         true, RLIM_INFINITY, "continue.mk", "did not keep \""},
        {"full disk",
         [&] {
             const fs::path dir = root_ / "full";
             MakeStore(dir, saved);
             return dir;
         },
         false, 1, "continue.mk", "did not keep \""},
        {"a path that is not a folder",
         [&] {
             std::ofstream(root_ / "a-file") << "not a folder";
             return root_ / "a-file";
         },
         false, RLIM_INFINITY, "play.mk", "is not a folder"},
    };
    std::string not_played;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.as_player && !PlayerCanRunTheGame()) {
            not_played += std::string(" ") + c.name + ";";
            continue;
        }
        const fs::path dir = c.folder();
        const std::string stored = fs::is_directory(dir) ? Read(dir / kStore) : "";
        Launch run =
            WithArgs({"run", (root_ / c.script).string(), "--lang", "en", "--data-dir", dir.string()});
        run.as_player = c.as_player;
        run.file_size_limit = c.file_size_limit;
        const Ended ended = RunToEnd(run);
        EXPECT_EQ(ended.status, 1) << ended.out << ended.err;
        EXPECT_NE(ended.err.find(c.says), std::string::npos) << ended.err;
        EXPECT_NE(ended.err.find("Progress cannot be saved in " + dir.string()), std::string::npos)
            << ended.err;
        // The failure is the store's, not a Continue that was not offered.
        EXPECT_EQ(ended.err.find("did not show its buttons"), std::string::npos) << ended.err;
        if (fs::is_directory(dir)) {
            EXPECT_TRUE(Read(dir / kStore) == stored) << "the store changed";
            EXPECT_FALSE(fs::exists(dir / (std::string(kStore) + ".damaged-1")));
        }
    }
    if (!not_played.empty())
        GTEST_SKIP() << "as root, with the game where nobody else may run it, these cases need a player:"
                     << not_played;
}

// ---- one game per data folder -------------------------------------------------

TEST_F(FrontEnd, ASecondGameOnTheSameFolderIsRefusedAndTouchesNothing) {
    const fs::path dir = root_ / "shared";
    Launch game = WithArgs({"--text", "--lang", "en", "--data-dir", dir.string()});
    game.input = kPlay;
    game.keep_input_open = true;
    Child first(game);
    ASSERT_TRUE(first.WaitForOutput(kPrompt, kPrompts, 60s));
    const auto before = Snapshot(dir);

    std::ofstream(root_ / "play.mk") << kPlay;
    std::vector<Launch> seconds = {
        WithArgs({"run", (root_ / "play.mk").string(), "--data-dir", dir.string()}),
        WithArgs({"--text", "--data-dir", dir.string()}),
    };
#ifdef MURKHOLD_HAVE_DESKTOP
    seconds.push_back(WithArgs({"--data-dir", dir.string()}));
    // No display for the refusal's message window, which would wait for a click.
    seconds.back().env = {{"SDL_VIDEODRIVER", "offscreen"},
                          {"DISPLAY", std::nullopt},
                          {"WAYLAND_DISPLAY", std::nullopt},
                          kDisplayStackLeaks};
#endif
    for (const Launch& second : seconds) {
        SCOPED_TRACE(second.args[0]);
        const Ended refused = RunToEnd(second);
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(
            (refused.out + refused.err).find("another game is running with the data folder " + dir.string()),
            std::string::npos)
            << refused.out << refused.err;
    }
    EXPECT_EQ(Snapshot(dir), before);
    EXPECT_EQ(first.Wait().status, 0);
    ExpectStoredKitchen(dir);
}

// ---- nothing lost, nothing changed by looking ---------------------------------

TEST_F(FrontEnd, ASavedGameThatDoesNotDecodeIsKeptAsideAndListed) {
    const fs::path dir = root_ / "damaged-record";
    MakeStore(dir, {{"user_status_0", "AAEAAAD/////this is no longer a saved game"}});
    std::ofstream(root_ / "play.mk") << "frames 2\nexpect windows == \"notice\"\nanswer ok\n"
                                     << kPlay << "back\nanswer yes\n";
    const Ended played =
        RunToEnd(WithArgs({"run", (root_ / "play.mk").string(), "--lang", "en", "--data-dir", dir.string()}));
    EXPECT_EQ(played.status, 0) << played.err;

    const Ended shown = SaveShow(dir);
    EXPECT_NE(shown.out.find("\"step_count\":1"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("kept aside (user_status_0.damaged-1): 42 characters that do not decode"),
              std::string::npos)
        << shown.out;
}

TEST_F(FrontEnd, SaveShowChangesNothing) {
    const fs::path good = root_ / "good";
    MakeStore(good, {{"user_status_1.damaged-1", "old"}});
    std::ofstream(good / (std::string(kStore) + ".damaged-1")) << "a store moved aside";
    const fs::path damaged = root_ / "damaged";
    fs::create_directories(damaged);
    std::ofstream(damaged / kStore) << std::string(3000, 'x');
    const struct {
        const char* name;
        fs::path dir;
        int status;
        const char* says;
    } cases[] = {
        {"a sound store", good, 0,
         "kept aside (user_status_1.damaged-1): 3 characters that do not decode\n"
         "kept aside (file prefs.sqlite3.damaged-1): a damaged store of 19 bytes"},
        {"a damaged store", damaged, 1, "file is not a database"},
        {"no store", root_ / "none", 1, "no store at"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = fs::exists(c.dir) ? Snapshot(c.dir) : std::map<std::string, std::string>{};
        const Ended shown = SaveShow(c.dir);
        EXPECT_EQ(shown.status, c.status) << shown.err;
        EXPECT_NE((shown.out + shown.err).find(c.says), std::string::npos) << shown.out << shown.err;
        EXPECT_EQ((fs::exists(c.dir) ? Snapshot(c.dir) : std::map<std::string, std::string>{}), before);
    }
}

// ---- damaged assets and scripts that are not scripts --------------------------

TEST_F(FrontEnd, DamagedAssetsStopEveryFrontEndWithTheFileNamed) {
    const fs::path assets = root_ / "assets";
    fs::copy(fs::path(MURKHOLD_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    std::ofstream(assets / "murkhold" / "system.xml", std::ios::trunc) << "<data><menu>";
    std::ofstream(root_ / "play.mk") << kPlay;
    std::vector<Launch> launches = {
        WithArgs({"run", (root_ / "play.mk").string(), "--data-dir", (root_ / "d1").string()}),
        WithArgs({"--text", "--data-dir", (root_ / "d2").string()}),
        WithArgs({"check-assets", assets.string()}),
    };
    for (Launch& launch : launches) launch.env = {{"MURKHOLD_ASSETS", assets.string()}};
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.args[0]);
        const Ended ended = RunToEnd(launch);
        EXPECT_EQ(ended.status, 1);
        EXPECT_NE((ended.out + ended.err).find("murkhold/system.xml: not valid XML"), std::string::npos)
            << ended.out << ended.err;
    }
    EXPECT_FALSE(fs::exists(root_ / "d1" / kStore));
}

TEST_F(FrontEnd, ARunnerScriptThatIsNotAScriptIsRefused) {
    std::ofstream(root_ / "long-line.mk") << "new-game\n# " << std::string(5000, 'x') << "\n";
    std::ofstream(root_ / "huge.mk") << std::string(5u << 20, '\n');
    const struct {
        const char* name;
        fs::path script;
        const char* says;
    } cases[] = {
        {"an endless device", "/dev/zero", "not a regular file"},
        {"a folder", root_, "not a regular file"},
        {"a missing file", root_ / "absent.mk", "no such file"},
        {"a line longer than a command", root_ / "long-line.mk",
         "long-line.mk:2: the line is longer than 4096 bytes"},
        {"a script of megabytes", root_ / "huge.mk", "larger than 4 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ended ended = RunToEnd(WithArgs({"run", c.script.string()}));
        EXPECT_EQ(ended.status, 2);
        EXPECT_NE(ended.err.find(c.says), std::string::npos) << ended.err;
    }
}

}  // namespace
}  // namespace frontend_test
