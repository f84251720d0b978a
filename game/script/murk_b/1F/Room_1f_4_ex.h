#pragma once
// The teacher's room. The teacher hangs bound on her left by a rope and a
// chain and on her right by a chain. She is free once each side is loose:
// the left by cutting the rope (garden scissors) or its chain (bolt cutter),
// the right by cutting its chain (bolt cutter) or sawing off her arm
// (handsaw). While she is still fully bound she laughs now and then. Killed
// by the winch's flies, her body lies here with them.
#include <array>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Room_1f_4_ex : public StageObject {
public:
    static constexpr float LAUGH_WAIT_MIN = 5.0f;
    static constexpr float LAUGH_WAIT_MAX = 10.0f;
    static constexpr float FIRST_BITE_MIN = 0.5f;
    static constexpr float FIRST_BITE_MAX = 1.5f;
    static constexpr float BITE_WAIT_MIN = 0.2f;
    static constexpr float BITE_WAIT_MAX = 1.5f;
    // The sawn-off arm drops this long after the saw starts.
    static constexpr float ARM_DROP_DELAY = 1.2f;
    static constexpr float FLIES_FADE_TIME = 0.5f;
    // Book of the flies on the teacher.
    static constexpr int BOOK_FLYBUGS = 525;

    // One state of a chain or an arm: [0] intact, [1] its chain cut, [2] the
    // arm sawn off.
    using States = std::array<engine::Ref<engine::SceneObject>, 3>;

    engine::Ref<engine::SceneObject> goSensei;
    // Her head, with the triggers "laugh" and "laughx3".
    engine::Ref<engine::SceneObject> goSensei_Head;
    States goArm_L;
    States goArm_R;
    States goChain_L;
    States goChain_R;
    engine::Ref<engine::SceneObject> goBlood_R;
    engine::Ref<engine::SceneObject> goSensei_Dead;
    // [0] the swarm on her dead body, [2] the swarm at the right chain.
    States goFlybugs;

    float next_laugh_time = 0;
    bool is_laughing = false;
    float next_bite_time = 0;
    bool is_bite = false;

    // Taps with the cutting tools on her bindings, and on her.
    void OnClickRope();
    void OnClickChain_L();
    void OnClickChain_R();
    void OnClickSensei();
    // Lays her chains and arms out from the record.
    void SetSenseiSprite();

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void CutBinding(int sound_id, bool& cut_flag);
    void SawOffRightArm();
    void Laugh();
    void Bite();
};

}  // namespace Quenmark::Murkhold
