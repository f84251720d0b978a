// `murkhold sounds --render DIR [--filter PREFIX]` writes every clip of the
// manifest (or those whose name starts with PREFIX) as DIR/NAME.wav, as the
// game plays it: its sound file when it has one, else its recipe rendered.
// `murkhold sounds --sheet OUT.png [--filter PREFIX]` draws each clip's
// waveform and sonogram in a grid (a long sheet goes on in OUT-2.png...).
// Both may be given at once. It prints one line per clip: its name, its
// length, where its sound comes from, and the milliseconds it took.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Commands.h"
#include "engine/AudioClip.h"
#include "engine/ClipLoader.h"
#include "engine/SoundSheet.h"
#include "engine/WavFile.h"

namespace murkhold_app {

namespace {

constexpr int kSheetWidth = 1600;

int Usage() {
    std::fprintf(stderr, "usage: murkhold sounds [--render DIR] [--sheet OUT.png] [--filter PREFIX]\n");
    return 2;
}

const char* Source(const engine::AudioClip& clip) {
    if (!clip.file.empty()) return "file";
    return clip.recipe ? "recipe" : "placeholder";
}

}  // namespace

int RunSoundsCommand(const std::vector<std::string>& args) {
    std::string render_dir, sheet_file, filter;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string* target = args[i] == "--render"   ? &render_dir
                              : args[i] == "--sheet"  ? &sheet_file
                              : args[i] == "--filter" ? &filter
                                                      : nullptr;
        if (!target || i + 1 >= args.size()) return Usage();
        *target = args[++i];
    }
    if (render_dir.empty() && sheet_file.empty()) return Usage();
    std::error_code ec;
    if (!render_dir.empty() && !std::filesystem::create_directories(render_dir, ec) && ec) {
        std::fprintf(stderr, "murkhold sounds: cannot make %s: %s\n", render_dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    engine::SoundSheet sheet(kSheetWidth);
    int clips = 0, failed = 0;
    for (const std::string& name : engine::AudioClip::Names()) {
        if (!name.starts_with(filter)) continue;
        const engine::AudioClipRef clip = engine::AudioClip::Find(name);
        const auto start = std::chrono::steady_clock::now();
        const engine::ClipSamplesRef samples = engine::ClipLoader::Load(*clip);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++clips;
        std::string error;
        if (!render_dir.empty() &&
            !engine::WavFile::Write(std::filesystem::path(render_dir) / (name + ".wav"), *samples, &error)) {
            std::fprintf(stderr, "murkhold sounds: %s: %s\n", name.c_str(), error.c_str());
            ++failed;
        }
        if (!sheet_file.empty()) sheet.Add(name, samples);
        std::printf("%s %.2f s %s %.1f ms\n", name.c_str(),
                    static_cast<double>(samples->sounding_frames) / samples->rate, Source(*clip), ms);
    }
    if (clips == 0) {
        std::fprintf(stderr, "murkhold sounds: no clip named \"%s...\"\n", filter.c_str());
        return 1;
    }
    std::string error;
    if (!sheet_file.empty() && !sheet.Write(sheet_file, &error)) {
        std::fprintf(stderr, "murkhold sounds: %s\n", error.c_str());
        return 1;
    }
    return failed ? 1 : 0;
}

}  // namespace murkhold_app
