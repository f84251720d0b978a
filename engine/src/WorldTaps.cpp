/*
 * Answers what a tap on the stage lands on, and lists the stage objects that can be tapped. A hit
 * test turns the screen point into a world point, keeps the front-most live collider there and
 * climbs from it to the tap target that answers. The listing goes the other way, from a live
 * target down to the colliders it answers for, and joins their screen bounds. Both share the same
 * liveness filter, climb and front-to-back order, and both come back empty without a main camera.
 */
#include "WorldTaps.h"

#include <algorithm>
#include <cmath>

#include "UiTree.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TapTarget.h"

namespace engine {

int WorldTaps::SortingOrderOf(const SceneObject& object) {
    const auto* sr = object.GetComponentInParent<SpriteRenderer>();
    return sr ? sr->sortingOrder : 0;
}

namespace {

bool Live(const Collider2D& c) {
    return c.isActiveAndEnabled() && !UiTree::GoingAway(c.gameObject()) &&
           RectTransform::CanvasOf(c.gameObject()) == nullptr;
}

// Front first: higher sorting order, then later in the tree (drawn later).
bool InFront(const SceneObject& a, const SceneObject& b) {
    int sa = WorldTaps::SortingOrderOf(a), sb = WorldTaps::SortingOrderOf(b);
    if (sa != sb) return sa > sb;
    return UiTree::TreeOrderLess(b, a);
}

TapTarget* NearestTapTarget(SceneObject& object) {
    // Starts at the object itself and stops before the scene root, so a TapTarget on the root is
    // not found. A disabled one is passed over and the climb goes on.
    for (SceneObject* o = &object; o && !o->IsSceneRoot(); o = o->parent())
        for (TapTarget* t : o->GetComponents<TapTarget>())
            if (t->isActiveAndEnabled()) return t;
    return nullptr;
}

Rect ScreenBounds(const Camera& cam, const ColliderBox& box) {
    float a = box.angle * kDegToRad, c = std::cos(a), s = std::sin(a);
    float lo_x = 1e30f, lo_y = 1e30f, hi_x = -1e30f, hi_y = -1e30f;
    // The two low bits of i pick the corner's signs: 0 is (-,-), 1 is (+,-), 2 is (-,+), 3 is
    // (+,+). A box of half size (2, 1) turned by 90 degrees reaches 1 in x and 2 in y from its
    // centre.
    for (int i = 0; i < 4; ++i) {
        float hx = (i & 1) ? box.halfSize.x : -box.halfSize.x;
        float hy = (i & 2) ? box.halfSize.y : -box.halfSize.y;
        Vec2 corner{box.center.x + hx * c - hy * s, box.center.y + hx * s + hy * c};
        Vec2 p = cam.WorldToScreenPoint(corner);
        lo_x = std::min(lo_x, p.x);
        lo_y = std::min(lo_y, p.y);
        hi_x = std::max(hi_x, p.x);
        hi_y = std::max(hi_y, p.y);
    }
    return {lo_x, lo_y, hi_x - lo_x, hi_y - lo_y};
}

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

WorldHit WorldTaps::HitAt(Vec2 screen) {
    const Camera* cam = Camera::main();
    if (!cam) return {};
    Collider2D* top = nullptr;
    for (Collider2D* c : Physics2D::OverlapPointAll(cam->ScreenToWorldPoint(screen))) {
        if (!Live(*c)) continue;
        if (!top || InFront(c->gameObject(), top->gameObject())) top = c;
    }
    if (!top) return {};
    return {&top->gameObject(), NearestTapTarget(top->gameObject())};
}

std::vector<WorldTarget> WorldTaps::Targets() {
    std::vector<WorldTarget> out;
    const Camera* cam = Camera::main();
    if (!cam) return out;
    for (Component* comp : AllComponentsInScene()) {
        auto* target = dynamic_cast<TapTarget*>(comp);
        if (!target || !target->isActiveAndEnabled() || UiTree::GoingAway(target->gameObject())) continue;
        if (RectTransform::CanvasOf(target->gameObject()))
            continue;  // a UI tap target: listed with its canvas
        bool any = false;
        Rect area;
        for (Collider2D* c : target->gameObject().GetComponentsInChildren<Collider2D>()) {
            // A collider under a nested live target belongs to that one, as it does in HitAt, so
            // it must not widen the outer target's area.
            if (!Live(*c) || NearestTapTarget(c->gameObject()) != target) continue;
            Rect r = ScreenBounds(*cam, c->worldBox());
            area = any ? Union(area, r) : r;
            any = true;
        }
        if (any) out.push_back({target, area});
    }
    std::stable_sort(out.begin(), out.end(), [](const WorldTarget& a, const WorldTarget& b) {
        return InFront(a.target->gameObject(), b.target->gameObject());
    });
    return out;
}

}  // namespace engine
