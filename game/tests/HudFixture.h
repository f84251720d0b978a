#pragma once
// The HUD on its own: the real HUD template (murkhold/ui/hud) laid out on a
// headless runtime with a fresh profile, an in-memory store, the game's texts
// and an audio manager whose sound id N plays the clip "hud_test_se_N", so a
// test can tell which sounds the HUD made. No game controller and no stage:
// the HUD's own behaviour is the point. Shared by the HUD, heart and
// tutorial tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Reflect.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "murk_b/AudioManager.h"
#include "murk_b/UI/UIController.h"
#include "murk_b/UserProfile.h"
#include "murk_b/misc/BookData.h"
#include "murk_b/misc/SystemLang.h"

namespace hud_test {

using namespace Quenmark::Murkhold;

inline std::string SoundClip(int sound_id) {
    return "hud_test_se_" + std::to_string(sound_id);
}

class HudTest : public ::testing::Test {
protected:
    static constexpr int kSoundCount = 12;

    void SetUp() override {
        engine::Log::SetEcho(false);
        if (!engine::ComponentRegistry::Instance().Find("UIController"))
            RegisterGameComponents(engine::ComponentRegistry::Instance());
        engine::Prefs::Install(engine::MakeMemoryStore());
        UserProfile::Instance() = UserProfile();
        SystemLang::Instance().LoadText("murkhold");
        MakeAudioManager();
        hud = engine::Instantiate(engine::Template::Load("murkhold/ui/hud"));
        ASSERT_NE(hud, nullptr);
        ui = hud->GetComponent<UIController>();
        ASSERT_NE(ui, nullptr);
        rt.Step();
        Audio().Clear();
    }
    void TearDown() override { UserProfile::Instance() = UserProfile(); }

    void MakeAudioManager() {
        engine::SceneObject* audio = engine::SceneObject::Create("AudioManager");
        audio->AddComponent<engine::AudioSource>();
        auto* manager = audio->AddComponent<AudioManager>();
        manager->acAudio.assign(kSoundCount, nullptr);
        for (int id = 1; id < kSoundCount; ++id) {
            engine::AudioClip clip;
            clip.name = SoundClip(id);
            clip.length = 0.2f;
            manager->acAudio[id] = engine::AudioClip::Register(clip);
        }
    }

    // The sounds started since the last Clear, as sound ids (-1 for any other clip).
    std::vector<int> Sounds() {
        std::vector<int> out;
        for (const std::string& clip : Audio().PlayedClips()) {
            int id = -1;
            for (int i = 1; i < kSoundCount; ++i)
                if (clip == SoundClip(i)) id = i;
            out.push_back(id);
        }
        return out;
    }
    static engine::RecordingAudioBackend& Audio() { return *engine::AudioSystem::Current().recording(); }

    // The tap target that calls `method` (on a button of the canvas), or a
    // target with no component when there is none to tap now.
    static engine::TapTargetInfo TargetOf(const std::string& method) {
        for (const engine::TapTargetInfo& t : engine::Input::TapTargets())
            if (t.method == method) return t;
        return {};
    }
    // Taps the target of `method` through the real routing; false when
    // nothing calls it now or something covers it.
    static bool Tap(const std::string& method) {
        engine::TapTargetInfo t = TargetOf(method);
        return t.component && engine::Input::TapOn(t);
    }

    // A point of the HUD canvas (reference units, origin bottom left) on the screen.
    engine::Vec2 ScreenPoint(float x, float y) const {
        return hud->GetComponent<engine::Canvas>()->CanvasToScreen(engine::Vec2{x, y});
    }
    // What a tap at a point of the HUD canvas would reach.
    engine::SceneObject* HitAt(float x, float y) const {
        return engine::Input::Probe(ScreenPoint(x, y)).hit.get();
    }

    // Snapshots as the game controller takes them: one per step.
    void TakeSnapshots(int n) {
        for (int i = 0; i < n; ++i) {
            ++Status().step_count;
            Profile().QuickSave();
        }
    }

    static UserProfile& Profile() { return UserProfile::Instance(); }
    static UserStatus& Status() { return UserProfile::Instance().user_status; }
    static bool Open(const char* tag) { return engine::FindWithTag(tag) != nullptr; }

    engine::Runtime rt;
    engine::SceneObject* hud = nullptr;
    UIController* ui = nullptr;
};

}  // namespace hud_test
