/*
 * Drives the game through a parsed script, one command at a time, and turns the first thing that
 * goes wrong into a message with its file and line. Execute starts the runtime on first use, hands
 * the command to its Do... method, then checks that the store kept its writes and that a running
 * film could write its pictures. Most acting commands follow one pattern: wait until taps are
 * taken, find the targets by handler, tap the single uncovered one, run frames until the game
 * settles, and check the result. Game time moves here only through Frame, so a method that has
 * just tapped sees the effect only after AfterAction or Settle. Helpers that return false have
 * left their text in error_ through Fail.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "ExpectPathTable.h"
#include "GameBoot.h"
#include "GameView.h"
#include "RecordFields.h"
#include "StageTemplateManager.h"
#include "StateDump.h"
#include "TravelPlanner.h"
#include "engine/AdsSdk.h"
#include "engine/AudioSystem.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ExitSignals.h"
#include "engine/HouseAdsSdk.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TapTarget.h"
#include "engine/TweenManager.h"
#include "misc/AdMob.h"
#include "misc/AppOpenAdManager.h"
#include "misc/GameSettings.h"
#include "murk_b/GameController.h"
#include "murk_b/ItemController.h"
#include "murk_b/UI/InventoryController.h"
#include "murk_b/UI/ItemInfoController.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "title/TitleManager.h"

namespace murkhold_app {

namespace {

using namespace Quenmark::Murkhold;
using engine::TapTargetInfo;

constexpr int kTitleScene = GameView::kTitleScene;
constexpr int kMainScene = Config::MAIN_SCENE_ID;
// Hops one `travel` may take, exploring included.
constexpr int kMaxTravelHops = 120;
// Log lines shown with a failure, for context.
constexpr size_t kFailureLogLines = 12;

// Goes through ExpectValue so that a text in a message is formatted by the same code as the string
// values of an `expect`.
std::string Quoted(const std::string& text) {
    ExpectValue v;
    v.kind = ExpectValue::Kind::String;
    v.text = text;
    return v.ToString();
}

// "2.5 s", for messages.
std::string ExpectValueSeconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

std::string ListText(const std::vector<long long>& list) {
    ExpectValue v;
    v.kind = ExpectValue::Kind::List;
    v.list = list;
    return v.ToString();
}

// The handler a pickup's tap calls.
constexpr const char* kPickupTap = "ClickItem";

// The item id of the pickup a ClickItem target calls (the pickup on the
// handler's target object, wherever the tap area sits); 0 for none.
int PickupItemOf(const TapTargetInfo& t) {
    // The handler lives in a different field for each of the two component types. Any other kind
    // of component leaves it null, and the function then answers 0.
    const engine::Handler* handler = nullptr;
    if (auto* tap = dynamic_cast<engine::TapTarget*>(t.component.get()))
        handler = &tap->onTap;
    else if (auto* button = dynamic_cast<engine::Button*>(t.component.get()))
        handler = &button->onClick;
    engine::SceneObject* target = handler ? handler->target.get() : nullptr;
    if (!target) return 0;
    for (const auto& component : target->components())
        if (auto* pickup = dynamic_cast<ItemController*>(component.get())) return pickup->item_id;
    return 0;
}

// The return value alone does not tell a failed comparison from an impossible one: `message` is
// set only when the two values cannot be compared with this operator. Callers have to look at
// both, as DoExpect and DoWaitUntil do.
bool Compare(const ExpectValue& actual, CompareOp op, const ExpectValue& expected, std::string& message) {
    const bool numeric_a = actual.kind == ExpectValue::Kind::Int || actual.kind == ExpectValue::Kind::Bool;
    const bool numeric_e =
        expected.kind == ExpectValue::Kind::Int || expected.kind == ExpectValue::Kind::Bool;
    // A bool is held as 0 or 1 in `number`, so numbers and bools compare freely: an actual true
    // equals an expected 1, and true > 0 holds.
    if (numeric_a && numeric_e) {
        const long long a = actual.number, e = expected.number;
        switch (op) {
            case CompareOp::Eq:
                return a == e;
            case CompareOp::Ne:
                return a != e;
            case CompareOp::Lt:
                return a < e;
            case CompareOp::Le:
                return a <= e;
            case CompareOp::Gt:
                return a > e;
            case CompareOp::Ge:
                return a >= e;
        }
    }
    // Different kinds fail for every operator, Ne included: a string is not accepted as "not
    // equal" to a number, because that is more likely a mistake in the script than a check that
    // holds.
    if (actual.kind != expected.kind) {
        // Indexed by ExpectValue::Kind, so the order must stay Int, Bool, String, List; a new kind
        // needs its name here.
        static const char* names[] = {"a number", "a bool", "a string", "a list"};
        message = std::string("the value is ") + names[static_cast<int>(actual.kind)] + ", not " +
                  names[static_cast<int>(expected.kind)];
        return false;
    }
    // Both sides have the same kind by now, and it is String or List, since the numeric kinds
    // returned above.
    const bool equal = actual.kind == ExpectValue::Kind::String ? actual.text == expected.text
                                                                : actual.list == expected.list;
    if (op == CompareOp::Eq) return equal;
    if (op == CompareOp::Ne) return !equal;
    message = std::string("operator ") + ToString(op) + " compares numbers";
    return false;
}

}  // namespace

// The class only declares this type, which keeps the log capture out of its header. The
// constructor and destructor are defined in this file, after the full type, because deleting what
// log_ holds needs it.
struct ScriptRunner::LogCapture {
    engine::Log::Capture capture;
};

ScriptRunner::ScriptRunner(ScriptRunnerOptions options) : options_(std::move(options)) {}

ScriptRunner::~ScriptRunner() {
    // The runtime goes first: its objects may log while they are torn down.
    runtime_.reset();
    if (options_.house_ads) {
        AppOpenAdManager::ResetInstance();
        AdMob::ResetInstance();
        engine::AdsSdk::Install(nullptr);
    }
    log_.reset();
    // Set only when Start made the folder itself, so a data folder named in the options is never
    // deleted here.
    if (!temp_dir_.empty()) {
        // The store is closed by installing an empty one before its folder goes.
        engine::Prefs::Install(nullptr);
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor; a folder that cannot be removed is simply left behind.
        std::error_code ec;
        std::filesystem::remove_all(temp_dir_, ec);
    }
}

// Used for the first launch and again by Restart. The log capture is made before the runtime so
// that the lines of the boot itself are in it, and success means that the title scene is active,
// not that its buttons can be tapped yet; DoTitle waits for those.
bool ScriptRunner::Start() {
    engine::Log::SetEcho(options_.echo_log);
    log_ = std::make_unique<LogCapture>();
    runtime_ = std::make_unique<engine::Runtime>();
    if (options_.house_ads) {
        // A launch starts with no ad held and the SDK not yet started.
        AppOpenAdManager::ResetInstance();
        AdMob::ResetInstance();
        engine::AdsSdk::Install(std::make_unique<engine::HouseAdsSdk>(GameSettings::Instance().house_ads));
    }
    if (options_.recording_audio) {
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // A borrowed pointer, taken before the move: the audio system owns the backend from the
        // next line on. Restart clears it when the runtime it belonged to has gone.
        audio_ = backend.get();
        engine::AudioSystem::Current().InstallBackend(std::move(backend));
    }
    // The second condition is what makes `restart` keep the stored game: the folder made by the
    // first launch is still in temp_dir_ and is used again.
    if (options_.data_dir.empty() && temp_dir_.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "murkhold-run-XXXXXX").string();
        // mkdtemp writes the real name over the X characters in place, so the pattern has to be a
        // writable string, and it holds the folder's path afterwards.
        if (!mkdtemp(pattern.data())) {
            ScriptCommand start;
            start.file = "(start)";
            return Fail(start,
                        "cannot make a temporary folder for the store: " + std::string(std::strerror(errno)));
        }
        temp_dir_ = pattern;
    }
    BootOptions boot;
    boot.data_dir = options_.data_dir.empty() ? temp_dir_ : options_.data_dir;
    boot.lang = options_.lang;
    boot.seed = options_.seed;
    boot.has_seed = options_.has_seed;
    // No script line is at fault during a launch, so its failures are reported against a made-up
    // command whose file is "(start)".
    ScriptCommand start;
    start.file = "(start)";
    if (const BootResult booted = GameBoot::Start(boot); !booted.started())
        return Fail(start, booted.message);
    // The budget is tested before each frame, so exactly frame_budget frames may run before the
    // launch is given up. A title that is already active costs none.
    for (int n = 0; GameView::ActiveComponents<TitleManager>().empty(); ++n) {
        if (n >= options_.frame_budget) return Fail(start, "the title scene did not come up");
        Frame();
    }
    return true;
}

// Builds a second launch inside the same process. The frame count, a running film and the
// temporary folder carry over; a launch that fails leaves its message in error_, which the caller
// wraps with the script's line.
bool ScriptRunner::Restart() {
    // What a new process would not remember: the scene, the run-time flags
    // and snapshots of the profile, a quit request. The store stays.
    runtime_.reset();
    // The recorder went with the old runtime. Its replacement starts with an empty list, so the
    // mark into that list must go back to 0 as well, or the first sounds after the restart would
    // be skipped.
    audio_ = nullptr;
    played_mark_ = 0;
    last_was_played_ = false;
    engine::Platform::ClearQuitRequest();
    UserProfile::Instance() = UserProfile();
    return Start();
}

// The single place that steps the runtime, so the frame count, the after_frame hook and the film
// stay in line with game time. The film comes last and therefore takes its picture after the hook
// has run.
void ScriptRunner::Frame() {
    runtime_->Step();
    ++frames_;
    if (options_.after_frame) options_.after_frame();
    if (film_) FilmFrame();
}

// One frame of a running film: a picture when its time has come. Game time
// counts, so a film shows a sequence at the moments it has in play, however
// long drawing takes.
void ScriptRunner::FilmFrame() {
    film_->due -= runtime_->frameTime();
    // The small tolerance absorbs float rounding: a countdown that should reach 0 but stops at
    // 0.00001 would otherwise delay the picture by a whole frame.
    if (film_->due > 1e-4f) return;
    // Adding the interval instead of setting it carries the remainder over, so the pictures do not
    // drift when the interval is no multiple of the frame time. With 0.05 s between pictures, a
    // countdown that ended at -0.01 goes on from 0.04.
    film_->due += film_->every;
    char number[16];
    // Pictures count from 0 as PREFIX-000.png, PREFIX-001.png and so on. The three digits are a
    // minimum, and 16 bytes hold even a ten-digit number with its dash, suffix and end mark.
    std::snprintf(number, sizeof number, "-%03d.png", film_->next++);
    const std::filesystem::path file = film_->prefix + number;
    std::string error;
    if (!options_.snapshot(file, &error)) {
        // A frame has no result to fail with, so the error is kept for Execute, which fails the
        // command that was running. Dropping the film makes sure the same error is not raised
        // again on the next frame.
        film_error_ = "the film stopped: cannot write " + file.string() + ": " + error;
        film_.reset();
    }
}

bool ScriptRunner::DoShot(const ScriptCommand& c) {
    if (!options_.snapshot) return Fail(c, "shot draws the screen: run the script with --offscreen");
    std::string error;
    if (!options_.snapshot(c.word, &error)) return Fail(c, "cannot write " + c.word + ": " + error);
    return true;
}

bool ScriptRunner::DoFilm(const ScriptCommand& c) {
    if (!options_.snapshot) return Fail(c, "film draws the screen: run the script with --offscreen");
    if (c.word == "off") {
        film_.reset();
        return true;
    }
    // The first picture is the frame on screen now, the next one SECONDS on.
    film_ = Film{c.word, c.seconds, 0, 0};
    FilmFrame();
    return true;  // a picture that cannot be written fails the command in Execute
}

// Always returns false, so that a caller can write `return Fail(...)`. It replaces whatever error_
// held before.
bool ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) {
    // `message` may be error_ itself, as in the Restart case of ExecuteCommand. That works because
    // the whole text is built before it is assigned; clearing error_ first or appending to it in
    // pieces would destroy the message.
    error_ = command.Where() + ": " + (command.source.empty() ? "" : command.source + ": ") + message;
    return false;
}

// ---------------------------------------------------------------------------
// Settling

bool ScriptRunner::BlockingNow() const {
    const int scene = engine::SceneManager::ActiveSceneIndex();
    if (scene == kMainScene) {
        if (!GameController::Instance) return true;
        if (GameController::Instance->is_scene_transition) return true;
        if (!GameView::StageRoot()) return true;
        // The blocker does not count once the game-over screen shows, so a script can settle there
        // and go on even if the blocker is still up.
        UIController* hud = GameView::Hud();
        if (hud && hud->goIntercept && hud->goIntercept->activeInHierarchy() && !GameView::GameOverShown())
            return true;
    }
    if (scene == kTitleScene) {
        auto managers = GameView::ActiveComponents<TitleManager>();
        if (!managers.empty() && managers[0]->screen_status == TitleManager::SCREEN_ID::SPLASH) return true;
    }
    // A window or dialog fading in or out takes no taps yet.
    auto& tweens = runtime_->Get<engine::TweenManager>();
    for (engine::CanvasGroup* group : GameView::ActiveComponents<engine::CanvasGroup>())
        if (tweens.IsTweening(*group)) return true;
    return false;
}

// Stricter than not blocking: nothing is animated and no routine runs. A scene with an endless
// animation never gets here, which is why Settle accepts less after a while.
bool ScriptRunner::QuietNow() const {
    return runtime_->Get<engine::TweenManager>().ActiveCount() == 0 && runtime_->RunningRoutines() == 0;
}

bool ScriptRunner::AfterAction(const ScriptCommand& command) {
    // What a tap sets off may answer a frame later (a window noticed gone
    // in the next Update), so two frames run before the game can count as
    // settled.
    Frame();
    Frame();
    return Settle(command, true);
}

// Without `quiet` it is enough that taps are taken. With it, the game must also come to rest, or
// have been free of blocking for quiet_wait seconds of game time. That time adds up over the whole
// call and does not start again when a block comes in between.
bool ScriptRunner::Settle(const ScriptCommand& command, bool quiet) {
    float quiet_time = 0;
    for (int n = 0;; ++n) {
        if (!BlockingNow()) {
            if (!quiet || QuietNow() || quiet_time >= options_.quiet_wait) return true;
            quiet_time += runtime_->frameTime();
        }
        // Tested after the success check, so a game that settles on the very last allowed frame
        // still passes.
        if (n >= options_.frame_budget) {
            std::string what =
                "the game did not settle within " + std::to_string(options_.frame_budget) + " frames";
            if (GameController::Instance && GameController::Instance->is_scene_transition)
                what += " (a stage fade runs)";
            else if (engine::SceneManager::ActiveSceneIndex() == kMainScene && !GameView::StageRoot())
                what += " (no stage)";
            else if (UIController* hud = GameView::Hud();
                     hud && hud->goIntercept && hud->goIntercept->activeInHierarchy())
                what += " (the input blocker is up)";
            return Fail(command, what);
        }
        Frame();
    }
}

// ---------------------------------------------------------------------------
// Targets

bool ScriptRunner::TapSingle(const ScriptCommand& command, const std::string& what,
                             const std::vector<TapTargetInfo>& found) {
    // Covered targets are set aside, and exactly one uncovered target must remain; the first of
    // several is never picked silently, since that could make a script pass on the wrong object.
    // The pointers lead into `found`, which must stay unchanged while they are used. The method
    // only taps and runs no frame, so the caller has to follow with AfterAction or its own wait.
    std::vector<const TapTargetInfo*> open;
    for (const TapTargetInfo& t : found)
        if (!t.covered) open.push_back(&t);
    if (open.size() > 1) {
        std::string list;
        for (const TapTargetInfo* t : open) list += "\n    " + GameView::DescribeTarget(*t);
        return Fail(command, "more than one visible target for " + what + ":" + list);
    }
    if (open.empty()) {
        if (!found.empty()) {
            // Probes the middle of the first covered target without tapping, to name the object
            // that lies over it.
            engine::TapResult r = engine::Input::Probe(found[0].screen.center());
            std::string by = r.hit ? r.hit->Path() : "something";
            return Fail(command,
                        what + " is covered by " + by + " (" + GameView::DescribeTarget(found[0]) + ")");
        }
        // With no match at all, the message lists everything that can be tapped now, which usually
        // shows a wrong handler name or a window still open.
        std::string list;
        for (const TapTargetInfo& t : engine::Input::TapTargets())
            if (!t.covered) list += "\n    " + GameView::DescribeTarget(t);
        return Fail(command, "no visible target for " + what + "; what can be tapped now:" +
                                 (list.empty() ? std::string(" nothing") : list));
    }
    if (!engine::Input::TapOn(*open[0])) {
        engine::TapResult r = engine::Input::Probe(open[0]->screen.center());
        return Fail(command, "the tap on " + GameView::DescribeTarget(*open[0]) + " reached " +
                                 (r.hit ? r.hit->Path() : std::string("nothing")) + " instead");
    }
    return true;
}

// ---------------------------------------------------------------------------
// Commands

bool ScriptRunner::Execute(const ScriptCommand& c) {
    error_.clear();
    if (!runtime_ && !Start()) return false;
    // The writes are checked only after a command that succeeded, so its own error is not replaced
    // by one about the store.
    bool ok = ExecuteCommand(c) && WritesKept(c);
    if (!film_error_.empty()) {
        // A film error becomes the message only when the command itself went well; otherwise the
        // command's error stays. It is cleared in both cases so that it cannot fail a later
        // command too.
        ok = ok && Fail(c, film_error_);
        film_error_.clear();
    }
    summary_.Observe();
    return ok;
}

// The frame count times the frame time gives the game seconds over all launches, since Restart
// does not reset the count: 500 frames of 0.02 s make 10 s. Without a runtime the time is given as
// 0.
std::string ScriptRunner::SummaryLine() const {
    return summary_.Line(frames_ * static_cast<double>(runtime_ ? runtime_->frameTime() : 0.0f));
}

bool ScriptRunner::WritesKept(const ScriptCommand& c) {
    // A write the store did not keep fails the command that made it: a run
    // never passes while the game's progress is being lost.
    const engine::KeyValueStore& store = engine::Prefs::Store();
    // The count of failures belongs to one store object. When another one is installed, as a
    // launch may do, counting starts from 0, so a write that failed during the boot is reported
    // too.
    if (&store != counted_store_) {
        counted_store_ = &store;
        failed_writes_seen_ = 0;
    }
    const engine::StoreStatus& status = store.Status();
    if (status.failed_writes == failed_writes_seen_) return true;
    // Remembering the new count reports each loss once. If the count goes from 2 to 4 within one
    // command, that is one failure, naming the key the store's status holds.
    failed_writes_seen_ = status.failed_writes;
    const std::string where = status.folder.empty() ? "" : " in " + status.folder.string();
    return Fail(c, "the store" + where + " did not keep \"" + status.failed_key + "\": " + status.failure);
}

// Stores the game at the end of a run and reports writes that were not kept. With no runtime there
// is nothing to store, and that counts as success.
bool ScriptRunner::Leave(const ScriptCommand& c) {
    error_.clear();
    if (!runtime_) return true;
    GameBoot::SaveOnExit();
    return WritesKept(c);
}

bool ScriptRunner::ExecuteCommand(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    // Neighbouring `played` checks form a group that looks at the same sounds. The mark moves only
    // when another command follows such a group: if 5 sounds are recorded when a tap comes after
    // the group, the next checks read from sound 5 on. Two taps in a row without a check between
    // them do not move it, so a check after them sees the sounds of both.
    const bool played = (c.kind == K::Expect || c.kind == K::WaitUntil) && c.path_root == "played";
    if (!played && last_was_played_) {
        played_mark_ = audio_ ? audio_->plays().size() : 0;
        last_was_played_ = false;
    }
    // A command that acts waits first for the game to take taps: after
    // `wait` or `frames` a fade or a blocked sequence may still run.
    const bool acts = c.kind == K::Tap || c.kind == K::Pick || c.kind == K::Use || c.kind == K::Select ||
                      c.kind == K::Deselect || c.kind == K::Answer || c.kind == K::Arrow ||
                      c.kind == K::Travel || c.kind == K::Back;
    // Only blocking is waited out here, not every animation. Commands that look, such as `expect`
    // and `dump`, are left out on purpose: they must see the game as it is at this moment.
    if (acts && !Settle(c, false)) return false;
    switch (c.kind) {
        case K::NewGame:
            return DoTitle(c, false);
        case K::Continue:
            return DoTitle(c, true);
        case K::Tap:
            if (!DoTap(c, c.handler)) return false;
            return AfterAction(c);
        case K::Pick:
            return DoPick(c);
        case K::Use:
            return DoUse(c);
        case K::Select:
            return DoSelect(c, c.number);
        case K::Deselect:
            return DoDeselect(c);
        case K::Answer:
            return DoAnswer(c);
        case K::Arrow:
            return DoArrow(c);
        case K::Travel:
            return DoTravel(c);
        case K::Wait: {
            // Rounds up to whole frames, less a small tolerance for the division. With frames of
            // 0.02 s, 0.5 s gives 25 frames even if the quotient comes out as 25.00001, and 0.51 s
            // gives 26.
            const int n = static_cast<int>(std::ceil(c.seconds / runtime_->frameTime() - 1e-4));
            for (int i = 0; i < n; ++i) Frame();
            return true;
        }
        case K::WaitUntil:
            if (played) last_was_played_ = true;
            return DoWaitUntil(c);
        case K::Frames:
            for (int i = 0; i < c.number; ++i) Frame();
            return true;
        case K::Back:
            // The key is only queued; the frames that AfterAction runs let the game see it.
            engine::Input::QueueKey(engine::Key::Escape);
            return AfterAction(c);
        case K::Restart:
            // Puts the script's line in front of the launch error, which by itself names only
            // "(start)".
            if (!Restart()) return Fail(c, error_);
            return true;
        case K::CloseAd:
            return DoCloseAd(c);
        case K::Set:
            return DoSet(c);
        case K::Expect:
            if (played) last_was_played_ = true;
            return DoExpect(c);
        case K::Dump:
            std::fprintf(options_.out, "%s\n", DumpJson().c_str());
            // Flushed at once, so the dump is out before any later command writes or ends the run.
            std::fflush(options_.out);
            return true;
        case K::Shot:
            return DoShot(c);
        case K::Film:
            return DoFilm(c);
        case K::Play:
            // Loading a script file puts the played file's commands in its place.
            return Fail(c, "play is for script files: the played file's commands are read with the script");
    }
    // Every kind returns inside the switch. Leaving out a default case lets a compiler warn when a
    // new kind is not handled.
    return Fail(c, "unknown command");
}

// Returns the exit status: 0 when all commands passed, 1 at the first failure, or the signal's own
// status. Nothing after a failed command is run.
int ScriptRunner::Run(const Script& script) {
    if (!runtime_ && !Start()) {
        std::fprintf(options_.err, "%s\n", error_.c_str());
        return 1;
    }
    for (size_t i = 0; i < script.commands.size(); ++i) {
        const ScriptCommand& c = script.commands[i];
        // Looked at between commands only, so a command that has begun is finished before the game
        // is stored.
        if (engine::ExitSignals::Received()) return LeaveOnSignal(c);
        if (!Execute(c)) {
            std::fprintf(options_.err, "%s\n", error_.c_str());
            const auto& lines = log_->capture.Lines();
            // Keeps the tail of the log: with 40 lines it starts at index 28 and prints 12; with
            // 12 or fewer it starts at 0.
            const size_t from = lines.size() > kFailureLogLines ? lines.size() - kFailureLogLines : 0;
            if (from < lines.size()) std::fprintf(options_.err, "  last lines of the game's log:\n");
            for (size_t l = from; l < lines.size(); ++l)
                std::fprintf(options_.err, "    %s%s\n", lines[l].error ? "error: " : "",
                             lines[l].text.c_str());
            return 1;
        }
        // A quit request is fine after the last command, and also before `restart`, which clears
        // it and launches again. Anything else would act on a game that has already asked to end.
        const bool restart_next =
            i + 1 < script.commands.size() && script.commands[i + 1].kind == ScriptCommand::Kind::Restart;
        if (engine::Platform::QuitRequested() && i + 1 < script.commands.size() && !restart_next) {
            std::fprintf(options_.err, "%s: the game quit; %zu command(s) were not run\n", c.Where().c_str(),
                         script.commands.size() - i - 1);
            return 1;
        }
    }
    return 0;
}

int ScriptRunner::LeaveOnSignal(const ScriptCommand& c) {
    std::fprintf(options_.err, "%s: stopped by signal %d before this line; storing the game\n",
                 c.Where().c_str(), engine::ExitSignals::Received());
    // A store that did not keep the game is reported, but the status stays that of the signal, so
    // the caller can still tell why the run ended.
    if (!Leave(c)) std::fprintf(options_.err, "%s\n", error_.c_str());
    return engine::ExitSignals::ExitStatus();
}

// Goes from the title to a playable stage in two bounded waits, first for the button and then for
// the main scene, each with its own frame budget, followed by a full settle.
bool ScriptRunner::DoTitle(const ScriptCommand& c, bool continue_game) {
    if (engine::SceneManager::ActiveSceneIndex() != kTitleScene)
        return Fail(c, "the title scene is not up (the game-over screen and the menu lead back to it)");
    const HandlerRef button{continue_game ? "OnClickContinue" : "OnClickStart", {}, false};
    const HandlerRef caution{"SkipCaution", {}, false};
    // Wait out the splash; tap the caution screen away; wait for the buttons.
    // Once Start shows, Continue gets a moment to show too.
    int frames_with_start = 0;
    // About one second of game time, counted in frames. It lets `continue` fail early when Start
    // is up alone, instead of using up the whole budget.
    const int continue_grace = static_cast<int>(1.0f / runtime_->frameTime());
    for (int n = 0;; ++n) {
        if (n >= options_.frame_budget) return Fail(c, "the title screen did not show its buttons");
        if (!BlockingNow()) {
            auto targets = GameView::TargetsFor(button);
            if (!targets.empty() && !targets[0].covered) break;
            auto caution_targets = GameView::TargetsFor(caution);
            if (!caution_targets.empty() && !caution_targets[0].covered) {
                if (!TapSingle(c, "the caution screen", caution_targets)) return false;
            } else if (auto start = GameView::TargetsFor(HandlerRef{"OnClickStart", {}, false});
                       continue_game && !start.empty() && !start[0].covered) {
                // The title is up with Start; Continue shows only with a stored game.
                if (++frames_with_start > continue_grace)
                    return Fail(c, "the title shows no Continue: no game is stored");
            }
        }
        Frame();
    }
    if (!TapSingle(c, button.method, GameView::TargetsFor(button))) return false;
    for (int n = 0;; ++n) {
        if (n >= options_.frame_budget) return Fail(c, "the main scene did not come up");
        // The scene index alone is not enough: the controller and the stage may appear some frames
        // later, and Settle should begin with both in place.
        if (engine::SceneManager::ActiveSceneIndex() == kMainScene && GameController::Instance &&
            GameView::StageRoot())
            break;
        Frame();
    }
    return Settle(c, true);
}

// Only taps; both callers run AfterAction themselves. With an `on` name, the other targets are
// removed first, so the single-target rule applies to what is left.
bool ScriptRunner::DoTap(const ScriptCommand& c, const HandlerRef& handler) {
    std::vector<TapTargetInfo> found = GameView::TargetsFor(handler);
    if (c.on.empty()) return TapSingle(c, handler.ToString(), found);
    std::erase_if(found, [&c](const TapTargetInfo& t) { return !GameView::NamedBy(t, c.on); });
    return TapSingle(c, handler.ToString() + " on " + c.on, found);
}

// Covers the whole exchange: tap the pickup, find the question about this very item, answer yes,
// and make sure the item arrived. Each tap is followed by a settle, because the next step looks
// for what it brought up.
bool ScriptRunner::DoPick(const ScriptCommand& c) {
    const std::string name = ItemConstantName(c.item);
    std::vector<TapTargetInfo> found;
    for (TapTargetInfo& t : GameView::TargetsFor(HandlerRef{kPickupTap, {}, false}))
        if (PickupItemOf(t) == c.item) found.push_back(std::move(t));
    if (!TapSingle(c, "the pickup of " + name, found)) return false;
    if (!AfterAction(c)) return false;
    ItemInfoController* question = nullptr;
    for (ItemInfoController* q : GameView::ActiveComponents<ItemInfoController>())
        if (q->item_id == c.item) question = q;
    if (!question) {
        const std::string text = GameView::OpenDialogText();
        return Fail(c, "the pickup of " + name + " asked nothing" +
                           (text.empty() ? std::string() : "; the dialog says " + Quoted(text)));
    }
    std::vector<TapTargetInfo> yes;
    // Other windows may have a handler of the same name, so only a yes button inside this question
    // counts.
    for (TapTargetInfo& t : GameView::TargetsFor(HandlerRef{"OnClickYes", {}, false}))
        if (GameView::IsUnder(t.object.get(), &question->gameObject())) yes.push_back(std::move(t));
    if (!TapSingle(c, "yes of the pick-up question", yes)) return false;
    if (!AfterAction(c)) return false;
    // The taps reaching their targets does not prove the item was taken, so the inventory has the
    // last word.
    if (!InventoryController::Instance || !InventoryController::Instance->IsSlotIn(c.item))
        return Fail(c, name + " did not reach a slot");
    return true;
}

bool ScriptRunner::DoUse(const ScriptCommand& c) {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory) return Fail(c, "no inventory: the main scene is not up");
    int slot = -1;
    // The loop does not stop at a match, so if several slots hold the item, the last one is used.
    for (int i = 0; i < InventoryController::MAX_SLOT_COUNT; ++i)
        if (inventory->slot_item[i] == c.item) slot = i;
    if (slot < 0) {
        std::vector<long long> slots(inventory->slot_item.begin(), inventory->slot_item.end());
        return Fail(c, ItemConstantName(c.item) + " is in no slot; the slots hold " + ListText(slots));
    }
    // Slots count from 0 in the inventory and from 1 in scripts: index 2 is selected as slot 3.
    // DoSelect returns with the game settled after its tap, or without tapping when the slot is
    // selected already, so the handler can be tapped right away.
    if (!DoSelect(c, slot + 1)) return false;
    if (!DoTap(c, c.handler)) return false;
    return AfterAction(c);
}

bool ScriptRunner::DoSelect(const ScriptCommand& c, int slot) {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory) return Fail(c, "no inventory: the main scene is not up");
    // The slots are toggles, and tapping the selected one is how DoDeselect clears it. Returning
    // here keeps `select` from undoing a selection that is already right.
    if (inventory->selected_slot_id == slot - 1) return true;
    engine::SceneObject* slot_object = inventory->goItemSlots[slot - 1].get();
    if (!slot_object) return Fail(c, "the HUD has no slot " + std::to_string(slot));
    std::vector<TapTargetInfo> found;
    for (TapTargetInfo& t : engine::Input::TapTargets())
        if (t.kind == TapTargetInfo::Kind::Toggle && GameView::IsUnder(t.object.get(), slot_object))
            found.push_back(std::move(t));
    std::stable_partition(found.begin(), found.end(), [](const TapTargetInfo& t) { return !t.covered; });
    if (!TapSingle(c, "slot " + std::to_string(slot), found)) return false;
    if (!AfterAction(c)) return false;
    // The message counts slots from 1, so "the selected slot is 0" means that none is selected.
    if (inventory->selected_slot_id != slot - 1)
        return Fail(c, "slot " + std::to_string(slot) + " was tapped but the selected slot is " +
                           std::to_string(inventory->selected_slot_id + 1));
    return true;
}

bool ScriptRunner::DoDeselect(const ScriptCommand& c) {
    InventoryController* inventory = InventoryController::Instance.get();
    if (!inventory) return Fail(c, "no inventory: the main scene is not up");
    const int selected = inventory->selected_slot_id;
    // A negative index means that no slot is selected, and then there is nothing to do.
    if (selected < 0) return true;
    engine::SceneObject* slot_object = inventory->goItemSlots[selected].get();
    std::vector<TapTargetInfo> found;
    // If the slot object is missing, nothing matches and TapSingle reports the failure.
    for (TapTargetInfo& t : engine::Input::TapTargets())
        if (t.kind == TapTargetInfo::Kind::Toggle && slot_object &&
            GameView::IsUnder(t.object.get(), slot_object))
            found.push_back(std::move(t));
    std::stable_partition(found.begin(), found.end(), [](const TapTargetInfo& t) { return !t.covered; });
    if (!TapSingle(c, "selected slot " + std::to_string(selected + 1), found)) return false;
    if (!AfterAction(c)) return false;
    if (inventory->selected_slot_id != -1)
        return Fail(c, "the selected slot stayed selected (slot " +
                           std::to_string(inventory->selected_slot_id + 1) + ")");
    return true;
}

bool ScriptRunner::DoAnswer(const ScriptCommand& c) {
    // Any word other than yes or no is taken as ok; the parser lets through just these three.
    const std::string method = c.word == "yes" ? "OnClickYes" : c.word == "no" ? "OnClickNo" : "OnClickOK";
    const auto dialogs = GameView::OpenDialogs();
    if (dialogs.empty()) return Fail(c, "no dialog is open");
    std::vector<TapTargetInfo> found;
    for (TapTargetInfo& t : GameView::TargetsFor(HandlerRef{method, {}, false})) {
        bool in_dialog = false;
        // Keeps only buttons inside an open dialog, as a handler of this name may also be bound
        // elsewhere on the screen.
        for (engine::SceneObject* d : dialogs) in_dialog = in_dialog || GameView::IsUnder(t.object.get(), d);
        if (in_dialog) found.push_back(std::move(t));
    }
    if (found.empty())
        return Fail(c, "the open dialog has no " + c.word + " (" + method + "); it says " +
                           Quoted(GameView::OpenDialogText()));
    if (!TapSingle(c, c.word + " of the open dialog", found)) return false;
    return AfterAction(c);
}

bool ScriptRunner::DoArrow(const ScriptCommand& c) {
    engine::SceneObject* stage = GameView::StageRoot();
    if (!stage) return Fail(c, "no stage is up");
    const std::string method = StageWay::ArrowHandler(c.word);
    std::vector<TapTargetInfo> found;
    // Restricts the search to the current stage, so an arrow of the same direction bound elsewhere
    // is not taken for a way out.
    for (TapTargetInfo& t : GameView::TargetsFor(HandlerRef{method, {}, false}))
        if (GameView::IsUnder(t.object.get(), stage)) found.push_back(std::move(t));
    if (found.empty()) {
        std::string ways;
        for (const StageWay& e : GameView::OpenWays())
            ways += (ways.empty() ? "" : ", ") + e.Describe() + " -> " + std::to_string(e.to);
        return Fail(c, "stage " + std::to_string(GameView::CurrentStage()) + " shows no " + c.word +
                           " arrow; its ways out: " + (ways.empty() ? "none" : ways));
    }
    if (!TapSingle(c, "the " + c.word + " arrow", found)) return false;
    return AfterAction(c);
}

// ---------------------------------------------------------------------------
// Travel

bool ScriptRunner::TakeWay(const ScriptCommand& c, const StageWay& way) {
    // Finds the target of one way on the current stage. An arrow is known by the handler of its
    // direction; any other way must also have the same path, since several objects may share a
    // handler. True means only that the tap arrived and the game settled: the stage may be
    // unchanged, and DoTravel checks that.
    engine::SceneObject* stage = GameView::StageRoot();
    std::vector<TapTargetInfo> found;
    const HandlerRef handler = way.kind == StageWay::Kind::Arrow
                                   ? HandlerRef{StageWay::ArrowHandler(way.direction), {}, false}
                                   : way.handler;
    for (TapTargetInfo& t : GameView::TargetsFor(handler))
        if (GameView::IsUnder(t.object.get(), stage) &&
            (way.kind == StageWay::Kind::Arrow || t.path == way.path))
            found.push_back(std::move(t));
    if (!TapSingle(c, way.Describe(), found)) return false;
    return AfterAction(c);
}

bool ScriptRunner::CloseWhatItShowed(const ScriptCommand& c, std::string& said) {
    // Read before anything is tapped, because the text goes away with the dialog.
    said = GameView::OpenDialogText();
    // Tries OK first, then No, and never Yes, so a question met on the way is declined and travel
    // does not agree to anything for the player. One dialog at most is closed per call; with none
    // to close the call still succeeds.
    for (const char* answer : {"OnClickOK", "OnClickNo"}) {
        auto t = GameView::TargetsFor(HandlerRef{answer, {}, false});
        if (!t.empty() && !t[0].covered) {
            engine::Input::TapOn(t[0]);
            return AfterAction(c);
        }
    }
    return true;
}

const StageIndex* ScriptRunner::Stages() {
    // Built on first use and kept. While the stage table is not there the result is null and
    // nothing is kept, so a later call tries again.
    if (!stages_) {
        StageTemplateManager* table = StageTemplateManager::Instance.get();
        if (!table) return nullptr;
        stages_ = std::make_unique<StageIndex>(table->pfObject);
    }
    return stages_.get();
}

// Explores as it goes: each round tells the planner which ways are open here, asks it for the next
// hop, takes it and reports where it ended. The route is written down along the way, for the final
// line or the failure message.
bool ScriptRunner::DoTravel(const ScriptCommand& c) {
    if (!GameView::StageRoot()) return Fail(c, "no stage is up");
    const StageIndex* stages = Stages();
    if (!stages) return Fail(c, "no stage table: the main scene is not up");
    int goal = c.number;
    std::string message;
    if (!c.word.empty() && !stages->Resolve(c.word, goal, message)) return Fail(c, message);
    const std::string goal_name =
        c.word.empty() ? std::to_string(goal) : c.word + " (" + std::to_string(goal) + ")";
    const int steps_before = UserProfile::Instance().user_status.step_count;
    std::string route = std::to_string(GameView::CurrentStage());
    TravelPlanner planner(*stages, goal);
    for (int hops = 0;; ++hops) {
        const int here = GameView::CurrentStage();
        planner.StandOn(here, GameView::OpenWays());
        // Tested before the hop limit, so arriving with the 120th hop still counts. Travelling to
        // the stage one is already on succeeds with 0 hops and no tap.
        if (here == goal) {
            std::fprintf(options_.out, "%s: travel %s: %s (%d hop%s, steps %d -> %d)\n", c.Where().c_str(),
                         goal_name.c_str(), route.c_str(), hops, hops == 1 ? "" : "s", steps_before,
                         UserProfile::Instance().user_status.step_count);
            std::fflush(options_.out);
            return true;
        }
        if (hops >= kMaxTravelHops)
            return Fail(c, "gave up after " + std::to_string(hops) + " hops without reaching " + goal_name +
                               ": " + route);
        const std::optional<StageWay> next = planner.NextHop(here);
        if (!next)
            return Fail(c, "no way open from " + std::to_string(here) + " to " + std::to_string(goal) +
                               "; route so far " + route + ";" + planner.WhyShut(here));
        if (!TakeWay(c, *next)) return false;
        const int arrived = GameView::CurrentStage();
        // The planner is told of every hop, also one that led nowhere or to another stage than
        // expected, so that its next choice can take this into account.
        planner.Arrived(here, *next, arrived);
        if (arrived != here) {
            route += " -(" + next->Describe() + ")-> " + std::to_string(arrived);
            continue;
        }
        // The stage did not change, so a dialog may be saying why. It is closed to free the
        // screen, its words go into the route, and the try counts as a hop, which keeps the loop
        // bounded.
        std::string said;
        if (!CloseWhatItShowed(c, said)) return false;
        route += " (" + next->Describe() + " did not lead to " + std::to_string(next->to) +
                 (said.empty() ? std::string() : "; it said " + Quoted(said)) + ")";
    }
}

// ---------------------------------------------------------------------------
// The record and checks

bool ScriptRunner::ReadPath(const ScriptCommand& c, ExpectValue& out, std::string& message) {
    // False from this method means that the path could not be read, with the reason in `message`;
    // whether the value is the expected one is left to the caller.
    const ExpectPath* path = ExpectPathTable::Find(c.path_root);
    if (!path) {
        message = "unknown path " + c.path;
        return false;
    }
    PathContext context;
    context.audio = audio_;
    context.played_from = played_mark_;
    context.log = log_ ? &log_->capture : nullptr;
    // Passed as a function so that the stage index is built only if the path asks for it.
    context.stages = [this] { return Stages(); };
    return path->read(context, c, out, message);
}

bool ScriptRunner::DoSet(const ScriptCommand& c) {
    std::string message;
    return RecordFields::Write(c, message) || Fail(c, message);
}

bool ScriptRunner::DoCloseAd(const ScriptCommand& c) {
    if (!AdMob::Instance().IsShowingAd() && !AppOpenAdManager::Instance().isShowingAd)
        return Fail(c, "no full-screen ad is on the screen");
    // The close control takes taps once its countdown is over.
    const HandlerRef close{"OnClickCloseAd", {}, false};
    // Frames must run while waiting, since the countdown moves with game time; the frame budget
    // ends the wait if no close control ever takes taps.
    for (int n = 0;; ++n) {
        const std::vector<TapTargetInfo> found = GameView::TargetsFor(close);
        if (!found.empty() && !found[0].covered) {
            if (!TapSingle(c, "the ad's close control", found)) return false;
            return AfterAction(c);
        }
        if (n >= options_.frame_budget)
            return Fail(c, "the ad's close control took no taps within " +
                               std::to_string(options_.frame_budget) +
                               " frames (is the ad served by the house ads?)");
        Frame();
    }
}

bool ScriptRunner::DoExpect(const ScriptCommand& c) {
    ExpectValue actual;
    std::string message;
    if (!ReadPath(c, actual, message)) return Fail(c, message);
    // A message fails the check even when the comparison holds, so a value that came with a
    // complaint never passes.
    if (!Compare(actual, c.op, c.value, message) || !message.empty()) {
        return Fail(c, "expected " + c.path + " " + ToString(c.op) + " " + c.value.ToString() + ", actual " +
                           actual.ToString() + (message.empty() ? "" : " (" + message + ")"));
    }
    return true;
}

bool ScriptRunner::DoWaitUntil(const ScriptCommand& c) {
    // Rounded to frames as for `wait`. With frames of 0.02 s, 1 s allows 50 frames and 51 checks,
    // because the first check comes before any frame: a condition that already holds costs no
    // time, and 0 s checks once.
    const int limit = static_cast<int>(std::ceil(c.seconds / runtime_->frameTime() - 1e-4));
    for (int n = 0;; ++n) {
        ExpectValue actual;
        std::string message;
        if (!ReadPath(c, actual, message)) return Fail(c, message);
        if (Compare(actual, c.op, c.value, message) && message.empty()) return true;
        // A value of the wrong kind or an operator that does not fit ends the wait at once instead
        // of after the full time.
        if (!message.empty()) return Fail(c, message);
        if (n >= limit)
            return Fail(c, "waited " + ExpectValueSeconds(c.seconds) + " for " + c.path + " " +
                               ToString(c.op) + " " + c.value.ToString() + "; it is " + actual.ToString());
        Frame();
    }
}

std::string ScriptRunner::DumpJson() {
    return StateDump::Json();
}

std::string ScriptRunner::DescribeText() {
    return StateDump::Text();
}

}  // namespace murkhold_app
