/*
 * Draws a frame of the current scene through an SDL renderer: the camera's world first, then
 * screen effects over it, then the UI on top. DrawScene runs that path, while toasts, messages and
 * the splash are separate calls that paint over what is already there. World positions have y up
 * and are turned into viewport pixels with y down. Signature hashes what the same walk would draw
 * from, so two frames can be compared without drawing. Pictures and text come from two caches,
 * which EndFrame closes for the frame.
 */
#include "SdlSceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Viewport width at which reference pixels equal real ones; a viewport 540 wide halves them.
constexpr float kReferenceWidth = 1080.0f;
// A tiled sprite drawn over a huge size is capped rather than issuing
// millions of copies.
constexpr int kMaxTiles = 4096;
constexpr float kRippleWavelength = 180.0f;  // reference pixels
constexpr int kMinCaptionPx = 8;

// Clamping comes first because a value outside 0 to 1 would wrap around in a Uint8. 0.5 gives
// 127.5, which rounds to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Multiplies alpha as well, so a half-transparent tint halves the opacity; white at full alpha
// changes nothing.
Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// What to draw in the world, in the order found walking the scene tree.
struct WorldItem {
    int order = 0;
    // Place in the walk, used to break ties: at equal order a parent is drawn before its children,
    // and earlier siblings before later ones.
    size_t sequence = 0;
    // CollectWorld sets one of these two pointers and leaves the other null.
    const SpriteRenderer* sprite = nullptr;
    const ParticleSystem* particles = nullptr;
};

// Walks depth first. Particle systems are given no order of their own here: they take that of the
// last enabled sprite on their object, or else the one handed down from above. Under a parent
// sprite of order 5, a child with particles alone also gets 5 and is drawn later thanks to its
// sequence.
void CollectWorld(const SceneObject& object, int inherited_order, std::vector<WorldItem>& out) {
    // An inactive object hides its whole subtree. The scene root is walked whatever it reports, or
    // nothing would be drawn.
    if (!object.activeInHierarchy() && !object.IsSceneRoot()) return;
    // A canvas and everything under it is UI, drawn over the world.
    if (object.GetComponent<Canvas>()) return;
    int order = inherited_order;
    for (const SpriteRenderer* sr : object.GetComponents<SpriteRenderer>()) {
        if (!sr->enabled()) continue;
        order = sr->sortingOrder;
        // The size before the push is the item's sequence number, so the first item gets 0.
        out.push_back({sr->sortingOrder, out.size(), sr, nullptr});
    }
    for (const ParticleSystem* ps : object.GetComponents<ParticleSystem>())
        if (ps->enabled() && ps->particleCount() > 0) out.push_back({order, out.size(), nullptr, ps});
    for (const auto& child : object.children()) CollectWorld(*child, order, out);
}

// The items hold bare pointers into the scene, so the list is built afresh for each use and must
// not be kept across a change to the scene.
std::vector<WorldItem> WorldInDrawOrder() {
    std::vector<WorldItem> items;
    CollectWorld(Runtime::Current().SceneRoot(), 0, items);
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    return items;
}

// FNV-1a over the values a frame is drawn from.
class Digest {
public:
    // Each byte is mixed into the running value, so order matters: the same values added in
    // another order give another digest.
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        // The value is hashed as raw bytes. Pointers are refused so that an address gets in by
        // AddIdentity alone, where comparing by identity is intended.
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
        Add(&v, sizeof v);
    }
    // A picture by its identity: a sprite is never changed once loaded.
    void AddIdentity(const void* p) { Add(reinterpret_cast<uintptr_t>(p)); }
    // The length goes in first, so that "ab" then "c" does not hash like "a" then "bc".
    void Add(const std::string& text) {
        Add(text.size());
        Add(text.data(), text.size());
    }
    void Add(const Rect& r) {
        for (float f : {r.x, r.y, r.width, r.height}) Add(f);
    }
    void Add(const Color& c) {
        for (float f : {c.r, c.g, c.b, c.a}) Add(f);
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 14695981039346656037ull;
};

// Items are hashed in draw order, so two sprites changing places alters the digest even if nothing
// else does. A property that newly affects DrawSprite or DrawParticles has to be added here too,
// or a change to it would go unnoticed.
void AddWorld(Digest& d) {
    for (const WorldItem& item : WorldInDrawOrder()) {
        if (const SpriteRenderer* sr = item.sprite) {
            const Transform& t = sr->transform();
            const Vec3 pos = t.position(), scale = t.lossyScale();
            const Vec2 size = sr->DrawnSize();
            d.AddIdentity(sr->sprite.get());
            d.Add(sr->color);
            // Depth is left out because drawing does not use it: overlap is settled by sorting
            // order and place in the tree.
            for (float f : {pos.x, pos.y, t.eulerZ(), scale.x, scale.y, size.x, size.y}) d.Add(f);
            d.Add(sr->flipX);
            d.Add(sr->flipY);
            d.Add(sr->drawMode);
        }
        if (const ParticleSystem* ps = item.particles) {
            d.AddIdentity(ps->sprite.get());
            for (const Particle& particle : ps->particles()) {
                d.Add(ps->ColorOf(particle));
                for (float f : {particle.position.x, particle.position.y, particle.size}) d.Add(f);
            }
        }
    }
}

void AddUi(Digest& d) {
    for (const UiDrawItem& item : Canvas::CollectDrawItems()) {
        d.Add(item.kind);
        d.Add(item.screen);
        d.Add(item.drawn);
        d.Add(item.color);
        // Hashing whether a clip is present keeps an unclipped item distinct from a clipped one.
        d.Add(item.clip.has_value());
        if (item.clip) d.Add(*item.clip);
        if (const Text* t = item.text) {
            const Canvas* canvas = RectTransform::CanvasOf(*item.object);
            // The canvas scale decides the pixel size of the text. Without a canvas DrawUi uses
            // the scale from the viewport's width, which Signature has already hashed, so a plain
            // zero will do.
            d.Add(canvas ? canvas->ScaleFactor() : 0.0f);
            d.Add(t->text);
            d.Add(t->fontSize);
            d.Add(t->bold);
            d.Add(t->lineSpacing);
            d.Add(t->alignment);
        }
        if (const Image* img = item.image) {
            d.AddIdentity(img->sprite.get());
            d.Add(img->type);
            d.Add(img->fillMethod);
            d.Add(img->fillAmount);
        }
    }
}

}  // namespace

static SdlSceneRenderer::View ViewOf(const Camera& camera, int width, int height) {
    SdlSceneRenderer::View v;
    const Vec3 c = camera.transform().position();
    v.cx = c.x;
    v.cy = c.y;
    // orthographicSize is half the visible height in world units: at 5, a picture 1920 pixels high
    // gets 1920 / 10 = 192 pixels per unit. A size of zero or less falls back to 1 rather than
    // dividing by it.
    v.ppu = camera.orthographicSize > 0 ? height / (2 * camera.orthographicSize) : 1.0f;
    v.half_w = width * 0.5f;
    v.half_h = height * 0.5f;
    return v;
}

namespace {

// The screen rect of a piece whose centre sits `local` (y up, unrotated)
// from the pivot point `p`, turned by `degrees` counter-clockwise.
SDL_FRect Placed(SDL_FPoint p, float lx, float ly, float w, float h, float degrees) {
    // The offset is turned with y up, and its y is then subtracted because screen y runs down.
    // With p at (100, 100), an offset of (10, 0) and 90 degrees, the centre lands at (100, 90),
    // above the pivot. The returned rect itself is not turned; the caller passes the opposite
    // angle to SDL, which counts clockwise.
    const float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    const float rx = lx * c - ly * s, ry = lx * s + ly * c;
    return {p.x + rx - w * 0.5f, p.y - ry - h * 0.5f, w, h};
}

}  // namespace

// The renderer is borrowed: the destructor releases the textures but not the renderer, which
// therefore has to outlive this object.
SdlSceneRenderer::SdlSceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(std::make_unique<SdlTextureCache>(renderer)),
      text_(std::make_unique<SdlTextRenderer>(renderer)) {}

SdlSceneRenderer::~SdlSceneRenderer() {
    text_.reset();
    textures_.reset();
    for (SDL_Texture* t : {frame_, scratch_, small_})
        if (t) SDL_DestroyTexture(t);
}

// Returns the texture in the slot if its size still fits, otherwise replaces it, so a pointer
// obtained before a resize is stale afterwards. Returns null when SDL cannot make one, and the
// next call tries again. The old contents are not cleared, so callers must paint over them.
SDL_Texture* SdlSceneRenderer::Target(SDL_Texture*& slot, int width, int height, SDL_ScaleMode mode) {
    if (slot) {
        int w = 0, h = 0;
        SDL_QueryTexture(slot, nullptr, nullptr, &w, &h);
        if (w == width && h == height) return slot;
        // The slot is assigned again straight away, with null on failure, so it does not keep the
        // destroyed texture.
        SDL_DestroyTexture(slot);
    }
    slot = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // The mode is set at creation alone, so a slot has to be asked for with the same mode each
    // time.
    if (slot) SDL_SetTextureScaleMode(slot, mode);
    return slot;
}

void SdlSceneRenderer::DrawScene(const SDL_Rect& viewport) {
    // The target is reset first because SDL reports the size of the target texture, not of the
    // screen, while one is set.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The bars beside the picture are black; the picture itself is filled
    // below, so a picture that fills the target needs no clearing first.
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != out_w || viewport.h != out_h)
        SDL_RenderClear(renderer_);
    if (!Runtime::Exists() || viewport.w <= 0 || viewport.h <= 0) return;
    const int w = viewport.w, h = viewport.h;
    // Both members are read further down, by the effects and by placeholder captions, so they must
    // be set before the world is drawn. Captions are 26 pixels at width 1080 and 13 at 540, and
    // stop shrinking at 11.
    reference_scale_ = w / kReferenceWidth;
    caption_px_ = std::max(11.0f, 26.0f * reference_scale_);

    const Camera* camera = Camera::main();
    bool effects = false;
    if (camera)
        for (const Camera::Effect& e : camera->effects) effects = effects || e.enabled;
    // With no enabled effect, or no texture to be had, this is null and the world goes straight to
    // the screen unfiltered.
    SDL_Texture* frame = effects ? Target(frame_, w, h, SDL_ScaleModeLinear) : nullptr;

    const SDL_Color bg = camera ? ToSdl(camera->backgroundColor) : SDL_Color{0, 0, 0, 255};
    // A non-null frame implies an enabled effect and thus a camera, which is why the camera is
    // dereferenced here without a test. If SDL refuses the target, the other branch draws
    // directly.
    if (frame && SDL_SetRenderTarget(renderer_, frame) == 0) {
        // The world goes to a picture of its own, the effects filter it, and
        // the result is put on the screen under the UI.
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
        DrawWorld(*camera, w, h);
        ApplyEffects(*camera, w, h);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetViewport(renderer_, &viewport);
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        // Coordinates are relative to the viewport just set, so the picture starts at 0, 0 and not
        // at viewport.x, viewport.y.
        SDL_Rect all{0, 0, w, h};
        SDL_RenderCopy(renderer_, frame, nullptr, &all);
    } else {
        // Needed after a failed switch to the frame texture as well as on the plain path.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetViewport(renderer_, &viewport);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_Rect all{0, 0, w, h};
        SDL_RenderFillRect(renderer_, &all);
        if (camera) DrawWorld(*camera, w, h);
    }
    // Runs after either branch, so the effects leave the UI alone, and it needs no camera.
    DrawUi(reference_scale_);
}

// Follows the same conditions as DrawScene: nothing more without a runtime, and the world just
// when there is a camera. Settings of disabled effects are hashed too, so changing one alters the
// signature though the picture stays the same.
uint64_t SdlSceneRenderer::Signature(const SDL_Rect& viewport) const {
    Digest d;
    for (int v : {viewport.x, viewport.y, viewport.w, viewport.h}) d.Add(v);
    d.Add(Runtime::Exists());
    if (!Runtime::Exists()) return d.value();
    if (const Camera* camera = Camera::main()) {
        const Vec3 c = camera->transform().position();
        for (float f : {c.x, c.y, camera->orthographicSize}) d.Add(f);
        d.Add(camera->backgroundColor);
        for (const Camera::Effect& e : camera->effects) {
            d.Add(e.enabled);
            d.Add(e.shader);
            for (float f : e.params) d.Add(f);
            // The ripple's wave travels with time: never the same picture.
            if (e.enabled && e.shader == "ImageEffect/RippleT") d.Add(Time::time());
        }
        AddWorld(d);
    }
    AddUi(d);
    // Rasters still being made on the worker will sharpen what is shown,
    // and are taken up only by drawing: not the same picture until they land.
    if (textures_->backgroundWaiting()) d.Add(Time::time());
    return d.value();
}

// Serves both the effect picture and the screen viewport, as in either case the drawing area
// starts at 0, 0.
void SdlSceneRenderer::DrawWorld(const Camera& camera, int width, int height) {
    const std::vector<WorldItem> items = WorldInDrawOrder();
    const View view = ViewOf(camera, width, height);
    for (const WorldItem& item : items) {
        if (item.sprite) DrawSprite(*item.sprite, view);
        if (item.particles) DrawParticles(*item.particles, view);
    }
}

// Works out the sprite's size in pixels, turns negative scales into flips, then draws one
// stretched picture or a grid of tiles. Offsets are measured from the pivot with y up and turned
// by Placed.
void SdlSceneRenderer::DrawSprite(const SpriteRenderer& sr, const View& view) {
    const SpriteRef& sprite = sr.sprite;
    if (!sprite || sr.color.a <= 0) return;
    const float ppu = view.ppu;

    const Transform& t = sr.transform();
    const Vec3 pos = t.position();
    const float degrees = t.eulerZ();
    const Vec3 scale = t.lossyScale();
    const Vec2 size = sr.DrawnSize();
    float w = size.x * scale.x * ppu, h = size.y * scale.y * ppu;
    // A negative scale mirrors as flipX does, and the two cancel out. A width of 1 at scale -2 and
    // 100 pixels per unit gives -200: the flip is toggled and the size becomes 200.
    bool flip_x = sr.flipX != (w < 0), flip_y = sr.flipY != (h < 0);
    w = std::fabs(w);
    h = std::fabs(h);
    // Skipped when both sides are under a quarter pixel; a long thin line is kept. NaN and
    // infinite sizes are caught here, before they reach the tile loops.
    if (!(w >= 0.25f || h >= 0.25f) || !std::isfinite(w) || !std::isfinite(h)) return;
    // Flipping mirrors the picture about the object's origin (its pivot).
    const float px = sprite->pivot.x, py = sprite->pivot.y;
    const SDL_FPoint p = view.Map(pos.x, pos.y);
    const SDL_RendererFlip flip =
        static_cast<SDL_RendererFlip>((flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0));
    // SDL's flip mirrors a picture within its own rect, so the rect's offset from the pivot has to
    // be mirrored separately.
    const float mx = flip_x ? -1.0f : 1.0f, my = flip_y ? -1.0f : 1.0f;

    const Vec2 tile_world = sprite->WorldSize();
    // The signs already live in the flips, so a tile's size is taken from the absolute scale.
    const float tw = tile_world.x * std::fabs(scale.x) * ppu, th = tile_world.y * std::fabs(scale.y) * ppu;
    const bool tiles = sr.drawMode == SpriteDrawMode::Tiled;
    // A drawing is rasterized at the size of one tile, or of the whole.
    SDL_Texture* texture = textures_->TextureOf(sprite, tiles ? tw : w, tiles ? th : h);
    const SDL_Rect src = textures_->SourceRect(*sprite, texture);
    // Tiles under a pixel or too many of them fall back to one stretched picture: 1000 by 1000
    // pixels in tiles of 10 would be 10,000 copies, over the cap. The size tests come before the
    // divisions to keep a zero out of them. A null texture also leaves this path, so the
    // placeholder is drawn once for the whole area.
    const bool tiled =
        tiles && texture && tw >= 1 && th >= 1 && std::ceil(w / tw) * std::ceil(h / th) <= kMaxTiles;
    if (!tiled) {
        // From the pivot to the picture's centre. A centred pivot gives 0; a pivot at the left
        // edge of a 200 pixel sprite gives 100, or -100 when flipped.
        const float lx = (0.5f - px) * w * mx, ly = (0.5f - py) * h * my;
        DrawPicture(sprite, texture, src, Placed(p, lx, ly, w, h, degrees), -degrees, flip, sr.color);
        return;
    }
    // Tiles from the bottom-left corner; the last row and column are cut.
    const float x0 = -px * w, y0 = -py * h;
    // The small margin absorbs rounding in the repeated sums, which could otherwise add a sliver
    // of a row or column. At width 300 and tiles of 100, the loop stops after three.
    for (float ty = 0; ty < h - 0.01f; ty += th) {
        const float ph = std::min(th, h - ty);
        for (float tx = 0; tx < w - 0.01f; tx += tw) {
            const float pw = std::min(tw, w - tx);
            SDL_Rect part = src;
            // The source is cut in the same proportion as the tile: 50 pixels left for a tile of
            // 100 take the left half. At least one texel is kept so that the source rect is not
            // empty.
            part.w = std::max(1, static_cast<int>(std::lround(src.w * pw / tw)));
            const int part_h = std::max(1, static_cast<int>(std::lround(src.h * ph / th)));
            // Tiles are laid upwards, so a cut top row shows the lower part of the picture, while
            // source rows count from the top. Half of a 64 row source starts 32 rows down.
            part.y = src.y + src.h - part_h;
            part.h = part_h;
            // Mirroring the centre of each tile flips the whole grid about the pivot, not just the
            // picture within each tile.
            const float lx = (x0 + tx + pw * 0.5f) * mx, ly = (y0 + ty + ph * 0.5f) * my;
            DrawPicture(sprite, texture, part, Placed(p, lx, ly, pw, ph, degrees), -degrees, flip, sr.color);
        }
    }
}

void SdlSceneRenderer::DrawParticles(const ParticleSystem& ps, const View& view) {
    const float ppu = view.ppu;
    // Particles vary in size; their picture is rasterized for the largest.
    const float largest = ps.sprite ? ps.startSize * ppu : 0;
    SDL_Texture* texture = ps.sprite ? textures_->TextureOf(ps.sprite, largest, largest) : nullptr;
    SDL_Rect src{};
    if (texture)
        src = textures_->SourceRect(*ps.sprite, texture);
    else
        texture = textures_->Dot();
    if (!texture) return;
    for (const Particle& particle : ps.particles()) {
        const Color c = ps.ColorOf(particle);
        if (c.a <= 0) continue;
        // A floor of 1.5 pixels keeps tiny particles visible.
        const float size = std::max(1.5f, particle.size * ppu);
        // Particle positions are taken as world positions; the transform of the system's object is
        // not applied to them.
        const SDL_FPoint at = view.Map(particle.position.x, particle.position.y);
        const SDL_FRect dst{at.x - size * 0.5f, at.y - size * 0.5f, size, size};
        const SDL_Color sc = ToSdl(c);
        // Tint and alpha stay set on a shared texture after the copy, so they are set anew for
        // each particle instead of relying on what the last user left.
        SDL_SetTextureColorMod(texture, sc.r, sc.g, sc.b);
        SDL_SetTextureAlphaMod(texture, sc.a);
        SDL_RenderCopyF(renderer_, texture, ps.sprite ? &src : nullptr, &dst);
    }
}

// Draws the src part of the texture into dst, turned about dst's centre and multiplied by color.
// Without a texture, a placeholder in the sprite's own colour takes its place.
void SdlSceneRenderer::DrawPicture(const SpriteRef& sprite, SDL_Texture* texture, const SDL_Rect& src,
                                   const SDL_FRect& dst, float angle_cw, SDL_RendererFlip flip, Color color) {
    if (!texture) {
        // A cut of a placeholder (a shatter piece) shows its colour only.
        const Sprite* shape = sprite->source ? sprite->source.get() : sprite.get();
        DrawPlaceholder(shape, dst, angle_cw, color, !sprite->source, caption_px_);
        return;
    }
    if (src.w <= 0 || src.h <= 0) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle_cw, nullptr, flip);
}

// Draws a sprite untinted and unturned into a given rect. A missing sprite shows as a red box with
// a cross, so that it is noticed instead of leaving a gap.
void SdlSceneRenderer::DrawSpriteIn(const SpriteRef& sprite, const SDL_FRect& dst) {
    if (!sprite) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 220, 40, 40, 255);
        SDL_RenderDrawRectF(renderer_, &dst);
        SDL_RenderDrawLineF(renderer_, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
        SDL_RenderDrawLineF(renderer_, dst.x + dst.w, dst.y, dst.x, dst.y + dst.h);
        return;
    }
    SDL_Texture* texture = textures_->TextureOf(sprite, dst.w, dst.h);
    // The caption follows the height of the rect, not the window: 50 pixels high gives 20, kept
    // within 11 to 26.
    const float caption = std::max(11.0f, std::min(26.0f, dst.h * 0.4f));
    if (!texture) {
        const Sprite* shape = sprite->source ? sprite->source.get() : sprite.get();
        DrawPlaceholder(shape, dst, 0, {1, 1, 1, 1}, !sprite->source, caption);
        return;
    }
    DrawPicture(sprite, texture, textures_->SourceRect(*sprite, texture), dst, 0, SDL_FLIP_NONE,
                {1, 1, 1, 1});
}

void SdlSceneRenderer::FillRotated(const SDL_FRect& dst, float angle_cw, SDL_Color color) {
    if (color.a == 0) return;
    if (angle_cw == 0.0f) {
        // Opaque fills replace what is under them, which is much cheaper
        // for the software renderer than blending.
        SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    // SDL's rect fill cannot turn, so the corners are turned by hand and drawn as two triangles.
    // With y down, this formula turns clockwise: at 90 degrees a point to the right of the centre
    // goes below it.
    const float a = angle_cw * kDegToRad, c = std::cos(a), s = std::sin(a);
    const float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
    SDL_Vertex v[4];
    const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0] * dst.w, y = corners[i][1] * dst.h;
        v[i].position = {cx + x * c - y * s, cy + x * s + y * c};
        v[i].color = color;
        v[i].tex_coord = {0, 0};
    }
    // Both triangles share the diagonal from corner 0 to corner 2 and together cover the rect
    // once.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

// Stands in for a sprite that has no texture: a filled shape, then an outline, then the sprite's
// label. Without caption, or for a flat sprite, it stops after the fill.
void SdlSceneRenderer::DrawPlaceholder(const Sprite* sprite, const SDL_FRect& dst, float angle_cw, Color tint,
                                       bool caption, float caption_px) {
    const Color fill = sprite ? Times(sprite->color, tint) : tint;
    if (fill.a <= 0) return;
    FillRotated(dst, angle_cw, ToSdl(fill));
    if (!caption || !sprite || sprite->flat) return;
    // An outline in a darker shade keeps shapes of the same colour apart.
    const float a = angle_cw * kDegToRad, c = std::cos(a), s = std::sin(a);
    const float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
    SDL_FPoint pts[5];
    // The first corner is repeated at the end to close the outline.
    const float corners[5][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}};
    for (int i = 0; i < 5; ++i) {
        // One pixel less in each direction keeps the far edges of the outline within the filled
        // area.
        const float x = corners[i][0] * (dst.w - 1), y = corners[i][1] * (dst.h - 1);
        pts[i] = {cx + x * c - y * s, cy + x * s + y * c};
    }
    const SDL_Color edge = ToSdl({fill.r * 0.5f, fill.g * 0.5f, fill.b * 0.5f, fill.a});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, edge.a);
    SDL_RenderDrawLinesF(renderer_, pts, 5);

    if (sprite->label.empty()) return;
    // The caption shrinks (down to a floor) until its longest word fits the
    // shape, rather than breaking the word.
    const int room = std::max(static_cast<int>(dst.w) - 6, 8);
    const int wanted = static_cast<int>(std::lround(caption_px));
    // Measuring text is repeated work for a label that keeps its size, so the result is remembered
    // under everything it depends on: label, room and wanted size.
    auto fit = caption_fit_.find({sprite->label, room, wanted});
    if (fit == caption_fit_.end()) {
        int px = wanted;
        int widest = text_->WidestUnit(sprite->label, px, false);
        if (widest > room) {
            // Scales in proportion, multiplying before the integer division. A word 200 wide at 26
            // pixels with room for 94 gives 26 * 94 / 200 = 12; a word of 400 would give 6 and is
            // held at 8.
            px = std::max(kMinCaptionPx, px * room / widest);
            // Measured again because text width need not follow the size exactly. The wrap width
            // is then the larger of this and the room, so the longest word stays whole.
            widest = text_->WidestUnit(sprite->label, px, false);
        }
        // At the smallest size a long word stands out over the shape's edges.
        fit =
            caption_fit_
                .emplace(std::make_tuple(sprite->label, room, wanted), CaptionFit{px, std::max(room, widest)})
                .first;
    }
    const int px = fit->second.px;
    const TextBlock b = text_->Layout(sprite->label, px, false, 1.0f, fit->second.wrap, 1);
    if (!b.texture) return;
    // Dark captions on light shapes, light ones on dark shapes.
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    const Uint8 ink = luminance > 0.55f ? 20 : 240;
    SDL_SetTextureColorMod(b.texture, ink, ink, ink);
    SDL_SetTextureAlphaMod(b.texture, Channel(fill.a));
    // A large shape (a background, a panel) carries its caption in its
    // top-left corner, out of the way of what is drawn over its middle.
    const bool large = dst.w >= 12.0f * px && dst.h >= 6.0f * px;
    float lx = 0, ly = 0;  // the caption's centre from the shape's centre, unrotated
    if (large) {
        // Half the shape to the left, then a small inset and half the caption back to the right. A
        // shape 400 wide with a caption 100 wide at 20 pixels gives -200 + 10 + 50 = -140. Here y
        // runs down, unlike the offsets given to Placed.
        lx = -dst.w * 0.5f + px * 0.5f + b.width * 0.5f;
        ly = -dst.h * 0.5f + px * 0.4f + b.height * 0.5f;
    }
    // The caption's centre turns with the shape, while the copy below turns the text itself by the
    // same angle.
    const float ox = lx * c - ly * s, oy = lx * s + ly * c;
    const SDL_FRect at{std::round(cx + ox - b.width * 0.5f), std::round(cy + oy - b.height * 0.5f),
                       static_cast<float>(b.width), static_cast<float>(b.height)};
    SDL_RenderCopyExF(renderer_, b.texture, nullptr, &at, angle_cw, nullptr, SDL_FLIP_NONE);
}

namespace {

// A mask's clip in whole viewport pixels: a pixel is inside when its centre is.
SDL_Rect PixelClip(const Rect& r) {
    // The edges are rounded, not the size, so two clips that share an edge meet without a gap or
    // an overlap. From 10.4 with width 20.3 the edges are 10 and 31, a width of 21. A negative
    // size becomes 0, which DrawUi skips.
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width)),
              y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Two absent clips count as the same, which spares a call to SDL between unclipped items.
bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

// Draws the items in the order they are collected, so later ones cover earlier ones. Each is
// either text, handed to the text renderer, or an image, drawn as a plain fill, a placeholder or a
// textured copy.
void SdlSceneRenderer::DrawUi(float reference_scale) {
    // The clip is set once per run of items under the same masks, and taken
    // off again afterwards so that the toast and the splash are not cut.
    std::optional<SDL_Rect> clip;
    for (const UiDrawItem& item : Canvas::CollectDrawItems()) {
        if (item.color.a <= 0) continue;
        std::optional<SDL_Rect> wanted;
        if (item.clip) wanted = PixelClip(*item.clip);
        // Narrower than a pixel: nothing of it shows.
        if (wanted && (wanted->w <= 0 || wanted->h <= 0)) continue;
        if (!SameClip(clip, wanted)) {
            SDL_RenderSetClipRect(renderer_, wanted ? &*wanted : nullptr);
            clip = wanted;
        }
        if (item.kind == UiDrawItem::Kind::Text) {
            const Text& t = *item.text;
            const Canvas* canvas = RectTransform::CanvasOf(*item.object);
            const float scale = canvas ? canvas->ScaleFactor() : reference_scale;
            // A font size of 40 on a canvas scaled by 0.5 gives 20 pixels. The result is kept at 1
            // or more, however small the window.
            const int px = std::max(1, static_cast<int>(std::lround(t.fontSize * scale)));
            const SDL_FRect box{item.screen.x, item.screen.y, item.screen.width, item.screen.height};
            text_->Draw(t.text, box, px, t.bold, t.lineSpacing, t.alignment, ToSdl(item.color));
            continue;
        }
        const Image& img = *item.image;
        const SDL_FRect dst{item.drawn.x, item.drawn.y, item.drawn.width, item.drawn.height};
        if (dst.w <= 0 || dst.h <= 0) continue;
        // An image without a sprite is a plain rectangle in its own colour, not an error as in
        // DrawSpriteIn.
        if (!img.sprite) {
            FillRotated(dst, 0, ToSdl(item.color));
            continue;
        }
        // A filled image shows part of its picture at the whole rect's scale.
        const float fill = img.type == ImageType::Filled ? std::clamp(img.fillAmount, 0.0f, 1.0f) : 1.0f;
        const bool across = img.fillMethod == FillMethod::Horizontal;
        // The drawn rect is already cut to the filled part, so dividing by the fill restores the
        // full size to rasterize for: 50 pixels at a fill of 0.25 stand for 200. At a fill of 0
        // the division is skipped.
        const float whole_w = across && fill > 0 ? dst.w / fill : dst.w;
        const float whole_h = !across && fill > 0 ? dst.h / fill : dst.h;
        SDL_Texture* texture = textures_->TextureOf(img.sprite, whole_w, whole_h);
        if (!texture) {
            const float caption = std::max(11.0f, std::min(28.0f * reference_scale, dst.h * 0.4f));
            const Sprite* shape = img.sprite->source ? img.sprite->source.get() : img.sprite.get();
            DrawPlaceholder(shape, dst, 0, item.color, !img.sprite->source, caption);
            continue;
        }
        SDL_Rect src = textures_->SourceRect(*img.sprite, texture);
        if (img.type == ImageType::Filled) {
            // The drawn part of the rect shows the same part of the picture:
            // from the left, or from the bottom.
            const float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
            if (img.fillMethod == FillMethod::Horizontal) {
                src.w = static_cast<int>(std::lround(src.w * f));
            } else {
                const int h = static_cast<int>(std::lround(src.h * f));
                // Source rows count from the top, so filling from the bottom moves the start down:
                // a quarter of 200 rows starts at row 150.
                src.y += src.h - h;
                src.h = h;
            }
        }
        // A small fill can round to no texels at all; nothing is drawn then.
        if (src.w <= 0 || src.h <= 0) continue;
        const SDL_Color c = ToSdl(item.color);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    }
    if (clip) SDL_RenderSetClipRect(renderer_, nullptr);
}

// Effects run in list order. Each reads frame_ and writes its result back there, so they add up
// and their order shows. A missing parameter takes the default given here.
void SdlSceneRenderer::ApplyEffects(const Camera& camera, int width, int height) {
    for (const Camera::Effect& e : camera.effects) {
        if (!e.enabled) continue;
        if (e.shader == "ImageEffect/Mosaic") {
            Mosaic(e.params.size() > 0 ? e.params[0] : 24.0f, width, height);
        } else if (e.shader == "ImageEffect/RippleT") {
            Ripple(e.params.size() > 0 ? e.params[0] : 2.0f, e.params.size() > 1 ? e.params[1] : 10.0f, width,
                   height);
        } else if (unknown_effects_.insert(e.shader).second) {
            Log::Error("Screen effect shader \"" + e.shader + "\" not found; the camera draws without it");
        }
    }
}

// Shrinks the frame to one pixel per block and enlarges it again. DrawScene must have set
// reference_scale_ and filled frame_ before this.
void SdlSceneRenderer::Mosaic(float size, int width, int height) {
    const float block = size * reference_scale_;
    // Blocks this small would hardly show, so the frame is left as it is. A NaN or infinite size
    // stops here too.
    if (!std::isfinite(block) || block < 1.5f) return;
    // Rounded up so that the blocks reach the far edge: a width of 1000 in blocks of 24 needs 42,
    // not 41.
    const int sw = std::max(1, static_cast<int>(std::ceil(width / block)));
    const int sh = std::max(1, static_cast<int>(std::ceil(height / block)));
    SDL_Texture* small = Target(small_, sw, sh, SDL_ScaleModeNearest);
    if (!small) return;
    // Down to one pixel per block, then back up without smoothing.
    SDL_SetRenderTarget(renderer_, small);
    // Without blending, the copy replaces whatever an earlier frame left in the reused texture.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    // A texture cannot be read while it is the render target, so the target is switched before
    // small is used as a source. It also leaves frame_ as the target for the next effect.
    SDL_SetRenderTarget(renderer_, frame_);
    SDL_SetTextureBlendMode(small, SDL_BLENDMODE_NONE);
    // May reach past the edge by part of a block, where the target cuts it off: 42 blocks of 24
    // span 1008 pixels. That keeps the blocks at full size.
    const SDL_FRect dst{0, 0, sw * block, sh * block};
    SDL_RenderCopyF(renderer_, small, nullptr, &dst);
}

// Shifts the rows of the frame sideways along a sine wave. It reads from a copy, because frame_
// cannot be source and target at once.
void SdlSceneRenderer::Ripple(float speed, float power, int width, int height) {
    const float swing = power * reference_scale_;
    // A swing under a quarter pixel would not show. Speed is tested as well, since an infinite
    // phase would make each shift NaN.
    if (!std::isfinite(swing) || !std::isfinite(speed) || std::fabs(swing) < 0.25f) return;
    SDL_Texture* copy = Target(scratch_, width, height, SDL_ScaleModeLinear);
    if (!copy) return;
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, frame_);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    // Each band of rows swings sideways on a wave that travels with time.
    const float wavelength = kRippleWavelength * reference_scale_;
    const double phase = Time::time() * speed;
    // Taller pictures use thicker bands to limit the number of copies: a height of 1920 gives
    // bands of 4 rows and 480 copies. Below 960 each row is a band of its own.
    const int band = std::max(1, height / 480);
    for (int y = 0; y < height; y += band) {
        // One full wave spans the wavelength. With phase 0, a row a quarter of the way down it
        // moves by the whole swing, and a row halfway down stays put.
        const float dx = swing * static_cast<float>(std::sin(6.283185307179586 * y / wavelength + phase));
        // The last band is cut to the rows that are left.
        const SDL_Rect src{0, y, width, std::min(band, height - y)};
        // A shifted band leaves a strip bare at one side. The frame is not cleared beforehand, so
        // its unshifted pixels show there instead of a gap.
        const SDL_FRect dst{dx, static_cast<float>(y), static_cast<float>(width), static_cast<float>(src.h)};
        SDL_RenderCopyF(renderer_, copy, &src, &dst);
    }
}

// With a hang of 0 the box stands on the line at 86% of the height and grows upwards as the
// message gets more lines.
void SdlSceneRenderer::DrawToast(const SDL_Rect& viewport, const std::string& message, float alpha) {
    DrawTextBox(viewport, message, alpha, 0.86f, 0.0f);
}

// With a hang of 0.5 the box is centred on the middle of the viewport, whatever its height.
void SdlSceneRenderer::DrawMessage(const SDL_Rect& viewport, const std::string& message) {
    DrawTextBox(viewport, message, 1.0f, 0.5f, 0.5f);
}

// Draws wrapped text on a dark box centred across the viewport. at_y is a line given as a share of
// the height, and hang is the share of the box below that line: 0 puts it all above, 1 all below.
void SdlSceneRenderer::DrawTextBox(const SDL_Rect& viewport, const std::string& message, float alpha,
                                   float at_y, float hang) {
    if (alpha <= 0 || message.empty()) return;
    SDL_RenderSetViewport(renderer_, &viewport);
    // Taken from the viewport passed in, so this does not depend on DrawScene having run before.
    const float scale = viewport.w / kReferenceWidth;
    const int px = std::max(12, static_cast<int>(std::lround(34 * scale)));
    // Lines wrap at 80% of the viewport's width, which leaves room for the padding on both sides.
    const TextBlock b = text_->Layout(message, px, false, 1.0f, static_cast<int>(viewport.w * 0.8f), 1);
    if (!b.texture) return;
    const float pad = px * 0.7f;
    const float height = b.height + 2 * pad;
    const SDL_FRect box{std::round((viewport.w - b.width) * 0.5f - pad),
                        std::round(viewport.h * at_y - height * (1.0f - hang)), b.width + 2 * pad, height};
    // The box is a little see-through even at full alpha, and fades together with the text.
    FillRotated(box, 0, SDL_Color{24, 24, 28, Channel(0.88f * alpha)});
    SDL_SetTextureColorMod(b.texture, 250, 250, 250);
    SDL_SetTextureAlphaMod(b.texture, Channel(alpha));
    const SDL_FRect at{box.x + pad, box.y + pad, static_cast<float>(b.width), static_cast<float>(b.height)};
    SDL_RenderCopyF(renderer_, b.texture, nullptr, &at);
}

// Covers the viewport with a dark fill, then puts the title and a line under it on top. All three
// share alpha, so lowering it uncovers what was drawn before.
void SdlSceneRenderer::DrawSplash(const SDL_Rect& viewport, float alpha) {
    if (alpha <= 0) return;
    SDL_RenderSetViewport(renderer_, &viewport);
    const SDL_FRect all{0, 0, static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
    FillRotated(all, 0, SDL_Color{8, 8, 10, Channel(alpha)});
    const float scale = viewport.w / kReferenceWidth;
    const int px = std::max(16, static_cast<int>(std::lround(110 * scale)));
    const TextBlock b = text_->Layout("MURKHOLD", px, true, 1.0f, 0, 1);
    if (!b.texture) return;
    SDL_SetTextureColorMod(b.texture, 196, 188, 176);
    SDL_SetTextureAlphaMod(b.texture, Channel(alpha));
    // Placed slightly above the middle: of 1000 free pixels, 450 are above the title and 550
    // below.
    const SDL_FRect at{std::round((viewport.w - b.width) * 0.5f), std::round((viewport.h - b.height) * 0.45f),
                       static_cast<float>(b.width), static_cast<float>(b.height)};
    SDL_RenderCopyF(renderer_, b.texture, nullptr, &at);
    // As wide as the title and set off by a fifth of its size, but at least 2 pixels thick so that
    // it survives in small windows.
    const SDL_FRect line{at.x, at.y + at.h + px * 0.2f, at.w, std::max(2.0f, px * 0.05f)};
    FillRotated(line, 0, SDL_Color{140, 24, 24, Channel(alpha)});
}

// To be called once the frame's drawing is done. DrawPlaceholder holds an entry of caption_fit_
// while it draws, so the map is emptied here and not in the middle of a frame.
void SdlSceneRenderer::EndFrame() {
    // Shapes change size with the window; old fits are cheap to find again.
    if (caption_fit_.size() > 4096) caption_fit_.clear();
    textures_->EndFrame();
    text_->EndFrame();
}

}  // namespace engine
