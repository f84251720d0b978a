/*
 * Writes samples as a 16-bit PCM WAV file, building header and data in memory and then saving them
 * in one go. Numbers are split into bytes by hand, low byte first as the format demands, whatever
 * the machine's own order.
 */
#include "engine/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace engine {

namespace {

void Put16(std::vector<char>& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

// Copies exactly four characters, so a tag must have that length; "fmt " needs its trailing space.
void PutText(std::vector<char>& out, const char* text) {
    out.insert(out.end(), text, text + 4);
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& file, const ClipSamples& samples, std::string* error) {
    const size_t frames = samples.sounding_frames;
    const size_t data_frames = samples.frames();
    if (frames == 0 || data_frames == 0 || samples.channels < 1 || samples.rate <= 0) {
        if (error) *error = "no samples to write";
        return false;
    }
    const auto channels = static_cast<uint16_t>(samples.channels);
    const uint32_t data_bytes = static_cast<uint32_t>(frames * channels * 2);
    std::vector<char> out;
    out.reserve(44 + data_bytes);
    PutText(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36 of header, plus the
    // data.
    Put32(out, 36 + data_bytes);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, static_cast<uint32_t>(samples.rate));
    Put32(out, static_cast<uint32_t>(samples.rate) * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutText(out, "data");
    Put32(out, data_bytes);
    for (size_t f = 0; f < frames; ++f)
        for (size_t c = 0; c < channels; ++c) {
            // Sounding frames may outnumber the stored ones, which then repeat: 3 stored and 7
            // sounding give 0, 1, 2, 0, 1, 2, 0.
            const float s = samples.data[(f % data_frames) * channels + c];
            // NaN would pass through clamp and has no defined result in lround, so anything not
            // finite becomes silence.
            const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
            Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
        }
    std::ofstream stream(file, std::ios::binary);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open shows up here too, since writing to such a stream does nothing and leaves it
    // failed.
    if (!stream) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
