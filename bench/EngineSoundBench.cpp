// The sound recipes: rendering every clip of the game once (what the helper
// thread does at load), the first use of the longest clip when it was not
// rendered ahead (music is not: it renders when first played), and what a
// frame pays to ask for a clip while the helper renders it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/AudioClip.h"
#include "engine/ClipRenderQueue.h"
#include "engine/ClipSynth.h"

namespace {

using engine::AudioClip;
using engine::AudioClipRef;

AudioClipRef Longest() {
    AudioClipRef longest;
    for (const std::string& name : AudioClip::Names()) {
        AudioClipRef clip = AudioClip::Find(name);
        if (clip->recipe && (!longest || clip->length > longest->length)) longest = clip;
    }
    return longest;
}

void BM_RenderEveryClip(benchmark::State& state) {
    const std::vector<std::string> names = AudioClip::Names();
    double seconds = 0;
    for (auto _ : state) {
        seconds = 0;
        for (const std::string& name : names) {
            const engine::ClipSamples s = engine::ClipSynth::Synthesize(*AudioClip::Find(name));
            seconds += static_cast<double>(s.frames()) / s.rate;
            benchmark::DoNotOptimize(s.data.data());
        }
    }
    state.counters["clips"] = static_cast<double>(names.size());
    state.counters["seconds_of_sound"] = seconds;
}
BENCHMARK(BM_RenderEveryClip)->Unit(benchmark::kMillisecond);

// The delay between asking for the longest clip and its samples being
// there: on the helper (the frame itself only pays for Request), or on
// first use without threads (the frame pays all of it).
void BM_LongestClipFirstUse(benchmark::State& state) {
    const bool background = state.range(0) != 0;
    const AudioClipRef clip = Longest();
    double request_us = 0;
    for (auto _ : state) {
        engine::ClipRenderQueue queue(
            [](const AudioClip& c) {
                return std::make_shared<const engine::ClipSamples>(engine::ClipSynth::Synthesize(c));
            },
            nullptr, engine::ClipRenderQueue::Options{.background = background});
        const auto start = std::chrono::steady_clock::now();
        const auto rendered = queue.Request(clip);
        request_us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        queue.WaitIdle();
        benchmark::DoNotOptimize(rendered->samples());
    }
    state.SetLabel(clip->name);
    state.counters["frame_pays_us"] = request_us;
}
BENCHMARK(BM_LongestClipFirstUse)->ArgName("helper")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
