/*
 * Runs the stage from two entries in the progress: landfill_light, which Start resets, and the
 * CSON entry of girl_rescued, which decides whether the creatures are set going or hidden. Update
 * hands out walks on a timer until is_stop is set, by Start or by a rescue. One overlay sprite
 * serves as entry fade, darkness and flash, so the switch kills its tween before setting a colour.
 */
#include "murk_b/mugen/MugenLandfill.h"

#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "murk_b/Girl.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"
#include "murk_b/mugen/CyanTypeA.h"
#include "murk_b/mugen/CyanTypeF.h"
#include "murk_b/mugen/MugenFade.h"

namespace Quenmark::Murkhold {

namespace {

// Asks for the base class, so A and F are driven alike; null for an unset object or one without a
// creature.
CyanCreature* CreatureOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.get();
    return o ? o->GetComponent<CyanCreature>() : nullptr;
}

engine::SpriteRenderer* RendererOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.get();
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void MugenLandfill::Start() {
    // The room comes out of the black into the dark of the light switched
    // off, which is what it is on every entry.
    Show(goFade, true);
    MugenFade::FromBlack(RendererOf(goFade), LIGHT_OFF_ALPHA, ENTRY_FADE_TIME);
    // Reset along with the switch pictures, because RescureGirl goes by this flag and not by what
    // is shown.
    Progress().landfill_light = false;
    Show(goSwitch_on, false);
    Show(goSwitch_off, true);
    if (!Progress().girl_rescued[Girl::CSON]) {
        SetTrigger(goTypeC, "on");
        for (const auto* creature : {&goTypeA, &goTypeF})
            if (CyanCreature* c = CreatureOf(*creature)) c->StartAnimation();
        return;
    }
    Show(goK16arm[0], false);
    Show(goK16arm[1], true);
    for (const auto* figure : {&goGirl, &goTypeA, &goTypeC, &goTypeF, &goTypeZ, &goK16}) Show(*figure, false);
    // With the creatures hidden, this keeps Update from giving them walks.
    is_stop = true;
}

void MugenLandfill::Update() {
    update_time += engine::Time::deltaTime();
    // With frames of 0.3 seconds the seventh brings the count to 2.1 and the walks are given; the
    // count then restarts at 0, dropping the extra 0.1.
    if (update_time <= UPDATE_WAIT || is_stop) return;
    if (CyanCreature* a = CreatureOf(goTypeA)) a->MoveX(TYPE_A_WALK);
    // F's walk lasts 16 seconds, far longer than the wait, so most of these calls find it still
    // walking and do nothing.
    if (CyanCreature* f = CreatureOf(goTypeF)) f->MoveX(TYPE_F_WALK);
    update_time = 0;
}

void MugenLandfill::OnClickSwitch(int is_on) {
    const bool on = is_on != 0;
    PlaySound(on ? SoundId::SWITCH_ON : SoundId::SWITCH_OFF);
    Show(goSwitch_on, on);
    Show(goSwitch_off, !on);
    // Whatever the overlay was fading to, the switch has the last word: a
    // flash that clears, or the dark at once.
    if (engine::SpriteRenderer* overlay = RendererOf(goFade)) engine::Tweens::KillTarget(overlay);
    if (on) {
        // The overlay may still be black from the dark, so it turns white at full alpha before the
        // fade starts.
        SetOverlay(engine::Color(1, 1, 1, 1));
        if (engine::SpriteRenderer* overlay = RendererOf(goFade))
            engine::Tweens::Fade(overlay, 0, FLASH_TIME);
    } else {
        SetOverlay(engine::Color(0, 0, 0, LIGHT_OFF_ALPHA));
    }
    Progress().landfill_light = on;
}

void MugenLandfill::RescureGirl() {
    if (!Progress().landfill_light) return;
    // The callback settles only the present visit: A and F stop where they stand and stay visible.
    // Hiding them is left to Start, which goes by girl_rescued on the next entry.
    OfferRescue(*this, Girl::CSON, [this] {
        Show(goGirl, false);
        Show(goK16arm[0], false);
        Show(goK16arm[1], true);
        SetTrigger(goTypeC, "off");
        StopCreatures();
        // StopCreatures ends the walks under way; without this flag Update would soon start new
        // ones.
        is_stop = true;
    });
}

void MugenLandfill::StopCreatures() {
    for (const auto* creature : {&goTypeA, &goTypeF})
        if (CyanCreature* c = CreatureOf(*creature)) c->StopAnimation();
}

// Does not touch a running fade, which would go on changing the overlay, so OnClickSwitch kills
// the tween first.
void MugenLandfill::SetOverlay(engine::Color colour) {
    if (engine::SpriteRenderer* overlay = RendererOf(goFade)) overlay->color = colour;
}

void MugenLandfill::OnDisable() {
    // The fade is targeted at the sprite renderer and the walks at the scene objects, so each
    // needs its own kill.
    if (engine::SpriteRenderer* overlay = RendererOf(goFade)) engine::Tweens::KillTarget(overlay);
    for (const auto* creature : {&goTypeA, &goTypeF})
        if (*creature) engine::Tweens::KillTarget(*creature);
}

void MugenLandfill::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goFade", &MugenLandfill::goFade);
    b.field("goTypeA", &MugenLandfill::goTypeA);
    b.field("goTypeF", &MugenLandfill::goTypeF);
    b.field("goTypeC", &MugenLandfill::goTypeC);
    b.field("goTypeZ", &MugenLandfill::goTypeZ);
    b.field("goK16", &MugenLandfill::goK16);
    b.field("goK16arm", &MugenLandfill::goK16arm);
    b.field("goGirl", &MugenLandfill::goGirl);
    b.field("goSwitch_off", &MugenLandfill::goSwitch_off);
    b.field("goSwitch_on", &MugenLandfill::goSwitch_on);
    b.field("update_time", &MugenLandfill::update_time);
    b.field("is_stop", &MugenLandfill::is_stop);
    b.method("OnClickSwitch", &MugenLandfill::OnClickSwitch);
    b.method("RescureGirl", &MugenLandfill::RescureGirl);
}

}  // namespace Quenmark::Murkhold
