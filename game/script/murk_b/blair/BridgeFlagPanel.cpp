/*
 * Turns button presses into a new bridge number and redraws the flags from it. The number lives in
 * the shared player progress, and the panel keeps just the resting place of its base. A press
 * stores the number and draws the flags first, then decides on the rumble, so a rumble that is cut
 * short never holds back the change.
 */
#include "murk_b/blair/BridgeFlagPanel.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Config.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"
#include "murk_b/UserStatus.h"

namespace Quenmark::Murkhold {

void BridgeFlagPanel::Start() {
    // Taken before a shake can start, since StopShaking puts the base back to this place.
    if (goBase) base_rest_ = goBase->transform().localPosition();
    DrawFlags(Progress().bridge_number);
}

void BridgeFlagPanel::DrawFlags(int number) {
    const std::string digits = BridgeDigits::Of(number);
    for (size_t i = 0; i < goFlag.size(); ++i) {
        engine::SceneObject* flag = goFlag[i].get();
        if (auto* renderer = flag ? flag->GetComponent<engine::SpriteRenderer>() : nullptr)
            renderer->flipY = digits[i] == '1';
    }
}

void BridgeFlagPanel::OnPushButton(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(goButton.size())) return;
    UserStatus& status = Progress();
    const int old_number = status.bridge_number;
    // Three bits per button: 394 splits into 6, 1 and 2, as 6 * 64 + 1 * 8 + 2.
    int d[3] = {(old_number >> 6) & 7, (old_number >> 3) & 7, old_number & 7};
    // The digits don't carry: button 2 takes 7 to 0 and leaves the other two as they were.
    d[nIndex] = (d[nIndex] + 1) % 8;
    SetTrigger(goButton[static_cast<size_t>(nIndex)], "on");
    PlaySound(SoundId::PANEL_BUTTON);
    const int new_number = d[0] * 64 + d[1] * 8 + d[2];
    status.bridge_number = new_number;
    DrawFlags(new_number);
    // The old number is tested too, so the press that leaves the true number also rumbles.
    if (old_number == Config::BRIDGE_NUMBER_TRUE || new_number == Config::BRIDGE_NUMBER_TRUE) Rumble();
}

void BridgeFlagPanel::Rumble() {
    // Comes before the sound check, so a press while the last rumble still sounds ends its shake
    // and starts no new one.
    StopShaking();
    engine::AudioSource* source = audio_source_ex.get();
    if (source && source->isPlaying()) {
        // The number and the flags have changed all the same.
        engine::Log::Info("Canceled");
        return;
    }
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(SoundId::BRIDGE_RUMBLE, source);
    if (!goBase) return;
    engine::Ref<engine::SceneObject> base = goBase;
    // The jolt starts when the tremor completes; its callback holds a reference to the base and
    // not to this panel, and checks it before use.
    engine::Tweens::ShakePosition(goBase, RUMBLE_TIME, RUMBLE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS,
                                  false, false)
        .OnComplete([base] {
            if (base)
                engine::Tweens::ShakePosition(base, JOLT_TIME, JOLT_STRENGTH, SHAKE_VIBRATO,
                                              SHAKE_RANDOMNESS);
        });
}

void BridgeFlagPanel::StopShaking() {
    engine::SceneObject* base = goBase.get();
    if (!base || !engine::Tweens::IsTweening(base)) return;
    // A shake cut off mid-swing would leave the panel's scene off its place
    // for as long as the player stays.
    engine::Tweens::KillTarget(base);
    base->transform().SetLocalPosition(base_rest_);
}

void BridgeFlagPanel::OnDisable() {
    StopShaking();
}

void BridgeFlagPanel::Reflect(engine::Binder& b) {
    b.field("goFlag", &BridgeFlagPanel::goFlag);
    b.field("goButton", &BridgeFlagPanel::goButton);
    b.field("goBase", &BridgeFlagPanel::goBase);
    b.field("audio_source_ex", &BridgeFlagPanel::audio_source_ex);
    b.method("OnPushButton", &BridgeFlagPanel::OnPushButton);
}

}  // namespace Quenmark::Murkhold
