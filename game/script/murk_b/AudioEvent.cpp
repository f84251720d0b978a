/*
 * Gives animation events argument-free methods for fixed sounds. Each of these hands its SoundId
 * constant to AnySound, which forwards it to the live AudioManager; AnySound is bound too, for
 * clips that carry the number themselves.
 */
#include "murk_b/AudioEvent.h"

#include "murk_b/AudioManager.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void AudioEvent::WoodDoor_open() {
    AnySound(SoundId::WOOD_DOOR_OPEN);
}
void AudioEvent::WoodDoor_lock() {
    AnySound(SoundId::WOOD_DOOR_LOCK);
}
void AudioEvent::Capsule_ev() {
    AnySound(SoundId::CAPSULE_LIFT);
}
void AudioEvent::Capsule_ev_lever() {
    AnySound(SoundId::LEVER_PULL);
}
void AudioEvent::zombie_capsule_lever() {
    AnySound(SoundId::ZOMBIE_CAPSULE_LEVER);
}
void AudioEvent::sensei_laughing() {
    AnySound(SoundId::SENSEI_LAUGHING);
}
void AudioEvent::sensei_laughing_x3() {
    AnySound(SoundId::SENSEI_LAUGHING_X3);
}
void AudioEvent::telepod_shaft() {
    AnySound(SoundId::TELEPOD_SHAFT);
}

void AudioEvent::AnySound(int nClip) {
    // With no live manager the event passes silently. The null source selects the manager's own,
    // so the sound plays over others there and that source returns to volume 1.
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(nClip, nullptr);
}

void AudioEvent::Reflect(engine::Binder& b) {
    b.method("WoodDoor_open", &AudioEvent::WoodDoor_open);
    b.method("WoodDoor_lock", &AudioEvent::WoodDoor_lock);
    b.method("Capsule_ev", &AudioEvent::Capsule_ev);
    b.method("Capsule_ev_lever", &AudioEvent::Capsule_ev_lever);
    b.method("zombie_capsule_lever", &AudioEvent::zombie_capsule_lever);
    b.method("sensei_laughing", &AudioEvent::sensei_laughing);
    b.method("sensei_laughing_x3", &AudioEvent::sensei_laughing_x3);
    b.method("telepod_shaft", &AudioEvent::telepod_shaft);
    b.method("AnySound", &AudioEvent::AnySound);
}

}  // namespace Quenmark::Murkhold
