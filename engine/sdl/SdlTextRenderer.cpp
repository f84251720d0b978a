#include "SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kFontRoot = "/usr/share/fonts";
// Blocks kept when unused for this many frames (a dialog shown again later
// lays its text out again).
constexpr uint64_t kKeepFrames = 120;
constexpr int kMaxPixelSize = 512;

// UTF-8 to code points; a malformed byte becomes U+FFFD and decoding goes on.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xe ? 2 : (b >> 3) == 0x1e ? 3 : -1;
        if (extra < 0 || static_cast<size_t>(extra) >= s.size() - i) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : b & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n & 0xc0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3f);
        }
        if (!ok) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// Characters between which a line may break without a space: kana, kanji,
// CJK punctuation and full-width forms.
bool IsCjk(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
           (c >= 0x20000 && c <= 0x2fa1f);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Characters a Japanese line may not start with: closing brackets and
// quotes, the comma, full stop and middle dot, iteration marks, the
// prolonged sound mark, small kana, and the exclamation, question and
// ellipsis marks, in their full-width, half-width and ASCII forms. The
// rule only ever applies next to CJK text: anywhere else these characters
// are inside a word, which wraps as a whole.
bool NeverStartsLine(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"\u3001\u3002\uff0c\uff0e\u30fb\uff1a\uff1b\uff01\uff1f\u203c\u2047\u2048\u2049\u2025\u2026"
        U"\uff09\u3015\uff3d\uff5d\u3009\u300b\u300d\u300f\u3011\u3019\u3017\u301f\u2019\u201d\uff60\u00bb"
        U"\u30fd\u30fe\u309d\u309e\u3005\u303b\u30fc\u30a0\u301c"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308e\u3095\u3096"
        U"\u30a1\u30a3\u30a5\u30a7\u30a9\u30c3\u30e3\u30e5\u30e7\u30ee\u30f5\u30f6"
        U"\uff61\uff63\uff64\uff65\uff70"
        U",.!?:;)]}";
    return kSet.find(c) != std::u32string_view::npos ||
           (c >= 0x31f0 && c <= 0x31ff) ||  // small kana extension
           (c >= 0xff67 && c <= 0xff6f);    // half-width small kana
}

// Opening brackets and quotes, which may not end a line.
bool NeverEndsLine(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"\uff08\u3014\uff3b\uff5b\u3008\u300a\u300c\u300e\u3010\u3018\u3016\u301d\u2018\u201c\uff5f\u00ab"
        U"\uff62([{";
    return kSet.find(c) != std::u32string_view::npos;
}

// A piece no line breaks inside: a run of spaces, a word, or one CJK
// character, together with the pieces the line-start and line-end rules
// hold to it (so "「" goes on with the character after it and "。" stays
// with the one before).
struct Unit {
    size_t begin;
    size_t end;
    bool space;
    bool cjk;  // holds a CJK character
};

std::vector<Unit> Units(std::u32string_view chars) {
    std::vector<Unit> units;
    for (size_t i = 0; i < chars.size();) {
        size_t j = i + 1;
        const bool space = IsSpace(chars[i]);
        if (space)
            while (j < chars.size() && IsSpace(chars[j])) ++j;
        else if (!IsCjk(chars[i]))
            while (j < chars.size() && !IsSpace(chars[j]) && !IsCjk(chars[j])) ++j;
        // A word only starts after a space or a CJK character, so a piece
        // held to the one before always touches CJK text.
        const bool held = !space && !units.empty() && !units.back().space &&
                          (NeverStartsLine(chars[i]) || NeverEndsLine(chars[i - 1]));
        if (held) {
            units.back().end = j;
            units.back().cjk = units.back().cjk || IsCjk(chars[i]);
        } else {
            units.push_back({i, j, space, !space && IsCjk(chars[i])});
        }
        i = j;
    }
    return units;
}

// Where a unit ends for the test whether it fits: a Japanese unit's last
// character is left out when it may not start a line, so "。" or "」" hangs
// one character past the line's width rather than push the character
// before it onto the next line.
size_t Reach(std::u32string_view chars, const Unit& u) {
    return u.cjk && NeverStartsLine(chars[u.end - 1]) ? u.end - 1 : u.end;
}

// One paragraph (no line feeds) filled greedily into `lines`; an empty
// paragraph is one empty line.
void FillParagraph(std::u32string_view chars, int width, const SdlTextRenderer::MeasureFn& measure,
                   std::vector<std::string>& lines) {
    const size_t first_line = lines.size();
    size_t line_begin = 0, line_end = 0;
    auto flush = [&] {
        while (line_end > line_begin && IsSpace(chars[line_end - 1])) --line_end;
        std::string utf8;
        for (size_t k = line_begin; k < line_end; ++k) Encode(chars[k], utf8);
        lines.push_back(std::move(utf8));
    };
    const std::vector<Unit> units = Units(chars);
    for (size_t n = 0; n < units.size();) {
        Unit u = units[n];
        if (u.begin < line_end) u.begin = line_end;  // the rest of a unit cut below
        const bool line_empty = line_end == line_begin;
        if (u.space && line_empty && lines.size() > first_line) {  // no spaces at the start of a wrapped line
            line_begin = line_end = u.end;
            ++n;
            continue;
        }
        if (width <= 0 || measure(chars.substr(line_begin, Reach(chars, u) - line_begin)) <= width) {
            line_end = u.end;
            ++n;
            continue;
        }
        if (!line_empty) {
            flush();
            line_begin = line_end = u.begin;  // the unit starts the next line (spaces are dropped there)
            continue;
        }
        // Alone on its line and still too wide: as many characters as fit
        // (at least one); the rest of the unit starts the next line.
        size_t k = u.begin + 1;
        while (k < u.end && measure(chars.substr(u.begin, k + 1 - u.begin)) <= width) ++k;
        line_end = k;
        flush();
        line_begin = line_end = k;
        if (k == u.end) ++n;
    }
    if (line_end > line_begin || lines.size() == first_line) flush();
}

// The text's paragraphs, without their line feeds and carriage returns; a
// line feed at the very end starts no paragraph.
std::vector<std::u32string> Paragraphs(const std::string& text) {
    std::u32string chars = Decode(text);
    std::erase(chars, U'\r');
    std::vector<std::u32string> paragraphs;
    for (size_t begin = 0; begin < chars.size();) {
        const size_t feed = std::min(chars.find(U'\n', begin), chars.size());
        paragraphs.push_back(chars.substr(begin, feed - begin));
        begin = feed + 1;
    }
    return paragraphs;
}

}  // namespace

std::vector<std::string> SdlTextRenderer::SplitLines(const std::string& text, int width,
                                                     const MeasureFn& measure) {
    std::vector<std::string> lines;
    for (const std::u32string& paragraph : Paragraphs(text)) FillParagraph(paragraph, width, measure, lines);
    return lines;
}

std::string SdlTextRenderer::FindFont(const char* file_name) {
    static const char* const kKnown[] = {"/usr/share/fonts/truetype/dejavu/",
                                         "/usr/share/fonts/opentype/noto/",
                                         "/usr/share/fonts/truetype/noto/"};
    std::error_code ec;
    for (const char* dir : kKnown) {
        std::filesystem::path p = std::filesystem::path(dir) / file_name;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    // Elsewhere under the font folder (another packaging of the same fonts).
    for (auto it = std::filesystem::recursive_directory_iterator(kFontRoot, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() == file_name && it->is_regular_file(ec)) return it->path().string();
    }
    return {};
}

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text drawing unavailable: ") + TTF_GetError());
        return;
    }
    ttf_ready_ = true;
    latin_[0] = FindFont("DejaVuSans.ttf");
    latin_[1] = FindFont("DejaVuSans-Bold.ttf");
    cjk_[0] = FindFont("NotoSansCJK-Regular.ttc");
    cjk_[1] = FindFont("NotoSansCJK-Bold.ttc");
    if (latin_[1].empty()) latin_[1] = latin_[0];
    if (cjk_[1].empty()) cjk_[1] = cjk_[0];
    if (latin_[0].empty())
        Log::Error("Font DejaVuSans.ttf not found under /usr/share/fonts: texts are not drawn");
    if (cjk_[0].empty())
        Log::Error(
            "Font NotoSansCJK-Regular.ttc not found under /usr/share/fonts: Japanese texts show as boxes");
}

SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [key, cached] : blocks_)
        if (cached.block.texture) SDL_DestroyTexture(cached.block.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttf_ready_) TTF_Quit();
}

TTF_Font* SdlTextRenderer::Font(int family, bool bold, int size) {
    FontKey key{family, bold, size};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = family == 0 ? latin_[bold ? 1 : 0] : cjk_[bold ? 1 : 0];
    TTF_Font* font = nullptr;
    if (ttf_ready_ && !path.empty()) {
        // Face 0 of the CJK collection is its Japanese face.
        font = TTF_OpenFontIndex(path.c_str(), size, 0);
        if (!font) Log::Error("Cannot open font " + path + ": " + TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

bool SdlTextRenderer::LatinHas(uint32_t c) {
    if (auto it = latin_has_.find(c); it != latin_has_.end()) return it->second;
    TTF_Font* latin = Font(0, false, 16);
    const bool has = latin && TTF_GlyphIsProvided32(latin, c);
    latin_has_[c] = has;
    return has;
}

// Runs of characters that share a font: the Latin one where it has the
// glyph, the Japanese one otherwise (when it is there).
namespace {
struct Run {
    int family;
    std::string utf8;
};
}  // namespace

int SdlTextRenderer::Measure(std::u32string_view chars, int size, bool bold) {
    int width = 0;
    const size_t end = chars.size();
    size_t i = 0;
    while (i < end) {
        const int family = (LatinHas(chars[i]) || !HasJapaneseFont()) ? 0 : 1;
        std::string utf8;
        for (; i < end && ((LatinHas(chars[i]) || !HasJapaneseFont()) ? 0 : 1) == family; ++i)
            Encode(chars[i], utf8);
        int w = 0, h = 0;
        if (TTF_Font* f = Font(family, bold, size); f && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0)
            width += w;
    }
    return width;
}

SDL_Surface* SdlTextRenderer::RenderLine(std::u32string_view line, int size, bool bold) {
    std::vector<Run> runs;
    for (char32_t c : line) {
        const int family = (LatinHas(c) || !HasJapaneseFont()) ? 0 : 1;
        if (runs.empty() || runs.back().family != family) runs.push_back({family, {}});
        Encode(c, runs.back().utf8);
    }
    TTF_Font* latin = Font(0, bold, size);
    TTF_Font* cjk = HasJapaneseFont() ? Font(1, bold, size) : nullptr;
    int ascent = latin ? TTF_FontAscent(latin) : size;
    int descent = latin ? -TTF_FontDescent(latin) : 0;
    for (const Run& r : runs)
        if (r.family == 1 && cjk) {
            ascent = std::max(ascent, TTF_FontAscent(cjk));
            descent = std::max(descent, -TTF_FontDescent(cjk));
        }
    std::vector<std::pair<SDL_Surface*, int>> pieces;  // surface, its font's ascent
    int width = 0;
    for (const Run& r : runs) {
        TTF_Font* f = r.family == 0 ? latin : cjk;
        if (!f || r.utf8.empty()) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        pieces.push_back({s, TTF_FontAscent(f)});
        width += s->w;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(ascent + descent, 1),
                                                      32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        for (auto& p : pieces) SDL_FreeSurface(p.first);
        return nullptr;
    }
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    int x = 0;
    for (auto& [s, piece_ascent] : pieces) {
        // Copied, not blended: the runs do not overlap, and copying keeps
        // the glyph edges' alpha exactly as the font rendered it.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, ascent - piece_ascent, s->w, s->h};
        SDL_BlitSurface(s, nullptr, out, &dst);
        x += s->w;
        SDL_FreeSurface(s);
    }
    return out;
}

TextBlock SdlTextRenderer::Layout(const std::string& text, int pixel_size, bool bold, float line_spacing,
                                  int wrap_width, int horizontal_align) {
    pixel_size = std::clamp(pixel_size, 1, kMaxPixelSize);
    if (!std::isfinite(line_spacing) || line_spacing <= 0) line_spacing = 1;
    const int spacing_key = static_cast<int>(std::lround(line_spacing * 100));
    BlockKey key{text, pixel_size, bold, wrap_width, horizontal_align, spacing_key};
    if (auto it = blocks_.find(key); it != blocks_.end()) {
        it->second.used = frame_;
        return it->second.block;
    }
    TextBlock block;
    if (!text.empty() && HasLatinFont() && ttf_ready_) {
        const std::vector<std::string> lines = SplitLines(
            text, wrap_width, [&](std::u32string_view run) { return Measure(run, pixel_size, bold); });
        TTF_Font* latin = Font(0, bold, pixel_size);
        const int skip = latin ? TTF_FontLineSkip(latin) : pixel_size;
        const int advance = std::max(1, static_cast<int>(std::lround(skip * line_spacing)));
        std::vector<SDL_Surface*> rendered;
        int width = 0, height = 0;
        for (size_t n = 0; n < lines.size(); ++n) {
            SDL_Surface* s = lines[n].empty() ? nullptr : RenderLine(Decode(lines[n]), pixel_size, bold);
            rendered.push_back(s);
            if (s) width = std::max(width, s->w);
            const int line_bottom = static_cast<int>(n) * advance + (s ? s->h : skip);
            height = std::max(height, line_bottom);
        }
        if (width > 0 && height > 0) {
            SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
            if (all) {
                SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
                for (size_t n = 0; n < rendered.size(); ++n) {
                    SDL_Surface* s = rendered[n];
                    if (!s) continue;
                    const int x = horizontal_align == 0   ? 0
                                  : horizontal_align == 1 ? (width - s->w) / 2
                                                          : width - s->w;
                    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                    SDL_Rect dst{x, static_cast<int>(n) * advance, s->w, s->h};
                    SDL_BlitSurface(s, nullptr, all, &dst);
                }
                block.texture = SDL_CreateTextureFromSurface(renderer_, all);
                if (block.texture) {
                    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
                    block.width = width;
                    block.height = height;
                }
                SDL_FreeSurface(all);
            }
        }
        for (SDL_Surface* s : rendered)
            if (s) SDL_FreeSurface(s);
    }
    blocks_[key] = {block, frame_};
    return block;
}

int SdlTextRenderer::WidestUnit(const std::string& text, int pixel_size, bool bold) {
    if (!HasLatinFont() || !ttf_ready_) return 0;
    pixel_size = std::clamp(pixel_size, 1, kMaxPixelSize);
    int widest = 0;
    for (const std::u32string& paragraph : Paragraphs(text))
        for (const Unit& u : Units(paragraph))
            if (!u.space) {
                const std::u32string_view piece(paragraph.data() + u.begin, Reach(paragraph, u) - u.begin);
                widest = std::max(widest, Measure(piece, pixel_size, bold));
            }
    return widest;
}

void SdlTextRenderer::Draw(const std::string& text, const SDL_FRect& box, int pixel_size, bool bold,
                           float line_spacing, TextAnchor anchor, SDL_Color color) {
    if (color.a == 0 || text.empty()) return;
    const int a = static_cast<int>(anchor);
    const int column = a % 3, row = a / 3;
    const TextBlock b = Layout(text, pixel_size, bold, line_spacing,
                               std::max(1, static_cast<int>(std::floor(box.w))), column);
    if (!b.texture) return;
    const float x = column == 0   ? box.x
                    : column == 1 ? box.x + (box.w - b.width) * 0.5f
                                  : box.x + box.w - b.width;
    const float y = row == 0   ? box.y
                    : row == 1 ? box.y + (box.h - b.height) * 0.5f
                               : box.y + box.h - b.height;
    SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(b.width), static_cast<float>(b.height)};
    SDL_SetTextureColorMod(b.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(b.texture, color.a);
    SDL_RenderCopyF(renderer_, b.texture, nullptr, &dst);
}

void SdlTextRenderer::EndFrame() {
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (frame_ - it->second.used > kKeepFrames) {
            if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace engine
