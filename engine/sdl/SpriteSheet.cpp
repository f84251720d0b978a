/*
 * Lays captioned pictures out in rows on one or more pages and saves each page as a PNG. Add
 * places a cell at a running cursor, wrapping to a new row or page as needed, and stores its final
 * position, so cells never move later. Write then goes through the pages in order and WritePage
 * draws the stored cells with a software renderer, reads the pixels back and saves them.
 */
#include "engine/SpriteSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "SdlSceneRenderer.h"
#include "engine/RgbaImage.h"

namespace engine {

namespace {
constexpr int kCaptionPx = 12;
constexpr int kMaxSheetSide = 16384;
}  // namespace

SpriteSheet::SpriteSheet(int width)
    : width_(std::max(width, static_cast<int>(kMinCellWidth + 2 * kPadding))) {}

void SpriteSheet::Add(const std::string& caption, SpriteRef sprite, Vec2 size) {
    size = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
    const float cell_w = std::max(size.x, kMinCellWidth);
    // The first cell of a row skips this test, so a picture wider than the sheet still gets a row
    // to itself.
    if (x_ > kPadding && x_ + cell_w + kPadding > width_) {
        x_ = kPadding;
        y_ += row_height_ + kPadding;
        row_height_ = 0;
    }
    const float cell_h = size.y + 2 + kCaptionHeight;
    // Pages break only at the start of a row and never on an empty page. A taller cell later in
    // the row makes the page higher instead of splitting the row.
    if (x_ == kPadding && y_ > kPadding && y_ + cell_h + kPadding > kPageHeight) {
        page_heights_.push_back(y_);
        ++page_;
        y_ = kPadding;
    }
    Cell c;
    c.caption = caption;
    c.sprite = std::move(sprite);
    // Centres the picture in its cell: 20 wide in a cell of 60 starts 20 from the cell's left.
    c.picture = {x_ + (cell_w - size.x) * 0.5f, y_, size.x, size.y};
    c.caption_box = {x_, y_ + size.y + 2, cell_w, kCaptionHeight};
    c.page = page_;
    cells_.push_back(std::move(c));
    x_ += cell_w + kPadding;
    row_height_ = std::max(row_height_, cell_h);
}

int SpriteSheet::height(int page) const {
    // Closed pages have a stored height; the open last page is measured from the cursor.
    const float h =
        page < static_cast<int>(page_heights_.size()) ? page_heights_[page] : y_ + row_height_ + kPadding;
    return std::min(static_cast<int>(std::ceil(h)), kMaxSheetSide);
}

std::filesystem::path SpriteSheet::PageFile(const std::filesystem::path& file, int page) {
    if (page == 0) return file;
    std::filesystem::path out = file;
    // Page 0 keeps the given name; for sheet.png, page 1 becomes sheet-2.png.
    out.replace_filename(file.stem().string() + "-" + std::to_string(page + 1) + file.extension().string());
    return out;
}

bool SpriteSheet::Write(const std::filesystem::path& file, std::string* error) const {
    for (int page = 0; page < pages(); ++page)
        if (!WritePage(PageFile(file, page), page, error)) return false;
    return true;
}

bool SpriteSheet::WritePage(const std::filesystem::path& file, int page, std::string* error) const {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const int h = height(page);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return fail(std::string("cannot make a picture of the sheet: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return fail(std::string("cannot start the software renderer: ") + SDL_GetError());
    }
    RgbaImage out;
    {
        // The inner block ends the scene renderer's life before the SDL renderer it draws with is
        // destroyed.
        SdlSceneRenderer scene(renderer);
        SDL_SetRenderDrawColor(renderer, 40, 40, 44, 255);
        SDL_RenderClear(renderer);
        for (const Cell& c : cells_) {
            if (c.page != page) continue;
            const SDL_FRect at{c.picture.x, c.picture.y, c.picture.width, c.picture.height};
            // A checked ground under each picture shows what it leaves clear.
            SDL_SetRenderDrawColor(renderer, 58, 58, 64, 255);
            SDL_RenderFillRectF(renderer, &at);
            scene.DrawSpriteIn(c.sprite, at);
            const SDL_FRect box{c.caption_box.x, c.caption_box.y, c.caption_box.width, c.caption_box.height};
            scene.text().Draw(c.caption, box, kCaptionPx, false, 1.0f, TextAnchor::UpperCenter,
                              {220, 220, 214, 255});
        }
        out.width = width_;
        out.height = h;
        out.pixels.resize(static_cast<size_t>(width_) * h * 4);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), width_ * 4);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out.SavePng(file, error);
}

}  // namespace engine
