/*
 * Runs the title picture on chains of delayed calls: WalkGirls, RotateGear and ShakeSenseiHead
 * each do one step and then schedule themselves again. Start begins the saw's chain, begins the
 * walks only if the stored game has a rescued girl, and fades the veil out meanwhile. Calling one
 * of the three while its chain is running starts a second chain beside it.
 */
#include "title/TitleController.h"

#include <cmath>

#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "murk_b/Girl.h"
#include "murk_b/UserProfile.h"

namespace Quenmark::Murkhold {

namespace {

// The saw turns by a whole number of degrees in [30, 359] each time.
constexpr int GEAR_MIN_TURN = 30;
constexpr int GEAR_MAX_TURN = 360;  // exclusive
constexpr float GEAR_TURN_TIME = 1.0f;
constexpr float WALK_MIN_TIME = 2.0f;
constexpr float WALK_MAX_TIME = 4.0f;

}  // namespace

void TitleController::Start() {
    if (goTitleUI) goTitleUI->SetActive(true);

    const UserStatus& status = UserProfile::Instance().user_status;
    if (status.step_count > 0 && status.GetRescueCount() > 0) {
        walking_girls.clear();
        for (int id = 0; id < Girl::MAX_GIRL_COUNT; ++id)
            if (status.girl_rescued[id]) walking_girls.push_back(id);
        WalkGirls();
    }

    engine::Tweens::DelayedCall(FIRST_GEAR_DELAY, [this] { RotateGear(); }).SetLink(this);

    if (engine::Image* veil = goFade ? goFade->GetComponent<engine::Image>() : nullptr) {
        goFade->SetActive(true);
        veil->color = {0, 0, 0, 1};
        // The callback holds its own reference to the veil and tests it, since the object may be
        // gone when the fade ends.
        engine::Ref<engine::SceneObject> fade = goFade;
        engine::Tweens::Fade(veil, 0, FADE_IN_TIME).OnComplete([fade] {
            if (fade) fade->SetActive(false);
        });
    }
}

void TitleController::WalkGirls() {
    // An empty list gives no index to draw, and returning here also schedules no further walk.
    if (walking_girls.empty()) return;
    const int girl_id = walking_girls[engine::Random::Range(0, static_cast<int>(walking_girls.size()))];
    const float duration = engine::Random::Range(WALK_MIN_TIME, WALK_MAX_TIME);
    const float to_x = engine::Random::Value() > 0.5f ? WALK_TO_X : -WALK_TO_X;

    // A girl without a figure only misses this walk; the next one is still scheduled below.
    if (girl_id >= 0 && girl_id < static_cast<int>(goGirls.size()) && goGirls[girl_id]) {
        engine::SceneObject& girl = *goGirls[girl_id];
        // A walk lasts 2 to 4 seconds but the next starts after 1 or 2, so the same girl can be
        // drawn while still walking. Her old tween is ended first, or two would drive her x at
        // once.
        engine::Tweens::KillTarget(&girl);
        // The figures are drawn facing left; walking right they are turned
        // half round the vertical axis, which in the plane is a mirror in x.
        engine::Transform& t = girl.transform();
        engine::Vec3 scale = t.localScale();
        const bool walks_left = t.localPosition().x > to_x;
        // Taking the absolute value first sets the facing instead of toggling it. From x = 0
        // towards -60.5 she walks left and a scale of -1 becomes 1; towards 60.5 it stays -1.
        scale.x = walks_left ? std::fabs(scale.x) : -std::fabs(scale.x);
        t.SetLocalScale(scale);
        engine::Tweens::LocalMoveX(&girl, to_x, duration).SetEase(engine::Ease::InOutSine);
    }

    // The upper bound is exclusive, so this is 1 or 2 seconds.
    const int next = engine::Random::Range(1, 3);
    engine::Tweens::DelayedCall(static_cast<float>(next), [this] { WalkGirls(); }).SetLink(this);
}

void TitleController::RotateGear() {
    const int turn = engine::Random::Range(GEAR_MIN_TURN, GEAR_MAX_TURN);
    if (goSaw) {
        // Relative to the angle the last turn left: turns of 90 and then 200 put the saw 290
        // degrees from where it began.
        engine::Tweens::LocalRotate(goSaw, static_cast<float>(-turn), GEAR_TURN_TIME,
                                    engine::RotateMode::Full)
            .SetRelative();
    }
    if (psBlood) psBlood->Play();
    // The wait of 5 to 7 seconds outlasts the one-second turn, so turns of one chain do not
    // overlap.
    const int next = engine::Random::Range(5, 8);
    engine::Tweens::DelayedCall(static_cast<float>(next), [this] { RotateGear(); }).SetLink(this);
}

void TitleController::ShakeSenseiHead() {
    if (animSenseiHead) animSenseiHead->SetTrigger("on");
    const int next = engine::Random::Range(3, 5);
    engine::Tweens::DelayedCall(static_cast<float>(next), [this] { ShakeSenseiHead(); }).SetLink(this);
}

void TitleController::OnClickSenseiHead() {
    // Schedules nothing, so taps add no further chains of shakes.
    if (animSenseiHead) animSenseiHead->SetTrigger("on");
}

void TitleController::Validate(engine::BindContext& ctx) {
    engine::Value at;
    at.where = ctx.Self().name;
    // Start needs the Image to fade the veil. Each problem is reported and the checks go on, so
    // one pass lists them all.
    if (!goFade || !goFade->GetComponent<engine::Image>())
        ctx.Error(at, "TitleController needs goFade with an Image");
    if (!goTitleUI) ctx.Error(at, "TitleController needs goTitleUI");
    for (size_t i = 0; i < goGirls.size(); ++i)
        if (!goGirls[i]) ctx.Error(at, "TitleController needs goGirls[" + std::to_string(i) + "]");
}

void TitleController::Reflect(engine::Binder& b) {
    b.field("goFade", &TitleController::goFade);
    b.field("goTitleUI", &TitleController::goTitleUI);
    b.field("goGirls", &TitleController::goGirls);
    b.field("animSenseiHead", &TitleController::animSenseiHead);
    b.field("goSaw", &TitleController::goSaw);
    b.field("psBlood", &TitleController::psBlood);
    b.method("WalkGirls", &TitleController::WalkGirls);
    b.method("RotateGear", &TitleController::RotateGear);
    b.method("ShakeSenseiHead", &TitleController::ShakeSenseiHead);
    b.method("OnClickSenseiHead", &TitleController::OnClickSenseiHead);
}

}  // namespace Quenmark::Murkhold
