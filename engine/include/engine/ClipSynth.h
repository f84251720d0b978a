#pragma once
// The sound of a clip that has no sound file: its recipe rendered (see
// SoundRecipe.h), or, for a clip without one (a test's, a new one not yet
// designed), a placeholder made from its name so that every clip is audible
// and tells itself apart from the others. The same clip always gives the same
// samples. A placeholder effect is a short cue (a blip, a knock, a chime or a
// buzz), music a melodic phrase over a drone repeated for the clip's length,
// a loop a steady texture of filtered noise and hum that wraps without a
// click.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/AudioClip.h"
#include "engine/ClipRendering.h"
#include "engine/ClipSamples.h"

namespace engine {

class ClipSynth {
public:
    static constexpr int kRate = 22050;
    // The longest an effect runs before it falls silent, a loop before it
    // repeats, and a piece of music rendered from its recipe.
    static constexpr float kMaxEffectSeconds = 4.0f;
    static constexpr float kMaxLoopSeconds = 16.0f;
    static constexpr float kMaxMusicSeconds = 180.0f;
    // The placeholder's loop texture and music phrase.
    static constexpr float kMaxPlaceholderLoopSeconds = 4.0f;
    static constexpr float kMaxPhraseSeconds = 12.0f;

    static ClipSamples Synthesize(const AudioClip& clip);
    // The same samples made a piece at a time: a recipe's in many steps, a
    // placeholder's in one.
    static std::unique_ptr<ClipRendering> Start(const AudioClip& clip);
    // The 64-bit FNV-1a hash of a clip name: the seed of its sound.
    static uint64_t NameHash(std::string_view name);

private:
    static ClipSamples Placeholder(const AudioClip& clip);
};

}  // namespace engine
