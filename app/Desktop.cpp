// The desktop front end: the game in a window with pictures, text, sound and
// mouse or touch taps, or a script played offscreen into a screenshot.
#include "Desktop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "GameBoot.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "engine/AdsSdk.h"
#include "engine/AudioSystem.h"
#include "engine/DesktopWindow.h"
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
using Quenmark::Murkhold::GameBoot;
using Quenmark::Murkhold::UserProfile;

// The platform's start-up splash, before the title scene goes on.
constexpr float kSplashSeconds = 1.5f;
// A frame longer than this (the window dragged, the machine asleep) counts
// as this much game time, so nothing jumps ahead.
constexpr double kLongestFrame = 0.1;
constexpr int kJapanese = 22;

std::string ShareToast(bool copied) {
    const bool ja = UserProfile::Instance().GetUserConfig().language_code == kJapanese;
    if (copied) return ja ? "シェアする文章をクリップボードにコピーしました" : "The text to share is on the clipboard";
    return ja ? "この環境ではシェアできません" : "Sharing is not available here";
}

int RunWindowed(const DesktopOptions& options) {
    std::string error;
    auto window = engine::DesktopWindow::Open({options.window_width, options.window_height, false, "Murkhold"}, &error);
    if (!window) {
        std::fprintf(stderr, "murkhold: %s\n", error.c_str());
        return 1;
    }
    {
        engine::Runtime runtime;
        auto platform = std::make_unique<engine::SdlPlatformBackend>(
            [&window](bool copied) { window->ShowToast(ShareToast(copied)); });
        engine::SdlPlatformBackend* platform_backend = platform.get();
        engine::Platform::InstallBackend(std::move(platform));
        // No ad network on the desktop: the game's own house ads stand in.
        engine::AdsSdk::Install(std::make_unique<engine::HouseAdsSdk>(GameSettings::Instance().house_ads));
        if (auto audio = engine::SdlAudioBackend::Open(&error)) {
            engine::AudioSystem::Current().InstallBackend(std::move(audio));
        } else {
            engine::Log::Info("No sound device (" + error + "); playing silently");
        }

        BootOptions boot;
        boot.data_dir = options.data_dir;
        boot.lang = options.lang;
        boot.seed = options.seed;
        boot.has_seed = options.has_seed;
        window->StartSplash(kSplashSeconds);
        GameBoot::Start(boot);

        using Clock = std::chrono::steady_clock;
        Clock::time_point last = Clock::now();
        while (window->PumpEvents() && !engine::Platform::QuitRequested()) {
            const Clock::time_point now = Clock::now();
            const double dt = std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, kLongestFrame);
            last = now;
            runtime.Step(static_cast<float>(dt));
            platform_backend->ReapOpeners();
            window->Draw();
            window->Present();
        }
        // Closing the window is a normal quit: the scene is torn down while
        // the store is still open, then the store is closed. Every write was
        // committed when it was made; closing releases the file cleanly.
        engine::Platform::InstallBackend(nullptr);
    }
    engine::AdsSdk::Install(nullptr);
    engine::Prefs::Install(nullptr);
    return 0;
}

int RunScreenshot(const DesktopOptions& options) {
    Script script;
    std::string error;
    if (!LoadScript(options.script.string(), script, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    auto window = engine::DesktopWindow::Open({options.window_width, options.window_height, true, "Murkhold"}, &error);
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
        run.after_frame = [&window] { window->Draw(); };
        ScriptRunner runner(run);
        status = runner.Run(script);
        // The frame on screen when the script ended (or stopped at a failure).
        picture = window->Capture();
    }
    engine::Prefs::Install(nullptr);
    if (!picture.SavePng(options.screenshot, &error)) {
        std::fprintf(stderr, "murkhold: cannot write %s: %s\n", options.screenshot.string().c_str(), error.c_str());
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
    if (options.offscreen) return RunScreenshot(options);
    engine::Log::SetEcho(true);
    return RunWindowed(options);
}

}  // namespace murkhold_app
