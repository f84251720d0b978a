#pragma once
// A picture in memory, 8-bit RGBA, rows top to bottom: a captured frame of
// the desktop renderer, or a PNG read back. Used by the screenshot mode and
// the tests that look at what was drawn.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class RgbaImage {
public:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };
    Pixel At(int x, int y) const;
    bool empty() const { return width <= 0 || height <= 0; }

    // Writes a PNG; false with the reason in `error` when it cannot.
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;
    static std::optional<RgbaImage> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);
};

}  // namespace engine
