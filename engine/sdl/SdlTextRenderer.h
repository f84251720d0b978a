#pragma once
// Text for the desktop renderer: SDL_ttf with a Latin font (DejaVu Sans) and
// a Japanese fallback (Noto Sans CJK), both from the Debian font packages.
// Each character is drawn with the Latin font when it has the glyph, else
// with the fallback, so mixed English and Japanese lines read naturally.
// Lines wrap at spaces, and between CJK characters, to the width given,
// following the Japanese rule for line starts and ends: closing punctuation,
// small kana and the like stay on the line before (hanging past its end by
// at most one character), and an opening bracket moves on with what follows.
// Laid-out blocks are cached as white textures and tinted when drawn; a
// block not drawn for a while is dropped.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Text.h"

// SDL's types are only declared here, so the line splitting can be used
// without SDL's headers (the tests call it with no font); the .cpp includes
// them.
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Color;
struct _TTF_Font;
using TTF_Font = _TTF_Font;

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
    // a CJK character with the punctuation and brackets held to it), at
    // `pixel_size`, leaving out the one character that may hang past the end.
    int WidestUnit(const std::string& text, int pixel_size, bool bold);
    // Drops the blocks not used since the last call but one.
    void EndFrame();

    // Where the fonts are looked for.
    static std::string FindFont(const char* file_name);

    // The width in pixels of a run of characters on one line.
    using MeasureFn = std::function<int(std::u32string_view)>;
    // `text` (UTF-8) cut into lines at its line feeds and, when `width` > 0,
    // filled greedily to `width` as `measure` finds it: breaks fall after
    // spaces (which are dropped there) and between CJK characters, never
    // before a character that may not start a line nor after one that may
    // not end one. A piece wider than a whole line is cut between characters.
    static std::vector<std::string> SplitLines(const std::string& text, int width, const MeasureFn& measure);

private:
    struct FontKey {
        int family;  // 0 Latin, 1 Japanese
        bool bold;
        int size;
        auto operator<=>(const FontKey&) const = default;
    };
    TTF_Font* Font(int family, bool bold, int size);
    SDL_Surface* RenderLine(std::u32string_view line, int size, bool bold);
    int Measure(std::u32string_view chars, int size, bool bold);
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
