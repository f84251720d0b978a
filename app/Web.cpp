// The web front end (Web.h). The browser needs control back after every
// frame, so the game lives in one object that outlives main, and each
// animation frame runs one frame of it (or one command of a script).
//
// The page (web/index.html) defines what this file calls on Module:
//   murkholdSync()              copy the data folder to the browser's storage
//   murkholdEvent(name, detail) "first-frame", "title", "refused",
//                               "script-done" (detail: status, then the
//                               failure), "quit"
//   murkholdFrame(ms)           the time a drawn frame took
#include "Web.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>

#include "GameBoot.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "ShareToast.h"
#include "StateDump.h"
#include "WebPlatformBackend.h"
#include "engine/AdsSdk.h"
#include "engine/AudioSystem.h"
#include "engine/DesktopWindow.h"
#include "engine/HouseAdsSdk.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SdlAudioBackend.h"
#include "misc/GameSettings.h"

namespace murkhold_app {

namespace {

using Quenmark::Murkhold::BootOptions;
using Quenmark::Murkhold::BootResult;
using Quenmark::Murkhold::GameBoot;

// The platform's start-up splash, before the title scene goes on. The
// page's loading screen is the first part of it: the splash shows for what
// is left of this time since the page began to load, if anything.
constexpr double kSplashSeconds = 1.5;
// A frame longer than this (the tab in the background) counts as this much
// game time, so nothing jumps ahead.
constexpr double kLongestFrame = 0.1;
constexpr int kMaxFrameRate = 60;
// Animation frames come a little early or late; a frame due within this
// much is run now.
constexpr double kFrameSlackMs = 2.0;

EM_JS(void, PageSync, (), {
    if (Module.murkholdSync) Module.murkholdSync();
});
EM_JS(void, PageEvent, (const char* name, const char* detail), {
    if (Module.murkholdEvent) Module.murkholdEvent(UTF8ToString(name), UTF8ToString(detail));
});
EM_JS(void, PageFrame, (double ms), {
    if (Module.murkholdFrame) Module.murkholdFrame(ms);
});

}  // namespace
}  // namespace murkhold_app

// web/library.js: keeps the JavaScript that SDL's sound driver calls.
extern "C" void murkhold_sdl_audio_needs();

namespace murkhold_app {
namespace {

struct WebGame {
    std::unique_ptr<engine::DesktopWindow> window;
    // Played by hand: the runtime; with a script: the runner, which has its own.
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<ScriptRunner> runner;
    Script script;
    size_t next_command = 0;
    double last_frame_ms = 0;
    bool told_first_frame = false;
    bool told_title = false;
};

// The game of the page. Never destroyed: the page ends it.
WebGame& Game() {
    static WebGame* game = new WebGame();
    return *game;
}

// The canvas's size on the page, in CSS pixels (the window's points).
void CanvasSize(int& width, int& height) {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas", &w, &h);
    width = std::max(1, static_cast<int>(w));
    height = std::max(1, static_cast<int>(h));
}

// The first frame on the canvas, then the first with the title and no splash.
void TellDrawn(WebGame& game, double ms) {
    PageFrame(ms);
    if (!game.told_first_frame) {
        game.told_first_frame = true;
        PageEvent("first-frame", "");
    }
    if (!game.told_title && !game.window->SplashShowing() && engine::SceneManager::ActiveSceneIndex() == 0) {
        game.told_title = true;
        PageEvent("title", "");
    }
}

void PlayFrame() {
    WebGame& game = Game();
    if (!game.window->PumpEvents() || engine::Platform::QuitRequested()) {
        // The quit question's yes stored the game before it asked to quit.
        GameBoot::SaveOnExit();
        PageSync();
        emscripten_cancel_main_loop();
        PageEvent("quit", "");
        return;
    }
    // The game may ask for fewer frames a second than the page's 60.
    const double now = emscripten_get_now();
    const int target = engine::Platform::TargetFrameRate();
    const int fps = target > 0 && target < kMaxFrameRate ? target : kMaxFrameRate;
    if (now - game.last_frame_ms < 1000.0 / fps - kFrameSlackMs) return;
    const double dt = std::clamp((now - game.last_frame_ms) / 1000.0, 0.0, kLongestFrame);
    game.last_frame_ms = now;
    game.runtime->Step(static_cast<float>(dt));
    const bool drawn = game.window->Draw();
    game.window->Present();
    if (drawn) TellDrawn(game, emscripten_get_now() - now);
}

void FinishScript(WebGame& game, int status) {
    if (status == 0) {
        // The end of the script is a way out like any other: the game in
        // play is stored.
        ScriptCommand end;
        end.file = game.script.file;
        end.line = game.script.commands.empty() ? 0 : game.script.commands.back().line;
        if (!game.runner->Leave(end)) {
            std::fprintf(stderr, "%s\n", game.runner->error().c_str());
            status = 1;
        }
    }
    game.window->Redraw();
    game.window->Draw();
    game.window->Present();
    PageSync();
    emscripten_cancel_main_loop();
    const std::string detail = std::to_string(status) + (status == 0 ? "" : " " + game.runner->error());
    PageEvent("script-done", detail.c_str());
}

// One command each animation frame, so the page shows how far it got.
void ScriptFrame() {
    WebGame& game = Game();
    const auto& commands = game.script.commands;
    if (game.next_command >= commands.size()) return FinishScript(game, 0);
    Script one{game.script.file, {commands[game.next_command++]}};
    const double start = emscripten_get_now();
    int status = game.runner->Run(one);
    const bool more = game.next_command < commands.size();
    if (status == 0 && engine::Platform::QuitRequested() && more &&
        commands[game.next_command].kind != ScriptCommand::Kind::Restart) {
        std::fprintf(stderr, "%s: the game quit; the rest of the script was not run\n",
                     one.commands[0].Where().c_str());
        status = 1;
    }
    if (status != 0) return FinishScript(game, status);
    if (game.window->Draw()) TellDrawn(game, emscripten_get_now() - start);
    game.window->Present();
}

std::unique_ptr<engine::DesktopWindow> OpenCanvas() {
    int width = 0, height = 0;
    CanvasSize(width, height);
    // No threads in the page: every picture is rasterized when first drawn.
    const engine::DesktopWindow::Options window_options{width, height, false, "Murkhold", false};
    std::string error;
    auto window = engine::DesktopWindow::Open(window_options, &error);
    if (!window) PageEvent("refused", ("The page cannot draw: " + error).c_str());
    return window;
}

int StartScript(WebGame& game, const WebOptions& options) {
    std::string error;
    if (!LoadScript(options.script.string(), game.script, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        PageEvent("script-done", ("2 " + error).c_str());
        return 2;
    }
    ScriptRunnerOptions run;
    // The browser's own store, so that a later page finds what a script kept.
    run.data_dir = engine::DataDirectory();
    run.lang = options.lang;
    run.echo_log = options.verbose;
    game.runner = std::make_unique<ScriptRunner>(run);
    if (!game.runner->Start()) {
        std::fprintf(stderr, "%s\n", game.runner->error().c_str());
        PageEvent("script-done", ("1 " + game.runner->error()).c_str());
        return 1;
    }
    emscripten_set_main_loop(ScriptFrame, 0, 0);
    return 0;
}

int StartPlay(WebGame& game, const WebOptions& options) {
    game.runtime = std::make_unique<engine::Runtime>();
    BootOptions boot;
    boot.lang = options.lang;
    const BootResult booted = GameBoot::Start(boot);
    if (!booted.started()) {
        std::fprintf(stderr, "murkhold: %s\n", booted.message.c_str());
        PageEvent("refused", (booted.screen_text.empty() ? booted.message : booted.screen_text).c_str());
        return 1;
    }
    engine::DesktopWindow* window = game.window.get();
    engine::Platform::InstallBackend(std::make_unique<WebPlatformBackend>(
        [window](bool copied) { window->ShowToast(ShareToast(copied)); }));
    // No ad network in the page: the game's own house ads stand in.
    engine::AdsSdk::Install(std::make_unique<engine::HouseAdsSdk>(GameSettings::Instance().house_ads));
    // The page lets the sound start at the first touch (browsers allow no
    // sooner); the device is opened now, silent until then.
    murkhold_sdl_audio_needs();
    std::string error;
    if (auto audio = engine::SdlAudioBackend::Open(&error)) {
        engine::AudioSystem::Current().InstallBackend(std::move(audio));
    } else {
        engine::Log::Info("No sound device (" + error + "); playing silently");
    }
    const double loading = emscripten_performance_now() / 1000.0;
    game.window->StartSplash(static_cast<float>(std::max(0.0, kSplashSeconds - loading)));
    game.last_frame_ms = emscripten_get_now();
    emscripten_set_main_loop(PlayFrame, 0, 0);
    return 0;
}

}  // namespace

int RunWeb(const WebOptions& options) {
    engine::Log::SetEcho(options.verbose);
    // Every write the store keeps goes on to the browser's storage.
    engine::KeyValueStore::SetKeptWriteListener([] { PageSync(); });
    WebGame& game = Game();
    game.window = OpenCanvas();
    if (!game.window) return 1;
    if (!options.script.empty()) return StartScript(game, options);
    return StartPlay(game, options);
}

}  // namespace murkhold_app

// Called by the page.
extern "C" {

// The browser's back gesture: the phone's back key.
EMSCRIPTEN_KEEPALIVE void murkhold_back() {
    engine::Input::QueueKey(engine::Key::Escape);
}

// The game's state as the runner's `dump` prints it (JSON), for the page's
// tests; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* murkhold_state() {
    static std::string json;
    json = murkhold_app::StateDump::Json();
    return json.c_str();
}

// Where a tap reaches the uncovered target bound to `method`: "X Y" in the
// game's screen pixels (from the picture's top left corner), empty when
// nothing takes it. The page's tests touch the canvas there.
EMSCRIPTEN_KEEPALIVE const char* murkhold_tap_point(const char* method) {
    static std::string point;
    point.clear();
    for (const engine::TapTargetInfo& target : engine::Input::TapTargets()) {
        if (target.method != method || target.covered) continue;
        const engine::Vec2 centre = target.screen.center();
        point = std::to_string(centre.x) + " " + std::to_string(centre.y);
        break;
    }
    return point.c_str();
}

// The page goes out of sight (another tab, the phone's home screen, the tab
// closing): the game in play is stored, as every way out stores it.
EMSCRIPTEN_KEEPALIVE void murkhold_page_hidden() {
    if (murkhold_app::Game().runtime) Quenmark::Murkhold::GameBoot::SaveOnExit();
    murkhold_app::PageSync();
}
}
