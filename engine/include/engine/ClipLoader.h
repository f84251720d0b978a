#pragma once
// The samples of a clip for the desktop mixer: its sound file when it has one
// (WAV always; Ogg Vorbis when the build found libvorbisfile), otherwise the
// synthesized placeholder. A file that cannot be read is logged once and
// replaced by the placeholder, so a broken file never silences a sound id.
// Results are kept by clip: small ones for the life of the process, long
// sound files while a voice plays them.
#include <filesystem>
#include <string>

#include "engine/AudioClip.h"
#include "engine/ClipSamples.h"

namespace engine {

class ClipLoader {
public:
    static ClipSamplesRef Load(const AudioClip& clip);
    // Decodes a sound file; null (and the reason in `error`) when it cannot.
    static ClipSamplesRef DecodeFile(const std::filesystem::path& file, std::string* error = nullptr);
    // Whether Ogg Vorbis files can be decoded in this build.
    static bool CanDecodeOgg();
    static void ClearCache();
};

}  // namespace engine
