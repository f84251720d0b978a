#pragma once
// Writes a clip's samples as a 16-bit PCM WAV file, so a person can listen to
// a rendered sound in any player (`murkhold sounds --render DIR`).
#include <filesystem>
#include <string>

#include "engine/ClipSamples.h"

namespace engine {

class WavFile {
public:
    // Writes the frames the clip sounds for (its data repeated to fill them);
    // false with the reason in `error` when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const ClipSamples& samples,
                      std::string* error = nullptr);
};

}  // namespace engine
