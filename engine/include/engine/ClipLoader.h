#pragma once
// The samples of a clip for the desktop mixer: its sound file when it has one
// (WAV always; Ogg Vorbis when the build found libvorbisfile), otherwise the
// clip's recipe rendered (ClipSynth). A sound file wins over the recipe; one
// that cannot be read is logged once and replaced by the rendered sound, so a
// broken file never silences a sound id.
// Results are kept by clip: small ones for the life of the process, long
// sound files while a voice plays them.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/ClipRendering.h"
#include "engine/ClipSamples.h"

namespace engine {

class ClipLoader {
public:
    // Safe to call from a helper thread (ClipRenderQueue) and the game's at
    // once; a clip asked for twice at once may be rendered twice.
    static ClipSamplesRef Load(const AudioClip& clip);
    // The same, a piece at a time (a sound file is decoded at once).
    static std::unique_ptr<ClipRendering> Start(const AudioClip& clip);
    // What Load would return when it is kept already, else null: never renders.
    static ClipSamplesRef Peek(const AudioClip& clip);
    // Decodes a sound file; null (and the reason in `error`) when it cannot.
    static ClipSamplesRef DecodeFile(const std::filesystem::path& file, std::string* error = nullptr);
    // Whether Ogg Vorbis files can be decoded in this build.
    static bool CanDecodeOgg();
    static void ClearCache();
};

}  // namespace engine
