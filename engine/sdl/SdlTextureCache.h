#pragma once
// Textures of sprites for the desktop renderer: a sprite's picture file
// (read with SDL2_image) or the pixels generated for it in code. A sprite
// with neither has no texture and is drawn as a placeholder. Pictures are
// kept by file for the life of the renderer; generated sprites (the shatter
// pieces, made and dropped during play) are let go once unused for a while.
// A picture that fails to load is logged once and then drawn as a placeholder.
#include <SDL.h>

#include <map>
#include <string>

#include "engine/Resources.h"

namespace engine {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture a sprite draws from, or null for a placeholder. For a cut
    // of another sprite this is the source's texture.
    SDL_Texture* TextureOf(const SpriteRef& sprite);
    // The sprite's rectangle inside its texture (a cut's part of its
    // source, otherwise the whole texture).
    SDL_Rect SourceRect(const Sprite& sprite, SDL_Texture* texture) const;
    // A soft round dot for particles without a sprite, white, tinted when drawn.
    SDL_Texture* Dot();
    void EndFrame();

private:
    struct Generated {
        SpriteRef sprite;  // kept alive while cached, so its address stays unique
        SDL_Texture* texture = nullptr;
        uint64_t used = 0;
    };
    SDL_Texture* OwnTexture(const SpriteRef& sprite);

    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> files_;  // null: failed to load
    std::map<const Sprite*, Generated> generated_;
    SDL_Texture* dot_ = nullptr;
    uint64_t frame_ = 1;
};

}  // namespace engine
