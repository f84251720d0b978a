/*
 * Forwards the listener's volume and pause state to the current AudioSystem, which holds both, so
 * each call acts on the system current at that moment.
 */
#include "engine/AudioListener.h"

#include "engine/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
    return AudioSystem::Current().listenerVolume();
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().SetListenerVolume(volume);
}
bool AudioListener::pause() {
    return AudioSystem::Current().listenerPaused();
}
void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().SetListenerPaused(paused);
}

}  // namespace engine
