#include "AnimatorSystem.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

void AnimatorSystem::Add(Animator& animator) {
    Remove(animator);
    animators_.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return !a || a.get() == &animator; });
}

void AnimatorSystem::AfterUpdate() {
    // Event handlers may enable, disable or destroy animators (their own or
    // others'): walk a copy, and skip whatever stopped being live meanwhile.
    std::vector<Ref<Animator>> walk = animators_;
    for (const Ref<Animator>& ref : walk) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled() || a->IsDestroying()) continue;
        a->Advance(a->updateUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    PoseEnabledDuringTheWalk(walk);
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

void AnimatorSystem::PoseEnabledDuringTheWalk(std::vector<Ref<Animator>>& walked) {
    // An animator that an event handler enabled during the walk plays from the
    // next frame on; it is posed at its entry now, so that this frame does not
    // draw its object as it stood before (a screen that fades in would show
    // at full strength for one frame). Posing may enable more: a few rounds.
    for (int round = 0; round < kMaxEntryRounds; ++round) {
        std::vector<Ref<Animator>> fresh;
        for (const Ref<Animator>& ref : animators_) {
            const bool seen = std::any_of(walked.begin(), walked.end(),
                                          [&](const Ref<Animator>& w) { return w.get() == ref.get(); });
            if (ref && !seen) fresh.push_back(ref);
        }
        if (fresh.empty()) return;
        walked.insert(walked.end(), fresh.begin(), fresh.end());
        for (const Ref<Animator>& ref : fresh) {
            Animator* a = ref.get();
            if (a && a->isActiveAndEnabled() && !a->IsDestroying()) a->Advance(0.0f);
        }
    }
}

}  // namespace engine
