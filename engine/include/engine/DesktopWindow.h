#pragma once
// The desktop front end's window: a portrait picture of the game, kept at
// 9:16 and letterboxed inside a resizable window, drawn at the window's
// full pixel density. The picture's size in pixels is the game's screen
// (Platform::ScreenWidth/Height). Mouse clicks and touches become taps at
// the point pressed, Escape (and a back key where the keyboard has one) is the back key,
// focus changes reach Platform::NotifyFocusChanged.
//
// Offscreen, there is no window: the frame is drawn by SDL's software
// renderer into memory, and Capture() reads it back.
//
//   auto window = DesktopWindow::Open({.width = 540, .height = 960}, &error);
//   while (window->PumpEvents()) { runtime.Step(dt); window->Draw(); window->Present(); }
//
// Without vertical sync: Present caps the frame rate itself, and a frame
// whose picture is unchanged is neither drawn nor presented.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/RgbaImage.h"

namespace engine {

class DesktopWindow {
public:
    struct Options {
        // Window size in screen points (pixels offscreen); 0 x 0: a portrait
        // window of most of the desktop's height (540 x 960 offscreen).
        int width = 0;
        int height = 0;
        bool offscreen = false;
        std::string title = "Murkhold";
        // Large SVG drawings rasterized on a worker thread, drawn meanwhile
        // from a quick smaller raster (the renderer's texture cache says
        // more). Unset: on screen yes, offscreen no, so that every frame an
        // offscreen window draws is exact.
        std::optional<bool> background_rasters;
    };

    // Starts SDL's video (with the offscreen driver when offscreen), fonts
    // and pictures, and opens the window. Null with the reason in `error`
    // when there is no display to open it on: a window is never drawn
    // offscreen unless asked (Options::offscreen, or SDL_VIDEODRIVER).
    static std::unique_ptr<DesktopWindow> Open(const Options& options, std::string* error = nullptr);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    // A window with the message, for what must be read before the game can
    // start; it waits until the player closes it, presses a key or clicks.
    // Nothing where there is no display.
    static void ShowMessage(const std::string& title, const std::string& text);
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Handles the window's pending events: queues taps and keys for the next
    // frame, reports focus and size. False once the window has been closed
    // (or the process was asked to end).
    bool PumpEvents();
    // Draws the scene as it is now, the splash while it shows, and a toast;
    // false (nothing drawn) when that picture is the one drawn last and the
    // window has not been uncovered or resized since.
    bool Draw();
    // The next Draw draws whatever the digest says.
    void Redraw();
    // Shows the frame drawn (on screen; nothing offscreen), then waits out
    // the rest of the frame time (60 frames a second at most). A frame that
    // was not drawn is not presented: the picture shown stays.
    void Present();
    // The frame drawn last, read back.
    RgbaImage Capture();

    // Shows the start-up splash for `seconds`: Platform::SplashFinished is
    // false until it is over, then the game's title goes on.
    void StartSplash(float seconds);
    bool SplashShowing() const;
    // A short message near the bottom of the screen, fading out at its end.
    void ShowToast(const std::string& text, float seconds = 2.5f);

    // The game's screen inside the window, in pixels.
    int screenWidth() const;
    int screenHeight() const;
    bool vsync() const;
    bool softwareRenderer() const;

private:
    DesktopWindow();
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace engine
