#pragma once
// The sound of one clip as the desktop mixer plays it: float samples at the
// clip's own rate, interleaved when stereo. A synthesized clip keeps one
// phrase and repeats it for as long as the clip sounds; a sound file keeps
// all of its samples.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

struct ClipSamples {
    int rate = 22050;  // frames per second
    int channels = 1;  // 1 or 2
    std::vector<float> data;
    // Frames the clip sounds for when played once; `data` repeats to fill
    // them. A looping voice wraps at this point, so it must be a multiple of
    // the data's frames for a seamless loop (true of every synthesized loop).
    size_t sounding_frames = 0;

    size_t frames() const { return channels > 0 ? data.size() / static_cast<size_t>(channels) : 0; }
};
using ClipSamplesRef = std::shared_ptr<const ClipSamples>;

}  // namespace engine
