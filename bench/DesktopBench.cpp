// The desktop front end's costs:
//   BM_DesktopFrame  one full frame of a stage with the HUD: the game's logic
//                    and the drawing, offscreen at 540 x 960 with the software
//                    renderer. Target: under 4 ms.
//   BM_DesktopFrameAtRest  a frame of the same stage at rest: stepped and
//                    compared with the picture shown, not drawn. Target:
//                    under 1 ms, so a window at rest costs a tenth of a core
//                    at most.
//   BM_TitleAtRest  a minute of the title at rest (3600 frames): the frames
//                    drawn are the ones its picture moves in.
//   BM_DrawnStageChange/H/cold  one faded change between two drawn rooftop
//                    stages, every frame of it drawn at a portrait screen H
//                    pixels high, with a renderer whose pictures are all new
//                    (each SVG rasterized when first drawn); /warm: the same
//                    change with the pictures already cached. The cold
//                    change's extra work over the warm one should stay under
//                    one 60 fps frame (16.7 ms); "longest" is its longest frame.
//                    /bg:1 rasterizes the large drawings on the worker thread,
//                    as the window on screen does; /bg:0 every one at once.
//   BM_MixerSecond   one second of audio mixed from 8 voices (effects, music
//                    and loops at several pitches) in device-sized blocks.
//                    Target: under 10 ms, 1 % of one core.
#ifdef MURKHOLD_HAVE_DESKTOP
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "engine/AudioMixer.h"
#include "engine/ClipSynth.h"
#include "engine/DesktopWindow.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "murk_b/GameController.h"
#include "murk_b/StageId.h"

namespace {

// The game on the rooftop behind the door, the tutorial closed (stage,
// arrows, HUD), drawn offscreen; `extra` runs after the taps of `play`.
struct StageOnScreen {
    std::unique_ptr<engine::DesktopWindow> window;
    std::unique_ptr<murkhold_app::ScriptRunner> runner;

    bool Reach(benchmark::State& state, const std::string& extra,
               const std::string& play = "new-game\ntap OnButtonClose\ntap OnClickDoor\n") {
        engine::Log::SetEcho(false);
        std::string error;
        window = engine::DesktopWindow::Open({540, 960, true, "bench", std::nullopt}, &error);
        if (!window) {
            state.SkipWithError(error.c_str());
            return false;
        }
        murkhold_app::ScriptRunnerOptions options;
        options.has_seed = true;
        options.seed = 1;
        options.out = stderr;
        runner = std::make_unique<murkhold_app::ScriptRunner>(options);
        murkhold_app::Script script;
        if (!murkhold_app::ParseScript(play + extra, "bench", script, &error) || runner->Run(script) != 0) {
            state.SkipWithError(("the game did not reach the stage: " + runner->error()).c_str());
            return false;
        }
        window->Draw();
        return true;
    }
};

void BM_DesktopFrame(benchmark::State& state) {
    StageOnScreen stage;
    if (!stage.Reach(state, "")) return;
    for (auto _ : state) {
        stage.runner->runtime().Step();
        stage.window->Redraw();
        stage.window->Draw();
    }
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond);

// The same stage at rest: a frame whose picture did not change is only
// stepped and compared, not drawn ("drawn" counts the frames that were).
void BM_DesktopFrameAtRest(benchmark::State& state) {
    StageOnScreen stage;
    if (!stage.Reach(state, "wait 5\n")) return;
    int64_t drawn = 0;
    for (auto _ : state) {
        stage.runner->runtime().Step();
        drawn += stage.window->Draw() ? 1 : 0;
    }
    state.counters["drawn"] =
        benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DesktopFrameAtRest)->Unit(benchmark::kMicrosecond);

// The title screen with its buttons up and nobody tapping: what the picture
// moves (the saw's turn and its blood, the teacher's head) is drawn, the
// frames between are not ("drawn" counts the frames that were).
void BM_TitleAtRest(benchmark::State& state) {
    StageOnScreen title;
    if (!title.Reach(state, "", "wait 5\n")) return;
    int64_t drawn = 0;
    for (auto _ : state) {
        title.runner->runtime().Step();
        drawn += title.window->Draw() ? 1 : 0;
    }
    state.counters["drawn"] =
        benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TitleAtRest)->Unit(benchmark::kMicrosecond)->Iterations(3600);
void BM_DrawnStageChange(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const int height = static_cast<int>(state.range(0));
    const bool cold = state.range(1) != 0;
    engine::DesktopWindow::Options window_options{height * 9 / 16, height, true, "bench", std::nullopt};
    window_options.background_rasters = state.range(2) != 0;
    murkhold_app::ScriptRunnerOptions options;
    options.has_seed = true;
    options.seed = 1;
    options.out = stderr;
    murkhold_app::ScriptRunner runner(options);
    murkhold_app::Script script;
    std::string error;
    if (!murkhold_app::ParseScript("new-game\ntap OnButtonClose\n", "bench", script, &error) ||
        runner.Run(script) != 0) {
        state.SkipWithError(("the game did not reach the rooftop: " + runner.error()).c_str());
        return;
    }
    using Quenmark::Murkhold::GameController;
    std::unique_ptr<engine::DesktopWindow> window;
    int next = Quenmark::Murkhold::StageId::ROOFTOP_CAPSULE;
    double longest = 0;
    auto change = [&] {
        GameController* gc = GameController::Instance.get();
        gc->ChangeStage(next);
        do {
            const auto start = std::chrono::steady_clock::now();
            runner.runtime().Step();
            window->Draw();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
        } while (gc->is_scene_transition);
        next = next == Quenmark::Murkhold::StageId::ROOFTOP_CAPSULE
                   ? Quenmark::Murkhold::StageId::ROOFTOP_START
                   : Quenmark::Murkhold::StageId::ROOFTOP_CAPSULE;
    };
    for (auto _ : state) {
        state.PauseTiming();
        if (cold || !window) {
            window.reset();
            window = engine::DesktopWindow::Open(window_options, &error);
            if (!window) {
                state.SkipWithError(error.c_str());
                return;
            }
            window->Draw();  // the stage the change leaves, and the HUD
            if (!cold) {
                change();  // both stages' pictures into the cache
                change();
            }
            longest = 0;
        }
        state.ResumeTiming();
        change();
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_DrawnStageChange)
    ->ArgsProduct({{960, 1920}, {1, 0}, {0, 1}})
    ->ArgNames({"h", "cold", "bg"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

void BM_MixerSecond(benchmark::State& state) {
    constexpr int kRate = 48000, kBlock = 512;
    struct Voice {
        const char* name;
        engine::AudioClipKind kind;
        float length, pitch;
        bool loop;
    };
    const Voice voices[] = {
        {"bgm_chapel", engine::AudioClipKind::Music, 90, 1.0f, true},
        {"loop_flybugs", engine::AudioClipKind::Loop, 2, 1.0f, true},
        {"loop_buzzsaw", engine::AudioClipKind::Loop, 3, 0.8f, true},
        {"se_door_open", engine::AudioClipKind::Effect, 4, 1.0f, true},
        {"se_item_get", engine::AudioClipKind::Effect, 4, 1.3f, true},
        {"se_scream", engine::AudioClipKind::Effect, 4, 0.7f, true},
        {"se_knock", engine::AudioClipKind::Effect, 4, 1.1f, true},
        {"se_chain", engine::AudioClipKind::Effect, 4, 2.0f, true},
    };
    engine::AudioMixer mixer(kRate);
    engine::AudioVoiceId id = 1;
    for (const Voice& v : voices)
        mixer.Start(id++,
                    std::make_shared<engine::ClipSamples>(
                        engine::ClipSynth::Synthesize({v.name, v.length, v.kind, {}})),
                    0.7f, v.pitch, v.loop);
    std::vector<float> out(2 * kBlock);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlock) {
            mixer.Mix(out.data(), kBlock);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["voices"] = mixer.VoiceCount();
}
BENCHMARK(BM_MixerSecond)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
