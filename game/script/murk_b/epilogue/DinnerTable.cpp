/*
 * Plays the table-laying scene on timers and tween callbacks, with no input. Awake hides the
 * figures and plates, Start lifts the fade, and DoAnimation schedules one Serve per row of
 * kEntrances, followed by Kako's walk. From there each step of hers starts the next, through
 * KakoChecks and KakoLeaves, until the stage changes to the battle.
 */
#include "murk_b/epilogue/DinnerTable.h"

#include <string>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/Tweens.h"
#include "murk_b/SoundId.h"
#include "murk_b/StageId.h"
#include "murk_b/epilogue/EpilogueHelpers.h"

namespace Quenmark::Murkhold {

namespace {

// One entrance of the teacher: the axis and end of her move, where her plate
// is set down (none for the last, which moves the chair), and its sound.
struct Entrance {
    bool along_x;
    float to;
    bool has_plate;
    engine::Vec3 plate_at;
    int sound_id;
};
// Row i drives goSensei[i], so the rows and the bound figures must stay in the same order.
constexpr Entrance kEntrances[DinnerTable::ENTRANCES] = {
    {false, -20, true, {-21, -12.5f, 0}, SoundId::PLATE_SET_1},
    {true, -36, true, {-21, -6, 0}, SoundId::PLATE_SET_2},
    {false, -20, true, {-3.5f, -9.5f, 0}, SoundId::PLATE_SET_2},
    {false, -1, true, {13, -7.5f, 0}, SoundId::PLATE_SET_1},
    {false, 18, false, {}, SoundId::CHAIR_SCRAPE},
};
// Equal to the length of a figure's move, so one plate is set down just as the next figure starts
// to appear.
constexpr float ENTRANCE_INTERVAL = 2.0f;

// Gives an empty reference when the figure is unset or has no "plate" under it.
engine::Ref<engine::SceneObject> PlateOf(const engine::Ref<engine::SceneObject>& figure) {
    engine::SceneObject* f = figure.get();
    return engine::Ref<engine::SceneObject>(f ? f->Find("plate") : nullptr);
}

}  // namespace

// The figures must be transparent before Serve fades them in, and the black cover must be up
// before Start fades it out.
void DinnerTable::Awake() {
    Show(goFade, true);
    for (int i = 0; i < ENTRANCES; ++i) {
        SetSpriteColor(goSensei[i], kWhite.WithAlpha(0));
        if (kEntrances[i].has_plate) SetSpriteColor(PlateOf(goSensei[i]), kWhite.WithAlpha(0));
    }
}

void DinnerTable::Start() {
    FadeSprite(goFade, 0, 2.0f).SetLink(this);
    // Begins halfway through the two-second fade.
    After(*this, 1.0f, [this] { DoAnimation(); });
}

void DinnerTable::DoAnimation() {
    // The five entrances start at 0, 2, 4, 6 and 8 seconds, and Kako sets off at 5 * 2 = 10, when
    // the last move ends.
    for (int i = 0; i < ENTRANCES; ++i) After(*this, i * ENTRANCE_INTERVAL, [this, i] { Serve(i); });
    After(*this, ENTRANCES * ENTRANCE_INTERVAL, [this] {
        engine::Tweens::MoveX(goKako, 0, 3.0f).SetLink(this).OnComplete([this] { KakoChecks(); });
    });
}

// The figure (and its plate) fades in while it moves; at the end of the move
// the plate stays on the table and the figure fades away.
void DinnerTable::Serve(int entrance) {
    const Entrance& e = kEntrances[entrance];
    const engine::Ref<engine::SceneObject>& figure = goSensei[entrance];
    // Looked up once and captured by value, so the callback places the same plate that was faded
    // in.
    const engine::Ref<engine::SceneObject> plate =
        e.has_plate ? PlateOf(figure) : engine::Ref<engine::SceneObject>{};
    FadeSprite(figure, 1, 2.0f).SetLink(this);
    if (plate) FadeSprite(plate, 1, 2.0f).SetLink(this);
    engine::Tween move =
        e.along_x ? engine::Tweens::MoveX(figure, e.to, 2.0f) : engine::Tweens::MoveY(figure, e.to, 2.0f);
    move.SetLink(this).OnComplete([this, entrance, plate] {
        const Entrance& done = kEntrances[entrance];
        const engine::Ref<engine::SceneObject>& figure = goSensei[entrance];
        // Fixes the plate at its own spot on the table, whatever the figure's end position is.
        if (engine::SceneObject* p = plate.get()) p->transform().SetPosition(done.plate_at);
        FadeSprite(figure, 0, 2.0f).SetLink(this);
        // The last figure moves on from 18 to 32 while the chair moves for the same second. A
        // figure with a plate under it must not do this, as the plate would be carried along.
        if (!done.has_plate) {
            engine::Tweens::MoveY(figure, 32, 1.0f).SetLink(this);
            engine::Tweens::MoveY(goChair, 16, 1.0f).SetLink(this);
        }
        PlaySound(done.sound_id);
    });
}

void DinnerTable::KakoChecks() {
    SetTrigger(goKako, "check");
    // The wait leaves 6.5 seconds for the "check" animation before she walks.
    After(*this, 6.5f, [this] {
        SetTrigger(goKako, "walk");
        engine::Tweens::MoveX(goKako, -60, 4.0f)
            .SetEase(engine::Ease::Linear)
            .SetLink(this)
            .OnComplete([this] {
                SetTrigger(goKako, "turn");
                After(*this, 1.0f, [this] { KakoLeaves(); });
            });
    });
}

void DinnerTable::KakoLeaves() {
    SetTrigger(goKako, "walk");
    // One second of delay plus three of fading equals the four-second walk, so the screen is black
    // when the stage changes. The 60 units in 4 seconds keep the pace of her walk before the turn.
    FadeSprite(goFade, 1, 3.0f).SetDelay(1.0f).SetLink(this);
    engine::Tweens::MoveX(goKako, -120, 4.0f).SetEase(engine::Ease::Linear).SetLink(this).OnComplete([] {
        ChangeStageImmediately(StageId::EP_DINNER_BATTLE);
    });
}

// Entrances and walks still pending capture this, so they must not outlive the scene.
void DinnerTable::OnDisable() {
    KillOwnTweens(*this);
}

void DinnerTable::Validate(engine::BindContext& ctx) {
    RequireSprite(ctx, *this, "goFade", goFade);
    RequireAnimator(ctx, *this, "goKako", goKako, {"check", "walk", "turn"});
    RequireObject(ctx, *this, "goChair", goChair);
    for (int i = 0; i < ENTRANCES; ++i) {
        // Names the array element in the report, such as goSensei[2] or goSensei[2]/plate.
        const std::string field = "goSensei[" + std::to_string(i) + "]";
        RequireSprite(ctx, *this, field.c_str(), goSensei[i]);
        if (kEntrances[i].has_plate)
            RequireSprite(ctx, *this, (field + "/plate").c_str(), PlateOf(goSensei[i]));
    }
}

void DinnerTable::Reflect(engine::Binder& b) {
    b.field("goFade", &DinnerTable::goFade);
    b.field("goKako", &DinnerTable::goKako);
    b.field("goSensei", &DinnerTable::goSensei);
    b.field("goChair", &DinnerTable::goChair);
}

}  // namespace Quenmark::Murkhold
