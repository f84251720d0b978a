#pragma once
// Text for the desktop renderer: SDL_ttf with a Latin font (DejaVu Sans) and
// a Japanese fallback (Noto Sans CJK), both from the Debian font packages.
// Each character is drawn with the Latin font when it has the glyph, else
// with the fallback, so mixed English and Japanese lines read naturally.
// Lines wrap at spaces, and anywhere between CJK characters, to the width
// given. Laid-out blocks are cached as white textures and tinted when drawn;
// a block not drawn for a while is dropped.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Text.h"

namespace engine {

struct TextBlock {
    SDL_Texture* texture = nullptr;  // null for an empty text
    int width = 0;
    int height = 0;
};

class SdlTextRenderer {
public:
    explicit SdlTextRenderer(SDL_Renderer* renderer);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // Whether the Latin font was found (without it no text is drawn).
    bool HasLatinFont() const { return !latin_[0].empty(); }
    bool HasJapaneseFont() const { return !cjk_[0].empty(); }

    // The block of `text` at `pixel_size`, wrapped to `wrap_width` pixels (0:
    // no wrapping), each line aligned left, centre or right in the block.
    TextBlock Layout(const std::string& text, int pixel_size, bool bold, float line_spacing, int wrap_width,
                     int horizontal_align);
    // Lays out and draws `text` inside `box`, placed by `anchor`, tinted.
    // Lines that run past the box are cut only by the renderer's clip
    // rectangle (a RectMask's, set by the scene renderer), never by the box.
    void Draw(const std::string& text, const SDL_FRect& box, int pixel_size, bool bold, float line_spacing,
              TextAnchor anchor, SDL_Color color);
    // The width of the widest piece a line cannot be broken inside (a word;
    // a CJK character), at `pixel_size`.
    int WidestUnit(const std::string& text, int pixel_size, bool bold);
    // Drops the blocks not used since the last call but one.
    void EndFrame();

    // Where the fonts are looked for.
    static std::string FindFont(const char* file_name);

private:
    struct FontKey {
        int family;  // 0 Latin, 1 Japanese
        bool bold;
        int size;
        auto operator<=>(const FontKey&) const = default;
    };
    TTF_Font* Font(int family, bool bold, int size);
    SDL_Surface* RenderLine(const std::vector<uint32_t>& line, int size, bool bold);
    int Measure(const std::vector<uint32_t>& chars, size_t begin, size_t end, int size, bool bold);
    bool LatinHas(uint32_t c);

    using BlockKey = std::tuple<std::string, int, bool, int, int, int>;
    struct CachedBlock {
        TextBlock block;
        uint64_t used = 0;
    };

    SDL_Renderer* renderer_;
    std::string latin_[2];  // regular, bold
    std::string cjk_[2];
    std::map<FontKey, TTF_Font*> fonts_;
    std::map<BlockKey, CachedBlock> blocks_;
    std::map<uint32_t, bool> latin_has_;
    uint64_t frame_ = 1;
    bool ttf_ready_ = false;
};

}  // namespace engine
