#include "SdlTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr uint64_t kKeepFrames = 300;
constexpr int kDotSize = 32;
}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTextureCache::~SdlTextureCache() {
    for (auto& [file, texture] : files_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, g] : generated_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    if (dot_) SDL_DestroyTexture(dot_);
}

SDL_Texture* SdlTextureCache::OwnTexture(const SpriteRef& sprite) {
    if (!sprite->file.empty()) {
        const std::string key = sprite->file.string();
        if (auto it = files_.find(key); it != files_.end()) return it->second;
        SDL_Texture* t = IMG_LoadTexture(renderer_, key.c_str());
        if (!t) {
            Log::Error("Cannot load picture " + key + ": " + IMG_GetError() + "; drawing a placeholder");
        } else {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        files_[key] = t;
        return t;
    }
    const int w = static_cast<int>(sprite->pixel_size.x), h = static_cast<int>(sprite->pixel_size.y);
    if (sprite->pixels.empty() || w <= 0 || h <= 0 ||
        sprite->pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
        return nullptr;
    if (auto it = generated_.find(sprite.get()); it != generated_.end()) {
        it->second.used = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) {
        SDL_UpdateTexture(t, nullptr, sprite->pixels.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    generated_[sprite.get()] = {sprite, t, frame_};
    return t;
}

SDL_Texture* SdlTextureCache::TextureOf(const SpriteRef& sprite) {
    if (!sprite) return nullptr;
    if (sprite->source) return OwnTexture(sprite->source);
    return OwnTexture(sprite);
}

SDL_Rect SdlTextureCache::SourceRect(const Sprite& sprite, SDL_Texture* texture) const {
    int tw = 0, th = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (!sprite.source) return {0, 0, tw, th};
    // The cut's origin counts from the picture's bottom-left corner; texture
    // rows count from the top.
    const int w = static_cast<int>(std::lround(sprite.pixel_size.x));
    const int h = static_cast<int>(std::lround(sprite.pixel_size.y));
    const int x = static_cast<int>(std::lround(sprite.source_origin.x));
    const int y = th - static_cast<int>(std::lround(sprite.source_origin.y)) - h;
    SDL_Rect r{std::clamp(x, 0, tw), std::clamp(y, 0, th), 0, 0};
    r.w = std::clamp(x + w, 0, tw) - r.x;
    r.h = std::clamp(y + h, 0, th) - r.y;
    return r;
}

SDL_Texture* SdlTextureCache::Dot() {
    if (dot_) return dot_;
    std::vector<uint8_t> px(kDotSize * kDotSize * 4);
    const float c = (kDotSize - 1) * 0.5f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            const float d = std::hypot(x - c, y - c) / (kDotSize * 0.5f);
            const float a = std::clamp((1.0f - d) * 2.0f, 0.0f, 1.0f);
            uint8_t* p = &px[static_cast<size_t>(y * kDotSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    dot_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kDotSize, kDotSize);
    if (dot_) {
        SDL_UpdateTexture(dot_, nullptr, px.data(), kDotSize * 4);
        SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(dot_, SDL_ScaleModeLinear);
    }
    return dot_;
}

void SdlTextureCache::EndFrame() {
    for (auto it = generated_.begin(); it != generated_.end();) {
        if (frame_ - it->second.used > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = generated_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace engine
