#pragma once
// Plays the real game headless from its title scene, driven by the commands
// of ScriptParser.h. The headless runner (`murkhold run SCRIPT`), the text
// mode and the desktop's screenshot mode all play through this class:
//
//   ScriptRunner runner(options);          // a runtime with the simulated clock
//   runner.Start();                        // GameBoot: the title scene is up
//   int status = runner.Run(script);       // 0 every command passed, 1 one failed
//
// Route planning lives in TravelPlanner, the reading of the game in GameView,
// the `expect` paths in ExpectPathTable, the state dump in StateDump.
//
// Every command that acts waits first until the game takes taps (no scene
// load or stage fade running, no dialog fading in, the input blocker down),
// acts through the real input routing (taps at the centre of a target's
// screen area), then runs frames until the game is settled again and timed
// sequences, tweens and delayed calls are quiet (waited for a few seconds at
// most, since some loop for ever). `wait` and `frames` run exactly the time
// they name, so a check after them sees the game in mid-sequence. Each
// command has a frame budget; running out of it is a failure, so a script
// never hangs.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RunSummary.h"
#include "ScriptParser.h"
#include "StageIndex.h"
#include "StageWay.h"
#include "engine/Input.h"

namespace engine {
class KeyValueStore;
class Runtime;
class RecordingAudioBackend;
class SceneObject;
}  // namespace engine

namespace murkhold_app {

struct ScriptRunnerOptions {
    // Folder of the key–value store. Empty: a new temporary folder, removed
    // with the runner, so a script never touches the player's saved games.
    std::filesystem::path data_dir;
    // "en" / "ja"; empty: from the environment.
    std::string lang;
    uint64_t seed = 0;
    bool has_seed = false;
    // Install a RecordingAudioBackend (needed for `expect played`). A front
    // end that installs its own backend turns this off.
    bool recording_audio = true;
    // Serve the house ads (as the desktop does), each launch afresh, so that
    // scripts meet the interstitials and can close them (`close-ad`).
    bool house_ads = true;
    // Frames one command may run before it fails (at 60 frames a second).
    int frame_budget = 60 * 120;
    // Game time a command waits at most for tweens and timed sequences to go
    // quiet once everything that blocks input is done.
    float quiet_wait = 3.0f;
    // Where `dump` and the travel reports go; failures go to `err`.
    std::FILE* out = stdout;
    std::FILE* err = stderr;
    // Echo the game's log to standard error.
    bool echo_log = false;
    // Called after every frame the runner runs (a front end draws it).
    std::function<void()> after_frame;
    // Writes the frame on screen to a PNG file, for `shot` and `film`; set
    // by a front end that draws (offscreen). Without it those commands fail.
    std::function<bool(const std::filesystem::path& file, std::string* error)> snapshot;
};

class ScriptRunner {
public:
    explicit ScriptRunner(ScriptRunnerOptions options);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Boots the game on a new headless runtime and runs until the title
    // scene is laid out. False (see error()) when it does not come up.
    bool Start();
    // A new launch on the same store: the runtime and everything the process
    // kept in memory (the profile's run-time flags and snapshots) go, the
    // title scene comes up again. The log lines and sounds recorded start
    // afresh with the new launch.
    bool Restart();

    // Runs one command; false with error() set when it failed, or when a
    // write it made was not kept by the store.
    bool Execute(const ScriptCommand& command);
    // The way out of a front end playing through the runner (the end of the
    // terminal's input, a signal, the end of a script played offscreen):
    // stores the game as the quit question's yes does. False with error()
    // set when the store did not keep it.
    bool Leave(const ScriptCommand& where);
    // Runs every command in order and stops at the first failure, which it
    // prints to `err` with the script's file and line. Returns the exit
    // status: 0 when all passed, 1 otherwise; on SIGTERM or SIGINT (with
    // ExitSignals installed) it stores the game and returns 128 + the signal.
    int Run(const Script& script);

    // "FILE:LINE: what went wrong" of the last failure.
    const std::string& error() const { return error_; }
    engine::Runtime& runtime() { return *runtime_; }
    // Frames run since Start.
    long frames() const { return frames_; }
    // The run so far: the play-through it reports and its times.
    const RunSummary& summary() const { return summary_; }
    // The line `murkhold run` ends with (RunSummary).
    std::string SummaryLine() const;

    // The state as `dump` prints it and as the text mode shows it (StateDump).
    std::string DumpJson();
    std::string DescribeText();

    // The value a path of `expect` reads now, as the comparison sees it.
    // False with a message when the path names nothing.
    bool ReadPath(const ScriptCommand& command, ExpectValue& out, std::string& message);

private:
    bool ExecuteCommand(const ScriptCommand& command);
    bool Fail(const ScriptCommand& command, const std::string& message);
    // False (a failure naming the key) when the store has refused a write
    // since the last look.
    bool WritesKept(const ScriptCommand& command);
    int LeaveOnSignal(const ScriptCommand& next);
    void Frame();
    void FilmFrame();
    bool DoShot(const ScriptCommand& c);
    bool DoFilm(const ScriptCommand& c);
    // Runs frames until settled; `quiet` also waits for tweens and routines.
    bool Settle(const ScriptCommand& command, bool quiet);
    // The frames after a tap or key, then Settle with the quiet wait.
    bool AfterAction(const ScriptCommand& command);
    bool BlockingNow() const;
    bool QuietNow() const;

    bool DoTitle(const ScriptCommand& command, bool continue_game);
    bool DoTap(const ScriptCommand& command, const HandlerRef& handler);
    bool DoPick(const ScriptCommand& command);
    bool DoUse(const ScriptCommand& command);
    bool DoSelect(const ScriptCommand& command, int slot);
    bool DoDeselect(const ScriptCommand& command);
    bool DoAnswer(const ScriptCommand& command);
    bool DoArrow(const ScriptCommand& command);
    bool DoTravel(const ScriptCommand& command);
    bool DoSet(const ScriptCommand& command);
    bool DoCloseAd(const ScriptCommand& command);
    bool DoExpect(const ScriptCommand& command);
    // Frames until the check holds, within the command's seconds.
    bool DoWaitUntil(const ScriptCommand& command);

    // Taps the single uncovered target among `found`; a message naming what
    // was found otherwise.
    bool TapSingle(const ScriptCommand& command, const std::string& what,
                   const std::vector<engine::TapTargetInfo>& found);

    bool TakeWay(const ScriptCommand& command, const StageWay& way);
    // A way taken led nowhere: closes what it showed instead (a notice, a
    // question) and returns what that said, for the route.
    bool CloseWhatItShowed(const ScriptCommand& command, std::string& said);
    // The stages of the main scene's table, read once the table is up; null
    // before.
    const StageIndex* Stages();

    ScriptRunnerOptions options_;
    // The temporary store folder made when no data_dir was given.
    std::filesystem::path temp_dir_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::RecordingAudioBackend* audio_ = nullptr;
    struct LogCapture;
    std::unique_ptr<LogCapture> log_;
    std::string error_;
    long frames_ = 0;
    RunSummary summary_;
    // `expect played` counts the plays after this index of the recording; a
    // run of consecutive `expect played` lines shares one window.
    size_t played_mark_ = 0;
    bool last_was_played_ = false;
    // The film running (`film PREFIX SECONDS`): the next picture's number and
    // the game time until it is due. A failed write ends the film and fails
    // the command that was running.
    struct Film {
        std::string prefix;
        float every = 0;
        float due = 0;
        int next = 0;
    };
    std::optional<Film> film_;
    std::string film_error_;
    // The stage table as tools read it; the templates do not change
    // between launches, so it outlives Restart.
    std::unique_ptr<StageIndex> stages_;
    // The refused writes already reported, of the store installed now.
    const engine::KeyValueStore* counted_store_ = nullptr;
    int failed_writes_seen_ = 0;
};

}  // namespace murkhold_app
