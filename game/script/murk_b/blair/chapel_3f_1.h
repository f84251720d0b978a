#pragma once
// The chapel's top floor, where a rope runs down from the window into the
// dark. The glide hanger on the rope lets every rescued girl glide away, one
// a second; then, by who was rescued and what became of Someone, the
// credits roll, Kako spits Omiyo out, or the teacher stays behind to wait
// for Kako. Once Kako has come, a dummy hook (or Tanaka, once Someone has
// been purified) hangs on the rope and leads into Kako's last scenes.
#include <array>

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/Girl.h"
#include "murk_b/StageId.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class UserStatus;

class chapel_3f_1 : public StageObject {
public:
    // The ending scenes the top floor hands over to.
    static constexpr int STAGE_ID_KAKO_BRIDGE = StageId::EP_KAKO_BRIDGE;
    static constexpr int STAGE_ID_DINNER_TABLE = StageId::EP_DINNER_TABLE;
    // Books found here.
    static constexpr int BOOK_KAKO_SPITOUT = 2;
    static constexpr int BOOK_TANAKA = 14;

    // Where the waiting teacher stands by the rope, and her walk there.
    static constexpr float SENSEI_WAIT_X = 38.5f;
    static constexpr float SENSEI_WAIT_Y = 2.5f;
    static constexpr float SENSEI_WALK_TIME = 3.0f;
    // Kako walking in to spit Omiyo out.
    static constexpr float KAKO_SPITOUT_X = 38.5f;
    static constexpr float KAKO_SPITOUT_WALK_TIME = 2.0f;
    // Hungry Kako: her walk to the middle, the pause before she jumps, the
    // push that throws her off, and how long she stays in view after it.
    static constexpr float KAKO_HUNGER_X = 0.5f;
    static constexpr float KAKO_HUNGER_WALK_TIME = 1.0f;
    static constexpr float KAKO_STAY_TIME = 1.0f;
    static constexpr float KAKO_JUMP_TIME = 0.2f;
    static constexpr engine::Vec2 KAKO_LEAP_FORCE{-12000.0f, 12000.0f};
    static constexpr float KAKO_GONE_TIME = 1.0f;
    static constexpr float KAKO_BRIDGE_DELAY = 0.5f;
    static constexpr float KAKO_LEAVE_FADE_TIME = 3.0f;
    // One girl a second down the rope; the credits a second after the last.
    static constexpr float GLIDE_INTERVAL = 1.0f;
    static constexpr float CREDIT_DELAY = 1.0f;
    static constexpr float TANAKA_DELAY = 0.2f;

    // One gliding figure per girl id (Omiyo's never glides).
    std::array<engine::Ref<engine::SceneObject>, Girl::MAX_GIRL_COUNT> goGlindGirl;
    // Kako walking in to spit, and her two poses.
    engine::Ref<engine::SceneObject> goKakoSpitOut;
    engine::Ref<engine::SceneObject> goKakoSpitOut_walk;
    engine::Ref<engine::SceneObject> goKakoSpitOut_spitout;
    // The teacher waiting by the rope, and her animated body.
    engine::Ref<engine::SceneObject> goSenseiWait;
    engine::Ref<engine::SceneObject> goSenseiWait_body;
    // Hungry Kako with her physics body, and her animated body.
    engine::Ref<engine::SceneObject> goKakoHunger;
    engine::Ref<engine::SceneObject> goKakoHunger_body;
    engine::Ref<engine::SceneObject> goTanakaWait;
    engine::Ref<engine::SceneObject> goTanakaGlide;
    engine::Ref<engine::SceneObject> goDummyHoook;
    // The credits roll of the general ending.
    engine::Ref<engine::SceneObject> goCredit;
    // A full-screen sprite the endings fade to black.
    engine::Ref<engine::SceneObject> goFade;

    // Which ending the glide-down leads to, from the record when it starts.
    // The teacher stays to wait for Kako: exactly her and the five others
    // rescued, Kako and Omiyo not, Someone never picked up, not in the
    // capsule and not on the chair.
    static bool IsMerryAndAnne(const UserStatus& status);
    // Kako, rescued after eating Someone, spits Omiyo out.
    static bool IsKakoSpitoutOmiyo(const UserStatus& status);

    // Taps.
    void OnClickRope();
    void OnClickSensei();
    void OnClickDummyHook();
    void OnClickTanaka();

    void Start() override;
    static void Reflect(engine::Binder& b);

private:
    engine::Routine GlideDownGirl();
    void ED_SpitoutOmiyo();
    void ED_WaitKako();
    void ED_KakoJump();
    void ED_KakoLeave();
    void EDGeneral();
    engine::Routine KakoJumpSequence();
    engine::Routine KakoLeaveSequence();
    engine::Routine TanakaSequence();
    // Hungry Kako walks to the middle, crouches and leaps off; her figure
    // goes a little after the push.
    engine::Routine KakoLeap();
    // A scene takes the stage over: saving suspended, the arrows hidden and,
    // when `block_input`, taps held off.
    void TakeOverStage(bool block_input);
    void GiveStageBack();
    void SetFade(float alpha);

    bool kako_spitout_omiyo = false;
    bool merry_and_anne = false;
};

}  // namespace Quenmark::Murkhold
