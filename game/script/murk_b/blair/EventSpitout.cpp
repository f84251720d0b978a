/*
 * Carries the spitting scene through animation events: blood and Kako's death, then music, then
 * the red figure's walk. The order matters, since the music test reads the count that the death
 * has changed.
 */
#include "murk_b/blair/EventSpitout.h"

#include "murk_b/AudioManager.h"
#include "murk_b/GameController.h"
#include "murk_b/Girl.h"
#include "murk_b/MusicId.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void EventSpitout::OnSplashBlood() {
    Show(goSplashBlood, true);
    if (GameController* gc = GameController::Instance.get()) gc->GirlDead(Girl::KAKO, 0, true);
}

void EventSpitout::OnMusicStart() {
    // Kako has died by now, so she no longer counts among the rescued.
    const UserStatus& status = Progress();
    // Silent when the scene is heading for game over: a count of 1 or less, or the gate flag set.
    // With 2 left and the flag clear, the music plays.
    if (status.GetRescueCount() <= 1 || status.someone_empty_gate) return;
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayMusic(MusicId::SPIT_OUT);
}

void EventSpitout::OnWalkOmiyo() {
    Show(goOmiyo_red, true);
}

// The id comes straight from the animation event and goes to PlaySound unchanged.
void EventSpitout::OnSound(int nClip) {
    PlaySound(nClip);
}

void EventSpitout::Reflect(engine::Binder& b) {
    b.field("goSplashBlood", &EventSpitout::goSplashBlood);
    b.field("goOmiyo_red", &EventSpitout::goOmiyo_red);
    b.method("OnSplashBlood", &EventSpitout::OnSplashBlood);
    b.method("OnMusicStart", &EventSpitout::OnMusicStart);
    b.method("OnWalkOmiyo", &EventSpitout::OnWalkOmiyo);
    b.method("OnSound", &EventSpitout::OnSound);
}

}  // namespace Quenmark::Murkhold
