/*
 * Flattens a canvas's object tree into a list of nodes carrying place, clip, opacity and tap
 * state, and answers questions about tree order and destruction. Nodes gathers group state from
 * above the canvas, then Visit goes down depth first, with ChildFrame deriving a child's frame
 * from its parent's. Group and clip state are passed by value, so what one object adds reaches its
 * subtree but not its siblings. Canvas y runs upward and screen y downward. The nodes hold plain
 * object pointers, so a list is good for no longer than the objects it names.
 */
#include "UiTree.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/Platform.h"
#include "engine/RectMask.h"
#include "engine/SceneObject.h"

namespace engine {

// A negative scale mirrors the rect and swaps its corners, hence min and abs. With origin.x 100,
// scale.x -2 and local x from -10 to 10, the corners land at 120 and 80, giving x 80 and width 40.
Rect UiFrame::CanvasRect() const {
    float x0 = origin.x + scale.x * local.x, x1 = origin.x + scale.x * (local.x + local.width);
    float y0 = origin.y + scale.y * local.y, y1 = origin.y + scale.y * (local.y + local.height);
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rect UiTree::Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

UiFrame UiTree::RootFrame(const Canvas& canvas) {
    UiFrame f;
    f.local = {0, 0, canvas.referenceResolution.x, canvas.referenceResolution.y};
    return f;
}

UiFrame UiTree::ChildFrame(const UiFrame& parent, const SceneObject& child) {
    const Transform& t = child.transform();
    Vec2 offset = t.localPosition().xy();
    Vec2 pivot_pos;
    Rect local;
    if (const auto* rt = child.GetComponent<RectTransform>()) {
        Vec2 psize{parent.local.width, parent.local.height};
        // The anchors take a share of the parent's size and sizeDelta is added: with a parent 800
        // wide, anchors 0.25 to 0.75 and sizeDelta -20, the width is 400 - 20 = 380.
        Vec2 size{psize.x * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x,
                  psize.y * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y};
        Vec2 anchor{Lerp(rt->anchorMin.x, rt->anchorMax.x, rt->pivot.x),
                    Lerp(rt->anchorMin.y, rt->anchorMax.y, rt->pivot.y)};
        pivot_pos = Vec2{parent.local.x + psize.x * anchor.x, parent.local.y + psize.y * anchor.y} +
                    rt->anchoredPosition + offset;
        local = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    } else {
        // No layout of its own: it covers its parent's rect.
        pivot_pos = offset;
        local = parent.local;
    }
    Vec3 s = t.localScale();
    UiFrame f;
    f.origin = {parent.origin.x + parent.scale.x * pivot_pos.x,
                parent.origin.y + parent.scale.y * pivot_pos.y};
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    f.local = local;
    return f;
}

namespace {

struct GroupState {
    float alpha = 1;
    bool allows_taps = true;
    bool interactable = true;
};

// The clip the masks above leave, narrowed by the masks on one object.
struct ClipState {
    std::optional<Rect> draw;
    std::optional<Rect> hit;
};

bool HasMask(const SceneObject& o) {
    for (const RectMask* m : o.GetComponents<RectMask>())
        if (m->enabled()) return true;
    return false;
}

// No clip yet means unlimited, so the first mask's rect is taken whole. An empty result is still a
// clip and must not be turned back into none.
std::optional<Rect> Narrowed(const std::optional<Rect>& clip, const Rect& by) {
    return clip ? UiTree::Intersection(*clip, by) : by;
}

GroupState ApplyGroups(const SceneObject& o, GroupState in) {
    for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // This also wipes what earlier groups on the same object added, so component order counts.
        // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 with this flag set.
        if (g->ignoreParentGroups) in = GroupState{};
        in.alpha *= g->alpha;
        in.allows_taps = in.allows_taps && g->blocksRaycasts && g->interactable;
        in.interactable = in.interactable && g->interactable;
    }
    return in;
}

Rect HitRect(const Rect& canvas_rect, const Rect& screen_rect, const Canvas& canvas) {
    constexpr float kEdge = 0.5f;  // reference pixels
    const Vec2 ref = canvas.referenceResolution;
    float x0 = screen_rect.x, y0 = screen_rect.y;
    float x1 = x0 + screen_rect.width, y1 = y0 + screen_rect.height;
    // Half a reference pixel of slack absorbs rounding: on a canvas 800 wide, a rect from 0.3 to
    // 799.6 reaches both sides. min and max can only widen, so a rect already past the screen edge
    // keeps its extent.
    if (canvas_rect.x <= kEdge) x0 = std::min(x0, 0.0f);
    if (canvas_rect.x + canvas_rect.width >= ref.x - kEdge)
        x1 = std::max(x1, static_cast<float>(Platform::ScreenWidth()));
    if (canvas_rect.y + canvas_rect.height >= ref.y - kEdge) y0 = std::min(y0, 0.0f);  // the top edge
    if (canvas_rect.y <= kEdge) y1 = std::max(y1, static_cast<float>(Platform::ScreenHeight()));
    return {x0, y0, x1 - x0, y1 - y0};
}

void Visit(SceneObject& o, const UiFrame& frame, GroupState groups, ClipState clips, const Canvas& canvas,
           std::vector<UiNode>& out) {
    // Returning here drops the whole subtree, since children are reached through their parent.
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    groups = ApplyGroups(o, groups);
    UiNode n;
    n.object = &o;
    n.canvas_rect = frame.CanvasRect();
    n.screen_rect = canvas.CanvasToScreen(n.canvas_rect);
    n.hit_rect = HitRect(n.canvas_rect, n.screen_rect, canvas);
    // The mask's own images are clipped with the rest (they lie inside its rect anyway).
    if (HasMask(o)) clips = {Narrowed(clips.draw, n.screen_rect), Narrowed(clips.hit, n.hit_rect)};
    // The clips are stored after the narrowing, so a mask limits its own object too.
    n.clip = clips.draw;
    n.hit_clip = clips.hit;
    n.alpha = groups.alpha;
    n.allows_taps = groups.allows_taps;
    n.interactable = groups.interactable;
    out.push_back(n);
    for (const auto& child : o.children())
        Visit(*child, UiTree::ChildFrame(frame, *child), groups, clips, canvas, out);
}

}  // namespace

std::vector<UiNode> UiTree::Nodes(Canvas& canvas) {
    std::vector<UiNode> out;
    SceneObject& root = canvas.gameObject();
    // Groups above the canvas object still apply to it.
    GroupState above;
    std::vector<const SceneObject*> chain;
    for (const SceneObject* p = root.parent(); p && !p->IsSceneRoot(); p = p->parent()) chain.push_back(p);
    // Outermost first: ignoreParentGroups discards what was applied before it, so the opposite
    // order would drop the wrong groups.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) above = ApplyGroups(**it, above);
    // Masks apply only from the canvas down: above it there is no layout rect.
    Visit(root, RootFrame(canvas), above, ClipState{}, canvas, out);
    return out;
}

bool UiTree::GoingAway(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->IsDestroying()) return true;
    return false;
}

bool UiTree::TreeOrderLess(const SceneObject& a, const SceneObject& b) {
    // An object does not come before itself, as std::sort requires of a comparison; without this
    // the chains would match to the end and the result would be true.
    if (&a == &b) return false;
    auto chain = [](const SceneObject& o) {
        std::vector<const SceneObject*> c;
        for (const SceneObject* p = &o; p; p = p->parent()) c.push_back(p);
        std::reverse(c.begin(), c.end());
        return c;
    };
    auto ca = chain(a), cb = chain(b);
    size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == ca.size()) return true;   // a is an ancestor of b: drawn first
    if (i == cb.size()) return false;  // b is an ancestor of a
    if (i == 0) return &a < &b;        // different roots (detached trees): any fixed order
    // The chains agree up to i - 1, so these two share a parent and their sibling indices can be
    // compared.
    return ca[i]->GetSiblingIndex() < cb[i]->GetSiblingIndex();
}

}  // namespace engine
