/*
 * Turns a clip into float samples, from its WAV or Ogg file or, when it has none or the file
 * fails, from the synthesizer, and remembers the result in a cache shared by the process. Start
 * answers from the cache, decodes a file on the calling thread before it returns, or hands back a
 * rendering for the caller to step; Load runs the same path to its end. One mutex guards the cache
 * and is held only to look up, store or clear, never while decoding.
 */
#include "engine/ClipLoader.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "engine/ClipSynth.h"
#include "engine/Log.h"

#ifdef MURKHOLD_HAVE_VORBIS
#include <vorbis/vorbisfile.h>
#endif

namespace engine {

namespace {

// Samples by clip. Small ones (every synthesized sound, short effect files)
// stay for the process; a long file (a piece of music) only while a voice
// still plays it, so pieces heard once do not pile up in memory.
constexpr size_t kKeptSamples = 1 << 20;

// One cache entry. The weak reference is set for every clip, the strong one only for those small
// enough to stay; an entry with neither alive counts as a miss in Peek.
struct Cached {
    ClipSamplesRef kept;
    std::weak_ptr<const ClipSamples> playing;
};

// A static inside a function is built on first use, by one thread only, so the mutex is ready even
// for a call made during static initialization.
std::mutex& CacheMutex() {
    static std::mutex mutex;
    return mutex;
}

// A clip registered again under its name with another file, length or kind
// sounds as it is now.
std::string CacheKey(const AudioClip& clip) {
    // The recipe counts by its address, not its content: two clips alike in all else but holding
    // separate recipe objects get separate entries.
    return clip.name + '\n' + clip.file.string() + '\n' + std::to_string(clip.length) + '\n' +
           std::to_string(static_cast<int>(clip.kind)) + '\n' +
           std::to_string(reinterpret_cast<uintptr_t>(clip.recipe.get()));
}

std::map<std::string, Cached>& Cache() {
    static std::map<std::string, Cached> cache;
    return cache;
}

// Only the file's extension is lowered, so ext must be given in lower case with its dot:
// "Boom.WAV" matches ".wav". The cast to unsigned char is needed because tolower is undefined for
// negative values.
bool HasExtension(const std::filesystem::path& file, const char* ext) {
    std::string e = file.extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e == ext;
}

// Converts to 32-bit floats but keeps the file's own rate, as the mixer resamples while playing.
// Mono stays mono, and more than two channels are mixed down to two.
ClipSamplesRef DecodeWav(const std::filesystem::path& file, std::string* error) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &buffer, &bytes)) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    const int channels = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), wav.freq) < 0) {
        if (error) *error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place and the data may grow on the way, so the buffer must hold len_mult
    // times the input: 8-bit samples, for one, take four times the room as floats.
    std::vector<Uint8> work(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult));
    SDL_memcpy(work.data(), buffer, bytes);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // len_cvt is set only by a conversion; when none was needed the bytes are already floats and
    // their count is the input's.
    const size_t out_bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    auto out = std::make_shared<ClipSamples>();
    out->rate = wav.freq;
    out->channels = channels;
    out->data.resize(out_bytes / sizeof(float));
    SDL_memcpy(out->data.data(), work.data(), out->data.size() * sizeof(float));
    out->sounding_frames = out->frames();
    if (out->sounding_frames == 0) {
        if (error) *error = "no samples";
        return nullptr;
    }
    return out;
}

#ifdef MURKHOLD_HAVE_VORBIS
// Reads the whole stream into memory. Each exit after a successful open must call ov_clear, which
// also closes the file.
ClipSamplesRef DecodeOgg(const std::filesystem::path& file, std::string* error) {
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) {
        if (error) *error = "not an Ogg Vorbis file";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->rate <= 0) {
        ov_clear(&vf);
        if (error) *error = "no audio stream";
        return nullptr;
    }
    const int in_channels = info->channels;
    auto out = std::make_shared<ClipSamples>();
    out->rate = static_cast<int>(info->rate);
    // Fixed for the whole clip from the first look at the stream, so the interleaving of the data
    // stays the same whatever later sections hold.
    out->channels = in_channels >= 2 ? 2 : 1;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long got = ov_read_float(&vf, &pcm, 4096, &section);
        if (got == OV_HOLE) continue;  // a gap in the stream: skip it
        // Any other negative result gives up the clip, including what was decoded so far.
        if (got < 0) {
            ov_clear(&vf);
            if (error) *error = "damaged stream";
            return nullptr;
        }
        if (got == 0) break;
        // A stream section may change its channel count; keep the first two.
        const vorbis_info* now = ov_info(&vf, section);
        const int ch = now ? now->channels : in_channels;
        for (long i = 0; i < got; ++i) {
            out->data.push_back(pcm[0][i]);
            // A mono section inside a stereo clip fills both sides from its one channel, since
            // pcm[1] does not exist there.
            if (out->channels == 2) out->data.push_back(ch >= 2 ? pcm[1][i] : pcm[0][i]);
        }
    }
    ov_clear(&vf);
    out->sounding_frames = out->frames();
    if (out->sounding_frames == 0) {
        if (error) *error = "no samples";
        return nullptr;
    }
    return out;
}
#endif

}  // namespace

bool ClipLoader::CanDecodeOgg() {
#ifdef MURKHOLD_HAVE_VORBIS
    return true;
#else
    return false;
#endif
}

ClipSamplesRef ClipLoader::DecodeFile(const std::filesystem::path& file, std::string* error) {
    if (HasExtension(file, ".wav")) return DecodeWav(file, error);
    if (HasExtension(file, ".ogg")) {
#ifdef MURKHOLD_HAVE_VORBIS
        return DecodeOgg(file, error);
#else
        if (error) *error = "this build plays WAV files only";
        return nullptr;
#endif
    }
    if (error) *error = "unknown sound file type";
    return nullptr;
}

// Finds samples already in memory and never decodes. For a long clip the weak reference gives null
// once its last user has let go, and the clip must then be loaded again.
ClipSamplesRef ClipLoader::Peek(const AudioClip& clip) {
    std::lock_guard<std::mutex> lock(CacheMutex());
    auto& cache = Cache();
    if (auto it = cache.find(CacheKey(clip)); it != cache.end()) {
        if (it->second.kept) return it->second.kept;
        return it->second.playing.lock();
    }
    return nullptr;
}

namespace {

// Stores the samples and returns them. It takes the cache's mutex, which is not recursive, so it
// must not be called with the lock held. The samples must not be null, as their size is read.
ClipSamplesRef Keep(const AudioClip& clip, ClipSamplesRef samples) {
    std::lock_guard<std::mutex> lock(CacheMutex());
    Cached& entry = Cache()[CacheKey(clip)];
    entry.playing = samples;
    // The size counts floats over both channels: 1048576 of them are 4 MiB, or about 11.9 seconds
    // of stereo at 44100 Hz and twice that in mono.
    entry.kept = samples->data.size() <= kKeptSamples ? samples : nullptr;
    return samples;
}

// A clip's sound being rendered, kept by clip once it is whole.
class KeptRendering final : public ClipRendering {
public:
    KeptRendering(const AudioClip& clip, std::unique_ptr<ClipRendering> rendering)
        : clip_(clip), rendering_(std::move(rendering)) {}
    bool Step() override { return rendering_->Step(); }
    // Only a finished rendering reaches the cache; one dropped halfway leaves no entry.
    ClipSamplesRef Finish() override { return Keep(clip_, rendering_->Finish()); }

private:
    AudioClip clip_;
    std::unique_ptr<ClipRendering> rendering_;
};

}  // namespace

// The temporary rendering lives until the end of the full expression, long enough for Whole to run
// it.
ClipSamplesRef ClipLoader::Load(const AudioClip& clip) {
    return ClipRendering::Whole(*Start(clip));
}

std::unique_ptr<ClipRendering> ClipLoader::Start(const AudioClip& clip) {
    if (ClipSamplesRef kept = Peek(clip)) return ClipRendering::AtOnce([kept] { return kept; });
    // Decoded or rendered outside the cache's lock: a helper thread rendering
    // a long piece does not hold up a peek from the game.
    if (!clip.file.empty()) {
        std::string why;
        if (ClipSamplesRef samples = DecodeFile(clip.file, &why)) {
            samples = Keep(clip, std::move(samples));
            // The lambda holds its own reference: for a long file the cache has only a weak one,
            // and the samples would be freed before the caller could fetch them.
            return ClipRendering::AtOnce([samples] { return samples; });
        }
        Log::Error("Sound file " + clip.file.string() + " of clip " + clip.name + ": " + why +
                   "; playing its synthesized sound");
    }
    // Reached without a file or after a failed one. The synthesized sound is then cached under the
    // same key, so later calls find it and do not try the file again while it stays there.
    return std::make_unique<KeptRendering>(clip, ClipSynth::Start(clip));
}

// Samples still held elsewhere live on through their own references; the next Start of any clip
// decodes or renders it anew.
void ClipLoader::ClearCache() {
    std::lock_guard<std::mutex> lock(CacheMutex());
    Cache().clear();
}

}  // namespace engine
