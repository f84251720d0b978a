/*
 * Draws sound clips as pictures for looking at: each gets a cell with a caption, its waveform and
 * a sonogram, and the cells fill a grid over one or more PNG pages. Write goes through the pages,
 * and WritePage mixes each clip down to mono and plots it into a PixelCanvas. SDL then draws the
 * captions straight into that same pixel buffer, which is finally moved into the image that is
 * saved. The plots therefore come first, and SDL must let go of the buffer before the move.
 */
#include "engine/SoundSheet.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "SdlTextRenderer.h"
#include "engine/RgbaImage.h"
#include "engine/Sonogram.h"
#include "engine/SpriteSheet.h"

namespace engine {

namespace {

// The 2 is the gap between waveform and sonogram. WritePage adds the same 2 when it places them,
// so the two must change together.
constexpr int kCellHeight =
    SoundSheet::kCaptionHeight + SoundSheet::kWaveHeight + 2 + SoundSheet::kSonogramHeight;
constexpr double kLowHz = 40, kHighHz = 11000;
// The level, relative to the clip's loudest point, at which the colours reach their darkest.
constexpr double kFloorDb = -70;

struct Rgb {
    uint8_t r, g, b;
};

// Dark blue through red and orange to pale yellow, for -70 dB to 0 dB.
Rgb Heat(double u) {
    // In 16 steps: the eye reads no finer, and the sheet's PNG stays small.
    u = std::round(std::clamp(u, 0.0, 1.0) * 16) / 16;
    static constexpr Rgb kStops[] = {
        {12, 12, 30}, {60, 20, 90}, {170, 40, 70}, {235, 120, 40}, {250, 230, 150}};
    // There are four spans between the five stops. For u = 0.7 the rounding gives 11/16, so pos =
    // 2.75: three quarters of the way from stop 2 to stop 3. The limit of 3 on k lets u = 1 end
    // exactly on the last stop without reading beyond it.
    const double pos = u * 4;
    const int k = std::min(static_cast<int>(pos), 3);
    const double f = pos - k;
    auto mix = [f](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * f); };
    return {mix(kStops[k].r, kStops[k + 1].r), mix(kStops[k].g, kStops[k + 1].g),
            mix(kStops[k].b, kStops[k + 1].b)};
}

// RGBA pixels, four bytes each, in rows without padding; WritePage relies on this layout when it
// hands the buffer to SDL. Drawing outside the canvas is ignored.
class PixelCanvas {
public:
    PixelCanvas(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4) {}
    void Put(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }
    void Fill(int x, int y, int w, int h, Rgb c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Put(i, j, c);
    }
    std::vector<uint8_t>& pixels() { return pixels_; }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

// The mono samples the clip sounds for (its data repeated to fill them).
std::vector<float> Mono(const ClipSamples& s) {
    std::vector<float> out(s.sounding_frames);
    const size_t frames = s.frames();
    // With 300 frames of data and 1000 sounding, output 650 reads frame 50. A clip without data
    // stays silent at its full length, and the test on `frames` also avoids a remainder by zero.
    for (size_t i = 0; i < out.size() && frames > 0; ++i) {
        float sum = 0;
        for (int c = 0; c < s.channels; ++c) sum += s.data[(i % frames) * s.channels + c];
        out[i] = sum / static_cast<float>(s.channels);
    }
    return out;
}

void DrawWave(PixelCanvas& canvas, int x, int y, const std::vector<float>& mono) {
    canvas.Fill(x, y, SoundSheet::kCellWidth, SoundSheet::kWaveHeight, {22, 24, 28});
    const int mid = y + SoundSheet::kWaveHeight / 2;
    for (int col = 0; col < SoundSheet::kCellWidth && !mono.empty(); ++col) {
        // Neighbouring columns share their borders, so no sample is skipped. When there are fewer
        // samples than columns, a + 1 still gives each column one to show.
        const size_t a = mono.size() * col / SoundSheet::kCellWidth;
        const size_t b = std::max(a + 1, mono.size() * (col + 1) / SoundSheet::kCellWidth);
        // Starting both at zero makes every bar touch the middle line, so silence shows as a flat
        // line.
        float lo = 0, hi = 0;
        for (size_t i = a; i < b && i < mono.size(); ++i) {
            lo = std::min(lo, mono[i]);
            hi = std::max(hi, mono[i]);
        }
        const int half = SoundSheet::kWaveHeight / 2 - 1;
        for (int j = static_cast<int>(std::lround(lo * half)); j <= static_cast<int>(std::lround(hi * half));
             ++j)
            canvas.Put(x + col, mid - j, {120, 200, 170});
    }
}

void DrawSonogram(PixelCanvas& canvas, int x, int y, const std::vector<float>& mono, int rate) {
    // The hop grows with the clip so that a long one has about one analysis column for each pixel
    // column; 32 is the least for short clips.
    const int hop = std::max<int>(32, static_cast<int>(mono.size() / SoundSheet::kCellWidth));
    const Sonogram sono(mono, rate, 1024, hop);
    // The clip's own peak is the 0 dB reference, so colours do not compare loudness between clips.
    // The tiny start value avoids dividing by zero on silence.
    float top = 1e-12f;
    for (int c = 0; c < sono.columns(); ++c)
        for (int b = 0; b < sono.bins(); ++b) top = std::max(top, sono.At(c, b));
    for (int col = 0; col < SoundSheet::kCellWidth; ++col) {
        const int c = std::min(sono.columns() - 1, col * sono.columns() / SoundSheet::kCellWidth);
        for (int row = 0; row < SoundSheet::kSonogramHeight; ++row) {
            // Rows on an octave scale; each takes the loudest bin it covers.
            const double u0 = static_cast<double>(row) / SoundSheet::kSonogramHeight;
            const double u1 = static_cast<double>(row + 1) / SoundSheet::kSonogramHeight;
            const double f0 = kLowHz * std::pow(kHighHz / kLowHz, u0),
                         f1 = kLowHz * std::pow(kHighHz / kLowHz, u1);
            int b0 = static_cast<int>(f0 / sono.BinHz(1)), b1 = static_cast<int>(f1 / sono.BinHz(1));
            // Low rows can be narrower than one bin; b0 and b1 are then equal and that bin is
            // used. Rows above the highest bin fall back to the last one.
            b1 = std::clamp(std::max(b1, b0), 0, sono.bins() - 1);
            float p = 0;
            for (int b = std::clamp(b0, 0, sono.bins() - 1); b <= b1; ++b) p = std::max(p, sono.At(c, b));
            // A bin at a thousandth of the peak is -30 dB, so Heat gets 1 - 30/70 = 0.57. The
            // lower limit keeps the logarithm finite.
            const double db = 10 * std::log10(std::max(p / top, 1e-12f));
            canvas.Put(x + col, y + SoundSheet::kSonogramHeight - 1 - row, Heat(1 - db / kFloorDb));
        }
    }
}

std::string Length(const ClipSamples& s) {
    char text[32];
    std::snprintf(text, sizeof text, "  %.2f s",
                  static_cast<double>(s.sounding_frames) / std::max(1, s.rate));
    return text;
}

}  // namespace

// Widened if need be to hold one cell with padding on both sides.
SoundSheet::SoundSheet(int width) : width_(std::max(width, kCellWidth + 2 * kPadding)) {}

void SoundSheet::Add(const std::string& caption, ClipSamplesRef samples) {
    cells_.push_back({caption, std::move(samples)});
}

int SoundSheet::columns() const {
    // Each column takes a cell and the padding after it; the padding subtracted first is the one
    // at the left edge.
    return std::max(1, (width_ - kPadding) / (kCellWidth + kPadding));
}

int SoundSheet::rowsPerPage() const {
    return std::max(1, (kPageHeight - kPadding) / (kCellHeight + kPadding));
}

int SoundSheet::pages() const {
    const int per_page = columns() * rowsPerPage();
    // Rounds up, so 13 cells at 12 a page make two pages. An empty sheet still has one page, so
    // Write always tries to write a file.
    return std::max(1, (static_cast<int>(cells_.size()) + per_page - 1) / per_page);
}

std::filesystem::path SoundSheet::PageFile(const std::filesystem::path& file, int page) {
    return SpriteSheet::PageFile(file, page);  // the same names as the sprites' pages
}

bool SoundSheet::Write(const std::filesystem::path& file, std::string* error) const {
    for (int page = 0; page < pages(); ++page)
        if (!WritePage(PageFile(file, page), page, error)) return false;
    return true;
}

bool SoundSheet::WritePage(const std::filesystem::path& file, int page, std::string* error) const {
    const int per_page = columns() * rowsPerPage();
    const int first = page * per_page;
    const int count = std::min(per_page, static_cast<int>(cells_.size()) - first);
    // The last page is only as tall as its cells need: 10 cells in 4 columns take 3 rows.
    const int rows = (count + columns() - 1) / columns();
    const int height = kPadding + rows * (kCellHeight + kPadding);
    PixelCanvas canvas(width_, height);
    canvas.Fill(0, 0, width_, height, {40, 40, 44});
    for (int k = 0; k < count; ++k) {
        const Cell& cell = cells_[static_cast<size_t>(first + k)];
        const int x = kPadding + (k % columns()) * (kCellWidth + kPadding);
        const int y = kPadding + (k / columns()) * (kCellHeight + kPadding) + kCaptionHeight;
        // A missing clip or one of no length gets a plain red block in place of its plots; its
        // caption is still drawn below.
        if (!cell.samples || cell.samples->sounding_frames == 0) {
            canvas.Fill(x, y, kCellWidth, kWaveHeight + 2 + kSonogramHeight, {90, 30, 30});
            continue;
        }
        const std::vector<float> mono = Mono(*cell.samples);
        DrawWave(canvas, x, y, mono);
        DrawSonogram(canvas, x, y + kWaveHeight + 2, mono, cell.samples->rate);
    }
    // The captions go over the pixels with the game's own text renderer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(canvas.pixels().data(), width_, height, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (error) *error = std::string("cannot draw the sheet: ") + SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    {
        // The inner block ends the text renderer's life before the SDL renderer it was built on is
        // destroyed.
        SdlTextRenderer text(renderer);
        for (int k = 0; k < count; ++k) {
            const Cell& cell = cells_[static_cast<size_t>(first + k)];
            const float x = static_cast<float>(kPadding + (k % columns()) * (kCellWidth + kPadding));
            const float y = static_cast<float>(kPadding + (k / columns()) * (kCellHeight + kPadding));
            const std::string caption =
                cell.caption + (cell.samples ? Length(*cell.samples) : "  (no sound)");
            text.Draw(caption, {x, y, static_cast<float>(kCellWidth), static_cast<float>(kCaptionHeight)}, 11,
                      false, 1.0f, TextAnchor::UpperLeft, {220, 220, 214, 255});
        }
        // SDL may hold drawing commands back; presenting makes it carry them out on the surface.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    RgbaImage out;
    out.width = width_;
    out.height = height;
    out.pixels = std::move(canvas.pixels());
    return out.SavePng(file, error);
}

}  // namespace engine
