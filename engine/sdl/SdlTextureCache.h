#pragma once
// Textures of sprites for the desktop renderer: a sprite's picture file
// (read with SDL2_image) or the pixels generated for it in code. A sprite
// with neither has no texture and is drawn as a placeholder.
//
// PNG pictures are kept by file for the life of the renderer. An SVG drawing
// is rasterized at the size the sprite is drawn, rounded up to a step of a
// quarter octave, so a sprite tweened through sizes is drawn from a few
// rasters and never re-rasterized every frame; its rasters are kept per size
// and the least recently drawn go when they outgrow a memory budget. Generated
// sprites (the shatter pieces, made and dropped during play) are let go once
// unused for a while. A picture that fails to load or draw is logged once,
// naming its file, and then drawn as a placeholder.
//
// With background rasters on (the window on screen), a drawing larger than
// a thumbnail is rasterized at its full size on a worker thread: until that
// raster is ready the sprite is drawn from the largest raster of it already
// made, or from a quick one at a quarter of the size. So a stage whose
// pictures are all new costs its first frame only the quick rasters, under
// the fade's veil, instead of a hitch. Offscreen (screenshots, tests) every
// drawing is sharp from its first frame.
#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "engine/Resources.h"

namespace engine {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture a sprite draws from when it covers `drawn_w` x `drawn_h`
    // screen pixels, or null for a placeholder. For a cut of another sprite
    // this is the source's texture (the drawn size is the cut's).
    SDL_Texture* TextureOf(const SpriteRef& sprite, float drawn_w, float drawn_h);
    // The sprite's rectangle inside its texture (a cut's part of its
    // source, otherwise the whole texture).
    SDL_Rect SourceRect(const Sprite& sprite, SDL_Texture* texture) const;
    // A soft round dot for particles without a sprite, white, tinted when drawn.
    SDL_Texture* Dot();
    void EndFrame();

    // The raster size an SVG sprite of `pixel_size` gets when drawn at
    // `scale` times that size: the scale rounded up to its quarter-octave
    // step, capped so that no side exceeds kMaxRasterSide.
    static SDL_Point RasterSize(Vec2 pixel_size, float scale);
    static constexpr int kMaxRasterSide = 4096;
    // Bytes of SVG rasters kept before the least recently drawn go.
    static constexpr size_t kRasterBudget = size_t{192} << 20;
    void SetBackgroundRasters(bool on);
    // Whether rasters asked of the worker have not been drawn from yet.
    bool backgroundWaiting() const { return !asked_.empty(); }
    // Waits until the worker has made every raster asked for so far.
    void FinishBackgroundRasters();
    size_t rasterBytes() const { return raster_bytes_; }
    size_t rasterCount() const { return rasters_.size(); }

private:
    struct Generated {
        SpriteRef sprite;  // kept alive while cached, so its address stays unique
        SDL_Texture* texture = nullptr;
        uint64_t used = 0;
    };
    struct Drawing {
        std::shared_ptr<const std::string> svg;  // the file's text, read once
        bool failed = false;
    };
    using RasterKey = std::tuple<std::string, int, int>;
    // A raster made on the worker, picked up on the renderer's thread.
    struct Job {
        RasterKey key;
        Vec2 pixel_size;
        std::shared_ptr<const std::string> svg;
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    struct Raster {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        uint64_t used = 0;
    };
    SDL_Texture* OwnTexture(const SpriteRef& sprite, float scale);
    SDL_Texture* PictureTexture(const Sprite& sprite);
    SDL_Texture* VectorTexture(const Sprite& sprite, float scale);
    SDL_Texture* TextureOfCovered(SDL_Surface* surface, Vec2 pixel_size, SDL_Point asked);
    Drawing& DrawingOf(const std::string& file);
    SDL_Texture* Rasterize(const Sprite& sprite, Drawing& drawing, SDL_Point size);
    SDL_Texture* Keep(const RasterKey& key, SDL_Texture* texture);
    SDL_Texture* Stand_in(const Sprite& sprite, Drawing& drawing, float scale);
    void TakeFinishedJobs();
    void Work();
    void EvictRasters();

    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> files_;  // null: failed to load
    std::map<std::string, Drawing> drawings_;
    std::map<RasterKey, Raster> rasters_;
    size_t raster_bytes_ = 0;
    std::map<const Sprite*, Generated> generated_;
    SDL_Texture* dot_ = nullptr;
    uint64_t frame_ = 1;

    bool background_ = false;
    std::set<RasterKey> asked_;  // rasters the worker is making
    std::mutex jobs_mutex_;
    std::condition_variable jobs_changed_;
    std::deque<Job> todo_, done_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
