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
    // An animator enabled during the walk starts with the next frame.
    const std::vector<Ref<Animator>> walk = animators_;
    for (const Ref<Animator>& ref : walk) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled() || a->IsDestroying()) continue;
        a->Advance(a->updateUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
