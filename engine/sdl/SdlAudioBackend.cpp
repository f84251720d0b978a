#include "engine/SdlAudioBackend.h"

#include <SDL.h>

#include "engine/AudioMixer.h"
#include "engine/ClipLoader.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Holds the device lock while the mixer changes, so the audio thread never
// mixes a half-changed voice list.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error, bool background_renders) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    backend->started_audio_ = true;
    backend->mixer_ = std::make_unique<AudioMixer>();
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // About 10 ms at 48 kHz: a one-shot starts within a frame of its play.
    want.samples = 512;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // Any rate the device prefers is fine (the mixer resamples); format and
    // channels are converted by SDL when the device differs.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    backend->device_ = device;
    backend->mixer_->SetDeviceRate(have.freq);
    ClipRenderQueue::Options renders;
    renders.background = background_renders;
    backend->renders_ = std::make_unique<ClipRenderQueue>(&ClipLoader::Start, &ClipLoader::Peek, renders);
    std::vector<AudioClipRef> ahead;
    for (const std::string& name : AudioClip::Names())
        if (AudioClipRef clip = AudioClip::Find(name); clip && clip->kind != AudioClipKind::Music)
            ahead.push_back(std::move(clip));
    backend->renders_->Prefetch(ahead);
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    renders_.reset();  // the helper finishes its clip and stops
    if (started_audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    backend->mixer_->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

int SdlAudioBackend::deviceRate() const {
    return mixer_->deviceRate();
}

void SdlAudioBackend::StartVoice(const AudioVoiceStart& voice) {
    if (!voice.clip) return;
    // Without background renders this may render the clip now, before the
    // lock: the audio thread keeps mixing meanwhile.
    std::shared_ptr<const RenderedClip> clip = renders_->Request(voice.clip);
    const double max_wait = voice.clip->kind == AudioClipKind::Effect ? kEffectMaxWait : -1.0;
    DeviceLock lock(device_);
    mixer_->Start(voice.id, std::move(clip), voice.volume, voice.pitch, voice.loop, max_wait);
}

void SdlAudioBackend::StopVoice(AudioVoiceId id, bool) {
    DeviceLock lock(device_);
    mixer_->Stop(id);
}

void SdlAudioBackend::SetVoicePaused(AudioVoiceId id, bool paused) {
    DeviceLock lock(device_);
    mixer_->SetPaused(id, paused);
}

void SdlAudioBackend::SetVoiceVolume(AudioVoiceId id, float volume) {
    DeviceLock lock(device_);
    mixer_->SetVolume(id, volume);
}

void SdlAudioBackend::SetVoicePitch(AudioVoiceId id, float pitch) {
    DeviceLock lock(device_);
    mixer_->SetPitch(id, pitch);
}

void SdlAudioBackend::SetVoiceLoop(AudioVoiceId id, bool loop) {
    DeviceLock lock(device_);
    mixer_->SetLoop(id, loop);
}

void SdlAudioBackend::SetListenerVolume(float volume) {
    DeviceLock lock(device_);
    mixer_->SetListenerVolume(volume);
}

void SdlAudioBackend::EndOfFrame() {
    renders_->RenderSlice();
}

void SdlAudioBackend::SetListenerPaused(bool paused) {
    DeviceLock lock(device_);
    mixer_->SetListenerPaused(paused);
}

}  // namespace engine
