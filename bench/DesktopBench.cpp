// The desktop front end's costs:
//   BM_DesktopFrame  one full frame of a stage with the HUD: the game's logic
//                    and the drawing, offscreen at 540 x 960 with the software
//                    renderer. Target: under 4 ms.
//   BM_MixerSecond   one second of audio mixed from 8 voices (effects, music
//                    and loops at several pitches) in device-sized blocks.
//                    Target: under 10 ms, 1 % of one core.
#ifdef MURKHOLD_HAVE_DESKTOP
#include <benchmark/benchmark.h>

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

namespace {

void BM_DesktopFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    std::string error;
    auto window = engine::DesktopWindow::Open({540, 960, true, "bench"}, &error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    murkhold_app::ScriptRunnerOptions options;
    options.has_seed = true;
    options.seed = 1;
    options.out = stderr;
    murkhold_app::ScriptRunner runner(options);
    murkhold_app::Script script;
    // The rooftop behind the door, the tutorial closed: stage, arrows, HUD.
    if (!murkhold_app::ParseScript("new-game\ntap OnButtonClose\ntap OnClickDoor\n", "bench", script, &error) ||
        runner.Run(script) != 0) {
        state.SkipWithError(("the game did not reach the stage: " + runner.error()).c_str());
        return;
    }
    window->Draw();
    for (auto _ : state) {
        runner.runtime().Step();
        window->Draw();
    }
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond);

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
        mixer.Start(id++, std::make_shared<engine::ClipSamples>(engine::ClipSynth::Synthesize({v.name, v.length, v.kind, {}})),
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
