/*
 * Turns the moments of the cutting animation into sounds, blood and changes to Rson's figure. It
 * holds no progress of its own and leaves the choice of body picture to GirlBuzzsaw.
 */
#include "murk_b/3F/EventBuzzsaw.h"

#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "murk_b/3F/GirlBuzzsaw.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void EventBuzzsaw::OnSawDown() {
    PlaySound(SoundId::BUZZSAW_DROP);
    PlaySound(SoundId::FLESH_CUT);
    if (engine::ParticleSystem* spread = psBloodSpread.get()) spread->Play();
}

void EventBuzzsaw::OnSawBlood() {
    Show(goSawBlood, true);
}

void EventBuzzsaw::OnSawBite() {
    // The lever sets buzzsaw_cut_body before the saw starts, so by now this call finds the flag
    // and picks a cut body.
    if (GirlBuzzsaw* figure = GirlBuzzsaw::Of(goGirl)) figure->SetBodySprite();
    if (goGirl) engine::Tweens::ShakePosition(goGirl, BITE_SHAKE_TIME, 1, 10, 90, false, true);
}

void EventBuzzsaw::OnSawUp() {
    // The spewing goes on until the rib spreader, the suture or the bomb's removal stops it.
    if (GirlBuzzsaw* figure = GirlBuzzsaw::Of(goGirl)) figure->SpewBloodStart();
}

void EventBuzzsaw::Reflect(engine::Binder& b) {
    b.field("psBloodSpread", &EventBuzzsaw::psBloodSpread);
    b.field("goSawBlood", &EventBuzzsaw::goSawBlood);
    b.field("goGirl", &EventBuzzsaw::goGirl);
    b.method("OnSawDown", &EventBuzzsaw::OnSawDown);
    b.method("OnSawBlood", &EventBuzzsaw::OnSawBlood);
    b.method("OnSawBite", &EventBuzzsaw::OnSawBite);
    b.method("OnSawUp", &EventBuzzsaw::OnSawUp);
}

}  // namespace Quenmark::Murkhold
