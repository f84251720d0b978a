#pragma once
// A clip's samples being made a piece at a time. A game without a helper
// thread spreads a long piece of music over many frames this way, a few
// milliseconds at the end of each (ClipRenderQueue), instead of stopping one
// frame for all of it. Made to the end, it gives the same samples as making
// it at once.
#include <functional>
#include <memory>

#include "engine/ClipSamples.h"

namespace engine {

class ClipRendering {
public:
    virtual ~ClipRendering() = default;
    // Makes the next piece; true once the samples are whole (and then
    // again for every further call).
    virtual bool Step() = 0;
    // The samples, once Step has said they are whole; called once.
    virtual ClipSamplesRef Finish() = 0;

    // A rendering of one piece: `make` runs at the first Step.
    static std::unique_ptr<ClipRendering> AtOnce(std::function<ClipSamplesRef()> make);
    // Steps `rendering` to the end and returns its samples.
    static ClipSamplesRef Whole(ClipRendering& rendering);
};

}  // namespace engine
