#pragma once
// A recipe's clip made a piece at a time (ClipRendering): first every layer
// that sounds throughout, one a step; then the occurrences and notes, about
// a quarter of a second of sound a step; then, as much a step each, the
// room, the offset taken out, the clip gathered from the mix and its level
// set. Made
// at once (ClipRendering::Whole) it takes the same steps, so a clip sounds
// the same however it was made.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RoomReverb.h"
#include "engine/AudioClip.h"
#include "engine/ClipRendering.h"
#include "engine/SoundRecipe.h"

namespace engine {

class SoundLayer;

class SoundRendering final : public ClipRendering {
public:
    // `recipe` is kept until the rendering ends.
    SoundRendering(std::shared_ptr<const SoundRecipe> recipe, const std::string& name, double seconds,
                   AudioClipKind kind);
    ~SoundRendering() override;

    bool Step() override;
    ClipSamplesRef Finish() override;

private:
    // One time something sounds in the clip: a layer's occurrence or a note.
    struct Event {
        const SoundLayer* layer = nullptr;
        double start = 0, length = 0, pitch = 1, gain = 1;
        uint64_t seed = 0;
    };
    enum class Stage { Streams, Events, Room, Offset, Gather, Level, Done };

    void RenderStream(const SoundLayer& layer, uint64_t seed);
    void RenderEvent(const Event& e);
    void BlockOffset(size_t from, size_t to);
    void Gather(size_t from, size_t to);
    // The clip's gain, from what Gather measured.
    double Gain() const;
    void Done();

    std::shared_ptr<const SoundRecipe> recipe_;
    AudioClipKind kind_;
    bool loop_ = false;
    size_t period_ = 1, warm_up_ = 0;
    std::vector<Event> events_;
    std::vector<std::pair<const SoundLayer*, uint64_t>> streams_;
    std::vector<float> mix_, part_;
    Stage stage_ = Stage::Streams;
    size_t next_ = 0;  // the stream, event or frame the next step starts at
    std::unique_ptr<RoomReverb::Pass> room_;
    double offset_in_ = 0, offset_out_ = 0;  // the offset filter's last input and output
    float top_ = 0;                          // the gathered clip's peak
    double squares_ = 0;                     // and its sum of squares
    double gain_ = 1;
    std::shared_ptr<ClipSamples> out_;
};

}  // namespace engine
