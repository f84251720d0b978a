#pragma once
// Draws one frame of the running scene with an SDL renderer, inside a
// viewport of the render target:
//   1. the world through the main camera (orthographic, centred on the
//      camera's object): sprites and particle effects back to front by
//      sorting order, ties in tree order;
//   2. the camera's screen effects, in order, over the world:
//      "ImageEffect/Mosaic"  params [size]          block size in canvas
//                                                   reference pixels (24)
//      "ImageEffect/RippleT" params [speed, power]  phase speed in radians
//                                                   per second (2) and
//                                                   sideways swing in
//                                                   reference pixels (10)
//   3. every UI canvas over the world (images, texts; buttons, toggles and
//      canvas-group alpha arrive in their colours), each item cut to the
//      clip of the RectMasks above it.
// A sprite without a picture is drawn as a placeholder: a shape of its size
// in its colour with its label as a caption, so every stage and every tap
// target can be seen.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "SdlTextRenderer.h"
#include "SdlTextureCache.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

class Camera;

class SdlSceneRenderer {
public:
    explicit SdlSceneRenderer(SDL_Renderer* renderer);
    ~SdlSceneRenderer();
    SdlSceneRenderer(const SdlSceneRenderer&) = delete;
    SdlSceneRenderer& operator=(const SdlSceneRenderer&) = delete;

    // Draws the scene into `viewport` of the current default target (which
    // it clears, bars included, to black). The viewport is the game's screen.
    void DrawScene(const SDL_Rect& viewport);
    // A message box near the bottom of the viewport, at `alpha` (0..1).
    void DrawToast(const SDL_Rect& viewport, const std::string& text, float alpha);
    // A message box in the middle of the viewport.
    void DrawMessage(const SDL_Rect& viewport, const std::string& text);
    // The start-up splash over the whole viewport, at `alpha` (0..1).
    void DrawSplash(const SDL_Rect& viewport, float alpha);
    // One sprite (its picture, or its placeholder) filling `dst` of the
    // current target; a null sprite is a crossed box. For contact sheets.
    void DrawSpriteIn(const SpriteRef& sprite, const SDL_FRect& dst);
    // Lets unused cached textures go.
    void EndFrame();
    // A digest of everything DrawScene would draw into `viewport` now: two
    // equal digests mean the same picture, so a frame at rest need not be
    // drawn again. A screen effect that moves by itself (the ripple) makes
    // every digest new.
    uint64_t Signature(const SDL_Rect& viewport) const;
    SdlTextureCache& textures() { return *textures_; }

    SdlTextRenderer& text() { return *text_; }

    // World to viewport pixels for the camera.
    struct View {
        float cx = 0, cy = 0, ppu = 1, half_w = 0, half_h = 0;
        SDL_FPoint Map(float x, float y) const { return {half_w + (x - cx) * ppu, half_h - (y - cy) * ppu}; }
    };

private:
    void DrawWorld(const Camera& camera, int width, int height);
    void DrawSprite(const class SpriteRenderer& sr, const View& view);
    void DrawParticles(const class ParticleSystem& ps, const View& view);
    void DrawUi(float reference_scale);
    void ApplyEffects(const Camera& camera, int width, int height);
    void Mosaic(float size, int width, int height);
    void Ripple(float speed, float power, int width, int height);
    SDL_Texture* Target(SDL_Texture*& slot, int width, int height, SDL_ScaleMode mode);

    // A sprite (or placeholder) over a rotated rectangle.
    void DrawPicture(const SpriteRef& sprite, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                     float angle_cw, SDL_RendererFlip flip, Color color);
    void DrawPlaceholder(const Sprite* sprite, const SDL_FRect& dst, float angle_cw, Color tint, bool caption,
                         float caption_px);
    void FillRotated(const SDL_FRect& dst, float angle_cw, SDL_Color color);
    // The text wrapped at 80 % of the width on a dark box, centred across;
    // the box's bottom edge sits at `at_y` of the height, raised by `hang`
    // of its own height (0.5: centred on `at_y`).
    void DrawTextBox(const SDL_Rect& viewport, const std::string& text, float alpha, float at_y, float hang);

    SDL_Renderer* renderer_;
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<SdlTextRenderer> text_;
    SDL_Texture* frame_ = nullptr;    // the world, when effects run over it
    SDL_Texture* scratch_ = nullptr;  // a copy of it for the ripple
    SDL_Texture* small_ = nullptr;    // the mosaic's few big pixels
    float caption_px_ = 13;           // placeholder captions in the world
    float reference_scale_ = 0.5f;    // viewport width over 1080
    std::set<std::string> unknown_effects_;
    // Caption sizes that let a label's longest word fit its shape, by
    // (label, room in pixels, wanted size).
    struct CaptionFit {
        int px = 0;
        int wrap = 0;  // the width the caption wraps at
    };
    std::map<std::tuple<std::string, int, int>, CaptionFit> caption_fit_;
};

}  // namespace engine
