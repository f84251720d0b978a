#pragma once
// A clip's samples that may still be on their way: rendered on a helper
// thread (ClipRenderQueue) while the game goes on. The audio thread asks
// `samples()` without waiting; it is null until the render is done, then the
// samples for good. Filled once, by the queue.
#include <atomic>
#include <memory>

#include "engine/ClipSamples.h"

namespace engine {

class RenderedClip {
public:
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // Null until ready (and null for good when the clip had nothing to play).
    ClipSamplesRef samples() const { return ready() ? samples_ : nullptr; }
    void Fulfil(ClipSamplesRef samples) {
        samples_ = std::move(samples);
        ready_.store(true, std::memory_order_release);
    }
    static std::shared_ptr<RenderedClip> Ready(ClipSamplesRef samples) {
        auto out = std::make_shared<RenderedClip>();
        out->Fulfil(std::move(samples));
        return out;
    }

private:
    ClipSamplesRef samples_;
    std::atomic<bool> ready_{false};
};

}  // namespace engine
