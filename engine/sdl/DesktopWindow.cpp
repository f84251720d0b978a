#include "engine/DesktopWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "SdlSceneRenderer.h"
#include "engine/ExitSignals.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace engine {

namespace {

constexpr int kDesignWidth = 9;
constexpr int kDesignHeight = 16;
constexpr int kOffscreenWidth = 540;
constexpr int kOffscreenHeight = 960;
constexpr int kMaxFrameRate = 60;
// The window of a message shown before the game can start.
constexpr int kMessageWidth = 405;
constexpr int kMessageHeight = 720;
// Just under two frames of the cap, so every other frame is drawn.
constexpr double kCpuFrameTime = 1.9 / kMaxFrameRate;
constexpr float kSplashFade = 0.3f;
constexpr float kToastFade = 0.4f;

// The largest 9:16 rectangle centred in `w` x `h`.
SDL_Rect Letterbox(int w, int h) {
    SDL_Rect r{0, 0, w, h};
    if (static_cast<long>(w) * kDesignHeight > static_cast<long>(h) * kDesignWidth) {
        r.w =
            std::max(1, static_cast<int>(std::lround(h * static_cast<double>(kDesignWidth) / kDesignHeight)));
        r.x = (w - r.w) / 2;
    } else {
        r.h =
            std::max(1, static_cast<int>(std::lround(w * static_cast<double>(kDesignHeight) / kDesignWidth)));
        r.y = (h - r.h) / 2;
    }
    return r;
}

// OpenGL drawn by the CPU (Mesa's llvmpipe and softpipe, as on a virtual
// display or a machine without a graphics driver).
bool DrawsOnCpu(const SDL_RendererInfo& info) {
    if (std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string renderer = reinterpret_cast<const char*>(name);
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
}

double WallSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

}  // namespace

struct DesktopWindow::State {
    bool offscreen = false;
    bool video = false;  // SDL's video subsystem started by us
    bool closed = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen target
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlSceneRenderer> scene;
    SDL_Rect viewport{0, 0, 1, 1};
    bool vsync = false;
    bool software = false;
    int fingers_down = 0;
    double splash_start = 0;
    double splash_seconds = 0;
    bool splash = false;
    std::string toast;
    double toast_start = 0;
    double toast_seconds = 0;
    double last_present = 0;
    // The digest of the picture on screen, and whether it must be drawn
    // again whatever the digest (first frame, window uncovered or resized).
    uint64_t shown_signature = 0;
    bool must_draw = true;
    bool drawn = false;
    double last_draw = 0;
    // Drawing without a graphics card (SDL's software renderer, or OpenGL
    // on the CPU): a moving picture is drawn at half the frame rate.
    bool drawn_on_cpu = false;

    void UpdateViewport() {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;  // minimised
        viewport = Letterbox(w, h);
        Platform::SetScreenSize(viewport.w, viewport.h);
    }
    // A window point (in screen points) to the game's screen pixels.
    bool ToScreen(float wx, float wy, Vec2& out) const {
        int ow = 0, oh = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        if (window) SDL_GetWindowSize(window, &ww, &wh);
        const float sx = ww > 0 ? static_cast<float>(ow) / ww : 1.0f;
        const float sy = wh > 0 ? static_cast<float>(oh) / wh : 1.0f;
        return ToScreenPixels(wx * sx, wy * sy, out);
    }
    bool ToScreenPixels(float px, float py, Vec2& out) const {
        out = {px - viewport.x, py - viewport.y};
        // A press on the bars beside the picture is not a tap on the game.
        return out.x >= 0 && out.y >= 0 && out.x < viewport.w && out.y < viewport.h;
    }
    void UpdateSplash() {
        if (splash && WallSeconds() - splash_start >= splash_seconds) {
            splash = false;
            Platform::SetSplashFinished(true);
            Log::Info("Splash finished");
        }
    }
};

DesktopWindow::DesktopWindow() : s_(std::make_unique<State>()) {}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const Options& options, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    std::unique_ptr<DesktopWindow> self(new DesktopWindow());
    State& s = *self->s_;
    s.offscreen = options.offscreen;
    // Touches arrive as touches; the mouse copies SDL makes of them would tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (options.offscreen) {
        // Chosen before video starts: no display is needed, and the
        // clipboard still works within the process.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                Log::Info(std::string("No offscreen video driver (") + SDL_GetError() +
                          "); drawing without one");
        }
        s.video = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        const int w = options.width > 0 ? options.width : kOffscreenWidth;
        const int h = options.height > 0 ? options.height : kOffscreenHeight;
        s.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s.surface) return fail(std::string("cannot make an offscreen picture: ") + SDL_GetError());
        s.renderer = SDL_CreateSoftwareRenderer(s.surface);
        if (!s.renderer) return fail(std::string("cannot start the software renderer: ") + SDL_GetError());
        s.software = true;
    } else {
        // Mesa's CPU rasterizer (a virtual display, no graphics driver)
        // starts a thread per core and wakes each for every frame; for one
        // portrait window two do the work at a fraction of the cost. Read
        // only by that rasterizer, and a value the user set wins.
        SDL_setenv("LP_NUM_THREADS", "2", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return fail(std::string("cannot open a window (no display?): ") + SDL_GetError());
        s.video = true;
        // Without a display SDL falls back to drawing into memory, and the
        // game would play in a window nobody can see. Only a driver asked for
        // by name (SDL_VIDEODRIVER) is taken as meant.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
            return fail(
                "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                "play in the terminal with murkhold --text");
        int w = options.width, h = options.height;
        if (w <= 0 || h <= 0) {
            SDL_Rect usable{0, 0, 1280, 1000};
            SDL_GetDisplayUsableBounds(0, &usable);
            h = std::max(320, static_cast<int>(usable.h * 0.9));
            w = h * kDesignWidth / kDesignHeight;
        }
        s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                    h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!s.window) return fail(std::string("cannot open a window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(s.window, 180, 320);
        // No vertical sync: the frame cap in Present paces the loop, and a
        // frame at rest is not presented at all, which a synced present
        // would spend its wait on.
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        if (!s.renderer) return fail(std::string("cannot start a renderer: ") + SDL_GetError());
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(s.renderer, &info) == 0) {
            s.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            s.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            s.drawn_on_cpu = s.software || DrawsOnCpu(info);
            Log::Info(std::string("Renderer ") + info.name + (s.vsync ? " with vertical sync" : "") +
                      (s.drawn_on_cpu ? ", drawing on the CPU" : ""));
        }
    }
    IMG_Init(IMG_INIT_PNG);
    s.scene = std::make_unique<SdlSceneRenderer>(s.renderer);
    s.scene->textures().SetBackgroundRasters(options.background_rasters.value_or(!options.offscreen));
    s.UpdateViewport();
    s.last_present = WallSeconds();
    return self;
}

void DesktopWindow::ShowMessage(const std::string& title, const std::string& text) {
    // Without a display SDL would look for one and print why it found none.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    std::string error;
    auto box = Open({kMessageWidth, kMessageHeight, false, title, std::nullopt}, &error);
    if (!box) {
        Log::Info("No window for the message: " + error);
        return;
    }
    // Drawn by the game's own renderer, until the player closes the window,
    // presses a key or clicks.
    State& s = *box->s_;
    for (bool redraw = true;;) {
        if (redraw) {
            s.UpdateViewport();
            SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
            SDL_RenderClear(s.renderer);
            s.scene->DrawMessage(s.viewport, text);
            SDL_RenderPresent(s.renderer);
        }
        // A signal to end the game ends the message too.
        if (ExitSignals::Received()) return;
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 500)) continue;
        if (e.type == SDL_QUIT || e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN ||
            e.type == SDL_FINGERDOWN ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            return;
        redraw = e.type == SDL_WINDOWEVENT;
    }
}

DesktopWindow::~DesktopWindow() {
    State& s = *s_;
    s.scene.reset();
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    if (s.surface) SDL_FreeSurface(s.surface);
    if (s.video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::PumpEvents() {
    State& s = *s_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                s.closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) s.closed = true;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    s.must_draw = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Platform::NotifyFocusChanged(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Platform::NotifyFocusChanged(false);
                break;
            case SDL_MOUSEBUTTONDOWN: {
                Vec2 p;
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                    s.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), p))
                    Input::QueueTap(p);
                break;
            }
            case SDL_MOUSEMOTION: {
                Vec2 p;
                if (e.motion.which != SDL_TOUCH_MOUSEID &&
                    s.ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), p))
                    Input::SetPointerPosition(p);
                break;
            }
            case SDL_FINGERDOWN: {
                ++s.fingers_down;
                // With multi-touch off only the first finger down taps.
                if (s.fingers_down > 1 && !Platform::MultiTouchEnabled()) break;
                int ow = 0, oh = 0;
                SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
                Vec2 p;
                if (s.ToScreenPixels(e.tfinger.x * ow, e.tfinger.y * oh, p)) Input::QueueTap(p);
                break;
            }
            case SDL_FINGERUP:
                s.fingers_down = std::max(0, s.fingers_down - 1);
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    Input::QueueKey(Key::Escape);
                break;
            default:
                break;
        }
    }
    s.UpdateViewport();
    s.UpdateSplash();
    return !s.closed;
}

bool DesktopWindow::Draw() {
    State& s = *s_;
    // The game lays its UI out for the screen size: keep it the picture's,
    // also when frames are run without PumpEvents (the screenshot mode).
    s.UpdateViewport();
    s.UpdateSplash();
    const double now = WallSeconds();
    float splash_alpha = 0, toast_alpha = 0;
    if (s.splash)
        splash_alpha = static_cast<float>(
            std::clamp((s.splash_seconds - (now - s.splash_start)) / kSplashFade, 0.0, 1.0));
    if (!s.toast.empty()) {
        const double left = s.toast_seconds - (now - s.toast_start);
        if (left <= 0)
            s.toast.clear();
        else
            toast_alpha = static_cast<float>(std::min(1.0, left / kToastFade));
    }
    // A picture at rest is not drawn again: drawing is most of what a frame
    // costs, and the title and a stage at rest change nothing for seconds.
    const uint64_t signature =
        s.scene->Signature(s.viewport) ^ (static_cast<uint64_t>(std::lround(splash_alpha * 255)) << 8) ^
        (static_cast<uint64_t>(std::lround(toast_alpha * 255)) << 16) ^ std::hash<std::string>{}(s.toast);
    s.drawn = s.must_draw || signature != s.shown_signature;
    // On the CPU a drawn frame costs milliseconds: what moves by itself (a
    // turning saw, a fading veil) is shown at 30 frames a second there,
    // while input and the game still run at the full rate.
    if (s.drawn && !s.must_draw && s.drawn_on_cpu && now - s.last_draw < kCpuFrameTime) s.drawn = false;
    if (!s.drawn) return false;
    s.last_draw = now;
    s.scene->DrawScene(s.viewport);
    if (s.splash) s.scene->DrawSplash(s.viewport, splash_alpha);
    if (!s.toast.empty()) s.scene->DrawToast(s.viewport, s.toast, toast_alpha);
    SDL_RenderSetViewport(s.renderer, nullptr);
    s.scene->EndFrame();
    s.shown_signature = signature;
    s.must_draw = false;
    return true;
}

void DesktopWindow::Redraw() {
    s_->must_draw = true;
}

void DesktopWindow::Present() {
    State& s = *s_;
    if (s.drawn) SDL_RenderPresent(s.renderer);
    s.drawn = false;
    if (s.offscreen) return;
#ifdef __EMSCRIPTEN__
    // In the browser the page's animation frames pace the loop; a wait here
    // would only block the page.
    return;
#endif
    const int target = Platform::TargetFrameRate();
    const int fps = target > 0 && target < kMaxFrameRate ? target : kMaxFrameRate;
    const double frame = 1.0 / fps;
    const double spent = WallSeconds() - s.last_present;
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    s.last_present = WallSeconds();
}

RgbaImage DesktopWindow::Capture() {
    State& s = *s_;
    RgbaImage out;
    out.width = s.viewport.w;
    out.height = s.viewport.h;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_RenderSetViewport(s.renderer, nullptr);
    if (SDL_RenderReadPixels(s.renderer, &s.viewport, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                             out.width * 4) != 0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    return out;
}

void DesktopWindow::StartSplash(float seconds) {
    State& s = *s_;
    s.splash = seconds > 0;
    s.splash_start = WallSeconds();
    s.splash_seconds = seconds;
    Platform::SetSplashFinished(!s.splash);
}

bool DesktopWindow::SplashShowing() const {
    return s_->splash;
}

void DesktopWindow::ShowToast(const std::string& text, float seconds) {
    s_->toast = text;
    s_->toast_start = WallSeconds();
    s_->toast_seconds = seconds;
}

int DesktopWindow::screenWidth() const {
    return s_->viewport.w;
}
int DesktopWindow::screenHeight() const {
    return s_->viewport.h;
}
bool DesktopWindow::vsync() const {
    return s_->vsync;
}
bool DesktopWindow::softwareRenderer() const {
    return s_->software;
}

}  // namespace engine
