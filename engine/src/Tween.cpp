/*
 * Lets scripts configure and stop a tween through a weak handle. Each setter locks the node,
 * changes it and returns the handle for chaining; once the node is gone the change is dropped.
 * Delay, loops and relative mode are ignored after the tween has started, while ease, time scale,
 * link and callbacks can still change.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "TweenNode.h"
#include "engine/Log.h"

namespace engine {

Tween& Tween::SetDelay(float seconds) {
    if (auto n = Lock(); n && !n->started) n->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto n = Lock(); n && !n->started) {
        if (n->in_sequence && loops < 0) {
            Log::Error("Tween::SetLoops: a tween inside a sequence cannot loop for ever; it runs once");
            loops = 1;
        }
        // Any negative count means endless and is stored as -1; 0 is raised to 1.
        n->loops = loops < 0 ? -1 : std::max(1, loops);
        n->loop_type = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    // Resets the overshoot to this curve's default, so a custom one must be passed along with the
    // ease.
    return SetEase(ease, DefaultOvershoot(ease));
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto n = Lock()) {
        n->ease = ease;
        n->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto n = Lock(); n && !n->started) n->relative = relative;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto n = Lock()) n->ignore_time_scale = ignore;
    return *this;
}

Tween& Tween::SetLink(Object* owner) {
    if (!owner) {
        Log::Error("Tween::SetLink: no object to link the tween to");
        return *this;
    }
    // The link is kept beside the target, and the tween stops when either goes; a second link
    // replaces the first.
    if (auto n = Lock()) n->Bind(owner, true);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    if (auto n = Lock()) n->on_start = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (auto n = Lock()) n->on_complete = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    if (auto n = Lock()) n->on_update = std::move(action);
    return *this;
}

void Tween::Kill(bool complete) {
    auto n = Lock();  // held: completing runs callbacks that may drop the list's reference
    if (!n || n->dead) return;
    if (n->in_sequence) {
        Log::Error("Tween::Kill: this tween runs inside a sequence; kill the sequence instead");
        return;
    }
    // Without completing, the node is only marked: the manager drops it later and OnComplete does
    // not fire.
    if (complete)
        n->Complete();
    else
        n->dead = true;
}

namespace {
// A tween inside a sequence lives as long as the top-level sequence does.
bool NodeActive(const TweenNode& n) {
    if (n.dead) return false;
    if (!n.in_sequence) return n.Alive();
    auto parent = n.parent.lock();
    return parent && NodeActive(*parent);
}
}  // namespace

bool Tween::IsActive() const {
    auto n = Lock();
    return n && NodeActive(*n);
}

bool Tween::IsPlaying() const {
    auto n = Lock();
    // False while the delay is still running, although IsActive is already true then.
    return n && n->started && NodeActive(*n);
}

}  // namespace engine
