// The desktop front end: the game in a window with pictures, text, sound and
// mouse or touch taps, or a script played offscreen into a screenshot.
#include "Desktop.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "GameBoot.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "ShareToast.h"
#include "engine/AdsSdk.h"
#include "engine/AudioSystem.h"
#include "engine/DesktopWindow.h"
#include "engine/ExitSignals.h"
#include "engine/HouseAdsSdk.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/SdlAudioBackend.h"
#include "engine/SdlPlatformBackend.h"
#include "misc/GameSettings.h"
#include "murk_b/UserProfile.h"

namespace murkhold_app {

namespace {

using Quenmark::Murkhold::BootOptions;
using Quenmark::Murkhold::BootResult;
using Quenmark::Murkhold::GameBoot;
using Quenmark::Murkhold::UserProfile;

// The platform's start-up splash, before the title scene goes on.
constexpr float kSplashSeconds = 1.5f;
// A frame longer than this (the window dragged, the machine asleep) counts
// as this much game time, so nothing jumps ahead.
constexpr double kLongestFrame = 0.1;

// While it lives, what libraries print on standard error (the sound and
// display stacks say a lot while they start) goes to the log file, or
// nowhere: the terminal stays quiet in normal play. Not in verbose play.
class LibraryNoiseToLog {
public:
    LibraryNoiseToLog(bool verbose, const std::filesystem::path& log_file) {
        if (verbose) return;
        std::fflush(stderr);
        const int target =
            ::open(log_file.empty() ? "/dev/null" : log_file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (target < 0) return;
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(target, STDERR_FILENO);
        ::close(target);
    }
    ~LibraryNoiseToLog() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    LibraryNoiseToLog(const LibraryNoiseToLog&) = delete;
    LibraryNoiseToLog& operator=(const LibraryNoiseToLog&) = delete;

private:
    int saved_ = -1;
};

// A game that cannot start says why on the terminal, and in a message box
// where there is a display to show one.
int RefuseToStart(const BootResult& booted) {
    std::fprintf(stderr, "murkhold: %s\n", booted.message.c_str());
    engine::DesktopWindow::ShowMessage("Murkhold",
                                       booted.screen_text.empty() ? booted.message : booted.screen_text);
    return 1;
}

// The game's log in the data folder (the lock on it is ours by now). Empty
// when it cannot be written; the game plays on without it.
std::filesystem::path OpenLogFile(const DesktopOptions& options) {
    std::filesystem::path file =
        UserProfile::StoreFile(options.data_dir).parent_path() / GameBoot::kLogFileName;
    std::string error;
    if (engine::Log::OpenFile(file, &error)) return file;
    engine::Log::Error("No log file " + file.string() + ": " + error);
    return {};
}

// The frames of the window until it is closed, the game quits or a signal
// asks the game to end.
void PlayFrames(engine::Runtime& runtime, engine::DesktopWindow& window,
                engine::SdlPlatformBackend& platform) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (window.PumpEvents() && !engine::Platform::QuitRequested() && !engine::ExitSignals::Received()) {
        const Clock::time_point now = Clock::now();
        const double dt = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, kLongestFrame);
        last = now;
        runtime.Step(static_cast<float>(dt));
        platform.ReapOpeners();
        window.Draw();
        window.Present();
    }
}

int RunWindowed(const DesktopOptions& options) {
    std::unique_ptr<engine::DesktopWindow> window;
    int status = 0;
    {
        engine::Runtime runtime;
        BootOptions boot;
        boot.data_dir = options.data_dir;
        boot.lang = options.lang;
        boot.seed = options.seed;
        boot.has_seed = options.has_seed;
        const BootResult booted = GameBoot::Start(boot);
        if (!booted.started()) return RefuseToStart(booted);
        const std::filesystem::path log_file = OpenLogFile(options);

        std::string error;
        {
            LibraryNoiseToLog quiet(options.verbose, log_file);
            window = engine::DesktopWindow::Open(
                {options.window_width, options.window_height, false, "Murkhold", std::nullopt}, &error);
        }
        if (!window) {
            std::fprintf(stderr, "murkhold: %s\n", error.c_str());
            return 1;
        }
        auto platform = std::make_unique<engine::SdlPlatformBackend>(
            [&window](bool copied) { window->ShowToast(ShareToast(copied)); });
        engine::SdlPlatformBackend* platform_backend = platform.get();
        engine::Platform::InstallBackend(std::move(platform));
        // No ad network on the desktop: the game's own house ads stand in.
        engine::AdsSdk::Install(std::make_unique<engine::HouseAdsSdk>(GameSettings::Instance().house_ads));
        {
            LibraryNoiseToLog quiet(options.verbose, log_file);
            if (auto audio = engine::SdlAudioBackend::Open(&error)) {
                engine::AudioSystem::Current().InstallBackend(std::move(audio));
            } else {
                engine::Log::Info("No sound device (" + error + "); playing silently");
            }
        }
        window->StartSplash(kSplashSeconds);
        PlayFrames(runtime, *window, *platform_backend);

        // Closing the window, a signal, or the quit question: each stores
        // the game, then the scene is torn down while the store is open.
        GameBoot::SaveOnExit();
        if (engine::Prefs::Store().Status().failed_writes > 0) status = 1;
        if (engine::ExitSignals::Received()) status = engine::ExitSignals::ExitStatus();
        engine::Platform::InstallBackend(nullptr);
    }
    engine::AdsSdk::Install(nullptr);
    engine::Prefs::Install(nullptr);
    engine::Log::CloseFile();
    return status;
}

int RunScreenshot(const DesktopOptions& options) {
    Script script;
    std::string error;
    if (!LoadScript(options.script.string(), script, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    auto window = engine::DesktopWindow::Open(
        {options.window_width, options.window_height, true, "Murkhold", std::nullopt}, &error);
    if (!window) {
        std::fprintf(stderr, "murkhold: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    engine::RgbaImage picture;
    {
        ScriptRunnerOptions run;
        run.data_dir = options.data_dir;
        run.lang = options.lang;
        run.seed = options.seed;
        run.has_seed = options.has_seed;
        run.echo_log = options.verbose;
        run.after_frame = [&window] { window->Draw(); };
        run.snapshot = [&window](const std::filesystem::path& file, std::string* error) {
            return window->Capture().SavePng(file, error);
        };
        ScriptRunner runner(run);
        status = runner.Run(script);
        // The end of the script is a way out like any other: the game in
        // play is stored.
        ScriptCommand end;
        end.file = options.script.string();
        end.line = script.commands.empty() ? 0 : script.commands.back().line;
        if (status == 0 && !runner.Leave(end)) {
            std::fprintf(stderr, "%s\n", runner.error().c_str());
            status = 1;
        }
        // The frame on screen when the script ended (or stopped at a failure).
        picture = window->Capture();
    }
    engine::Prefs::Install(nullptr);
    if (!picture.SavePng(options.screenshot, &error)) {
        std::fprintf(stderr, "murkhold: cannot write %s: %s\n", options.screenshot.string().c_str(),
                     error.c_str());
        return 1;
    }
    if (status != 0) {
        std::fprintf(stderr, "murkhold: the script failed; %s shows where it stopped\n",
                     options.screenshot.string().c_str());
        return status;
    }
    std::printf("%s: %d x %d\n", options.screenshot.string().c_str(), picture.width, picture.height);
    return 0;
}

}  // namespace

int RunDesktop(const DesktopOptions& options) {
    const bool has_script = !options.script.empty(), has_shot = !options.screenshot.empty();
    if (options.offscreen && (!has_script || !has_shot)) {
        std::fprintf(stderr, "murkhold: --offscreen needs --script FILE and --screenshot OUT.png\n");
        return 2;
    }
    if (!options.offscreen && (has_script || has_shot)) {
        std::fprintf(stderr, "murkhold: --script and --screenshot go with --offscreen\n");
        return 2;
    }
    // The terminal stays quiet in play: the log goes to the data folder's
    // log file, and to the terminal with --verbose.
    engine::Log::SetEcho(options.verbose);
    if (options.offscreen) return RunScreenshot(options);
    return RunWindowed(options);
}

}  // namespace murkhold_app
