/*
 * One tap handler does two jobs, chosen by mugen_entrance_open in the progress: the first tap
 * raises the slats and sets the flag, later ones change the stage. Start reads the same flag to
 * hide slats already raised, and OnDisable ends both the slat tweens and the clapping loop.
 */
#include "murk_b/mugen/MugenShutter.h"

#include "AudioLoop.h"
#include "engine/Ease.h"
#include "engine/Tweens.h"
#include "murk_b/AudioManager.h"
#include "murk_b/GameController.h"
#include "murk_b/Girl.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

namespace {

AudioLoop* HandclapLoop() {
    AudioManager* audio = AudioManager::Instance.get();
    return audio ? audio->GetAudioLoop_handclap() : nullptr;
}

void FadeInClapping() {
    if (AudioLoop* loop = HandclapLoop()) loop->PlayFade(MugenShutter::CLAP_FADE_TIME, 0, 1);
}

}  // namespace

void MugenShutter::Start() {
    const UserStatus& status = Progress();
    if (status.mugen_entrance_open)
        for (const auto& piece : goShutterPiece) Show(piece, false);
    if (!status.girl_rescued[Girl::CSON]) FadeInClapping();
}

void MugenShutter::OpenTheShutter() {
    UserStatus& status = Progress();
    if (status.mugen_entrance_open) {
        if (GameController* gc = GameController::Instance.get()) {
            gc->ProceedStep();
            gc->ChangeStageImmediately(STAGE_ID_ENTRANCE);
        }
        return;
    }
    for (size_t i = 0; i < goShutterPiece.size(); ++i) {
        // An empty slot is skipped but keeps its place in the delays, so the slats after it start
        // no earlier.
        if (!goShutterPiece[i]) continue;
        // Slat 0 starts at once and slat 3 after 0.3 seconds, arriving at 1.3.
        engine::Tweens::LocalMoveY(goShutterPiece[i], PIECE_UP_Y, PIECE_RISE_TIME)
            .SetEase(engine::Ease::Linear)
            .SetDelay(PIECE_DELAY_STEP * static_cast<float>(i));
    }
    // Set as the roll begins, not when it ends, so a second tap walks through even while slats are
    // moving.
    status.mugen_entrance_open = true;
    FadeInClapping();
    PlaySound(SoundId::MUGEN_SHUTTER_RISE);
}

void MugenShutter::OnDisable() {
    for (const auto& piece : goShutterPiece)
        if (piece) engine::Tweens::KillTarget(piece);
    if (AudioLoop* loop = HandclapLoop()) loop->StopLoop();
}

void MugenShutter::Reflect(engine::Binder& b) {
    b.field("goShutterPiece", &MugenShutter::goShutterPiece);
    b.method("OpenTheShutter", &MugenShutter::OpenTheShutter);
}

}  // namespace Quenmark::Murkhold
