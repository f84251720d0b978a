/*
 * Plays a timed scene of falls and a burst, and marks the lost girls in the player's progress.
 * Awake makes the figures transparent, Start launches every fall at once with its own delay, and
 * from there tween callbacks carry control: DropFigure fades a figure in and shows its smoke,
 * while Rson's fall leads to RsonStops and then Burst. Counted from Start, Rson stops at 2.0 + 3.5
 * = 5.5 s, bursts at about 5.7 s, and the game-over screen comes at 7.0 s.
 */
#include "murk_b/epilogue/GateBlowup.h"

#include <string>

#include "AudioLoop.h"
#include "engine/Ease.h"
#include "engine/Reflect.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Config.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

namespace {

constexpr float FALL_TO_Y = -120;

// The figures that fall, in the order the scene starts them: whose figure,
// how long the fall takes, how long it waits, the sound of the drop, and
// whether the girl falls even when she was not rescued (Kako always does).
struct FigureFall {
    int girl;
    // Index into goGirls and the smoke arrays. FIGURE_GIRL[figure] has to name the same girl as
    // the field above: Start marks the progress by one, DropFigure updates the UI by the other.
    int figure;
    float duration;
    float delay;
    int sound_id;
    bool always;
};
constexpr FigureFall kFalls[] = {
    {Girl::YAGAMI, 0, 2.4f, 0.0f, SoundId::FALL_LIGHT, false},
    {Girl::KAKO, 2, 1.5f, 1.0f, SoundId::FALL_HEAVY, true},
    {Girl::AGATSUMA, 3, 2.0f, 1.3f, SoundId::FALL_LIGHT, false},
    {Girl::SENSEI, 1, 2.5f, 1.7f, SoundId::FALL_HEAVY, false},
    {Girl::JBLAIR, 4, 2.4f, 0.0f, SoundId::FALL_HEAVY, false},
};

// Null when there is no audio manager, so both callers test the result.
AudioLoop* BloodRainLoop() {
    AudioManager* audio = AudioManager::Instance.get();
    return audio ? audio->GetAudioLoop_bloodrain() : nullptr;
}

}  // namespace

// The figures wait invisible until their fall begins.
void GateBlowup::Awake() {
    for (auto& figure : goGirls) SetSpriteColor(figure, kWhite.WithAlpha(0));
    SetSpriteColor(goRson, kWhite.WithAlpha(0));
}

void GateBlowup::Start() {
    scUI = engine::Ref<UIController>(FindUI());
    UserStatus& status = Progress();
    for (const FigureFall& f : kFalls) {
        // A girl who was not rescued is skipped entirely: no void mark, no fall, and her figure
        // stays transparent from Awake.
        if (!f.always && !status.girl_rescued[f.girl]) continue;
        // Marked at once, so the progress holds the loss while the figure still waits or falls;
        // the UI follows when the fall ends.
        status.girl_void[f.girl] = true;
        DropFigure(f.figure, f.duration, f.delay, f.sound_id);
    }
    engine::Tweens::PunchPosition(goBase, {0, 1, 0}, 4.0f, 10, 1);
    engine::Tweens::MoveY(goRson, -50, 3.5f)
        .SetEase(engine::Ease::Linear)
        .SetDelay(2.0f)
        .OnStart([this] { FadeSprite(goRson, 1, 0.8f); })
        .OnComplete([this] { RsonStops(); });
}

void GateBlowup::DropFigure(int figure, float duration, float delay, int sound_id) {
    const int girl = FIGURE_GIRL[figure];
    // The delay holds back the fade and the sound too, as both hang on the tween's start. For the
    // teacher, 1.7 s of waiting and 2.5 s of falling put the UI update at 4.2 s.
    engine::Tweens::MoveY(goGirls[figure], FALL_TO_Y, duration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(delay)
        .OnStart([this, figure, sound_id] {
            // The smoke waits for the fade-in, so it shows 0.3 s into the fall, not at its end.
            FadeSprite(goGirls[figure], 1, 0.3f).OnComplete([this, figure] { ShowSandSmoke(figure); });
            PlaySound(sound_id);
        })
        .OnComplete([this, girl] {
            if (UIController* ui = scUI.get()) ui->UpdateGirlLifeToVoid(girl);
        });
}

void GateBlowup::ShowSandSmoke(int nGirl) {
    // This method is bound by name in Reflect, so the index can come from outside the class and is
    // checked before it reaches the arrays.
    if (nGirl < 0 || nGirl >= FIGURE_COUNT) return;
    Show(goSandSmokeL[nGirl], true);
    Show(goSandSmokeR[nGirl], true);
}

// Rson has stopped in mid-air: she swells, shines and bursts; the game-over
// screen comes 1.5 s after she stopped.
void GateBlowup::RsonStops() {
    SetTrigger(goRson, "stop");
    PlaySound(SoundId::RSON_SWELL);
    After(*this, 0.1f, [this] {
        FadeSprite(goRson_shining, 1, 0.1f).SetEase(engine::Ease::InQuad).OnComplete([this] { Burst(); });
    });
    // Runs beside the shining and the burst, not after them: the burst comes about 0.2 s after the
    // stop, which leaves about 1.3 s to see it.
    After(*this, 1.5f, [] { ShowGameOver(Config::END_TYPE_G); });
}

void GateBlowup::Burst() {
    Show(goRson_shining, false);
    // Only the renderer is switched off here; the goRson object is not hidden.
    if (engine::SpriteRenderer* rson = SpriteOf(goRson)) rson->SetEnabled(false);
    Show(goRson_burst, true);
    engine::Tweens::ShakePosition(goBase, 1.0f, 3.0f, 10, 90, false, true);
    Show(goLump[0], false);
    Show(goLump[1], true);
    Show(goScorchMark, true);
    engine::Tweens::MoveX(goTreePot[0], -10, 0.2f).SetRelative();
    engine::Tweens::MoveX(goTreePot[1], 15, 0.3f).SetRelative();
    GirlDead(Girl::RSON, 0, false);
    After(*this, 0.75f, [this] {
        Show(goBloodRain, true);
        if (AudioLoop* rain = BloodRainLoop()) rain->PlayLoop(1);
    });
}

void GateBlowup::OnDisable() {
    if (AudioLoop* rain = BloodRainLoop()) rain->StopLoop();
}

void GateBlowup::Validate(engine::BindContext& ctx) {
    RequireObject(ctx, *this, "goBase", goBase);
    for (int i = 0; i < FIGURE_COUNT; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        RequireSprite(ctx, *this, ("goGirls" + n).c_str(), goGirls[i]);
        RequireObject(ctx, *this, ("goSandSmokeL" + n).c_str(), goSandSmokeL[i]);
        RequireObject(ctx, *this, ("goSandSmokeR" + n).c_str(), goSandSmokeR[i]);
    }
    // Rson is checked twice because RsonStops needs her animator's trigger, and the fades and
    // Burst need her sprite.
    RequireAnimator(ctx, *this, "goRson", goRson, {"stop"});
    RequireSprite(ctx, *this, "goRson", goRson);
    RequireSprite(ctx, *this, "goRson_shining", goRson_shining);
    RequireObject(ctx, *this, "goRson_burst", goRson_burst);
    RequireObject(ctx, *this, "goBloodRain", goBloodRain);
    RequireObject(ctx, *this, "goLump[0]", goLump[0]);
    RequireObject(ctx, *this, "goLump[1]", goLump[1]);
    RequireObject(ctx, *this, "goTreePot[0]", goTreePot[0]);
    RequireObject(ctx, *this, "goTreePot[1]", goTreePot[1]);
    RequireObject(ctx, *this, "goScorchMark", goScorchMark);
}

void GateBlowup::Reflect(engine::Binder& b) {
    b.field("goBase", &GateBlowup::goBase);
    b.field("goGirls", &GateBlowup::goGirls);
    b.field("goRson", &GateBlowup::goRson);
    b.field("goRson_shining", &GateBlowup::goRson_shining);
    b.field("goRson_burst", &GateBlowup::goRson_burst);
    b.field("goBloodRain", &GateBlowup::goBloodRain);
    b.field("goLump", &GateBlowup::goLump);
    b.field("goTreePot", &GateBlowup::goTreePot);
    b.field("goScorchMark", &GateBlowup::goScorchMark);
    b.field("goSandSmokeL", &GateBlowup::goSandSmokeL);
    b.field("goSandSmokeR", &GateBlowup::goSandSmokeR);
    b.method("ShowSandSmoke", &GateBlowup::ShowSandSmoke);
}

}  // namespace Quenmark::Murkhold
