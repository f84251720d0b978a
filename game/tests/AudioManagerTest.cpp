// The audio manager on its real template (murkhold/ui/audio_manager): the
// clip tables against the sound ids and the clip manifest, effects, delayed
// effects, music and the manager's fade-out, and the loops' volume and pitch
// fades measured against the simulated clock. What the player hears is read
// from the recording backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "AudioLoop.h"
#include "GameComponents.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Reflect.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "murk_b/AudioController.h"
#include "murk_b/AudioEvent.h"
#include "murk_b/AudioManager.h"
#include "murk_b/MusicId.h"
#include "murk_b/SoundId.h"

namespace {

using namespace Quenmark::Murkhold;

constexpr float kFrame = 1.0f / 60.0f;

std::string Prefix(const char* kind, int id, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s_%0*d_", kind, width, id);
    return buffer;
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool registered = (RegisterGameComponents(engine::ComponentRegistry::Instance()), true);
        (void)registered;
        engine::Log::SetEcho(false);
        root = engine::Instantiate(engine::Template::Load("murkhold/ui/audio_manager"));
        ASSERT_NE(root, nullptr);
        ASSERT_NE(Manager(), nullptr);
        rt.Step();
        Rec().Clear();
    }

    static AudioManager* Manager() { return AudioManager::Instance.get(); }
    static engine::RecordingAudioBackend& Rec() { return *engine::AudioSystem::Current().recording(); }
    // Frames until `seconds` more have passed on the simulated clock.
    void Run(float seconds) { rt.RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }
    // The plays of clips whose name starts with `prefix`.
    static std::vector<engine::RecordingAudioBackend::Play> PlaysOf(const std::string& prefix) {
        std::vector<engine::RecordingAudioBackend::Play> out;
        for (const auto& p : Rec().plays())
            if (p.clip.rfind(prefix, 0) == 0) out.push_back(p);
        return out;
    }

    engine::Runtime rt;
    engine::SceneObject* root = nullptr;
};

// ---- the tables ------------------------------------------------------------

// Sound id N plays the clip se_NNN_..., music id N the clip bgm_N_..., each
// loop its loop_ clip; every clip of those kinds in the manifest has its
// place in the tables, so a shifted entry cannot go unnoticed.
TEST_F(Audio, TablesHoldEveryClipAtItsId) {
    AudioManager& audio = *Manager();
    ASSERT_GE(audio.acAudio.size(), static_cast<size_t>(SoundId::MAX_ID + 1));
    ASSERT_GE(audio.acMusic.size(), static_cast<size_t>(MusicId::MAX_ID + 1));
    EXPECT_EQ(audio.acAudio[0], nullptr);
    for (size_t id = 0; id < audio.acAudio.size(); ++id)
        if (audio.acAudio[id]) {
            EXPECT_EQ(audio.acAudio[id]->name.rfind(Prefix("se", id, 3), 0), 0u) << id;
            EXPECT_NE(audio.acAudio[id]->recipe, nullptr)
                << audio.acAudio[id]->name << " has no sound recipe";
        }
    for (size_t id = 0; id < audio.acMusic.size(); ++id) {
        ASSERT_NE(audio.acMusic[id], nullptr) << id;
        EXPECT_EQ(audio.acMusic[id]->name.rfind(Prefix("bgm", id, 1), 0), 0u) << id;
        EXPECT_EQ(audio.acMusic[id]->kind, engine::AudioClipKind::Music) << id;
        EXPECT_NE(audio.acMusic[id]->recipe, nullptr) << audio.acMusic[id]->name << " has no score";
    }
    for (const std::string& name : engine::AudioClip::Names()) {
        int id = -1;
        if (std::sscanf(name.c_str(), "se_%3d_", &id) == 1) {
            ASSERT_LT(id, static_cast<int>(audio.acAudio.size())) << name;
            ASSERT_NE(audio.acAudio[id], nullptr) << name << " is in the manifest but not at its id";
            EXPECT_EQ(audio.acAudio[id]->name, name);
        }
    }

    const std::pair<const char*, AudioLoop*> loops[] = {
        {"buzzsaw", audio.GetAudioLoop_buzzsaw()},   {"alternator", audio.GetAudioLoop_alternator()},
        {"winch", audio.GetAudioLoop_winch()},       {"blood", audio.GetAudioLoop_blood()},
        {"flybugs", audio.GetAudioLoop_flybugs()},   {"bloodsplash", audio.GetAudioLoop_bloodsplash()},
        {"handclap", audio.GetAudioLoop_handclap()}, {"filmnoise", audio.GetAudioLoop_filmnoise()},
        {"lullaby", audio.GetAudioLoop_lullaby()},   {"bloodrain", audio.GetAudioLoop_bloodrain()},
        {"mugen", audio.GetAudioLoop_mugen()},
    };
    for (const auto& [name, loop] : loops) {
        ASSERT_NE(loop, nullptr) << name;
        ASSERT_NE(loop->GetAudioSource(), nullptr) << name;
        const engine::AudioClipRef& clip = loop->GetAudioSource()->clip;
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, std::string("loop_") + name);
        EXPECT_EQ(clip->kind, engine::AudioClipKind::Loop) << name;
        EXPECT_NE(clip->recipe, nullptr) << name;
        EXPECT_TRUE(loop->GetAudioSource()->loop) << name;
        EXPECT_FALSE(loop->IsLoopPlaying()) << name << " plays before any script starts it";
    }
}

// The numbers the animation events of the stage objects stand for.
TEST_F(Audio, AnimationEventsPlayTheirSoundIds) {
    struct Case {
        const char* method;
        int sound_id;
    };
    const Case cases[] = {
        {"WoodDoor_open", 10},      {"WoodDoor_lock", 15},        {"Capsule_ev", 14},
        {"Capsule_ev_lever", 21},   {"zombie_capsule_lever", 12}, {"sensei_laughing", 69},
        {"sensei_laughing_x3", 70}, {"telepod_shaft", 83},
    };
    engine::SceneObject* door = engine::SceneObject::Create("Door");
    auto* events = door->AddComponent<AudioEvent>();
    for (const Case& c : cases) {
        Rec().Clear();
        ASSERT_TRUE(events->Call(c.method)) << c.method;
        rt.Step();
        ASSERT_EQ(Rec().plays().size(), 1u) << c.method;
        EXPECT_EQ(Rec().plays()[0].clip.rfind(Prefix("se", c.sound_id, 3), 0), 0u) << c.method;
    }
    Rec().Clear();
    ASSERT_TRUE(events->Call("AnySound", SoundId::CSON_BREATH_4));
    rt.Step();
    EXPECT_EQ(Rec().PlayedClips(), std::vector<std::string>{"se_172_cson_breath_4"});
}

TEST_F(Audio, TapBindingsPlayEffectsAndMusic) {
    engine::SceneObject* button = engine::SceneObject::Create("Button");
    auto* controller = button->AddComponent<AudioController>();
    ASSERT_TRUE(controller->Call("PlaySound", SoundId::LEVER_PULL));
    ASSERT_TRUE(controller->Call("PlayMusic", MusicId::SPIT_OUT));
    rt.Step();
    EXPECT_EQ(Rec().PlayedClips(), (std::vector<std::string>{"se_021_lever_pull", "bgm_1_spit_out"}));
}

// ---- effects and music on the manager's source ------------------------------

TEST_F(Audio, PlaySoundOverlapsOneShotsAtFullVolume) {
    AudioManager& audio = *Manager();
    audio.audio_source->volume = 0.25f;
    audio.PlaySound(SoundId::KAKO_DEVOURS);
    audio.PlaySound(SoundId::CRY_AGATSUMA);
    rt.Step();
    const auto& plays = Rec().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "se_037_kako_devours");
    EXPECT_EQ(plays[1].clip, "se_157_cry_agatsuma");
    for (const auto& p : plays) {
        EXPECT_TRUE(p.one_shot);
        EXPECT_FLOAT_EQ(p.volume, 1.0f);
    }
    EXPECT_TRUE(audio.IsPlaying());
    EXPECT_EQ(engine::AudioSystem::Current().VoiceCount(), 2) << "the second sound must not cut the first";
}

// A caller that passes its own source plays there, and can ask that source
// later whether its sound still plays (the bridge's rumble is not restarted).
TEST_F(Audio, PlaySoundOnAGivenSource) {
    engine::SceneObject* bridge = engine::SceneObject::Create("Bridge");
    auto* src = bridge->AddComponent<engine::AudioSource>();
    Manager()->PlaySound(SoundId::BRIDGE_RUMBLE, src);
    rt.Step();
    ASSERT_NE(src->clip, nullptr);
    EXPECT_EQ(src->clip->name, "se_088_bridge_rumble");
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FALSE(Manager()->IsPlaying());
    ASSERT_EQ(Rec().plays().size(), 1u);
    EXPECT_EQ(Rec().plays()[0].source, bridge->Path());
    EXPECT_FALSE(Rec().plays()[0].one_shot);
}

TEST_F(Audio, UnknownSoundIdsPlayNothingAndSayWhich) {
    engine::Log::Capture log;
    Manager()->PlaySound(19);  // no script plays 19: the table leaves it empty
    Manager()->PlaySound(SoundId::MAX_ID + 1);
    Manager()->PlaySound(-1);
    Manager()->PlayMusic(MusicId::MAX_ID + 1);
    rt.Step();
    EXPECT_TRUE(Rec().plays().empty());
    EXPECT_EQ(log.ErrorCount(), 4);
    EXPECT_TRUE(log.Contains("sound id 19"));
    EXPECT_TRUE(log.Contains("music id 5"));
}

// The sound starts on the frame its delay runs out, at whatever volume the
// manager's source has then (no reset to 1).
TEST_F(Audio, PlaySoundDelayWaitsItsDelayAndKeepsTheVolume) {
    for (float delay : {0.0f, 0.5f, 1.25f}) {
        Rec().Clear();
        AudioManager& audio = *Manager();
        audio.audio_source->volume = 0.3f;
        const double asked_at = engine::Time::time();
        audio.PlaySoundDelay(SoundId::CUTTER_THUD, delay);
        Run(delay - kFrame);
        if (delay > kFrame) {
            EXPECT_TRUE(PlaysOf("se_056").empty()) << "too early, delay " << delay;
        }
        Run(3 * kFrame);
        const auto plays = PlaysOf("se_056");
        ASSERT_EQ(plays.size(), 1u) << "delay " << delay;
        EXPECT_NEAR(plays[0].game_time - asked_at, std::max(delay, kFrame), 1.01 * kFrame)
            << "delay " << delay;
        EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
        EXPECT_TRUE(plays[0].one_shot);
        audio.StopSound();
        rt.Step();
    }
}

TEST_F(Audio, PendulumGirlCreaksThenThuds) {
    const double asked_at = engine::Time::time();
    Manager()->PlayScheduled_PendulumGirl();
    Run(1.2f);
    const auto& plays = Rec().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip.rfind("se_002_", 0), 0u);
    EXPECT_EQ(plays[1].clip.rfind("se_004_", 0), 0u);
    EXPECT_NEAR(plays[0].game_time - asked_at, 0.8, 1.01 * kFrame);
    EXPECT_NEAR(plays[1].game_time - asked_at, 1.0, 2.01 * kFrame);
}

// Music shares the source with the effects and does not loop: a new piece
// plays over the old one until StopSound cuts both; a piece left alone ends
// after its length.
TEST_F(Audio, MusicPlaysOnceAndStopSoundCutsIt) {
    AudioManager& audio = *Manager();
    audio.PlayMusic(MusicId::CREDITS);
    rt.Step();
    audio.PlayMusic(MusicId::SNOW_END);
    rt.Step();
    EXPECT_EQ(Rec().PlayedClips(), (std::vector<std::string>{"bgm_0_credits", "bgm_2_snow_end"}));
    EXPECT_EQ(engine::AudioSystem::Current().VoiceCount(), 2);
    for (const auto& p : Rec().plays()) {
        EXPECT_TRUE(p.one_shot);
        EXPECT_FALSE(p.loop);
    }

    audio.StopSound();
    rt.Step();
    EXPECT_FALSE(audio.IsPlaying());
    ASSERT_EQ(Rec().stops().size(), 2u);
    for (const auto& s : Rec().stops()) EXPECT_FALSE(s.reached_end);

    Rec().Clear();
    audio.PlayMusic(MusicId::DINNER_BATTLE);
    const float length = audio.acMusic[MusicId::DINNER_BATTLE]->length;
    Run(length - 0.5f);
    EXPECT_TRUE(audio.IsPlaying());
    Run(1.0f);
    EXPECT_FALSE(audio.IsPlaying());
    ASSERT_EQ(Rec().stops().size(), 1u);
    EXPECT_TRUE(Rec().stops()[0].reached_end);
}

// FadeSound takes the starting volume down linearly over the fade time and
// stops the source; PlayMusic and PlaySoundDelay then stay silent, the next
// PlaySound is heard at full volume again.
TEST_F(Audio, FadeSoundThenOnlyPlaySoundRestoresTheVolume) {
    AudioManager& audio = *Manager();
    audio.PlayMusic(MusicId::KAKO_BRIDGE);
    rt.Step();
    audio.audio_source->volume = 0.8f;
    audio.FadeSound(1.0f);
    Run(0.5f);
    EXPECT_NEAR(audio.audio_source->volume, 0.4f, 0.8f * 1.5f * kFrame);
    EXPECT_TRUE(audio.IsPlaying());
    Run(0.55f);
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_LE(audio.audio_source->volume, 0.0f);

    Rec().Clear();
    audio.PlayMusic(MusicId::CREDITS);
    audio.PlaySoundDelay(SoundId::CUTTER_THUD, 0);
    Run(2 * kFrame);
    audio.PlaySound(SoundId::KAKO_DEVOURS);
    rt.Step();
    ASSERT_EQ(Rec().plays().size(), 3u);
    EXPECT_LE(Rec().plays()[0].volume, 0.0f);
    EXPECT_LE(Rec().plays()[1].volume, 0.0f);
    EXPECT_EQ(Rec().plays()[2].clip, "se_037_kako_devours");
    EXPECT_FLOAT_EQ(Rec().plays()[2].volume, 1.0f);
    EXPECT_FLOAT_EQ(audio.audio_source->volume, 1.0f);
}

TEST_F(Audio, SetAllLoopVolumeOnlyLogs) {
    AudioLoop& loop = *Manager()->GetAudioLoop_flybugs();
    loop.PlayLoop(0.7f);
    engine::Log::Capture log;
    Manager()->SetAllLoopVolume(0.5f);
    rt.Step();
    EXPECT_TRUE(log.Contains("*** using SetAllLoopVolume ***"));
    EXPECT_FLOAT_EQ(loop.GetAudioSource()->volume, 0.7f);
    EXPECT_FLOAT_EQ(Manager()->audio_source->volume, 1.0f);
}

// ---- loops ------------------------------------------------------------------

// A loop's volume and pitch against the simulated clock. Each case starts on
// a stopped loop at volume 1, pitch 1, runs its calls at their times and
// checks the samples; a fade moves one volume unit per fade time, so the
// tolerance is about a frame of that rate.
struct LoopCall {
    float at;
    std::function<void(AudioLoop&)> call;
};
struct LoopSample {
    float at;
    float volume;
    float pitch;
    bool playing;
};
struct LoopCase {
    const char* name;
    std::vector<LoopCall> calls;
    std::vector<LoopSample> samples;
    float tolerance;
};

TEST_F(Audio, LoopFadesFollowTheClock) {
    const std::vector<LoopCase> cases = {
        {"fade-in from silence reaches 1 after 1 s",
         {{0, [](AudioLoop& l) { l.PlayFade(1, 0, 1); }}},
         {{0.25f, 0.25f, 1, true},
          {0.5f, 0.5f, 1, true},
          {0.9f, 0.9f, 1, true},
          {1.1f, 1, 1, true},
          {3, 1, 1, true}},
         1.5f * kFrame},
        {"the rate is one unit per fade time: 0.5 to 1 over 2 s takes 1 s",
         {{0, [](AudioLoop& l) { l.PlayFade(2, 0.5f, 1); }}},
         {{0.5f, 0.75f, 1, true}, {0.9f, 0.95f, 1, true}, {1.1f, 1, 1, true}},
         0.75f * kFrame},
        {"fade-out over 0.5 s stops the loop at volume 0",
         {{0, [](AudioLoop& l) { l.PlayLoop(1); }}, {0.5f, [](AudioLoop& l) { l.FadeOutLoop(0.5f); }}},
         {{0.75f, 0.5f, 1, true}, {0.95f, 0.1f, 1, true}, {1.1f, 0, 1, false}, {2, 0, 1, false}},
         3 * kFrame},
        {"PlayLoop(1) during a fade-out keeps the loop at 1",
         {{0, [](AudioLoop& l) { l.PlayLoop(1); }},
          {0.1f, [](AudioLoop& l) { l.FadeOutLoop(1); }},
          {0.4f, [](AudioLoop& l) { l.PlayLoop(1); }}},
         {{0.3f, 0.8f, 1, true}, {0.45f, 1, 1, true}, {3, 1, 1, true}},
         1.5f * kFrame},
        {"PlayLoop below the volume lets a fade-out come down to it and stay",
         {{0, [](AudioLoop& l) { l.PlayLoop(1); }},
          {0.1f, [](AudioLoop& l) { l.FadeOutLoop(1); }},
          {0.3f, [](AudioLoop& l) { l.PlayLoop(0.4f); }}},
         {{0.5f, 0.6f, 1, true}, {0.8f, 0.4f, 1, true}, {3, 0.4f, 1, true}},
         1.5f * kFrame},
        {"PlayLoop during a fade-in ends it at once at its volume",
         {{0, [](AudioLoop& l) { l.PlayFade(1, 0, 1); }}, {0.3f, [](AudioLoop& l) { l.PlayLoop(0.5f); }}},
         {{0.2f, 0.2f, 1, true}, {0.35f, 0.5f, 1, true}, {2, 0.5f, 1, true}},
         1.5f * kFrame},
        {"a redirect turns a fade-in round at the first fade's rate",
         {{0, [](AudioLoop& l) { l.PlayFade(1, 0, 1); }},
          {0.6f, [](AudioLoop& l) { l.SetFadeVolume(0.2f, 10); }}},
         {{0.8f, 0.4f, 1, true}, {1.05f, 0.2f, 1, true}, {2, 0.2f, 1, true}},
         2 * kFrame},
        {"a redirect to 0 stops the loop when it gets there",
         {{0, [](AudioLoop& l) { l.PlayFade(2, 0, 1); }},
          {1, [](AudioLoop& l) { l.SetFadeVolume(0, 0.1f); }}},
         {{1.5f, 0.25f, 1, true}, {2.1f, 0, 1, false}},
         2 * kFrame},
        {"a pitch fade to 0 over 2 s stops the loop; a second one is ignored",
         {{0, [](AudioLoop& l) { l.PlayLoop(1); }},
          {0, [](AudioLoop& l) { l.SetFadePitch(0, 2); }},
          {0.5f, [](AudioLoop& l) { l.SetFadePitch(0, 0.1f); }}},
         {{1, 1, 0.5f, true}, {1.9f, 1, 0.05f, true}, {2.1f, 1, 0, false}},
         1.5f * kFrame},
        {"a pitch target above the pitch stops the loop at once",
         {{0, [](AudioLoop& l) { l.PlayLoop(0.6f); }}, {0.2f, [](AudioLoop& l) { l.SetFadePitch(1.5f, 1); }}},
         {{0.25f, 0.6f, 1, false}},
         kFrame},
        {"PlayLoop brings the pitch back to 1",
         {{0, [](AudioLoop& l) { l.PlayLoop(1); }},
          {0, [](AudioLoop& l) { l.SetFadePitch(0, 2); }},
          {1, [](AudioLoop& l) { l.StopLoop(); }},
          {1.5f, [](AudioLoop& l) { l.PlayLoop(0.8f); }}},
         {{1.2f, 1, 0.5f, false}, {1.6f, 0.8f, 1, true}},
         1.5f * kFrame},
        {"fading out a stopped loop does nothing",
         {{0, [](AudioLoop& l) { l.FadeOutLoop(0.5f); }}},
         {{0.1f, 1, 1, false}, {1, 1, 1, false}},
         0},
    };

    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioLoop& loop = *Manager()->GetAudioLoop_alternator();
        loop.StopLoop();
        engine::AudioSource& src = *loop.GetAudioSource();
        rt.RunFrames(2);
        ASSERT_FALSE(loop.is_fading);
        ASSERT_FALSE(loop.is_pitching);
        src.volume = 1;
        src.pitch = 1;

        size_t next_call = 0, next_sample = 0;
        for (int frame = 0; next_sample < c.samples.size(); ++frame) {
            const float t = frame * kFrame;
            // Calls come between frames, as a tap handler's would.
            while (next_call < c.calls.size() && c.calls[next_call].at <= t + kFrame / 2)
                c.calls[next_call++].call(loop);
            while (next_sample < c.samples.size() && c.samples[next_sample].at <= t + kFrame / 2) {
                const LoopSample& s = c.samples[next_sample++];
                EXPECT_NEAR(src.volume, s.volume, c.tolerance + 1e-4f) << "volume at " << s.at << " s";
                EXPECT_NEAR(src.pitch, s.pitch, c.tolerance + 1e-4f) << "pitch at " << s.at << " s";
                EXPECT_EQ(loop.IsLoopPlaying(), s.playing) << "playing at " << s.at << " s";
            }
            rt.Step();
        }
        loop.StopLoop();
        rt.RunFrames(2);
    }
}

// The backend hears one looping voice per start, and its end when the fade
// takes the loop to 0.
TEST_F(Audio, LoopPlaysOneLoopingVoiceUntilFadedOut) {
    AudioLoop& loop = *Manager()->GetAudioLoop_buzzsaw();
    loop.PlayFade(0.5f, 0, 1);
    loop.PlayLoop(1);  // ends the fade-in; must not start a second voice
    rt.Step();
    ASSERT_EQ(Rec().plays().size(), 1u);
    EXPECT_EQ(Rec().plays()[0].clip, "loop_buzzsaw");
    EXPECT_TRUE(Rec().plays()[0].loop);
    loop.FadeOutLoop(0.5f);
    Run(0.6f);
    ASSERT_EQ(Rec().stops().size(), 1u);
    EXPECT_FALSE(Rec().stops()[0].reached_end);
    EXPECT_FALSE(loop.is_fading);
}

// A loop switched off in the middle of a fade loses the fade with its object;
// switched on again it must take PlayLoop as a plain start, not as the
// redirect of a fade that no longer runs.
TEST_F(Audio, LoopSwitchedOffMidFadeStartsAgainNormally) {
    AudioLoop& loop = *Manager()->GetAudioLoop_mugen();
    loop.PlayFade(1, 0, 1);
    Run(0.3f);
    loop.gameObject().SetActive(false);
    rt.Step();
    loop.gameObject().SetActive(true);
    rt.Step();
    EXPECT_FALSE(loop.is_fading);
    loop.PlayLoop(0.6f);
    rt.Step();
    EXPECT_TRUE(loop.IsLoopPlaying());
    EXPECT_FLOAT_EQ(loop.GetAudioSource()->volume, 0.6f);
    loop.PlayFade(1, 0, 1);  // a fade starts again too
    EXPECT_TRUE(loop.is_fading);
}

TEST_F(Audio, LoopPauseHoldsAndResumes) {
    AudioLoop& loop = *Manager()->GetAudioLoop_lullaby();
    loop.PlayLoop(1);
    rt.Step();
    loop.Pause(true);
    rt.Step();
    EXPECT_FALSE(loop.IsLoopPlaying());
    EXPECT_TRUE(loop.GetAudioSource()->isPaused());
    loop.Pause(false);
    rt.Step();
    EXPECT_TRUE(loop.IsLoopPlaying());
    EXPECT_EQ(Rec().CountPlays("loop_lullaby"), 1);
}

}  // namespace
