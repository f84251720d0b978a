#pragma once
// A screen-space overlay: the root of a UI tree, drawn over the world. Its
// children are laid out in a reference rectangle (1080 x 1920, portrait) that
// is scaled to the screen keeping its aspect, centred, with bars on the sides
// that do not fit (letterbox). Canvases with a higher sortingOrder draw over
// and take taps before lower ones; within a canvas the tree order is the draw
// order (a parent before its children, later siblings over earlier ones).
//
// A Canvas under another canvas is treated as an ordinary UI object of the
// outer one: it fills its parent's rect and its sortingOrder is not used.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"

namespace engine {

class Image;
class Text;

// One thing to draw, for a front end: back to front in the order given.
struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const SceneObject* object = nullptr;
    const Image* image = nullptr;  // set for Kind::Image
    const Text* text = nullptr;    // set for Kind::Text
    Rect screen;                   // the object's rect on the screen, in pixels
    Rect drawn;                    // the part of it drawn (fill, preserved aspect)
    Color color;                   // colour with every CanvasGroup alpha applied
    // The screen area it may cover, in pixels: the overlap of the RectMasks
    // at and above it; none when no mask applies. Never empty: an item under
    // masks that do not overlap at all is left out of the list.
    std::optional<Rect> clip;
};

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;

    // Reference pixels to screen pixels.
    float ScaleFactor() const;
    // The reference rect on the screen (inside the letterbox bars).
    Rect ScreenRect() const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Rect CanvasToScreen(const Rect& canvas) const;

    // Root canvases that are active and enabled, in draw order (back to
    // front): by sortingOrder, ties broken by tree order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // Every visible image and text of every root canvas, back to front.
    // Disabled components, inactive objects and items under RectMasks that do
    // not overlap are left out; a zero-alpha item is kept (it may still take
    // taps) and a front end may skip it.
    static std::vector<UiDrawItem> CollectDrawItems();

    static void Reflect(Binder& b);
};

}  // namespace engine
