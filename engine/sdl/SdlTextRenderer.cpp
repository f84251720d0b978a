#include "SdlTextRenderer.h"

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
std::vector<uint32_t> Decode(const std::string& s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xe ? 2 : (b >> 3) == 0x1e ? 3 : -1;
        if (extra < 0 || static_cast<size_t>(extra) >= s.size() - i) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        uint32_t c = extra == 0 ? b : b & (0x3f >> extra);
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

void Encode(uint32_t c, std::string& out) {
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
bool IsCjk(uint32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
           (c >= 0x20000 && c <= 0x2fa1f);
}

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

}  // namespace

std::string SdlTextRenderer::FindFont(const char* file_name) {
    static const char* const kKnown[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/opentype/noto/",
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
    if (latin_[0].empty()) Log::Error("Font DejaVuSans.ttf not found under /usr/share/fonts: texts are not drawn");
    if (cjk_[0].empty())
        Log::Error("Font NotoSansCJK-Regular.ttc not found under /usr/share/fonts: Japanese texts show as boxes");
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

int SdlTextRenderer::Measure(const std::vector<uint32_t>& chars, size_t begin, size_t end, int size, bool bold) {
    int width = 0;
    size_t i = begin;
    while (i < end) {
        const int family = (LatinHas(chars[i]) || !HasJapaneseFont()) ? 0 : 1;
        std::string utf8;
        for (; i < end && ((LatinHas(chars[i]) || !HasJapaneseFont()) ? 0 : 1) == family; ++i) Encode(chars[i], utf8);
        int w = 0, h = 0;
        if (TTF_Font* f = Font(family, bold, size); f && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0) width += w;
    }
    return width;
}

SDL_Surface* SdlTextRenderer::RenderLine(const std::vector<uint32_t>& line, int size, bool bold) {
    std::vector<Run> runs;
    for (uint32_t c : line) {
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
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(ascent + descent, 1), 32, SDL_PIXELFORMAT_ARGB8888);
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
        const std::vector<uint32_t> chars = Decode(text);
        // Greedy filling: break after a space or between CJK characters;
        // a word wider than the line is broken between characters.
        std::vector<std::vector<uint32_t>> lines;
        std::vector<uint32_t> line;
        auto flush = [&] {
            while (!line.empty() && IsSpace(line.back())) line.pop_back();
            lines.push_back(line);
            line.clear();
        };
        size_t i = 0;
        while (i < chars.size()) {
            if (chars[i] == '\n') {
                flush();
                ++i;
                continue;
            }
            if (chars[i] == '\r') {
                ++i;
                continue;
            }
            // The next unit: a space, one CJK character, or a word.
            size_t j = i + 1;
            if (!IsSpace(chars[i]) && !IsCjk(chars[i]))
                while (j < chars.size() && chars[j] != '\n' && !IsSpace(chars[j]) && !IsCjk(chars[j])) ++j;
            std::vector<uint32_t> candidate = line;
            candidate.insert(candidate.end(), chars.begin() + static_cast<long>(i), chars.begin() + static_cast<long>(j));
            if (wrap_width <= 0 || Measure(candidate, 0, candidate.size(), pixel_size, bold) <= wrap_width) {
                line = std::move(candidate);
                i = j;
                continue;
            }
            if (IsSpace(chars[i]) && !line.empty()) {  // the space ends the line
                flush();
                i = j;
                continue;
            }
            if (!line.empty()) {
                flush();
                continue;
            }
            // Alone on its line and still too wide: as many characters as fit.
            size_t k = i + 1;
            while (k < j && Measure(chars, i, k + 1, pixel_size, bold) <= wrap_width) ++k;
            line.assign(chars.begin() + static_cast<long>(i), chars.begin() + static_cast<long>(k));
            flush();
            i = k;
        }
        if (!line.empty()) flush();

        TTF_Font* latin = Font(0, bold, pixel_size);
        const int skip = latin ? TTF_FontLineSkip(latin) : pixel_size;
        const int advance = std::max(1, static_cast<int>(std::lround(skip * line_spacing)));
        std::vector<SDL_Surface*> rendered;
        int width = 0, height = 0;
        for (size_t n = 0; n < lines.size(); ++n) {
            SDL_Surface* s = lines[n].empty() ? nullptr : RenderLine(lines[n], pixel_size, bold);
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
                    const int x = horizontal_align == 0 ? 0 : horizontal_align == 1 ? (width - s->w) / 2 : width - s->w;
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
    const std::vector<uint32_t> chars = Decode(text);
    int widest = 0;
    for (size_t i = 0; i < chars.size();) {
        size_t j = i + 1;
        if (!IsSpace(chars[i]) && !IsCjk(chars[i]) && chars[i] != '\n')
            while (j < chars.size() && chars[j] != '\n' && !IsSpace(chars[j]) && !IsCjk(chars[j])) ++j;
        if (!IsSpace(chars[i]) && chars[i] != '\n') widest = std::max(widest, Measure(chars, i, j, pixel_size, bold));
        i = j;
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
    const float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - b.width) * 0.5f : box.x + box.w - b.width;
    const float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - b.height) * 0.5f : box.y + box.h - b.height;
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
