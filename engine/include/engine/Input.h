#pragma once
// Taps and keys. Front ends queue what the player did, in screen pixels
// (origin top-left); at the input phase of the next frame each queued tap
// goes to the top-most target under its point:
//   1. UI: canvases by sortingOrder, high first; within a canvas the image
//      drawn last first. The first image that takes taps (raycastTarget,
//      enabled, active, not under a CanvasGroup that stops taps, not hidden
//      at the point by a RectMask above it) gets it. The nearest Button,
//      Toggle or TapTarget at or above that image (up to the canvas) is
//      pressed; with none, the image swallows the tap (dialog backdrops, the
//      HUD's input blocker).
//   2. The world, when no UI image took it: the colliders under the point
//      (through the main camera), by the sortingOrder of their object's
//      sprite, high first (later in the tree first on a tie). Disabled
//      colliders and inactive objects are skipped; triggers take taps. The
//      top-most collider's nearest TapTarget (its object or above) is tapped;
//      with none, the collider still swallows the tap.
// A key is down for exactly the frame in which it was delivered: queued
// between frames, Input::GetKeyDown is true during that next frame's updates.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Reflect.h"

namespace engine {

class Component;
class SceneObject;

enum class Key { Escape };

// What a tap reached.
struct TapResult {
    enum class Layer { None, UI, World };
    Layer layer = Layer::None;
    Ref<SceneObject> hit;     // the image's or collider's object
    Ref<Component> receiver;  // the Button, Toggle or TapTarget pressed; null when swallowed
    bool invoked = false;     // the receiver was interactable and reacted
};

// A target the player could tap now, for the headless runner and the text mode.
struct TapTargetInfo {
    enum class Kind { Button, Toggle, TapTarget };
    Kind kind = Kind::TapTarget;
    bool ui = false;           // on a canvas (else in the world)
    Ref<Component> component;  // the Button, Toggle or TapTarget
    Ref<SceneObject> object;   // its object
    std::string path;          // the object's path, for messages
    std::string method;        // handler method name ("" when none is bound)
    MethodArg arg;             // handler argument
    int leads_to = -1;         // a TapTarget's leads_to
    Rect screen;               // the area a tap reaches it through, in screen pixels
    // A tap at the centre of `screen` would reach something else (a blocker,
    // a dialog, a sprite drawn over it).
    bool covered = false;
};
const char* ToString(TapTargetInfo::Kind kind);

class Input {
public:
    static void QueueTap(Vec2 screen);
    static void QueueKey(Key key);
    // Where the pointer is (for hover effects and the text mode's cursor).
    static void SetPointerPosition(Vec2 screen);
    static Vec2 PointerPosition();

    static bool GetKeyDown(Key key);

    // Routes a tap now, outside the input phase (tests and tools).
    static TapResult TapAt(Vec2 screen);
    // What a tap at the point would reach, without pressing anything.
    static TapResult Probe(Vec2 screen);

    // Every target the player could tap now: active and enabled, interactable,
    // with an area on the screen whose centre no RectMask hides. UI targets
    // first (front to back), then the world's (front to back).
    static std::vector<TapTargetInfo> TapTargets();
    // Taps at the centre of the target's area through the real routing.
    // Returns whether the tap reached that target (false when something
    // covering it took the tap instead, or the target is gone).
    static bool TapOn(const TapTargetInfo& target);
};

}  // namespace engine
