#pragma once
// The winch room. The winch, driven by the rooftop alternator, hoists the
// bath lid in the first-floor bathroom through the next room. The flies
// under the lid then go for the teacher: still bound, she dies of them.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"

namespace engine {
class Animator;
}

namespace Quenmark::Murkhold {

class _2f_room_3_ex : public StageObject {
public:
    static constexpr float SENSEI_DEATH_DELAY = 1.0f;

    // The switch ("init", "invalid", "on") and the winding drum ("end", "on").
    engine::Ref<engine::Animator> animSwitch;
    engine::Ref<engine::Animator> animWound;

    void OnClickWinchSwitch();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
