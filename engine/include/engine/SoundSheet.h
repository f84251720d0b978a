#pragma once
// A review sheet of sounds: one cell per clip with its name and length, its
// waveform (the level over its length) and its sonogram (time across,
// pitch up on an octave scale from 40 Hz to 11 kHz, loud bright), in a grid,
// written as PNG pages. What a person reads off it: a thud is a dark low
// band, a chain bright streaks high up, rain an even grain of dots, music
// lines of notes in a rhythm.
//
//   SoundSheet sheet(1600);
//   sheet.Add("se_010_wood_door_open", ClipLoader::Load(*clip));
//   sheet.Write("sounds.png", &error);
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ClipSamples.h"

namespace engine {

class SoundSheet {
public:
    static constexpr int kCellWidth = 300;
    static constexpr int kWaveHeight = 36;
    static constexpr int kSonogramHeight = 84;
    static constexpr int kCaptionHeight = 16;
    static constexpr int kPadding = 10;
    static constexpr int kPageHeight = 8192;

    explicit SoundSheet(int width);
    void Add(const std::string& caption, ClipSamplesRef samples);
    int pages() const;
    static std::filesystem::path PageFile(const std::filesystem::path& file, int page);
    bool Write(const std::filesystem::path& file, std::string* error) const;

private:
    struct Cell {
        std::string caption;
        ClipSamplesRef samples;
    };
    int columns() const;
    int rowsPerPage() const;
    bool WritePage(const std::filesystem::path& file, int page, std::string* error) const;

    int width_;
    std::vector<Cell> cells_;
};

}  // namespace engine
