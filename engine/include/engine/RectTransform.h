#pragma once
// Layout of a UI object inside its parent's rectangle, in canvas reference
// pixels (x right, y up, origin at the canvas's bottom-left corner).
//
// The anchors are fractions of the parent rect: equal anchors pin a point of
// the parent (the rect then has the size sizeDelta), different anchors
// stretch the rect with the parent (sizeDelta is then added to the stretched
// size). anchoredPosition places the pivot relative to the anchor point. The
// object's Transform adds to this: its local position is an extra offset in
// reference pixels and its local scale scales the rect (and its children)
// about the pivot, so position and scale tweens work on UI objects too.
// Rotation is not applied to UI rects.
//
// An object under a canvas without a RectTransform fills its parent's rect.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle: (x, y) is its minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Minimum edges inclusive, maximum edges exclusive, so two rects that
    // share an edge never both contain a point on it.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // Stretches over the whole parent rect (anchors 0..1, no size delta).
    void SetStretch();

    // The rect of `object` in canvas reference pixels; the canvas's full
    // reference rect for a canvas root; an empty rect when the object is not
    // under a canvas.
    static Rect CanvasRectOf(const SceneObject& object);
    // The same rect on the screen, in pixels (origin top-left, y down), after
    // the canvas's letterboxed scaling.
    static Rect ScreenRectOf(const SceneObject& object);
    // The root canvas `object` is drawn on (the nearest Canvas at or above it
    // that has no Canvas above it), or null.
    static Canvas* CanvasOf(const SceneObject& object);

    Rect canvasRect() const { return CanvasRectOf(gameObject()); }
    Rect screenRect() const { return ScreenRectOf(gameObject()); }

    static void Reflect(Binder& b);
};

}  // namespace engine
