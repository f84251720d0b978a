/*
 * Gives the figure's animation its sounds and brings out the film; the animation sets the order
 * and timing, and no state is kept here between events.
 */
#include "murk_b/blair/KumaController.h"

#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void KumaController::OnMouthOpen() {
    PlaySound(SoundId::KUMA_MOUTH_OPEN);
}

// The one event that shows the film. OnSpitoutFilm adds just the sound, so the film depends on
// this event firing.
void KumaController::OnMouthOpened() {
    Show(goItemFilm, true);
}

void KumaController::OnTouch() {
    PlaySound(SoundId::KUMA_TOUCH);
}

void KumaController::OnSpitoutFilm() {
    PlaySound(SoundId::KUMA_SPIT);
}

void KumaController::OnMouthClose() {
    PlaySound(SoundId::KUMA_MOUTH_CLOSE);
}

void KumaController::Reflect(engine::Binder& b) {
    b.field("goItemFilm", &KumaController::goItemFilm);
    b.method("OnMouthOpen", &KumaController::OnMouthOpen);
    b.method("OnMouthOpened", &KumaController::OnMouthOpened);
    b.method("OnTouch", &KumaController::OnTouch);
    b.method("OnSpitoutFilm", &KumaController::OnSpitoutFilm);
    b.method("OnMouthClose", &KumaController::OnMouthClose);
}

}  // namespace Quenmark::Murkhold
