/*
 * Runs the scene as a chain in which each stage starts the next: the glide in Start leads to Land,
 * the walk there to Aim, and a delayed call to Fire. Counted from Start, she lands at 1.5 s, aims
 * at 3 s and fires at 4 s, and the credits appear at 6 s. The progress record is read twice, in
 * Start to pick the fleeing figure and in Fire to pick who dies.
 */
#include "murk_b/epilogue/EpilogueOmiyoGun.h"

#include <string>

#include "engine/Ease.h"
#include "engine/Reflect.h"
#include "engine/Tweens.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

// Counting down makes the highest id win: with girls 5 and 2 rescued the result is 5. The fallback
// 0 is also a valid index into goGirlEscape, so Start shows figure 0 when none of these girls is
// rescued.
int EpilogueOmiyoGun::EscapingGirl(const UserStatus& status) {
    for (int girl = Girl::SENSEI; girl >= Girl::RSON; --girl)
        if (status.girl_rescued[girl]) return girl;
    return 0;
}

void EpilogueOmiyoGun::Start() {
    PlaySound(SoundId::GLIDE);
    const engine::Ref<engine::SceneObject>& runner = goGirlEscape[EscapingGirl(Progress())];
    Show(runner, true);
    engine::Tweens::MoveX(runner, -180, 2.0f).SetEase(engine::Ease::Linear);
    // Down the rope, slowing into the landing.
    engine::Tweens::LocalMove(goOmiyo, {134, 9.5f, 0}, 1.0f).SetEase(engine::Ease::InQuad).OnComplete([this] {
        engine::Tweens::LocalMove(goOmiyo, {113, 9.5f, 0}, 0.5f)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([this] { Land(); });
    });
}

// On her feet: the view follows her while the gun flies into her hands.
void EpilogueOmiyoGun::Land() {
    Show(goOmiyo_Glide, false);
    Show(goOmiyo_Walk, true);
    Show(goEmptyHook, true);
    engine::Tweens::MoveX(goBase, -20, 1.5f).SetEase(engine::Ease::InOutQuad);
    Show(goOmiyo_Gun_FLyby, true);
    // The gun arrives 1.7 s after the landing (1.2 s delay and 0.5 s flight), while the walk below
    // ends at 1.5 s. The two tweens are independent, and it is the walk that leads on to Aim.
    engine::Tweens::MoveY(goOmiyo_Gun_FLyby, 0, 0.5f)
        .SetEase(engine::Ease::InSine)
        .SetDelay(1.2f)
        .OnComplete([this] {
            Show(goOmiyo_Gun_FLyby, false);
            PlaySound(SoundId::GUN_LANDS);
        });
    engine::Tweens::MoveX(goOmiyo, 15, 1.5f).SetEase(engine::Ease::InSine).OnComplete([this] { Aim(); });
}

void EpilogueOmiyoGun::Aim() {
    SetTrigger(goOmiyo_Walk, "off");
    Show(goOmiyo_Walk, false);
    Show(goOmiyo_Gun, true);
    // The cocking sound is timed for the same moment as Fire, one second on; the credits follow
    // two seconds after the first shot.
    PlaySoundDelay(SoundId::GUN_COCK, 1.0f);
    After(*this, 1.0f, [this] { Fire(); });
    After(*this, 3.0f, [this] { Show(goCredit, true); });
}

// She walks off firing; the rescued die from the teacher down, their deaths
// shown 0.2 s apart from 0.3 s on. Kako is not among them.
void EpilogueOmiyoGun::Fire() {
    Show(goGunEfx[0], true);
    Show(goGunEfx[1], true);
    engine::Tweens::MoveX(goOmiyo, -120, 5.0f).SetEase(engine::Ease::Linear);
    float delay = 0.3f;
    for (int girl = Girl::SENSEI; girl >= Girl::RSON; --girl) {
        // Girls not rescued are skipped before the delay grows, so they leave no gap: with 7, 4
        // and 1 rescued the deaths show at 0.3, 0.5 and 0.7 s.
        if (!Progress().girl_rescued[girl]) continue;
        GirlDead(girl, delay, true);
        delay += 0.2f;
    }
}

void EpilogueOmiyoGun::Validate(engine::BindContext& ctx) {
    RequireObject(ctx, *this, "goOmiyo", goOmiyo);
    RequireAnimator(ctx, *this, "goOmiyo_Walk", goOmiyo_Walk, {"off"});
    RequireObject(ctx, *this, "goOmiyo_Glide", goOmiyo_Glide);
    RequireObject(ctx, *this, "goOmiyo_Gun", goOmiyo_Gun);
    RequireObject(ctx, *this, "goOmiyo_Gun_FLyby", goOmiyo_Gun_FLyby);
    RequireObject(ctx, *this, "goEmptyHook", goEmptyHook);
    RequireObject(ctx, *this, "goBase", goBase);
    RequireObject(ctx, *this, "goCredit", goCredit);
    // The name is a temporary string that lives until the call returns, which is long enough
    // because the check copies it into its message.
    for (int i = 0; i < 2; ++i)
        RequireObject(ctx, *this, ("goGunEfx[" + std::to_string(i) + "]").c_str(), goGunEfx[i]);
    for (int g = 0; g < Girl::MAX_GIRL_COUNT; ++g)
        RequireObject(ctx, *this, ("goGirlEscape[" + std::to_string(g) + "]").c_str(), goGirlEscape[g]);
}

void EpilogueOmiyoGun::Reflect(engine::Binder& b) {
    b.field("goOmiyo", &EpilogueOmiyoGun::goOmiyo);
    b.field("goOmiyo_Walk", &EpilogueOmiyoGun::goOmiyo_Walk);
    b.field("goOmiyo_Glide", &EpilogueOmiyoGun::goOmiyo_Glide);
    b.field("goOmiyo_Gun", &EpilogueOmiyoGun::goOmiyo_Gun);
    b.field("goOmiyo_Gun_FLyby", &EpilogueOmiyoGun::goOmiyo_Gun_FLyby);
    b.field("goEmptyHook", &EpilogueOmiyoGun::goEmptyHook);
    b.field("goBase", &EpilogueOmiyoGun::goBase);
    b.field("goGunEfx", &EpilogueOmiyoGun::goGunEfx);
    b.field("goCredit", &EpilogueOmiyoGun::goCredit);
    b.field("goGirlEscape", &EpilogueOmiyoGun::goGirlEscape);
}

}  // namespace Quenmark::Murkhold
