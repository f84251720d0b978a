#pragma once
// The walk over a canvas's UI tree shared by drawing, tap routing and the
// tap-target listing, so that all three agree on where everything is and
// what takes taps.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"

namespace engine {

// An object's layout space: a point p in it is at origin + scale * p in
// canvas pixels; `local` is the object's rect in that space (the pivot at 0).
struct UiFrame {
    Vec2 origin{0, 0};
    Vec2 scale{1, 1};
    Rect local;
    Rect CanvasRect() const;
};

struct UiNode {
    SceneObject* object = nullptr;
    Rect canvas_rect;
    Rect screen_rect;
    // The screen area a tap on it covers: its screen rect, stretched over the
    // letterbox bars on each side where it reaches the canvas edge, so that a
    // full-screen blocker or backdrop also covers the bars of a screen wider
    // or taller than the canvas.
    Rect hit_rect;
    // Where the RectMasks at and above it let it show, on the screen; none
    // when no mask applies. Drawing is limited to `clip`, taps to `hit_clip`
    // (the masks' hit rects, so under a mask that reaches the canvas edge a
    // backdrop still takes taps on the bars). Either may be empty: nothing
    // of it shows.
    std::optional<Rect> clip;
    std::optional<Rect> hit_clip;
    float alpha = 1;           // product of the CanvasGroup alphas down to here
    bool allows_taps = true;   // no CanvasGroup above stops taps
    bool interactable = true;  // no CanvasGroup above is non-interactable
};

class UiTree {
public:
    // The overlap of two rects; an empty rect (zero width or height) at the
    // overlap's corner when they do not overlap.
    static Rect Intersection(const Rect& a, const Rect& b);
    static UiFrame RootFrame(const Canvas& canvas);
    static UiFrame ChildFrame(const UiFrame& parent, const SceneObject& child);
    // The canvas object and the active objects under it, in draw order
    // (parent before children, earlier siblings first). Objects being
    // destroyed this frame are left out with their subtrees.
    static std::vector<UiNode> Nodes(Canvas& canvas);
    // Whether the object or one of its parents is being destroyed.
    static bool GoingAway(const SceneObject& object);
    // True when `a` comes before `b` in a depth-first walk of the scene tree.
    static bool TreeOrderLess(const SceneObject& a, const SceneObject& b);
};

}  // namespace engine
