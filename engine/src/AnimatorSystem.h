#pragma once
// Advances every enabled animator once per frame, in the after-update phase.
// It runs after the tweens (a higher order), so when a tween and a clip key
// the same property the clip wins, as it is the later write.
#include <vector>

#include "engine/Animator.h"
#include "engine/Runtime.h"

namespace engine {

class AnimatorSystem final : public Subsystem {
public:
    int Order() const override { return 100; }
    void AfterUpdate() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    static constexpr int kMaxEntryRounds = 4;
    void PoseEnabledDuringTheWalk(std::vector<Ref<Animator>>& walked);

    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
