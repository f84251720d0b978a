/*
 * Runs a rendering in steps until it reports done, then takes the samples; AtOnce wraps a plain
 * function as a rendering whose first step does all the work.
 */
#include "engine/ClipRendering.h"

namespace engine {

namespace {

class OnePiece final : public ClipRendering {
public:
    explicit OnePiece(std::function<ClipSamplesRef()> make) : make_(std::move(make)) {}
    bool Step() override {
        if (make_) {
            samples_ = make_();
            make_ = nullptr;
        }
        return true;
    }
    ClipSamplesRef Finish() override {
        // Finish may come before any Step; a second Finish finds the samples already moved out.
        Step();
        return std::move(samples_);
    }

private:
    std::function<ClipSamplesRef()> make_;
    ClipSamplesRef samples_;
};

}  // namespace

std::unique_ptr<ClipRendering> ClipRendering::AtOnce(std::function<ClipSamplesRef()> make) {
    return std::make_unique<OnePiece>(std::move(make));
}

ClipSamplesRef ClipRendering::Whole(ClipRendering& rendering) {
    while (!rendering.Step()) {
    }
    return rendering.Finish();
}

}  // namespace engine
