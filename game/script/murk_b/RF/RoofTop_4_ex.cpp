/*
 * Lays out the alternator from two values in the progress record, the table's notch and whether
 * the stone is on, and updates them as the stone comes and goes. OnClickTable puts the stone on;
 * the weight's pickup takes it off by clearing the flag and then calling MoveTableEmpty. Gear,
 * sound loop and level bar follow these values, so the record has to be written before the bar is
 * redrawn.
 */
#include "murk_b/RF/RoofTop_4_ex.h"

#include "AudioLoop.h"
#include "engine/Animator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Config.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

namespace {

// Null when there is no audio manager, so callers test the result before using it.
AudioLoop* AlternatorLoop() {
    AudioManager* audio = AudioManager::Instance.get();
    return audio ? audio->GetAudioLoop_alternator() : nullptr;
}

// Notch 4, for example, gives 4 × 5 - 27.5 = -7.5.
float TableY(int notch) {
    return notch * RoofTop_4_ex::POS_Y_DIV + RoofTop_4_ex::TABLE_POS_BASE;
}

}  // namespace

void RoofTop_4_ex::Start() {
    const UserStatus& status = Progress();
    if (engine::SceneObject* table = goStoneTable.get()) {
        engine::Vec3 p = table->transform().localPosition();
        p.y = TableY(status.alternator_table_pos);
        table->transform().SetLocalPosition(p);
    }
    if (status.alternator_set_stone) {
        Show(goStone, true);
        // At notch 0 the table can sink no further, so neither gear nor loop is started.
        if (status.alternator_table_pos > 0) {
            SetGear(true);
            if (AudioLoop* loop = AlternatorLoop()) loop->PlayFade(LOOP_FADE_TIME, 0, 1);
        }
    }
    SetIndicatorLevel();
}

void RoofTop_4_ex::SetGear(bool on) {
    if (engine::Animator* gear = animGear.get()) gear->SetBool("on", on);
}

void RoofTop_4_ex::SetIndicatorLevel() {
    engine::SceneObject* bar = goIndicator.get();
    if (!bar) return;
    auto* renderer = bar->GetComponent<engine::SpriteRenderer>();
    auto* blink = bar->GetComponent<engine::Animator>();
    const UserStatus& status = Progress();
    const int notch = status.alternator_table_pos;
    // With the stone on, the bar holds still and shrinks notch by notch; an
    // empty table blinks its full height of notches.
    if (status.alternator_set_stone) {
        // The animator stops before the colour is written, so that the bar holds still.
        if (blink) blink->SetEnabled(false);
        // At the bottom the bar is made fully transparent; its width is left as it was.
        if (notch <= 0) {
            if (renderer) renderer->color = engine::Color(1, 1, 1, 0);
            return;
        }
    }
    if (renderer) {
        // The width equals the notch, so 7 notches left draw a bar 7 units wide.
        renderer->size.x = static_cast<float>(notch);
        renderer->color = engine::Color(INDICATOR_R, INDICATOR_G, INDICATOR_B, 1);
    }
    if (!status.alternator_set_stone && blink) blink->SetEnabled(true);
}

void RoofTop_4_ex::OnClickTable() {
    if (SelectedItem() != Item::WEIGHT) return;
    StoreSelected();
    Show(goStone, true);
    // Set before SetIndicatorLevel, which would otherwise treat the table as empty and start the
    // blinking.
    Progress().alternator_set_stone = true;
    // The gear turns even when the table has already sunk to the bottom.
    SetGear(true);
    SetIndicatorLevel();
    if (AudioLoop* loop = AlternatorLoop()) loop->PlayFade(LOOP_FADE_TIME, 0, 1);
    PlaySound(SoundId::ALTERNATOR_STONE_SET);
}

void RoofTop_4_ex::MoveTableEmpty() {
    UserStatus& status = Progress();
    // A table already at the top rises no further and makes no sound.
    if (status.alternator_table_pos < Config::ALTERNATOR_STEP_MAX) PlaySound(SoundId::ALTERNATOR_TABLE_RISE);
    // The record jumps to the top notch while the table is still moving, so a stage laid out again
    // during the rise finds the table up. The sound test above needs the old notch and must stay
    // before this line.
    status.alternator_table_pos = Config::ALTERNATOR_STEP_MAX;
    if (goStoneTable) engine::Tweens::LocalMoveY(goStoneTable, TABLE_POS_HIGH, TABLE_RISE_TIME);
    // Relies on the caller having cleared alternator_set_stone; the bar then blinks at full width.
    SetIndicatorLevel();
    SetGear(false);
    if (AudioLoop* loop = AlternatorLoop()) loop->FadeOutLoop(LOOP_FADE_TIME);
}

// The loop comes from the audio manager and not from this stage, so it is faded out when the stage
// is disabled. Start fades it in again if the stone is on and notches are left.
void RoofTop_4_ex::OnDisable() {
    if (AudioLoop* loop = AlternatorLoop()) loop->FadeOutLoop(LOOP_FADE_TIME);
}

void RoofTop_4_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goStone", &RoofTop_4_ex::goStone);
    b.field("goStoneTable", &RoofTop_4_ex::goStoneTable);
    b.field("animGear", &RoofTop_4_ex::animGear);
    b.field("goIndicator", &RoofTop_4_ex::goIndicator);
    b.method("OnClickTable", &RoofTop_4_ex::OnClickTable);
    b.method("MoveTableEmpty", &RoofTop_4_ex::MoveTableEmpty);
    b.method("SetIndicatorLevel", &RoofTop_4_ex::SetIndicatorLevel);
}

}  // namespace Quenmark::Murkhold
