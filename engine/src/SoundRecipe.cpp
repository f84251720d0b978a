#include "engine/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "MusicScore.h"
#include "RecipeFields.h"
#include "RoomReverb.h"
#include "SoundLayer.h"
#include "engine/AudioClip.h"
#include "engine/ClipSynth.h"
#include "engine/SynthRandom.h"

namespace engine {

struct SoundRecipe::Parts {
    std::vector<std::unique_ptr<SoundLayer>> layers;
    std::unique_ptr<MusicScore> score;
};

namespace {

constexpr double kDefaultEffectPeak = 0.5;  // what `peak` means when a recipe sets none
// An effect without its own `peak` is brought to this RMS over its loudest
// tenth of a second, so a cry, a chain and a thud sound about as loud; its
// peak stays below kEffectPeakLimit.
constexpr double kEffectLoudness = 0.14;
constexpr double kEffectPeakLimit = 0.8;
constexpr double kDefaultMusicPeak = 0.45;
constexpr double kDefaultLoopLevel = 0.12;  // RMS
constexpr double kLoopPeakLimit = 0.95;
// A loop is rendered from this far before its first kept frame, at most, so
// that filters, rings and the room have settled into its cycle.
constexpr double kMaxWarmUpSeconds = 30;

// One time something sounds in the clip: a layer's occurrence or a note.
struct Event {
    const SoundLayer* layer = nullptr;
    double start = 0, length = 0, pitch = 1, gain = 1;
    uint64_t seed = 0;
};

size_t Frames(double seconds) {
    return static_cast<size_t>(std::max(0L, std::lround(seconds * SoundRecipe::kRate)));
}

void Scale(std::vector<float>& data, double k) {
    for (float& s : data) s = static_cast<float>(s * k);
}

double Peak(const std::vector<float>& data) {
    float top = 0;
    for (float s : data) top = std::max(top, std::fabs(s));
    return top;
}

double Rms(const std::vector<float>& data) {
    double sum = 0;
    for (float s : data) sum += static_cast<double>(s) * s;
    return data.empty() ? 0 : std::sqrt(sum / static_cast<double>(data.size()));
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

// Takes out the offset a rumble of brown noise leaves (a one-pole high-pass
// at about 15 Hz), so a sound neither starts nor ends on a step.
void BlockOffset(std::vector<float>& data) {
    const double k = 1.0 - 2 * 3.141592653589793 * 15.0 / SoundRecipe::kRate;
    double in_prev = 0, out_prev = 0;
    for (float& s : data) {
        const double out = s - in_prev + k * out_prev;
        in_prev = s;
        out_prev = out;
        s = static_cast<float>(out);
    }
}

// A linear fade over the last `seconds` (a one-shot never ends on a step).
void FadeEnd(std::vector<float>& data, double seconds) {
    const size_t n = std::min(data.size(), std::max<size_t>(1, Frames(seconds)));
    for (size_t i = 0; i < n; ++i) data[data.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

bool ReadParts(RecipeFields& f, SoundRecipe::Parts& parts) {
    const Value* layers = f.Take("layers");
    if (layers && !layers->IsList()) f.Error(*layers, "'layers' is a list of layers");
    if (layers && layers->IsList())
        for (const Value& layer : layers->list) {
            RecipeFields lf(layer, f.clip(), f.errors());
            parts.layers.push_back(SoundLayer::Read(lf));
        }
    if (const Value* score = f.Take("score")) {
        RecipeFields sf(*score, f.clip(), f.errors());
        parts.score = MusicScore::Read(sf);
    }
    if (parts.layers.empty() && !parts.score) {
        f.Error(f.map(), "a recipe needs 'layers', a 'score' or 'like'");
        return false;
    }
    return true;
}

}  // namespace

SoundRecipe::~SoundRecipe() = default;

std::shared_ptr<const SoundRecipe> SoundRecipe::Read(const Value& v, const std::string& clip,
                                                     const Lookup& like, std::vector<std::string>& errors) {
    RecipeFields f(v, clip, errors);
    if (!f.ok()) return nullptr;
    auto recipe = std::make_shared<SoundRecipe>();
    if (const Value* base = f.Take("like")) {
        std::shared_ptr<const SoundRecipe> found = like ? like(base->scalar) : nullptr;
        if (!found) {
            f.Error(*base, "'like' names no recipe read before this clip: '" + base->scalar + "'");
        } else {
            *recipe = *found;
            recipe->seed_.reset();  // a variant is seeded by its own name
        }
    } else {
        auto parts = std::make_shared<Parts>();
        ReadParts(f, *parts);
        recipe->parts_ = std::move(parts);
    }
    recipe->pitch_ *= f.Number("pitch", 1, 0.05, 20);
    if (f.Has("seed")) recipe->seed_ = static_cast<uint64_t>(f.Integer("seed", 0, 0, 1 << 30));
    if (f.Has("peak")) recipe->peak_ = f.Number("peak", kDefaultEffectPeak, 0.01, 1);
    if (f.Has("level")) recipe->level_ = f.Number("level", kDefaultLoopLevel, 0.005, 0.7);
    if (const Value* loop = f.Take("loop")) {
        bool b = false;
        if (!loop->AsBool(b)) f.Error(*loop, "'loop' is true or false");
        recipe->loop_ = b;
    }
    if (const Value* room = f.Take("reverb")) {
        RecipeFields rf(*room, clip, errors);
        Room r;
        r.size = rf.Number("size", r.size, 0, 1);
        r.damp = rf.Number("damp", r.damp, 0, 1);
        r.mix = rf.Number("mix", r.mix, 0, 1);
        rf.Finish();
        recipe->room_ = r;
    }
    f.Finish();
    if (!f.ok()) return nullptr;
    return recipe;
}

bool SoundRecipe::loops(AudioClipKind kind) const {
    return loop_.value_or(kind == AudioClipKind::Loop);
}

ClipSamples SoundRecipe::Render(const std::string& name, double seconds, AudioClipKind kind) const {
    const double rate = kRate;
    const bool loop = loops(kind);
    const uint64_t seed = seed_ ? SynthRandom::Mix(*seed_, 1) : ClipSynth::NameHash(name);
    const size_t period = std::max<size_t>(1, Frames(seconds));

    std::vector<Event> events;
    std::vector<std::pair<const SoundLayer*, uint64_t>> streams;
    for (size_t i = 0; i < parts_->layers.size(); ++i) {
        const SoundLayer& layer = *parts_->layers[i];
        const uint64_t layer_seed = SynthRandom::Mix(seed, i + 1);
        if (layer.streams()) {
            streams.emplace_back(&layer, layer_seed);
            continue;
        }
        for (const SoundLayer::Occurrence& o : layer.Occurrences(seconds, layer_seed))
            events.push_back({&layer, o.start, o.length, o.pitch, 1, o.seed});
    }
    if (parts_->score)
        for (const MusicScore::Note& n : parts_->score->Notes(seconds, loop, SynthRandom::Mix(seed, 0)))
            events.push_back({n.instrument, n.start, n.length, n.pitch, n.gain, n.seed});

    // A loop is rendered over spare frames first and then one period, each
    // source repeating at the period, so everything that rings over the end
    // is heard again at the start, exactly as in the period before.
    size_t warm_up = 0;
    if (loop) {
        double longest = room_ ? RoomReverb(room_->size, room_->damp, room_->mix).TailSeconds() : 0.1;
        for (const Event& e : events) longest = std::max(longest, e.length);
        warm_up = Frames(std::min(longest + 0.05, kMaxWarmUpSeconds));
    }
    const size_t total = warm_up + period;
    std::vector<float> mix(total, 0.0f), part;

    for (const auto& [layer, layer_seed] : streams) {
        const size_t start = loop ? 0 : std::min(total, Frames(layer->start()));
        part.assign(total - start, 0.0f);
        layer->Render({rate, pitch_, layer_seed, loop ? period : 0}, part);
        for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i];
    }
    for (const Event& e : events) {
        const size_t start = Frames(e.start);
        if (start >= total) continue;
        part.assign(std::min(Frames(e.layer->AudibleSeconds(e.length)), loop ? total : total - start), 0.0f);
        e.layer->Render({rate, pitch_ * e.pitch, e.seed, 0}, part);
        for (size_t at = start; at < total; at += period) {
            for (size_t i = 0; i < part.size() && at + i < total; ++i)
                mix[at + i] += part[i] * static_cast<float>(e.gain);
            if (!loop) break;
        }
    }
    if (room_) RoomReverb(room_->size, room_->damp, room_->mix).Process(rate, mix);
    BlockOffset(mix);

    ClipSamples out;
    out.rate = kRate;
    out.channels = 1;
    out.sounding_frames = period;
    out.data.resize(period);
    if (loop) {
        // The last period, turned so that it starts where the sources do.
        for (size_t j = 0; j < period; ++j)
            out.data[j] = mix[warm_up + (j + period - warm_up % period) % period];
        // Music is scaled by its loudest note; a texture to an even level,
        // so loops of different kinds sit together under a scene.
        if (kind == AudioClipKind::Music) {
            if (const double top = Peak(out.data); top > 0)
                Scale(out.data, peak_.value_or(kDefaultMusicPeak) / top);
        } else if (const double rms = Rms(out.data); rms > 0) {
            Scale(out.data, level_.value_or(kDefaultLoopLevel) / rms);
        }
        if (Peak(out.data) > kLoopPeakLimit) Scale(out.data, kLoopPeakLimit / Peak(out.data));
        return out;
    }
    std::copy(mix.begin(), mix.begin() + static_cast<long>(period), out.data.begin());
    const bool music = kind == AudioClipKind::Music;
    const double top = Peak(out.data);
    if (music || peak_) {
        if (top > 0) Scale(out.data, peak_.value_or(kDefaultMusicPeak) / top);
    } else if (const double loud = Loudness(out.data); loud > 0) {
        Scale(out.data, std::min(kEffectLoudness / loud, kEffectPeakLimit / top));
    }
    FadeEnd(out.data, music && parts_->score ? parts_->score->fade() : 0.005);
    return out;
}

}  // namespace engine
