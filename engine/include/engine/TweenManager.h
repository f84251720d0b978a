#pragma once
// Runs every tween, delayed call and sequence of the runtime, once per frame
// after the components' Update (Runtime::Current().Get<TweenManager>()).
// Scripts make tweens through Tweens (Tweens.h); this is the list they live in.
//
// Tweens advance in the order they were made, so of two tweens writing one
// value in a frame the newer one wins. A tween made during another's callback
// joins the list at once and is first advanced in the same pass.
#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Tween.h"

namespace engine {

class TweenManager : public Subsystem {
public:
    TweenManager();
    ~TweenManager() override;

    void AfterUpdate() override;
    // A scene load ends the delayed calls and sequences bound to nothing: they
    // were made by the scene that went, and their actions would reach into it.
    void OnSceneCleared() override;

    // Takes a new top-level tween (used by Tweens).
    Tween Add(std::shared_ptr<TweenNode> node);

    // The tweens bound to exactly this object (as their target or by
    // SetLink; a sequence by its link only). A transform's tweens are bound to its scene object, a sprite
    // fade to the SpriteRenderer. Returns how many were stopped; with
    // `complete` each first jumps to its end and fires OnComplete.
    int KillTarget(const Object& target, bool complete = false);
    // The tweens of the object's transform and of its components.
    int KillTargetAndComponents(const SceneObject& object, bool complete = false);
    // Every tween, delayed call and sequence.
    int KillAll(bool complete = false);

    // A live tween (running or in its delay) is bound to exactly this object.
    // Tweens inside a sequence count as the sequence's, not their targets'.
    bool IsTweening(const Object& target) const;
    // Live top-level tweens, delayed calls and sequences.
    int ActiveCount() const;

private:
    template <class Match>
    int KillWhere(Match match, bool complete);

    // Drops finished tweens, unless a walk of the list is under way (a kill
    // from inside a callback).
    void Compact();

    std::vector<std::shared_ptr<TweenNode>> active_;
    int depth_ = 0;
};

}  // namespace engine
