#pragma once
// A sound by name. The game names clips, never files: the clip manifest
// (murkhold/sound/clips.yaml) lists each clip with its length and what kind of
// sound it is, the recipe its sound is made from (SoundRecipe.h), and
// optionally the sound file it plays. A clip without a file is rendered by
// the front end from its recipe, so the game plays (and its tests time) the
// same with or without real sounds.
//
//   clips:
//     - {name: se_door_open, length: 0.8, recipe: {layers: [...]}}  # kind defaults to effect
//     - {name: bgm_chapel, length: 92.5, kind: music, recipe: {score: {...}}}
//     - {name: loop_buzzsaw, length: 2.0, kind: loop, file: murkhold/sound/loop_buzzsaw.ogg}
//
// Without `file`, murkhold/sound/NAME.ogg or NAME.wav is used when it exists:
// a real sound file dropped in by name wins over the recipe.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Reflect.h"

namespace engine {

// A hint for the synthesized placeholder: a short cue, a piece of music, or a
// continuous sound meant to loop.
enum class AudioClipKind { Effect, Music, Loop };

struct AudioClip;
class SoundRecipe;
using AudioClipRef = std::shared_ptr<const AudioClip>;

struct AudioClip {
    std::string name;
    float length = 0;  // seconds at pitch 1
    AudioClipKind kind = AudioClipKind::Effect;
    std::filesystem::path file;                           // sound file, empty when synthesized
    std::shared_ptr<const SoundRecipe> recipe = nullptr;  // null: a placeholder made from the name

    // The clip of that name, or null. The default manifest is read on the
    // first lookup.
    static AudioClipRef Find(const std::string& name);
    // Adds the clips of a manifest resource ("murkhold/sound/clips"). Errors
    // name the file and the entry; the valid entries are kept. Returns
    // whether the manifest was read without error.
    static bool LoadManifest(const std::string& resource_path, std::vector<std::string>* errors = nullptr);
    // The same for manifest text; `file` names it in messages, and sound files
    // are looked for beside `resource_dir`.
    static bool LoadManifestText(const std::string& text, const std::string& file,
                                 const std::string& resource_dir, std::vector<std::string>* errors = nullptr);
    // Adds or replaces one clip (tests and generated sounds).
    static AudioClipRef Register(AudioClip clip);
    // Forgets every clip; the default manifest is read again on the next lookup.
    static void ClearRegistry();
    static std::vector<std::string> Names();

    static constexpr const char* kDefaultManifest = "murkhold/sound/clips";
};

// A template names a clip; an unknown name is a load error.
template <>
struct FieldCodec<AudioClipRef> {
    static bool Read(const Value& v, AudioClipRef& out, BindContext& ctx);
};

}  // namespace engine
