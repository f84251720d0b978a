/*
 * Keeps one table of sound clips by name, filled from YAML manifests or by direct registration.
 * The first lookup or listing reads the default manifest, and later ones are served from the
 * table. A manifest's text is checked entry by entry: each accepted clip gets its recipe and sound
 * file and is registered at once, while errors are gathered and reported at the end. Fields that
 * hold a clip name are resolved through the same lookup. Clips are shared and constant, so one
 * already handed out outlives its entry in the table.
 */
#include "engine/AudioClip.h"

#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SoundRecipe.h"

namespace engine {

namespace {

struct ClipRegistry {
    std::map<std::string, AudioClipRef, std::less<>> clips;
    bool default_read = false;
};

ClipRegistry& Registry() {
    static ClipRegistry registry;
    return registry;
}

// Reads the default manifest once, the first time any clip is asked for.
void EnsureDefaultManifest() {
    ClipRegistry& r = Registry();
    if (r.default_read) return;
    // Set before the load and left set if it fails, so a missing manifest is reported once and not
    // at every lookup. ClearRegistry lowers it again.
    r.default_read = true;
    AudioClip::LoadManifest(AudioClip::kDefaultManifest);
}

// The words are case-sensitive, and an unknown one leaves `out` as it was.
bool ParseKind(const std::string& text, AudioClipKind& out) {
    if (text == "effect")
        out = AudioClipKind::Effect;
    else if (text == "music")
        out = AudioClipKind::Music;
    else if (text == "loop")
        out = AudioClipKind::Loop;
    else
        return false;
    return true;
}

// "audio/clips" gives "audio"; a path without a slash gives an empty string, which
// LoadManifestText takes as no folder prefix.
std::string DirectoryOf(const std::string& resource_path) {
    size_t slash = resource_path.rfind('/');
    return slash == std::string::npos ? std::string() : resource_path.substr(0, slash);
}

}  // namespace

AudioClipRef AudioClip::Find(const std::string& name) {
    EnsureDefaultManifest();
    auto& clips = Registry().clips;
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

// Replaces a clip of the same name; whoever holds the old one keeps it. The key is read from
// `ref`, as `clip` has been moved from by then.
AudioClipRef AudioClip::Register(AudioClip clip) {
    auto ref = std::make_shared<const AudioClip>(std::move(clip));
    Registry().clips[ref->name] = ref;
    return ref;
}

// Both parts are reset together: with the flag still set, the next lookup would find an empty
// table and not read the manifest again.
void AudioClip::ClearRegistry() {
    Registry().clips.clear();
    Registry().default_read = false;
}

std::vector<std::string> AudioClip::Names() {
    EnsureDefaultManifest();
    std::vector<std::string> out;
    for (const auto& [name, clip] : Registry().clips) out.push_back(name);
    return out;
}

bool AudioClip::LoadManifest(const std::string& resource_path, std::vector<std::string>* errors) {
    std::optional<std::string> text = Resources::LoadText(resource_path);
    if (!text) {
        std::string e = "Clip manifest " + resource_path + ": not found";
        Log::Error(e);
        if (errors) errors->push_back(e);
        return false;
    }
    return LoadManifestText(*text, resource_path + ".yaml", DirectoryOf(resource_path), errors);
}

// Returns true only if no error was found, but false does not mean that nothing was loaded: good
// entries are registered even when others are refused. Errors go to the log in any case, and also
// to `errors` if it is given.
bool AudioClip::LoadManifestText(const std::string& text, const std::string& file,
                                 const std::string& resource_dir, std::vector<std::string>* errors) {
    std::vector<std::string> found;
    auto error = [&](const Value& at, const std::string& message) {
        found.push_back(at.where + ": " + message);
    };

    Value root;
    std::string parse_error;
    if (!Value::ParseYaml(text, file, root, parse_error)) {
        found.push_back(parse_error);
    } else if (const Value* list = root.IsMap() ? root.Get("clips") : nullptr; !list || !list->IsList()) {
        found.push_back(file + ": expected a map with a list 'clips'");
    } else {
        std::map<std::string, bool, std::less<>> seen;
        // `like` finds the recipe of a clip listed earlier in this manifest.
        std::map<std::string, std::shared_ptr<const SoundRecipe>, std::less<>> recipes;
        const SoundRecipe::Lookup like =
            [&recipes](const std::string& name) -> std::shared_ptr<const SoundRecipe> {
            auto it = recipes.find(name);
            return it == recipes.end() ? nullptr : it->second;
        };
        for (const Value& entry : list->list) {
            if (!entry.IsMap()) {
                error(entry, "a clip is a map with name and length");
                continue;
            }
            AudioClip clip;
            bool ok = true, has_length = false;
            std::string file_key;
            const Value* recipe = nullptr;
            for (const auto& [key, value] : entry.map) {
                if (key == "name") {
                    if (!value.IsScalar() || value.scalar.empty()) {
                        error(value, "expected a clip name");
                        ok = false;
                    } else {
                        clip.name = value.scalar;
                    }
                } else if (key == "length") {
                    has_length = true;
                    // Written as a negated test so that NaN is refused too; it would slip through
                    // `length <= 0`.
                    if (!value.AsFloat(clip.length) || !(clip.length > 0)) {
                        error(value, "expected a number of seconds above 0");
                        ok = false;
                    }
                } else if (key == "kind") {
                    if (!value.IsScalar() || !ParseKind(value.scalar, clip.kind)) {
                        error(value, "expected effect, music or loop, found '" + value.scalar + "'");
                        ok = false;
                    }
                } else if (key == "recipe") {
                    // Only remembered here, because keys come in any order and reading the recipe
                    // needs the clip's name.
                    recipe = &value;
                } else if (key == "file") {
                    if (!value.IsScalar() || value.scalar.empty()) {
                        error(value, "expected a path under the asset folder");
                        ok = false;
                    } else {
                        file_key = value.scalar;
                    }
                } else {
                    error(value, "unknown key '" + key + "' of a clip");
                    ok = false;
                }
            }
            if (clip.name.empty()) {
                // If another key was already refused, the entry has its error and the missing name
                // is not reported on top.
                if (ok) error(entry, "a clip needs a name");
                continue;
            }
            if (!has_length) {
                error(entry, "clip '" + clip.name + "' needs a length");
                ok = false;
            }
            if (seen.count(clip.name)) {
                error(entry, "clip '" + clip.name + "' is listed twice");
                continue;
            }
            // Marked before `ok` is tested, so a refused entry still claims its name and a second
            // one with that name is reported as a duplicate.
            seen[clip.name] = true;
            if (!ok) continue;
            // A recipe that does not read is refused with the clip's name;
            // the clip still sounds, from its placeholder.
            if (recipe) clip.recipe = SoundRecipe::Read(*recipe, clip.name, like, found);
            if (!file_key.empty()) {
                clip.file = Resources::Find(file_key);
                if (clip.file.empty()) {
                    // Kept without its file: it is synthesized, and the error says why.
                    error(*entry.Get("file"), "no sound file '" + file_key + "'");
                }
            } else {
                // Without a `file` key the sound is looked for beside the manifest under the
                // clip's name: folder "audio" and name "jump" try "audio/jump.ogg", then
                // "audio/jump.wav". Finding neither is no error and leaves `file` empty.
                std::string base = resource_dir.empty() ? clip.name : resource_dir + "/" + clip.name;
                for (const char* extension : {".ogg", ".wav"}) {
                    clip.file = Resources::Find(base + extension);
                    if (!clip.file.empty()) break;
                }
            }
            // Must come before Register, which moves the clip away. Clips refused above never get
            // here, so `like` cannot find their recipes.
            if (clip.recipe) recipes[clip.name] = clip.recipe;
            Register(std::move(clip));
        }
    }
    for (const std::string& e : found) Log::Error(e);
    if (errors) errors->insert(errors->end(), found.begin(), found.end());
    return found.empty();
}

// A null or empty value clears the field and succeeds. An unknown name also leaves it null but
// reports an error and returns false, while a value that is not a scalar leaves the old clip in
// place.
bool FieldCodec<AudioClipRef>::Read(const Value& v, AudioClipRef& out, BindContext& ctx) {
    if (v.IsNull() || (v.IsScalar() && v.scalar.empty())) {
        out.reset();
        return true;
    }
    if (!v.IsScalar()) {
        ctx.Error(v, "expected a clip name");
        return false;
    }
    out = AudioClip::Find(v.scalar);
    if (!out) ctx.Error(v, "unknown audio clip '" + v.scalar + "'");
    return out != nullptr;
}

}  // namespace engine
