/*
 * Moves pictures between PNG files and a tightly packed buffer of four bytes per pixel, red first,
 * with SDL surfaces in between. Loading converts to that layout and drops row padding; saving
 * lends the buffer to SDL uncopied. Failures return false or nullopt, with the reason in the
 * caller's string when one is given.
 */
#include "engine/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

// Outside the picture this yields a default pixel. At width 10, (3, 2) starts at byte (2 * 10 + 3)
// * 4 = 92.
RgbaImage::Pixel RgbaImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint8_t* p =
        &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool RgbaImage::SavePng(const std::filesystem::path& file, std::string* error) const {
    if (empty() || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        if (error) *error = "no picture to write";
        return false;
    }
    // The surface borrows the pixels, so freeing it leaves this image intact.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const int rc = IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        if (error) *error = IMG_GetError();
        return false;
    }
    return true;
}

std::optional<RgbaImage> RgbaImage::LoadPng(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    RgbaImage out;
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    SDL_LockSurface(s);
    // Surface rows may be padded to pitch, so each is copied separately.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(
            &out.pixels[static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4],
            static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
            static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace engine
