/*
 * Holds the running top-level tweens and advances them once a frame, in the order they were added.
 * Kills mark nodes dead instead of erasing them, and Compact removes them only when no pass over
 * the list is under way, so callbacks may add or kill tweens in the middle of one. A tween placed
 * in a sequence leaves the list as well; the sequence then owns and advances it.
 */
#include "engine/TweenManager.h"

#include <algorithm>

#include "TweenNode.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

TweenManager::TweenManager() {
    // Room for a busy stage, so the list does not grow during play.
    active_.reserve(128);
}

TweenManager::~TweenManager() = default;

Tween TweenManager::Add(std::shared_ptr<TweenNode> node) {
    node->created_frame = Time::frameCount();
    std::weak_ptr<TweenNode> handle = node;
    active_.push_back(std::move(node));
    return Tween(std::move(handle));
}

void TweenManager::AfterUpdate() {
    const long frame = Time::frameCount();
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    ++depth_;
    // By index and through raw pointers: callbacks append to the list, which
    // may move its elements but never the tweens themselves.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenNode* n = active_[i].get();
        if (n->dead || n->in_sequence) continue;
        if (!n->Alive()) {
            n->dead = true;
            continue;
        }
        // A tween met in the frame it was added gets a zero step: without a delay it starts now,
        // and its time runs from the next frame.
        double step = n->created_frame == frame ? 0.0 : (n->ignore_time_scale ? real : scaled);
        n->Advance(step);
    }
    --depth_;
    Compact();
}

void TweenManager::Compact() {
    // A kill from a callback comes here with depth_ above 0; erasing then would shift the indices
    // and could free the tween that is running.
    if (depth_ == 0)
        std::erase_if(active_, [](const std::shared_ptr<TweenNode>& n) { return n->dead || n->in_sequence; });
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    // Completing fires callbacks that may add tweens; those are not part of
    // this kill, so only the tweens present now are visited.
    int count = 0;
    const size_t n = active_.size();
    ++depth_;
    for (size_t i = 0; i < n; ++i) {
        TweenNode* node = active_[i].get();
        if (node->dead || node->in_sequence || !match(*node)) continue;
        ++count;
        if (complete)
            node->Complete();
        else
            node->dead = true;
    }
    --depth_;
    Compact();
    return count;
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    const Object* id = &target;
    return KillWhere([id](const TweenNode& t) { return t.target_id == id || t.link_id == id; }, complete);
}

int TweenManager::KillTargetAndComponents(const SceneObject& object, bool complete) {
    // The kind recorded by Bind tells which static_cast is valid; a null reference matches
    // nothing.
    auto bound_here = [&object](const Ref<Object>& ref, TweenNode::Bound bound) {
        Object* o = ref.get();
        if (!o) return false;
        if (bound == TweenNode::Bound::SceneObject) return o == &object;
        if (bound == TweenNode::Bound::Component) return &static_cast<Component*>(o)->gameObject() == &object;
        return false;
    };
    return KillWhere(
        [&](const TweenNode& t) {
            return bound_here(t.target, t.target_bound) || bound_here(t.link, t.link_bound);
        },
        complete);
}

void TweenManager::OnSceneCleared() {
    // Sequences and delayed calls are created unbound, so they are killed here unless linked.
    // Tweens with a target or link are left to the liveness check.
    KillWhere([](const TweenNode& n) { return n.target_id == nullptr && n.link_id == nullptr; }, false);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenNode&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object& target) const {
    const Object* id = &target;
    return std::any_of(active_.begin(), active_.end(), [id](const std::shared_ptr<TweenNode>& t) {
        // A tween inside a sequence is not found by its own target; only top-level tweens count,
        // as in KillWhere.
        return !t->dead && !t->in_sequence && (t->target_id == id || t->link_id == id) && t->Alive();
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(
        active_.begin(), active_.end(),
        [](const std::shared_ptr<TweenNode>& t) { return !t->dead && !t->in_sequence && t->Alive(); }));
}

}  // namespace engine
