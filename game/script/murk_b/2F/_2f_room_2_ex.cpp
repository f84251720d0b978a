/*
 * Runs the projector, its film and the purification from four progress flags: projector_switch,
 * video_film_set, someone_on_chair and someone_purified. Each tap handler changes its own flag and
 * then checks the others, so whichever tap completes the set starts Purify(false). Start rebuilds
 * the same state at once, without tweens. Purify(false) records the rescue first and plays its
 * scene on timers afterwards; is_update_necessary bridges the gap until the heart is redrawn, and
 * OnDisable closes it if the player leaves early.
 */
#include "murk_b/2F/_2f_room_2_ex.h"

#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/GameController.h"
#include "murk_b/Girl.h"
#include "murk_b/Item.h"
#include "murk_b/SoundId.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserStatus.h"
#include "murk_b/common/LoopSound.h"

namespace Quenmark::Murkhold {

namespace {

// Null when the reference is empty or the object has no sprite renderer; callers must test for it
// or go through SetColor.
engine::SpriteRenderer* RendererOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.get();
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetColor(engine::SpriteRenderer* renderer, engine::Color color) {
    if (renderer) renderer->color = color;
}

}  // namespace

void _2f_room_2_ex::Start() {
    const UserStatus& status = Progress();
    if (status.someone_on_chair) Show(goDoll, true);
    if (status.video_film_set) Show(goFilm, true);
    if (!status.projector_switch) return;
    Show(goProjector_efx, true);
    if (status.video_film_set) {
        SetBool(goFilm, "on", true);
        Show(goMovie, true);
        // With all three conditions true the purification has already run, since the tap that
        // completed them called Purify(false). The finished pose is enough.
        if (status.someone_on_chair)
            Purify(true);
        else
            Sing();
    } else {
        Show(goNoFilm, true);
    }
    MoveButton(-BUTTON_PRESS_DEPTH);
    SetRoomColors(COLOR_DARK, COLOR_CLEAR_LIGHT);
    LoopSound::Play(&AudioManager::scLoop_filmnoise, 1);
}

engine::SpriteRenderer* _2f_room_2_ex::BaseRenderer() const {
    return RendererOf(goBase);
}

void _2f_room_2_ex::SetRoomColors(engine::Color room, engine::Color light) {
    SetColor(BaseRenderer(), room);
    SetColor(srDoor.get(), room);
    SetColor(srLight.get(), light);
}

// The offset is relative, so presses and releases must alternate: from y 10 a press gives 8 and
// the release 10 again. Start presses once for a running projector, because the next switch-off
// adds the 2 back.
void _2f_room_2_ex::MoveButton(float dy) {
    engine::SceneObject* button = goButton.get();
    if (!button) return;
    engine::Vec3 p = button->transform().localPosition();
    p.y += dy;
    button->transform().SetLocalPosition(p);
}

void _2f_room_2_ex::ZonkoTrigger(const char* name) {
    if (engine::Animator* zonko = animZonko.get()) zonko->SetTrigger(name);
}

void _2f_room_2_ex::Sing() {
    ZonkoTrigger("sing");
    LoopSound::Play(&AudioManager::scLoop_lullaby, 1);
}

void _2f_room_2_ex::PlayFilm() {
    const UserStatus& status = Progress();
    SetBool(goFilm, "on", true);
    Show(goMovie, true);
    // Once purified, neither the lullaby nor the rescue is repeated. Otherwise the song has to
    // start first, since Purify(false) fades it out later.
    if (status.someone_purified) {
        Purify(true);
        return;
    }
    Sing();
    if (status.someone_on_chair) Purify(false);
}

void _2f_room_2_ex::StopFilm() {
    SetBool(goFilm, "on", false);
    Show(goMovie, false);
    ZonkoTrigger("stop");
    LoopSound::Stop(&AudioManager::scLoop_lullaby);
}

// With complete true the colours jump to their end values, so the next tween starts from a settled
// room; with false they stop where they are.
void _2f_room_2_ex::KillRoomTweens(bool complete) {
    for (engine::SpriteRenderer* renderer : {BaseRenderer(), srDoor.get(), srLight.get()})
        if (renderer) engine::Tweens::KillTarget(renderer, complete);
}

// Lamp and room can take different times: on dimming, the door is done after 0.1 s while the lamp
// fades for 1 s. Steps chained to the returned tween don't wait for the lamp.
engine::Tween _2f_room_2_ex::TweenRoomColors(engine::Color room, engine::Color light, float room_time,
                                             float light_time) {
    if (engine::SpriteRenderer* base = BaseRenderer()) engine::Tweens::Tint(base, room, room_time);
    if (engine::SpriteRenderer* lamp = srLight.get()) engine::Tweens::Tint(lamp, light, light_time);
    return srDoor ? engine::Tweens::Tint(srDoor, room, room_time) : engine::Tween();
}

void _2f_room_2_ex::OnClickButton() {
    UserStatus& status = Progress();
    PlaySound(SoundId::PROJECTOR_SWITCH);
    // The switch flips before the old tweens are completed, so a flicker callback set off by that
    // sees the new state and doesn't start another step over the dimming.
    status.projector_switch = !status.projector_switch;
    KillRoomTweens(true);
    if (status.projector_switch) {
        TweenRoomColors(COLOR_DARK, COLOR_CLEAR_LIGHT, DIM_TIME, LIGHT_OFF_TIME);
        if (status.video_film_set)
            PlayFilm();
        else
            Show(goNoFilm, true);
        Show(goProjector_efx, true);
        LoopSound::Play(&AudioManager::scLoop_filmnoise, 1);
        MoveButton(-BUTTON_PRESS_DEPTH);
        return;
    }
    FlickerLightsOn();
    if (status.video_film_set) StopFilm();
    Show(goNoFilm, false);
    Show(goProjector_efx, false);
    LoopSound::Stop(&AudioManager::scLoop_filmnoise);
    MoveButton(BUTTON_PRESS_DEPTH);
}

// White, dark again, then white for good: each turn starts when the door's
// tween of the one before ends.
void _2f_room_2_ex::FlickerLightsOn() {
    engine::Ref<_2f_room_2_ex> self(this);
    // A projector switched on again meanwhile keeps the room dark.
    auto lights_still_off = [self] { return self && !Progress().projector_switch; };
    // The three steps end 0.05, 0.15 and 0.5 s after the switch-off.
    TweenRoomColors(COLOR_WHITE, COLOR_WHITE, FLICKER_ON_TIME, FLICKER_ON_TIME)
        .OnComplete([self, lights_still_off] {
            if (!lights_still_off()) return;
            self->TweenRoomColors(COLOR_DARK, COLOR_CLEAR_LIGHT, FLICKER_OFF_TIME, FLICKER_OFF_TIME)
                .OnComplete([self, lights_still_off] {
                    if (lights_still_off())
                        self->TweenRoomColors(COLOR_WHITE, COLOR_WHITE, LIGHTS_ON_TIME, LIGHTS_ON_TIME);
                });
        });
}

void _2f_room_2_ex::OnClickFilmReel() {
    UserStatus& status = Progress();
    if (SelectedItem() != Item::MOTHERS_FILM) return;
    ConsumeSelected();
    status.video_film_set = true;
    Show(goFilm, true);
    // With the projector off the reel just sits there; the next press of the button plays it
    // through PlayFilm.
    if (!status.projector_switch) return;
    Show(goNoFilm, false);
    Show(goProjector_efx, true);
    PlayFilm();
}

void _2f_room_2_ex::OnClickChair() {
    UserStatus& status = Progress();
    if (SelectedItem() != Item::SOMEONE) return;
    StoreSelected();
    status.someone_on_chair = true;
    Show(goDoll, true);
    PlaySound(SoundId::DOLL_SET);
    // Sing isn't called for the first purification, as Start or PlayFilm did so when the film
    // began with the chair empty.
    if (status.video_film_set && status.projector_switch) Purify(false);
}

void _2f_room_2_ex::Purify(bool is_init) {
    Show(goOmiyo, true);
    if (is_init) {
        ZonkoTrigger("purify_init");
        return;
    }
    Show(goDoll_aura, true);
    // Omiyo must be transparent before the fade to alpha 1 begins at 8 s, or she would stand there
    // from the start.
    SetColor(RendererOf(goOmiyo), engine::Color(1, 1, 1, 0));
    engine::Ref<_2f_room_2_ex> self(this);
    engine::Tweens::DelayedCall(AURA_TIME, [self] {
        if (!self) return;
        engine::SceneObject* aura = self->goDoll_aura.get();
        if (auto* particles = aura ? aura->GetComponent<engine::ParticleSystem>() : nullptr)
            particles->Stop();
        if (engine::SpriteRenderer* omiyo = RendererOf(self->goOmiyo))
            engine::Tweens::Fade(omiyo, 1, OMIYO_FADE_TIME).SetLink(self.get());
        SetTrigger(self->goDoll_aura, "stop");
        // Nested in the first call, so it falls at 8 + 2 = 10 s; Omiyo's fade and the lullaby's
        // both end at 12 s.
        engine::Tweens::DelayedCall(SONG_END_DELAY, [self] {
            if (!self) return;
            self->ZonkoTrigger("purify");
            LoopSound::FadeOut(&AudioManager::scLoop_lullaby, LULLABY_FADE_TIME);
        }).SetLink(self.get());
    }).SetLink(this);
    // Recorded at once and not after the scene: leaving early must not lose the rescue, and the
    // next PlayFilm goes straight to the finished pose.
    Progress().someone_purified = true;
    if (GameController* gc = GameController::Instance.get()) gc->GirlRescure(Girl::OMIYO, true);
    is_update_necessary = true;
    engine::Tweens::DelayedCall(HEART_DELAY, [self] {
        if (!self) return;
        if (UIController* ui = FindUI()) ui->UpdateGirlLife(Girl::OMIYO);
        self->is_update_necessary = false;
        PlaySound(SoundId::OMIYO_FREED);
    }).SetLink(this);
}

// Leaving the room ends the purification's sequence; Omiyo's heart, already
// earned, shows at once.
void _2f_room_2_ex::OnDisable() {
    engine::Tweens::KillTarget(this);
    // Not completed, because finishing the door's tween could run a flicker callback and start new
    // tweens on the way out.
    KillRoomTweens(false);
    if (is_update_necessary) {
        if (UIController* ui = FindUI()) ui->UpdateGirlLife(Girl::OMIYO);
        is_update_necessary = false;
    }
    LoopSound::FadeOut(&AudioManager::scLoop_lullaby, 0.2f);
    LoopSound::FadeOut(&AudioManager::scLoop_filmnoise, 0.1f);
}

void _2f_room_2_ex::Reflect(engine::Binder& b) {
    StageObject::Reflect(b);
    b.field("goButton", &_2f_room_2_ex::goButton);
    b.field("srDoor", &_2f_room_2_ex::srDoor);
    b.field("srLight", &_2f_room_2_ex::srLight);
    b.field("goFilm", &_2f_room_2_ex::goFilm);
    b.field("goProjector_efx", &_2f_room_2_ex::goProjector_efx);
    b.field("goMovie", &_2f_room_2_ex::goMovie);
    b.field("goNoFilm", &_2f_room_2_ex::goNoFilm);
    b.field("goDoll", &_2f_room_2_ex::goDoll);
    b.field("goDoll_aura", &_2f_room_2_ex::goDoll_aura);
    b.field("goOmiyo", &_2f_room_2_ex::goOmiyo);
    b.field("animZonko", &_2f_room_2_ex::animZonko);
    b.method("OnClickButton", &_2f_room_2_ex::OnClickButton);
    b.method("OnClickFilmReel", &_2f_room_2_ex::OnClickFilmReel);
    b.method("OnClickChair", &_2f_room_2_ex::OnClickChair);
}

}  // namespace Quenmark::Murkhold
