/*
 * Passes sound and music numbers from scene data to the live AudioManager, and does nothing when
 * there is none.
 */
#include "murk_b/AudioController.h"

#include "murk_b/AudioManager.h"

namespace Quenmark::Murkhold {

void AudioController::PlaySound(int nClip) {
    // The null source selects the manager's own, where sounds overlap.
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(nClip, nullptr);
}

void AudioController::PlayMusic(int nClip) {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayMusic(nClip);
}

void AudioController::Reflect(engine::Binder& b) {
    b.method("PlaySound", &AudioController::PlaySound);
    b.method("PlayMusic", &AudioController::PlayMusic);
}

}  // namespace Quenmark::Murkhold
