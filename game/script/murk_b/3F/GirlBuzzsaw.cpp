/*
 * Draws Rson's body and blood from the progress flags, which it reads but does not write.
 * SetBodySprite picks one index for both the body and its upper half, so the two picture lists
 * must keep the same order. The other methods switch effects when the saw's events, the stitching
 * or the room's taps call them. Spewing and splashing are separate effects: pulling out the bomb
 * swaps the first for the second, whose looping sound has to be faded out as well.
 */
#include "murk_b/3F/GirlBuzzsaw.h"

#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/LoopSound.h"

namespace Quenmark::Murkhold {

namespace {

engine::ParticleSystem* EffectOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.get();
    return o ? o->GetComponent<engine::ParticleSystem>() : nullptr;
}

void Play(const engine::Ref<engine::SceneObject>& effect) {
    if (engine::ParticleSystem* ps = EffectOf(effect)) ps->Play();
}

void Stop(const engine::Ref<engine::SceneObject>& effect) {
    if (engine::ParticleSystem* ps = EffectOf(effect)) ps->Stop();
}

void SetSprite(const engine::Ref<engine::SceneObject>& object, const std::vector<engine::SpriteRef>& sprites,
               int index) {
    engine::SceneObject* o = object.get();
    auto* renderer = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
    // A list too short for the index leaves the old picture in place. Only the upper end is
    // checked, so the index must not be negative.
    if (renderer && index < static_cast<int>(sprites.size())) renderer->sprite = sprites[index];
}

bool RsonDead() {
    return Progress().girl_dead[Girl::RSON];
}

}  // namespace

GirlBuzzsaw* GirlBuzzsaw::Of(const engine::Ref<engine::SceneObject>& figure) {
    engine::SceneObject* o = figure.get();
    return o ? o->GetComponent<GirlBuzzsaw>() : nullptr;
}

void GirlBuzzsaw::Start() {
    const UserStatus& status = Progress();
    // She bleeds from the cut until sutured, unless her ribs stand open
    // round the bomb.
    const bool ribs_closed = !status.use_forceps || status.IsAcquisitionItem(Item::PLASTIC_BOMB);
    // Taking the bomb counts as closing the ribs: with the forceps used and the bomb taken, the
    // test is false || true, and she bleeds again on the next visit until sutured.
    if (status.buzzsaw_cut_body && !status.girl_rson_repair && !RsonDead() && ribs_closed) Play(goBlood_spew);
    SetBodySprite();
}

void GirlBuzzsaw::SetBodySprite() {
    const UserStatus& status = Progress();
    const bool dead = RsonDead();
    int index = 0;
    // Tested first because the sutured picture exists only for a living, tied body. If she is
    // sutured, tied and dead, this fails and the last branch gives index 1, the cut and tied dead
    // body.
    if (!status.buzzsaw_released && status.girl_rson_repair && !dead) {
        index = BODY_SUTURED_TIED;
    } else if (!status.buzzsaw_cut_body) {
        // None of the five pictures shows an uncut body, so she keeps the one the scene gave her.
        return;
    } else if (status.buzzsaw_released) {
        index = dead ? BODY_CUT_RELEASED_DEAD : BODY_CUT_RELEASED;
    } else {
        index = dead ? BODY_CUT_TIED_DEAD : BODY_CUT_TIED;
    }
    SetSprite(goGirl, spGirlBody_Base, index);
    SetSprite(goGirl_half, spGirlBody_Half, index);
}

void GirlBuzzsaw::SpewBloodStart() {
    Play(goBlood_spew);
}

void GirlBuzzsaw::SpewBloodStop() {
    Stop(goBlood_spew);
}

void GirlBuzzsaw::RibOpen() {
    Stop(goBlood_spew);
    // A dead Rson's ribs open without this sound.
    if (!RsonDead()) PlaySound(SoundId::RIBS_OPEN);
}

// Only starts the sewing animation. The body picture changes at its end, in
// EventSewing::Event_Finished.
void GirlBuzzsaw::RepairBody() {
    Stop(goBlood_spew);
    Show(goSewing, true);
    SetTrigger(goSewing, "on");
}

void GirlBuzzsaw::ExtractBomb() {
    if (RsonDead()) return;
    Stop(goBlood_spew);
    Play(goBlood_splash);
    // The loop runs until the last stitch calls SplashBloodStop or the figure is disabled.
    LoopSound::Play(&AudioManager::scLoop_bloodsplash, 1);
}

void GirlBuzzsaw::SplashBloodStop() {
    Stop(goBlood_splash);
    LoopSound::FadeOut(&AudioManager::scLoop_bloodsplash, SPLASH_FADE_TIME);
}

void GirlBuzzsaw::OnDisable() {
    // The loop belongs to AudioManager, not to this figure, so it has to be faded here or it could
    // outlast her.
    LoopSound::FadeOut(&AudioManager::scLoop_bloodsplash, SPLASH_FADE_TIME);
}

void GirlBuzzsaw::Validate(engine::BindContext& ctx) {
    // Checked up front because SetSprite skips a missing picture without a word.
    if (spGirlBody_Base.size() == BODY_SPRITE_COUNT && spGirlBody_Half.size() == BODY_SPRITE_COUNT) return;
    engine::Value at;
    at.where = ctx.Self().Path() + ": GirlBuzzsaw";
    ctx.Error(at, "spGirlBody_Base and spGirlBody_Half hold five pictures each, one per body state");
}

void GirlBuzzsaw::Reflect(engine::Binder& b) {
    b.field("goGirl", &GirlBuzzsaw::goGirl);
    b.field("goGirl_half", &GirlBuzzsaw::goGirl_half);
    b.field("goBlood_spew", &GirlBuzzsaw::goBlood_spew);
    b.field("goBlood_splash", &GirlBuzzsaw::goBlood_splash);
    b.field("goSewing", &GirlBuzzsaw::goSewing);
    b.field("spGirlBody_Base", &GirlBuzzsaw::spGirlBody_Base);
    b.field("spGirlBody_Half", &GirlBuzzsaw::spGirlBody_Half);
    b.method("SetBodySprite", &GirlBuzzsaw::SetBodySprite);
    b.method("SpewBloodStart", &GirlBuzzsaw::SpewBloodStart);
    b.method("SpewBloodStop", &GirlBuzzsaw::SpewBloodStop);
    b.method("RibOpen", &GirlBuzzsaw::RibOpen);
    b.method("RepairBody", &GirlBuzzsaw::RepairBody);
    b.method("ExtractBomb", &GirlBuzzsaw::ExtractBomb);
    b.method("SplashBloodStop", &GirlBuzzsaw::SplashBloodStop);
}

}  // namespace Quenmark::Murkhold
