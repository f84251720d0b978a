#include "SdlTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr uint64_t kKeepFrames = 300;
constexpr int kDotSize = 32;

// Why a drawing cannot be rasterized, or empty when it can: it must be
// well-formed XML whose root is an <svg> with a positive size, given by its
// width and height or its viewBox. The SVG reader is not handed anything
// else: on a drawing without a size it keeps the half-read picture.
std::string FaultOf(const std::string& svg) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(svg.data(), svg.size());
    if (!parsed) return std::string("not well-formed (") + parsed.description() + ")";
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "svg") return "its root is not <svg>";
    const bool sized = root.attribute("width").as_float() > 0 && root.attribute("height").as_float() > 0;
    float box[4] = {0, 0, 0, 0};
    std::istringstream view(root.attribute("viewBox").as_string());
    for (float& v : box) {
        view >> v;
        if (view.peek() == ',') view.ignore();
    }
    if (!sized && !(view && box[2] > 0 && box[3] > 0)) return "it states no size";
    return {};
}
}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTextureCache::~SdlTextureCache() {
    if (worker_.joinable()) {
        {
            std::lock_guard lock(jobs_mutex_);
            stopping_ = true;
            jobs_changed_.notify_all();
        }
        worker_.join();
    }
    for (Job& job : done_)
        if (job.surface) SDL_FreeSurface(job.surface);
    for (auto& [file, texture] : files_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, r] : rasters_) SDL_DestroyTexture(r.texture);
    for (auto& [key, g] : generated_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    if (dot_) SDL_DestroyTexture(dot_);
}

SDL_Point SdlTextureCache::RasterSize(Vec2 pixel_size, float scale) {
    // The negated comparisons also catch NaN, which would pass a plain `<= 0` test. Such input
    // gets a 1 x 1 raster.
    if (!(scale > 0) || !std::isfinite(scale) || !(pixel_size.x > 0) || !(pixel_size.y > 0)) return {1, 1};
    // A 100 x 50 sprite at scale 1.1 gives log2 x 4 = 0.55, rounded up to 1, so the step is
    // 2^(1/4) = 1.189 and the raster 119 x 59. The small subtraction keeps a scale a hair above a
    // step, such as 1.0001, from jumping to the next one.
    float step = std::exp2(std::ceil(std::log2(scale) * 4.0f - 1e-3f) / 4.0f);
    const float longest = std::max(pixel_size.x, pixel_size.y) * step;
    if (longest > kMaxRasterSide) step *= kMaxRasterSide / longest;
    return {std::max(1, static_cast<int>(std::lround(pixel_size.x * step))),
            std::max(1, static_cast<int>(std::lround(pixel_size.y * step)))};
}

SdlTextureCache::Drawing& SdlTextureCache::DrawingOf(const std::string& file) {
    if (auto it = drawings_.find(file); it != drawings_.end()) return it->second;
    // The entry is made before the file is read and stays after a failure, so a bad file is read
    // and logged once. References into a std::map survive later insertions, so callers may hold
    // the returned one.
    Drawing& d = drawings_[file];
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Shared, so that a queued job can hold the text while the worker reads it, without a copy.
    d.svg = std::make_shared<const std::string>(text.str());
    std::string fault = !in || in.bad() ? "unreadable" : FaultOf(*d.svg);
    if (!fault.empty()) {
        Log::Error("Cannot read picture " + file + ": " + fault + "; drawing a placeholder");
        d.failed = true;
    }
    return d;
}

// The reader scales a drawing by one factor for both sides and rounds the
// raster up, so its last column or row may be only partly covered: a band a
// pixel wide that the screen would show through. The texture keeps the
// pixels the drawing covers whole.
SDL_Texture* SdlTextureCache::TextureOfCovered(SDL_Surface* surface, Vec2 pixel_size, SDL_Point asked) {
    // The smaller ratio is the factor that fits both sides. For a 100 x 50 drawing asked at 119 x
    // 59 the ratios are 1.19 and 1.18, so 118 x 59 pixels are covered whole and a 119th column is
    // cut off. The 0.05 keeps float error from turning an exact 118 into 117.
    const float scale = std::min(asked.x / pixel_size.x, asked.y / pixel_size.y);
    const int w = std::clamp(static_cast<int>(std::floor(pixel_size.x * scale + 0.05f)), 1, surface->w);
    const int h = std::clamp(static_cast<int>(std::floor(pixel_size.y * scale + 0.05f)), 1, surface->h);
    if (w == surface->w && h == surface->h) return SDL_CreateTextureFromSurface(renderer_, surface);
    // This surface borrows the pixels of `surface` and keeps its pitch, so cropping copies
    // nothing; `surface` must live until the texture has been made from it.
    SDL_Surface* covered = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, w, h, 32, surface->pitch,
                                                              surface->format->format);
    SDL_Texture* t = covered ? SDL_CreateTextureFromSurface(renderer_, covered) : nullptr;
    if (covered) SDL_FreeSurface(covered);
    return t;
}

namespace {
// Drawings of at most this many pixels are always rasterized at once.
constexpr int kQuickArea = 96 * 96;

// Runs on both the calling thread and the worker, so it touches no member of the cache. The stream
// reads straight from `svg`, which must outlive the call. The caller owns the surface, null on
// failure.
SDL_Surface* RasterOf(const std::string& svg, SDL_Point size) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, size.x, size.y) : nullptr;
    if (rw) SDL_RWclose(rw);
    return surface;
}
}  // namespace

// Takes ownership of `t`, which must not be null. The bytes are counted from the size in the key,
// which may be slightly more than a cropped texture holds; EvictRasters subtracts the same stored
// number, so the total stays in step.
SDL_Texture* SdlTextureCache::Keep(const RasterKey& key, SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    const size_t bytes = static_cast<size_t>(std::get<1>(key)) * static_cast<size_t>(std::get<2>(key)) * 4;
    rasters_[key] = {t, bytes, frame_};
    raster_bytes_ += bytes;
    return t;
}

SDL_Texture* SdlTextureCache::Rasterize(const Sprite& sprite, Drawing& drawing, SDL_Point size) {
    const std::string file = sprite.file.string();
    SDL_Surface* surface = RasterOf(*drawing.svg, size);
    SDL_Texture* t = surface ? TextureOfCovered(surface, sprite.pixel_size, size) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!t) {
        Log::Error("Cannot draw picture " + file + ": " + IMG_GetError() + "; drawing a placeholder");
        // Marks the whole drawing, not just this size, so VectorTexture stops trying it at sizes
        // that have no raster yet.
        drawing.failed = true;
        return nullptr;
    }
    return Keep({file, size.x, size.y}, t);
}

// While the worker makes a raster: the largest one of the drawing there is,
// or a quick one at a quarter of the size.
SDL_Texture* SdlTextureCache::Stand_in(const Sprite& sprite, Drawing& drawing, float scale) {
    const std::string file = sprite.file.string();
    Raster* best = nullptr;
    // Keys sort by file first, so the rasters of one file lie together, starting at the first key
    // not below {file, 0, 0}.
    for (auto it = rasters_.lower_bound({file, 0, 0}); it != rasters_.end() && std::get<0>(it->first) == file;
         ++it)
        if (!best || it->second.bytes > best->bytes) best = &it->second;
    if (best) {
        // Counts as drawn, so eviction at the end of this frame leaves it alone while the full
        // raster is still being made.
        best->used = frame_;
        return best->texture;
    }
    const SDL_Point quick = RasterSize(sprite.pixel_size, scale / 4);
    return Rasterize(sprite, drawing, quick);
}

SDL_Texture* SdlTextureCache::VectorTexture(const Sprite& sprite, float scale) {
    const std::string file = sprite.file.string();
    const SDL_Point size = RasterSize(sprite.pixel_size, scale);
    const RasterKey key{file, size.x, size.y};
    // Comes before the lookup, so a raster that has just been finished is found in this same call,
    // and a failed one has marked its drawing before the check below.
    if (background_) TakeFinishedJobs();
    if (auto it = rasters_.find(key); it != rasters_.end()) {
        it->second.used = frame_;
        return it->second.texture;
    }
    Drawing& drawing = DrawingOf(file);
    if (drawing.failed) return nullptr;
    // A 119 x 59 raster has 7021 pixels, under the limit of 9216, and is made here; one of 200 x
    // 100 goes to the worker.
    if (!background_ || size.x * size.y <= kQuickArea) return Rasterize(sprite, drawing, size);
    // The set remembers what is on order, so a sprite drawn every frame queues its raster once.
    // TakeFinishedJobs removes the key again, which lets an evicted raster be asked for anew.
    if (asked_.insert(key).second) {
        std::lock_guard lock(jobs_mutex_);
        todo_.push_back({key, sprite.pixel_size, drawing.svg, nullptr, {}});
        jobs_changed_.notify_all();
    }
    return Stand_in(sprite, drawing, scale);
}

void SdlTextureCache::SetBackgroundRasters(bool on) {
    if (on == background_) return;
    // Pending jobs are collected first, because VectorTexture no longer picks them up once
    // background_ is false. The thread itself stays asleep until the destructor or the next use,
    // so it is started at most once.
    if (!on) FinishBackgroundRasters();
    background_ = on;
    if (on && !worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

void SdlTextureCache::Work() {
    std::unique_lock lock(jobs_mutex_);
    while (true) {
        // The condition is tested again after each wake-up, since the same variable also signals
        // finished jobs. Stopping wins over a queue that still has work.
        jobs_changed_.wait(lock, [this] { return stopping_ || !todo_.empty(); });
        if (stopping_) return;
        Job job = std::move(todo_.front());
        todo_.pop_front();
        // Unlocked while rasterizing, so the drawing thread can queue and collect jobs meanwhile.
        // During this time the job is in neither queue.
        lock.unlock();
        job.surface = RasterOf(*job.svg, {std::get<1>(job.key), std::get<2>(job.key)});
        // SDL keeps its error text per thread, so it must be read here and carried back with the
        // job.
        if (!job.surface) job.error = IMG_GetError();
        lock.lock();
        done_.push_back(std::move(job));
        jobs_changed_.notify_all();
    }
}

void SdlTextureCache::TakeFinishedJobs() {
    std::deque<Job> done;
    {
        std::lock_guard lock(jobs_mutex_);
        // Swapping the queue out keeps the lock short: the textures are made after it is released,
        // without holding up the worker.
        done.swap(done_);
    }
    for (Job& job : done) {
        asked_.erase(job.key);
        const std::string& file = std::get<0>(job.key);
        const SDL_Point size{std::get<1>(job.key), std::get<2>(job.key)};
        SDL_Texture* t = job.surface ? TextureOfCovered(job.surface, job.pixel_size, size) : nullptr;
        if (job.surface) SDL_FreeSurface(job.surface);
        if (t) {
            Keep(job.key, t);
        } else if (Drawing& d = DrawingOf(file); !d.failed) {
            Log::Error("Cannot draw picture " + file + ": " + job.error + "; drawing a placeholder");
            d.failed = true;
        }
    }
}

void SdlTextureCache::FinishBackgroundRasters() {
    {
        std::unique_lock lock(jobs_mutex_);
        jobs_changed_.wait(lock, [this] { return todo_.empty() && done_.size() >= asked_.size(); });
    }
    TakeFinishedJobs();
}

SDL_Texture* SdlTextureCache::PictureTexture(const Sprite& sprite) {
    const std::string key = sprite.file.string();
    if (auto it = files_.find(key); it != files_.end()) return it->second;
    SDL_Texture* t = IMG_LoadTexture(renderer_, key.c_str());
    if (!t) {
        Log::Error("Cannot load picture " + key + ": " + IMG_GetError() + "; drawing a placeholder");
    } else {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    // A failed load is stored as null, so later draws return at once without reading the file or
    // logging again.
    files_[key] = t;
    return t;
}

SDL_Texture* SdlTextureCache::OwnTexture(const SpriteRef& sprite, float scale) {
    if (!sprite->file.empty())
        return sprite->vector ? VectorTexture(*sprite, scale) : PictureTexture(*sprite);
    const int w = static_cast<int>(sprite->pixel_size.x), h = static_cast<int>(sprite->pixel_size.y);
    // The buffer must hold four values for each pixel, 1024 for a 16 x 16 sprite, or the upload
    // below would read past its end.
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
    // The pixels are uploaded once, so changes made to them later do not show while this entry
    // lives. A null texture is stored too, and creation is not tried again until the entry is
    // dropped.
    generated_[sprite.get()] = {sprite, t, frame_};
    return t;
}

SDL_Texture* SdlTextureCache::TextureOf(const SpriteRef& sprite, float drawn_w, float drawn_h) {
    if (!sprite) return nullptr;
    // A cut's pixels are its source's, so the cut's scale is the source's.
    float scale = 1;
    // The axis stretched more decides, so neither side is short of pixels: 100 x 50 drawn at 150 x
    // 50 gives 1.5. The absolute values allow for negative, mirrored sizes.
    if (sprite->pixel_size.x > 0 && sprite->pixel_size.y > 0)
        scale =
            std::max(std::fabs(drawn_w) / sprite->pixel_size.x, std::fabs(drawn_h) / sprite->pixel_size.y);
    if (sprite->source) return OwnTexture(sprite->source, scale);
    return OwnTexture(sprite, scale);
}

SDL_Rect SdlTextureCache::SourceRect(const Sprite& sprite, SDL_Texture* texture) const {
    int tw = 0, th = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (!sprite.source) return {0, 0, tw, th};
    // The cut counts in its source's pixels, which a drawing's raster scales;
    // its origin counts from the picture's bottom-left corner, texture rows
    // from the top.
    const Vec2 whole = sprite.source->pixel_size;
    // With a 100 x 50 source on a 200 x 100 texture both factors are 2. A 20 x 10 cut at origin
    // (30, 5) then becomes 40 x 20 at x = 60, y = 100 - 10 - 20 = 70.
    const float sx = whole.x > 0 ? tw / whole.x : 1.0f, sy = whole.y > 0 ? th / whole.y : 1.0f;
    const int w = static_cast<int>(std::lround(sprite.pixel_size.x * sx));
    const int h = static_cast<int>(std::lround(sprite.pixel_size.y * sy));
    const int x = static_cast<int>(std::lround(sprite.source_origin.x * sx));
    const int y = th - static_cast<int>(std::lround(sprite.source_origin.y * sy)) - h;
    // Both edges are clamped separately, so a cut that reaches past the texture shrinks instead of
    // shifting: x = -4 with width 10 becomes x = 0, width 6. One wholly outside gets an empty
    // side.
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
            // Opaque out to half the radius, then falling evenly to nothing at the rim; at three
            // quarters of the radius alpha is 0.5.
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

void SdlTextureCache::EvictRasters() {
    // Oldest first; what this frame drew stays, even over the budget.
    while (raster_bytes_ > kRasterBudget) {
        auto oldest = rasters_.end();
        // Each round scans all the rasters for the one drawn longest ago. When only those of the
        // current frame are left the loop gives up.
        for (auto it = rasters_.begin(); it != rasters_.end(); ++it)
            if (it->second.used < frame_ &&
                (oldest == rasters_.end() || it->second.used < oldest->second.used))
                oldest = it;
        if (oldest == rasters_.end()) return;
        SDL_DestroyTexture(oldest->second.texture);
        raster_bytes_ -= oldest->second.bytes;
        rasters_.erase(oldest);
    }
}

void SdlTextureCache::EndFrame() {
    // Must run before frame_ advances, or the rasters just drawn would count as old and could be
    // destroyed.
    EvictRasters();
    for (auto it = generated_.begin(); it != generated_.end();) {
        // A sprite last drawn in frame 10 goes at the end of frame 311. Erasing the entry also
        // releases its hold on the sprite.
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
