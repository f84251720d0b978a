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
// there: on the helper (the frame itself only pays for Request), or without
// threads made in slices at the end of frames (a frame pays for its slice;
// `frames` is how many slices it took).
void BM_LongestClipFirstUse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool background = state.range(0) != 0;
    const AudioClipRef clip = Longest();
    double longest_us = 0, frames = 0;
    for (auto _ : state) {
        engine::ClipRenderQueue queue(&engine::ClipSynth::Start, nullptr,
                                      engine::ClipRenderQueue::Options{.background = background});
        auto start = Clock::now();
        const auto rendered = queue.Request(clip);
        longest_us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        frames = 0;
        while (!background && !rendered->ready()) {
            start = Clock::now();
            queue.RenderSlice();
            longest_us =
                std::max(longest_us, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            ++frames;
        }
        queue.WaitIdle();
        benchmark::DoNotOptimize(rendered->samples());
    }
    state.SetLabel(clip->name);
    state.counters["frame_pays_us"] = longest_us;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LongestClipFirstUse)->ArgName("helper")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
