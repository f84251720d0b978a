#pragma once
// Taps on the stage: the colliders under a screen point, seen through the
// main camera, ordered by what is drawn on top.
#include <vector>

#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace engine {

class SceneObject;
class TapTarget;

struct WorldHit {
    SceneObject* object = nullptr;  // the top-most collider's object
    TapTarget* target = nullptr;    // its nearest live TapTarget, or null (the tap is swallowed)
};

struct WorldTarget {
    TapTarget* target = nullptr;
    Rect screen;  // bounds of its colliders on the screen, in pixels
};

class WorldTaps {
public:
    static WorldHit HitAt(Vec2 screen);
    // Live stage tap targets (not on a canvas) with at least one live
    // collider, front to back.
    static std::vector<WorldTarget> Targets();
    // The sortingOrder a collider's object is drawn with: the nearest
    // SpriteRenderer at or above it, 0 when there is none.
    static int SortingOrderOf(const SceneObject& object);
};

}  // namespace engine
