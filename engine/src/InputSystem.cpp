#include "InputSystem.h"

#include <algorithm>
#include <map>

#include "UiTree.h"
#include "WorldTaps.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/SceneObject.h"
#include "engine/TapTarget.h"
#include "engine/Toggle.h"

namespace engine {

void InputSystem::QueueTap(Vec2 screen) {
    queued_taps_.push_back(screen);
    pointer_ = screen;
}

void InputSystem::QueueKey(Key key) {
    queued_keys_.push_back(key);
}

bool InputSystem::KeyDown(Key key) const {
    return std::find(down_.begin(), down_.end(), key) != down_.end();
}

void InputSystem::InputPhase() {
    // Keys of the previous frame are up again; the ones queued since are down
    // for exactly this frame.
    down_ = std::move(queued_keys_);
    queued_keys_.clear();
    auto taps = std::move(queued_taps_);
    queued_taps_.clear();
    // Each tap sees what the taps before it did (a dialog one tap opened).
    for (Vec2 p : taps) Route(p, true);
}

namespace {

// The component a tap on `object` reaches: the nearest live Button, Toggle
// or TapTarget at or above it, no higher than `top`.
Component* ReceiverFor(SceneObject& object, const SceneObject* top) {
    for (SceneObject* o = &object; o && !o->IsSceneRoot(); o = o->parent()) {
        for (Button* b : o->GetComponents<Button>())
            if (b->isActiveAndEnabled()) return b;
        for (Toggle* t : o->GetComponents<Toggle>())
            if (t->isActiveAndEnabled()) return t;
        for (TapTarget* t : o->GetComponents<TapTarget>())
            if (t->isActiveAndEnabled()) return t;
        if (o == top) break;
    }
    return nullptr;
}

bool Press(Component& c) {
    if (auto* b = dynamic_cast<Button*>(&c)) return b->Press();
    if (auto* t = dynamic_cast<Toggle*>(&c)) return t->Press();
    if (auto* t = dynamic_cast<TapTarget*>(&c)) return t->Tap();
    return false;
}

bool TakesTaps(const UiNode& n, const Image& img) {
    return n.allows_taps && img.raycastTarget && img.enabled();
}

// The first image (front-most) under the point on any canvas.
struct UiHit {
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
};
UiHit HitUi(Vec2 screen) {
    auto canvases = Canvas::RootCanvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto nodes = UiTree::Nodes(**c);
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
            if (!n->hit_rect.Contains(screen)) continue;
            // Where a mask above hides the image, the tap goes on to what lies below.
            if (n->hit_clip && !n->hit_clip->Contains(screen)) continue;
            for (const Image* img : n->object->GetComponents<Image>())
                if (TakesTaps(*n, *img)) return {n->object, *c};
        }
    }
    return {};
}

bool Visible(const Rect& r) {
    Rect screen{0, 0, static_cast<float>(Platform::ScreenWidth()),
                static_cast<float>(Platform::ScreenHeight())};
    return r.width > 0 && r.height > 0 && r.Overlaps(screen);
}

TapTargetInfo Describe(Component& c, bool ui, const Rect& screen) {
    TapTargetInfo info;
    info.ui = ui;
    info.component = Ref<Component>(&c);
    info.object = Ref<SceneObject>(&c.gameObject());
    info.path = c.gameObject().Path();
    info.screen = screen;
    const Handler* h = nullptr;
    if (auto* b = dynamic_cast<Button*>(&c)) {
        info.kind = TapTargetInfo::Kind::Button;
        h = &b->onClick;
    } else if (auto* t = dynamic_cast<Toggle*>(&c)) {
        info.kind = TapTargetInfo::Kind::Toggle;
        h = &t->onValueChanged;
    } else if (auto* t = dynamic_cast<TapTarget*>(&c)) {
        info.kind = TapTargetInfo::Kind::TapTarget;
        h = &t->onTap;
        info.leads_to = t->leads_to;
    }
    if (h) {
        info.method = h->method;
        info.arg = h->arg;
    }
    return info;
}

bool Interactable(Component& c) {
    if (auto* b = dynamic_cast<Button*>(&c)) return b->IsInteractable();
    if (auto* t = dynamic_cast<Toggle*>(&c)) return t->IsInteractable();
    return c.isActiveAndEnabled();
}

}  // namespace

TapResult InputSystem::Route(Vec2 screen, bool press) {
    TapResult result;
    if (UiHit hit = HitUi(screen); hit.object) {
        result.layer = TapResult::Layer::UI;
        result.hit = Ref<SceneObject>(hit.object);
        if (Component* r = ReceiverFor(*hit.object, &hit.canvas->gameObject())) {
            result.receiver = Ref<Component>(r);
            result.invoked = press ? Press(*r) : Interactable(*r);
        }
        return result;
    }
    if (WorldHit hit = WorldTaps::HitAt(screen); hit.object) {
        result.layer = TapResult::Layer::World;
        result.hit = Ref<SceneObject>(hit.object);
        if (hit.target) {
            result.receiver = Ref<Component>(hit.target);
            result.invoked = press ? hit.target->Tap() : hit.target->isActiveAndEnabled();
        }
    }
    return result;
}

std::vector<TapTargetInfo> InputSystem::Targets() {
    std::vector<TapTargetInfo> out;
    auto canvases = Canvas::RootCanvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        Canvas& canvas = **c;
        auto nodes = UiTree::Nodes(canvas);
        // Each receiver is reached through its own image when that takes
        // taps, else through the front-most tap-taking image below it. An
        // image whose centre a mask hides is not a way to reach it: a tap
        // there would pass it by.
        std::map<Component*, Rect> area;
        std::vector<Component*> order;
        for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
            bool takes = false;
            for (const Image* img : n->object->GetComponents<Image>()) takes = takes || TakesTaps(*n, *img);
            if (!takes) continue;
            if (n->hit_clip && !n->hit_clip->Contains(n->screen_rect.center())) continue;
            Component* r = ReceiverFor(*n->object, &canvas.gameObject());
            if (!r || !Interactable(*r)) continue;
            auto it = area.find(r);
            if (it == area.end()) {
                area.emplace(r, n->screen_rect);
                order.push_back(r);
            } else if (n->object == &r->gameObject()) {
                it->second = n->screen_rect;
            }
        }
        for (Component* r : order)
            if (Visible(area[r])) out.push_back(Describe(*r, true, area[r]));
    }
    for (const WorldTarget& w : WorldTaps::Targets())
        if (Visible(w.screen)) out.push_back(Describe(*w.target, false, w.screen));
    for (TapTargetInfo& info : out) {
        TapResult r = Route(info.screen.center(), false);
        info.covered = r.receiver.get() != info.component.get();
    }
    return out;
}

}  // namespace engine
