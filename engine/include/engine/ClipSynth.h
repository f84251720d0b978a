#pragma once
// Placeholder sound for a clip that has no sound file, made from its name so
// that every clip is audible and tells itself apart from the others: the same
// name always gives the same samples. An effect is a short cue (a blip, a
// knock, a chime or a buzz), music a melodic phrase over a drone repeated for
// the clip's length, a loop a steady texture of filtered noise and hum that
// wraps without a click.
#include <cstdint>
#include <string_view>

#include "engine/AudioClip.h"
#include "engine/ClipSamples.h"

namespace engine {

class ClipSynth {
public:
    static constexpr int kRate = 22050;
    // The longest an effect cue or a loop's texture runs before it repeats
    // (loops) or falls silent (effects), and the longest music phrase.
    static constexpr float kMaxEffectSeconds = 4.0f;
    static constexpr float kMaxLoopSeconds = 4.0f;
    static constexpr float kMaxPhraseSeconds = 12.0f;

    static ClipSamples Synthesize(const AudioClip& clip);
    // The 64-bit FNV-1a hash of a clip name: the seed of its sound.
    static uint64_t NameHash(std::string_view name);
};

}  // namespace engine
