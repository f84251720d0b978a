#include "TweenNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

bool Living(const Ref<Object>& ref, TweenNode::Bound bound) {
    Object* o = ref.get();
    if (!o || o->IsDestroying()) return false;
    // Destroy marks only the object it was called on; its children and
    // components go with it at the end of the frame, so look up the tree.
    const SceneObject* so = nullptr;
    if (bound == TweenNode::Bound::SceneObject)
        so = static_cast<const SceneObject*>(o);
    else if (bound == TweenNode::Bound::Component)
        so = &static_cast<const Component*>(o)->gameObject();
    for (; so; so = so->parent())
        if (so->IsDestroying()) return false;
    return true;
}

// One-shot callbacks are moved out before they run: the action may make new
// tweens, kill this one or complete others.
void Fire(std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> action = std::move(callback);
    callback = nullptr;
    action();
}

}  // namespace

void TweenNode::Bind(Object* object, bool as_link) {
    Bound bound = Bound::None;
    if (object) {
        if (dynamic_cast<SceneObject*>(object))
            bound = Bound::SceneObject;
        else if (dynamic_cast<Component*>(object))
            bound = Bound::Component;
        else
            bound = Bound::Object;
    }
    (as_link ? link : target) = Ref<Object>(object);
    (as_link ? link_id : target_id) = object;
    (as_link ? link_bound : target_bound) = bound;
}

bool TweenNode::Alive() const {
    if (target_bound != Bound::None && !Living(target, target_bound)) return false;
    if (link_bound != Bound::None && !Living(link, link_bound)) return false;
    return true;
}

double TweenNode::Total() const {
    if (duration <= 0) return 0;
    return loops < 0 ? kForever : static_cast<double>(duration) * loops;
}

void TweenNode::Locate(double elapsed, int& k, double& local) const {
    if (duration <= 0) {
        k = std::max(loops, 1) - 1;
        local = 0;
        return;
    }
    if (elapsed >= Total()) {
        k = loops - 1;
        local = duration;
        return;
    }
    k = static_cast<int>(std::floor(elapsed / duration));
    local = std::max(0.0, elapsed - static_cast<double>(k) * duration);
}

float TweenNode::Progress(double elapsed) const {
    int k = 0;
    double local = 0;
    Locate(elapsed, k, local);
    float raw = duration > 0 ? static_cast<float>(local / duration) : 1.0f;
    if (loop_type == LoopType::Yoyo && (k & 1)) raw = 1 - raw;
    return EaseValue(ease, raw, overshoot);
}

void TweenNode::Advance(double step) {
    busy = true;
    time += step;
    if (time + kEpsilon >= delay) {
        if (!started) {
            Begin();
            if (!Stopped() && !Alive()) dead = true;  // OnStart removed the target
        }
        if (!Stopped()) {
            double elapsed = time - delay;
            double total = Total();
            bool done = elapsed + kEpsilon >= total;
            Goto(done ? total : std::max(elapsed, 0.0), *this);
            if (!Stopped() && on_update) on_update();
            if (done && !Stopped()) Finish();
        }
    }
    busy = false;
    if (complete_requested && !dead) Complete();
}

void TweenNode::Complete() {
    if (dead) return;
    if (busy) {
        // Asked from one of its own callbacks: finished once that returns.
        complete_requested = true;
        return;
    }
    if (!Alive()) {
        dead = true;
        return;
    }
    busy = true;
    if (!started) {
        Begin();
        if (!Alive()) dead = true;
    }
    if (loops < 0 && duration > 0) {
        // An endless tween completes at the end of the loop it is in.
        double elapsed = std::max(0.0, time - delay);
        loops = static_cast<int>(std::floor(elapsed / duration)) + 1;
    }
    do {
        complete_requested = false;
        if (!dead) Goto(Total(), *this);
    } while (complete_requested && !dead);
    busy = false;
    if (!dead) Finish();
}

void TweenNode::Finish() {
    dead = true;
    Fire(on_complete);
}

void TweenNode::Begin() {
    started = true;
    switch (kind) {
        case Kind::Value:
            get(from);
            if (relative)
                for (int i = 0; i < components; ++i) to[i] += from[i];
            if (shortest_angle) to[0] = from[0] + std::remainder(to[0] - from[0], 360.0f);
            break;
        case Kind::Shake:
        case Kind::Punch:
            get(from);
            if (kind == Kind::Shake)
                BuildShake();
            else
                BuildPunch();
            break;
        case Kind::Sequence:
            std::stable_sort(items.begin(), items.end(),
                             [](const Item& a, const Item& b) { return a.at < b.at; });
            break;
        case Kind::Call:
            break;
    }
    Fire(on_start);
}

void TweenNode::Goto(double elapsed, TweenNode& root) {
    switch (kind) {
        case Kind::Call:
            break;
        case Kind::Value:
            ApplyValue(Progress(elapsed));
            break;
        case Kind::Shake:
        case Kind::Punch:
            ApplyOffset(Progress(elapsed));
            break;
        case Kind::Sequence:
            SequenceGoto(elapsed, root);
            break;
    }
}

void TweenNode::ApplyValue(float p) {
    float v[4];
    for (int i = 0; i < components; ++i) {
        // The ends are written exactly: a finished tween sits on its value.
        v[i] = p >= 1 ? to[i] : p <= 0 ? from[i] : from[i] + (to[i] - from[i]) * p;
        if (snapping) v[i] = std::round(v[i]);
    }
    set(v);
}

void TweenNode::ApplyOffset(float p) {
    if (p <= 0 || p >= 1 || points.size() < 2) {
        set(from);  // exactly where it started, snapping or not
        return;
    }
    int n = static_cast<int>(points.size()) - 1;
    float span = p * static_cast<float>(n);
    int i = std::min(static_cast<int>(span), n - 1);
    float f = span - static_cast<float>(i);
    // A punch swings like a spring (slow at each turn); a shake jerks.
    if (kind == Kind::Punch) f = 0.5f - 0.5f * std::cos(f * kPi);
    Vec3 offset = Lerp(points[i], points[i + 1], f);
    float v[3] = {from[0] + offset.x, from[1] + offset.y, from[2] + offset.z};
    if (snapping) {
        // Only the shaken axes: a sprite's depth stays as it is.
        if (amount.x != 0) v[0] = std::round(v[0]);
        if (amount.y != 0) v[1] = std::round(v[1]);
        if (amount.z != 0) v[2] = std::round(v[2]);
    }
    set(v);
}

void TweenNode::BuildShake() {
    // One waypoint per vibration; each heads off roughly opposite the last,
    // turned by up to `randomness` degrees, and the last one is the start.
    int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    float randomness = std::clamp(spread, 0.0f, 180.0f);
    points.assign(static_cast<size_t>(n) + 1, Vec3{});
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < n; ++i) {
        if (i > 1) angle += 180.0f + Random::Range(-randomness, randomness);
        float strength = fade_out ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
        float r = angle * kDegToRad;
        float z = amount.z != 0 ? Random::Range(-1.0f, 1.0f) * amount.z : 0.0f;
        points[i] = Vec3{std::cos(r) * amount.x, std::sin(r) * amount.y, z} * strength;
    }
}

void TweenNode::BuildPunch() {
    // Out along the punch, back past the start by `elasticity` of the swing,
    // each swing smaller than the last, then home.
    int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    float elasticity = std::clamp(spread, 0.0f, 1.0f);
    points.assign(static_cast<size_t>(n) + 1, Vec3{});
    for (int k = 1; k < n; ++k) {
        float decay = static_cast<float>(n - k) / static_cast<float>(n - 1);
        float side = (k % 2) ? 1.0f : -elasticity;
        points[k] = amount * (decay * side);
    }
}

// ---- sequences ----

void TweenNode::SequenceGoto(double elapsed, TweenNode& root) {
    int k = 0;
    double local = 0;
    Locate(elapsed, k, local);
    if (k < loop) {
        // Only a nested sequence inside a parent running backwards goes back
        // across loops: start it over from the beginning.
        Backward(-1, root);
        position = 0;
        loop = 0;
        if (root.Stopped()) return;
    }
    while (loop < k) {
        Pass((loop_type == LoopType::Yoyo && (loop & 1)) ? 0.0 : static_cast<double>(duration), root);
        if (root.Stopped()) return;
        ++loop;
        if (loop_type == LoopType::Restart) {
            Backward(-1, root);
            position = 0;
            if (root.Stopped()) return;
        }
    }
    Pass((loop_type == LoopType::Yoyo && (k & 1)) ? duration - local : local, root);
}

void TweenNode::Pass(double t, TweenNode& root) {
    if (t >= position)
        Forward(t, root);
    else
        Backward(t, root);
    position = t;
}

// Items are sorted by start. Every item the timeline has reached and not yet
// finished is advanced, in order, so chained tweens of one value hand over
// correctly even when a long frame crosses several of them.
void TweenNode::Forward(double t, TweenNode& root) {
    for (size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        if (it.at > t + kEpsilon) break;
        if (it.state == Item::State::Done) continue;
        if (!it.node) {
            it.state = Item::State::Done;
            if (it.callback) {
                it.callback();
                if (root.Stopped()) return;
            }
            continue;
        }
        TweenNode& child = *it.node;
        if (!child.Alive()) {
            it.state = Item::State::Done;
            continue;
        }
        if (!child.started) {
            child.Begin();
            if (root.Stopped()) return;
        }
        it.state = Item::State::Running;
        double local = t - it.at;
        double total = child.Total();
        bool done = local + kEpsilon >= total;
        child.Goto(done ? total : std::max(local, 0.0), root);
        if (root.Stopped()) return;
        if (child.on_update) {
            child.on_update();
            if (root.Stopped()) return;
        }
        if (done) {
            it.state = Item::State::Done;
            if (child.on_complete) {
                child.on_complete();
                if (root.Stopped()) return;
            }
        }
    }
}

// Running backwards (yoyo, or rewinding for a restart) puts items back in
// reverse order, so the earliest item's start value is the one that stays.
// Callbacks do not fire backwards.
void TweenNode::Backward(double t, TweenNode& root) {
    for (size_t i = items.size(); i-- > 0;) {
        Item& it = items[i];
        if (it.state == Item::State::Before) continue;
        if (it.end + kEpsilon < t) continue;
        if (!it.node) {
            if (t < it.at) it.state = Item::State::Before;
            continue;
        }
        TweenNode& child = *it.node;
        if (!child.Alive()) continue;
        double local = std::max(0.0, t - it.at);
        child.Goto(local, root);
        if (root.Stopped()) return;
        it.state = local <= 0 ? Item::State::Before : Item::State::Running;
    }
}

}  // namespace engine
