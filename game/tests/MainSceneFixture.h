#pragma once
// A headless run of the real main scene (murkhold/scenes/main) on a fresh
// profile and an in-memory store: the game's classes registered by the boot,
// the scene laid out from its template, the stage of the record created by
// the game controller. Shared by the game-flow and arrow tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FreshGame.h"
#include "GameBoot.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "murk_b/AudioManager.h"
#include "murk_b/Config.h"
#include "murk_b/GameController.h"
#include "murk_b/UserProfile.h"

namespace murkhold_test {

using namespace Quenmark::Murkhold;

class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        BootFreshGame();
        // Straight into the game scene: the boot's request for the title is
        // replaced before the first frame lays anything out.
        engine::SceneManager::LoadScene(Config::MAIN_SCENE_ID);
    }
    void TearDown() override { UserProfile::Instance() = UserProfile(); }

    // Lays the main scene out and runs its first frame (the controller's
    // start creates the stage of the record; the stage script lays it out).
    void StartMain() {
        rt.Step();
        rt.Step();
        rt.Step();
    }
    // Runs frames until the running faded change is over (at most `limit`).
    int FinishFade(int limit = 60) {
        int frames = 0;
        while (Controller()->is_scene_transition && frames < limit) {
            rt.Step();
            ++frames;
        }
        return frames;
    }
    // A faded change to the stage, run to its end.
    void Travel(int stage_id) {
        Controller()->ChangeStage(stage_id);
        FinishFade();
        rt.Step();  // the veil's components go at the end of the last fade frame
    }

    static GameController* Controller() { return GameController::Instance.get(); }
    static UserProfile& Profile() { return UserProfile::Instance(); }
    static UserStatus& Status() { return UserProfile::Instance().user_status; }
    static engine::SceneObject* Stage() { return engine::FindWithTag("stage"); }
    static std::string StageName() {
        engine::SceneObject* s = Stage();
        return s ? s->name : std::string("<none>");
    }

    // The clip name the audio manager plays for a sound id.
    static std::string ClipOf(int sound_id) {
        AudioManager* audio = AudioManager::Instance.get();
        if (!audio || sound_id < 0 || sound_id >= static_cast<int>(audio->acAudio.size()) ||
            !audio->acAudio[sound_id])
            return "<no clip for sound " + std::to_string(sound_id) + ">";
        return audio->acAudio[sound_id]->name;
    }
    static engine::RecordingAudioBackend& Audio() { return *engine::AudioSystem::Current().recording(); }
    // The clips started from the recording's start (or its last Clear).
    static std::vector<std::string> PlayedClips() { return Audio().PlayedClips(); }
    static std::vector<std::string> ClipsOf(const std::vector<int>& sound_ids) {
        std::vector<std::string> out;
        for (int id : sound_ids) out.push_back(ClipOf(id));
        return out;
    }

    engine::Runtime rt;
};

}  // namespace murkhold_test
