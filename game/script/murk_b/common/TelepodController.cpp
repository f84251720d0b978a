/*
 * Takes the player from a tap on the booth to the warp. OnClickGate starts the booth's animation,
 * whose events play the sounds and effects and end in ChangeStage. Only then is the destination
 * worked out, from the dials and markers in the progress record: a stage id goes to the game
 * controller, while 0 leads to Malfunction and the credits.
 */
#include "murk_b/common/TelepodController.h"

#include "murk_b/GameController.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void TelepodController::Start() {
    // Coming from any other stage sets no trigger, so the glow does not play.
    const int from = UserProfile::Instance().previous_stage_id;
    // Arrived by telepod: the glow fades out round the player.
    if (from == STAGE_ID_DST_BLAIR || from == STAGE_ID_DST_MUGEN || from == STAGE_ID_DST_YARD)
        SetTrigger(goAura, "arrive");
}

void TelepodController::OnClickGate() {
    // The arrows and the step's collider go off before the animation starts, so the player can
    // neither walk away nor tap the step again during the warp.
    Show(goArrow, false);
    EnableCollider(goStep, false);
    SetTrigger(goStep, "on");
    SetTrigger(&gameObject(), "on");
}

void TelepodController::Event_GateClose() {
    PlaySound(SoundId::TELEPOD_GATE_CLOSE);
}

void TelepodController::Event_WarpEfx() {
    Show(goWarpEfx, true);
}

void TelepodController::Event_Warp() {
    PlaySound(SoundId::TELEPOD_WARP);
}

void TelepodController::Event_Aura() {
    SetTrigger(goAura, "on");
}

int TelepodController::Destination() const {
    // Decided before the dials are read, so no setting of them can break this booth.
    if (nStageId == STAGE_ID_DST_MUGEN) return STAGE_ID_DST_YARD;
    const UserStatus& status = Progress();
    // Each side adds its dial and its marker: a left dial of 1 with a marker of 1 reads 2. Both
    // sides must match the same pair, so 2 and 4 reach the chapel, but 2 and 7 match neither and
    // give 0.
    const int l = status.telepod_indicator_l + status.telepod_additional_l;
    const int r = status.telepod_indicator_r + status.telepod_additional_r;
    if (l == BLAIR_READING_L && r == BLAIR_READING_R) return STAGE_ID_DST_BLAIR;
    if (l == MUGEN_READING_L && r == MUGEN_READING_R) return STAGE_ID_DST_MUGEN;
    return 0;
}

void TelepodController::ChangeStage() {
    const int destination = Destination();
    if (destination == 0) {
        Malfunction();
        return;
    }
    if (GameController* gc = GameController::Instance.get()) gc->ChangeStage(destination);
}

// The credits roll over the broken telepod, and the game ends with them:
// nothing is saved from here on and the player taps nothing more.
void TelepodController::Malfunction() {
    Show(goCredit, true);
    UserProfile::Instance().is_disable_save = true;
    if (UIController* ui = FindUI()) ui->InterceptInput(true);
    Show(goArrow, false);
}

void TelepodController::Reflect(engine::Binder& b) {
    b.field("goStep", &TelepodController::goStep);
    b.field("goAura", &TelepodController::goAura);
    b.field("goWarpEfx", &TelepodController::goWarpEfx);
    b.field("goArrow", &TelepodController::goArrow);
    b.field("nStageId", &TelepodController::nStageId);
    b.field("goCredit", &TelepodController::goCredit);
    // The animation's events are bound under these names, so a renamed method needs its event
    // changed too.
    b.method("OnClickGate", &TelepodController::OnClickGate);
    b.method("Event_GateClose", &TelepodController::Event_GateClose);
    b.method("Event_WarpEfx", &TelepodController::Event_WarpEfx);
    b.method("Event_Warp", &TelepodController::Event_Warp);
    b.method("Event_Aura", &TelepodController::Event_Aura);
    b.method("ChangeStage", &TelepodController::ChangeStage);
}

}  // namespace Quenmark::Murkhold
