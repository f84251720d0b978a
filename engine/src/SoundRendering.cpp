#include "SoundRendering.h"

#include <algorithm>
#include <cmath>

#include "SoundRecipeParts.h"
#include "engine/ClipSynth.h"
#include "engine/SynthRandom.h"

namespace engine {

namespace {

// An effect without its own `peak` is brought to this RMS over its loudest
// tenth of a second, so a cry, a chain and a thud sound about as loud; its
// peak stays below kEffectPeakLimit.
constexpr double kEffectLoudness = 0.14;
constexpr double kEffectPeakLimit = 0.8;
constexpr double kDefaultMusicPeak = 0.45;
constexpr double kLoopPeakLimit = 0.95;
// A loop is rendered from this far before its first kept frame, at most, so
// that filters, rings and the room have settled into its cycle.
constexpr double kMaxWarmUpSeconds = 30;
// About this much sound is made in one step: under a millisecond's work
// here, so a slice of a few milliseconds at the end of a frame ends on time.
constexpr size_t kStepFrames = SoundRecipe::kRate / 4;

size_t Frames(double seconds) {
    return static_cast<size_t>(std::max(0L, std::lround(seconds * SoundRecipe::kRate)));
}

// The RMS of the loudest tenth of a second, in steps of half that.
double Loudness(const std::vector<float>& data) {
    const size_t window = std::max<size_t>(1, SoundRecipe::kRate / 10);
    double loudest = 0;
    for (size_t at = 0; at < data.size(); at += window / 2) {
        double sum = 0;
        const size_t end = std::min(data.size(), at + window);
        for (size_t i = at; i < end; ++i) sum += static_cast<double>(data[i]) * data[i];
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
    }
    return loudest;
}

// A linear fade over the last `seconds` (a one-shot never ends on a step).
void FadeEnd(std::vector<float>& data, double seconds) {
    const size_t n = std::min(data.size(), std::max<size_t>(1, Frames(seconds)));
    for (size_t i = 0; i < n; ++i) data[data.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

}  // namespace

SoundRendering::SoundRendering(std::shared_ptr<const SoundRecipe> recipe, const std::string& name,
                               double seconds, AudioClipKind kind)
    : recipe_(std::move(recipe)), kind_(kind) {
    const SoundRecipe& r = *recipe_;
    loop_ = r.loops(kind);
    const uint64_t seed = r.seed_ ? SynthRandom::Mix(*r.seed_, 1) : ClipSynth::NameHash(name);
    period_ = std::max<size_t>(1, Frames(seconds));
    for (size_t i = 0; i < r.parts_->layers.size(); ++i) {
        const SoundLayer& layer = *r.parts_->layers[i];
        const uint64_t layer_seed = SynthRandom::Mix(seed, i + 1);
        if (layer.streams()) {
            streams_.emplace_back(&layer, layer_seed);
            continue;
        }
        for (const SoundLayer::Occurrence& o : layer.Occurrences(seconds, layer_seed))
            events_.push_back({&layer, o.start, o.length, o.pitch, 1, o.seed});
    }
    if (r.parts_->score)
        for (const MusicScore::Note& n : r.parts_->score->Notes(seconds, loop_, SynthRandom::Mix(seed, 0)))
            events_.push_back({n.instrument, n.start, n.length, n.pitch, n.gain, n.seed});

    // A loop is rendered over spare frames first and then one period, each
    // source repeating at the period, so everything that rings over the end
    // is heard again at the start, exactly as in the period before.
    if (loop_) {
        double longest = r.room_ ? RoomReverb(r.room_->size, r.room_->damp, r.room_->mix).TailSeconds() : 0.1;
        for (const Event& e : events_) longest = std::max(longest, e.length);
        warm_up_ = Frames(std::min(longest + 0.05, kMaxWarmUpSeconds));
    }
    mix_.assign(warm_up_ + period_, 0.0f);
}

SoundRendering::~SoundRendering() = default;

bool SoundRendering::Step() {
    const SoundRecipe& r = *recipe_;
    const size_t total = mix_.size();
    // Each stage's steps; a stage with nothing (left) to do passes on to the next.
    while (true) {
        switch (stage_) {
            case Stage::Streams:
                if (next_ < streams_.size()) {
                    RenderStream(*streams_[next_].first, streams_[next_].second);
                    ++next_;
                    return false;
                }
                break;
            case Stage::Events:
                if (next_ < events_.size()) {
                    for (size_t made = 0; next_ < events_.size() && made < kStepFrames; ++next_) {
                        RenderEvent(events_[next_]);
                        made += part_.size() + 1;
                    }
                    return false;
                }
                if (r.room_)
                    room_ = std::make_unique<RoomReverb::Pass>(
                        RoomReverb(r.room_->size, r.room_->damp, r.room_->mix), SoundRecipe::kRate);
                break;
            case Stage::Room:
                if (room_ && next_ < total) {
                    const size_t n = std::min(kStepFrames, total - next_);
                    room_->Process(std::span<float>(mix_).subspan(next_, n));
                    next_ += n;
                    return false;
                }
                room_.reset();
                break;
            case Stage::Offset:
                if (next_ < total) {
                    BlockOffset(next_, std::min(total, next_ + kStepFrames));
                    next_ = std::min(total, next_ + kStepFrames);
                    return false;
                }
                out_ = std::make_shared<ClipSamples>();
                out_->data.resize(period_);
                break;
            case Stage::Gather:
                if (next_ < period_) {
                    Gather(next_, std::min(period_, next_ + kStepFrames));
                    next_ = std::min(period_, next_ + kStepFrames);
                    return false;
                }
                gain_ = Gain();
                break;
            case Stage::Level:
                if (next_ < period_) {
                    const size_t end = std::min(period_, next_ + kStepFrames);
                    for (size_t i = next_; i < end; ++i)
                        out_->data[i] = static_cast<float>(out_->data[i] * gain_);
                    next_ = end;
                    return false;
                }
                Done();
                break;
            case Stage::Done:
                return true;
        }
        stage_ = static_cast<Stage>(static_cast<int>(stage_) + 1);
        next_ = 0;
    }
}

ClipSamplesRef SoundRendering::Finish() {
    while (!Step()) {
    }
    return std::move(out_);
}

void SoundRendering::RenderStream(const SoundLayer& layer, uint64_t seed) {
    const size_t total = mix_.size();
    const size_t start = loop_ ? 0 : std::min(total, Frames(layer.start()));
    part_.assign(total - start, 0.0f);
    layer.Render({SoundRecipe::kRate, recipe_->pitch_, seed, loop_ ? period_ : 0}, part_);
    for (size_t i = 0; i < part_.size(); ++i) mix_[start + i] += part_[i];
}

void SoundRendering::RenderEvent(const Event& e) {
    const size_t total = mix_.size();
    const size_t start = Frames(e.start);
    part_.clear();
    if (start >= total) return;
    part_.assign(std::min(Frames(e.layer->AudibleSeconds(e.length)), loop_ ? total : total - start), 0.0f);
    e.layer->Render({SoundRecipe::kRate, recipe_->pitch_ * e.pitch, e.seed, 0}, part_);
    for (size_t at = start; at < total; at += period_) {
        for (size_t i = 0; i < part_.size() && at + i < total; ++i)
            mix_[at + i] += part_[i] * static_cast<float>(e.gain);
        if (!loop_) break;
    }
}

// Takes out the offset a rumble of brown noise leaves (a one-pole high-pass
// at about 15 Hz), so a sound neither starts nor ends on a step.
void SoundRendering::BlockOffset(size_t from, size_t to) {
    const double k = 1.0 - 2 * 3.141592653589793 * 15.0 / SoundRecipe::kRate;
    for (size_t i = from; i < to; ++i) {
        const double out = mix_[i] - offset_in_ + k * offset_out_;
        offset_in_ = mix_[i];
        offset_out_ = out;
        mix_[i] = static_cast<float>(out);
    }
}

// The clip is one period of the mix: a one-shot's start, a loop's last
// period turned so that it starts where the sources do.
void SoundRendering::Gather(size_t from, size_t to) {
    std::vector<float>& data = out_->data;
    for (size_t j = from; j < to; ++j) {
        const float s = loop_ ? mix_[warm_up_ + (j + period_ - warm_up_ % period_) % period_] : mix_[j];
        data[j] = s;
        top_ = std::max(top_, std::fabs(s));
        squares_ += static_cast<double>(s) * s;
    }
}

double SoundRendering::Gain() const {
    const SoundRecipe& r = *recipe_;
    const bool music = kind_ == AudioClipKind::Music;
    if (!(top_ > 0)) return 1;
    if (loop_) {
        // Music is scaled by its loudest note; a texture to an even level,
        // so loops of different kinds sit together under a scene.
        const double rms = std::sqrt(squares_ / static_cast<double>(period_));
        double gain = music ? r.peak_.value_or(kDefaultMusicPeak) / top_
                            : r.level_.value_or(SoundRecipe::kDefaultLoopLevel) / rms;
        if (top_ * gain > kLoopPeakLimit) gain = kLoopPeakLimit / top_;
        return gain;
    }
    if (music || r.peak_) return r.peak_.value_or(kDefaultMusicPeak) / top_;
    // An effect is short: its loudest tenth of a second is found at once.
    const double loud = Loudness(out_->data);
    return loud > 0 ? std::min(kEffectLoudness / loud, kEffectPeakLimit / top_) : 1;
}

void SoundRendering::Done() {
    const SoundRecipe& r = *recipe_;
    if (!loop_)
        FadeEnd(out_->data,
                kind_ == AudioClipKind::Music && r.parts_->score ? r.parts_->score->fade() : 0.005);
    out_->rate = SoundRecipe::kRate;
    out_->channels = 1;
    out_->sounding_frames = period_;
    mix_ = {};
    part_ = {};
}

}  // namespace engine
