#pragma once
// How a clip without a sound file is made: layers of building blocks (noise,
// oscillators, FM, struck bodies, grain clouds, voices), optionally a score
// of notes for music, and a small room around them. It is written in the
// clip manifest beside the clip's name and length (AudioClip.h), checked
// when the manifest loads, and renders the same samples every time.
//
//   - name: se_010_wood_door_open
//     length: 1.0
//     recipe:
//       reverb: {size: 0.4, mix: 0.2}
//       layers:
//         - {block: voice, pitch: 0, vowels: [u, o], length: 0.6, ...}   # the hinge creaks
//         - {block: body, modes: [85, 160, 240], decay: 0.35, at: 0.55}  # the door thuds
//   - {name: se_085_door_open, length: 1.0, recipe: {like: se_010_wood_door_open, pitch: 0.8}}
//
// `like` takes another clip's recipe (read before it) with this clip's own
// seed, so variants differ a little; `pitch` moves every frequency.
// An effect is scaled to `peak`, a loop to an even `level` (its RMS). A loop,
// and music with `loop: true`, is rendered so its end leads into its start.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ClipSamples.h"

namespace engine {

class ClipRendering;
class Value;
enum class AudioClipKind;

class SoundRecipe {
public:
    static constexpr int kRate = 22050;
    using Lookup = std::function<std::shared_ptr<const SoundRecipe>(const std::string& clip)>;

    // The recipe in `v` for clip `clip`, or null with the reasons added to
    // `errors` (each names the place in the file and the clip).
    static std::shared_ptr<const SoundRecipe> Read(const Value& v, const std::string& clip,
                                                   const Lookup& like, std::vector<std::string>& errors);

    // The clip's samples, made a piece at a time (SoundRendering.h):
    // `seconds` long (a piece that wraps fills exactly that), seeded by its
    // name unless the recipe sets a seed.
    static std::unique_ptr<ClipRendering> StartRendering(std::shared_ptr<const SoundRecipe> recipe,
                                                         const std::string& name, double seconds,
                                                         AudioClipKind kind);
    bool loops(AudioClipKind kind) const;

    struct Parts;
    ~SoundRecipe();

private:
    friend class SoundRendering;
    static constexpr double kDefaultEffectPeak = 0.5;  // what `peak` means when a recipe sets none
    static constexpr double kDefaultLoopLevel = 0.12;  // RMS

    std::shared_ptr<const Parts> parts_;  // shared by the clips `like` this one
    double pitch_ = 1;
    std::optional<uint64_t> seed_;
    std::optional<double> peak_, level_;
    std::optional<bool> loop_;
    struct Room {
        double size = 0.4, damp = 0.5, mix = 0.25;
    };
    std::optional<Room> room_;
};

}  // namespace engine
