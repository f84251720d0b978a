/*
 * Drives the telepod room from the player's progress: Start settles whether the telepod is broken,
 * then plays the arrival and offers the marker. A tap on the step closes the gate and, after a
 * short delay held in twDelay, LightAura adds sound, glow and particles. OnDisable kills that
 * delay, so the aura does not light once the stage is switched off.
 */
#include "murk_b/blair/chapel_2f_2.h"

#include "engine/Collider2D.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserProfile.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void chapel_2f_2::Start() {
    UserStatus& status = Progress();
    if (status.telepod_malfunction) {
        ShowBroken();
    } else if (status.sensei_waiting_kako && status.girl_rescued[Girl::KAKO]) {
        // Recorded before the arrival effect below is chosen, so a player who warps in on the very
        // visit that breaks the telepod already sees "arrive_red".
        status.telepod_malfunction = true;
        ShowBroken();
    }
    if (UserProfile::Instance().previous_stage_id == STAGE_ID_DST_YARD) {
        SetTrigger(goTelepod_aura, status.telepod_malfunction ? "arrive_red" : "arrive");
        SetTrigger(goTelepod_gate, "arrive");
    }
    // All three conditions are needed: the marker stays hidden once it has been acquired, or while
    // either telepod_additional value is nonzero.
    if (!status.IsAcquisitionItem(Item::TELEPOD_MARKER_3) && status.telepod_additional_l == 0 &&
        status.telepod_additional_r == 0)
        Show(goItemTelepodAdditional, true);
}

void chapel_2f_2::ShowBroken() {
    Show(goTelepod_malfunction, true);
    // Hiding the step also takes away the tap that starts a warp.
    Show(goTelepod_step, false);
}

void chapel_2f_2::OnClickTelepodStep() {
    // With the arrows hidden and the step's collider off, the player can neither walk away nor
    // start a second warp while this one runs.
    Show(goArrow, false);
    if (engine::SceneObject* step = goTelepod_step.get())
        if (auto* collider = step->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    SetTrigger(goTelepod_step, "on");
    SetTrigger(goTelepod_gate, "on");
    engine::Ref<chapel_2f_2> self(this);
    twDelay = engine::Tweens::DelayedCall(AURA_DELAY, [self] {
                  if (self) self->LightAura();
              }).SetLink(this);
}

void chapel_2f_2::LightAura() {
    PlaySound(SoundId::TELEPOD_AURA);
    SetTrigger(goTelepod_aura, "on");
    if (engine::SceneObject* particle = goTelepod_particle.get())
        if (auto* ps = particle->GetComponent<engine::ParticleSystem>()) ps->Play();
}

void chapel_2f_2::OnDisable() {
    twDelay.Kill();
}

void chapel_2f_2::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goTelepod_aura", &chapel_2f_2::goTelepod_aura);
    b.field("goTelepod_gate", &chapel_2f_2::goTelepod_gate);
    b.field("goTelepod_step", &chapel_2f_2::goTelepod_step);
    b.field("goTelepod_particle", &chapel_2f_2::goTelepod_particle);
    b.field("goTelepod_malfunction", &chapel_2f_2::goTelepod_malfunction);
    b.field("goItemTelepodAdditional", &chapel_2f_2::goItemTelepodAdditional);
    b.method("OnClickTelepodStep", &chapel_2f_2::OnClickTelepodStep);
}

}  // namespace Quenmark::Murkhold
