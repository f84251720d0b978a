// Audio: clips by name, sources with a main clip and one-shots, the listener,
// and what reaches the backend (the recording one here) and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeBindContext.h"
#include "engine/AudioClip.h"
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Registers the clip and returns the reference that Register hands out. The template field test
// depends on a lookup by name leading back to this same reference. The file stays unset, so a clip
// here is just a name, a length and a kind.
AudioClipRef MakeClip(const std::string& name, float length, AudioClipKind kind = AudioClipKind::Effect) {
    AudioClip c;
    c.name = name;
    c.length = length;
    c.kind = kind;
    return AudioClip::Register(std::move(c));
}

class AudioTest : public ::testing::Test {
protected:
    // Runs after the fixture's members are built, so the current audio system is already the one
    // that belongs to rt. The fatal assert keeps a test body from running with a null rec, since
    // gtest skips the body when SetUp fails fatally.
    void SetUp() override {
        Log::SetEcho(false);
        beep = MakeClip("test_beep", 0.5f);
        hum = MakeClip("test_hum", 1.0f, AudioClipKind::Loop);
        chime = MakeClip("test_chime", 2.0f);
        rec = AudioSystem::Current().recording();
        ASSERT_NE(rec, nullptr);
    }

    // Creates the object in whichever runtime is current, so a test with a local Runtime gets its
    // source there and not in rt. A null clip is accepted, which the refusal and template tests
    // need.
    AudioSource* MakeSource(const std::string& name, AudioClipRef clip, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        auto* s = o->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }

    // gtest builds a new fixture for each test, so plays, stops and voices start out empty every
    // time.
    Runtime rt;
    AudioClipRef beep, hum, chime;
    // Borrowed from rt's audio system. It does not follow a nested Runtime or a newly installed
    // backend, so tests that make either one take a pointer of their own.
    RecordingAudioBackend* rec = nullptr;
};

// A non-looping clip of length L sounds for L / pitch seconds of real time.
TEST_F(AudioTest, ClipStopsAfterItsLengthOverPitchInRealTime) {
    // The clip lasts 0.5 s, so pitch 2 gives 0.5 / 2 = 0.25 s and pitch 0.5 gives 1 s. The last
    // two cases change only the time scale, to 0 and to 3, and still expect 0.5 s.
    struct Case {
        float pitch;
        float time_scale;
        float expected_seconds;
    } cases[] = {{1, 1, 0.5f}, {2, 1, 0.25f}, {0.5f, 1, 1.0f}, {1, 0, 0.5f}, {1, 3, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch) + " time scale " + std::to_string(c.time_scale));
        // A runtime per case gives each one an empty stop list, which the check for exactly one
        // stop relies on.
        Runtime local;
        Time::SetTimeScale(c.time_scale);
        AudioSource* s = MakeSource("speaker", beep);
        s->pitch = c.pitch;
        s->Play();
        // Taken after Play and before the first step, so the difference below covers only the time
        // the sound was running.
        double started = Time::realtimeSinceStartup();
        auto* r = AudioSystem::Current().recording();
        int frames = 0;
        // The frame limit turns a sound that never ends into a failed assert instead of a hang.
        // The longest case needs about one second, far below 600 frames.
        while (s->isPlaying() && frames < 600) {
            local.Step();
            ++frames;
        }
        ASSERT_FALSE(s->isPlaying());
        ASSERT_EQ(r->stops().size(), 1u);
        EXPECT_TRUE(r->stops()[0].reached_end);
        // The end is looked for frame by frame, so the tolerance is one frame of 1/60 s plus a
        // little for rounding.
        EXPECT_NEAR(r->stops()[0].real_time - started, c.expected_seconds, 1.0 / 60 + 1e-6);
    }
}

TEST_F(AudioTest, PlayIsRecordedWithClipSourceVolumeAndTimes) {
    // The parent is there so that the recorded source has to be the path "Room/Door" and not just
    // the object's own name.
    SceneObject* room = SceneObject::Create("Room");
    AudioSource* s = MakeSource("Door", beep, room);
    s->volume = 0.4f;
    s->pitch = 1.5f;
    // Moves both clocks off zero, so a play stamped with a default of 0 would fail the time checks
    // below.
    rt.RunFor(0.25f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    ASSERT_EQ(rec->plays().size(), 1u);
    const auto& p = rec->plays()[0];
    EXPECT_EQ(p.clip, "test_beep");
    EXPECT_EQ(p.source, "Room/Door");
    EXPECT_FLOAT_EQ(p.volume, 0.4f);
    EXPECT_FLOAT_EQ(p.pitch, 1.5f);
    EXPECT_FALSE(p.one_shot);
    EXPECT_FALSE(p.loop);
    EXPECT_NEAR(p.game_time, 0.25, 1e-4);
    EXPECT_NEAR(p.real_time, 0.25, 1e-4);
}

TEST_F(AudioTest, LoopKeepsPlayingAndEndsAtTheEndOfItsPassOnceLoopIsOff) {
    AudioSource* s = MakeSource("saw", hum);
    s->loop = true;
    s->Play();
    // Three and a half passes of a 1 s clip leave the position at 0.5 s. Wrapping round is not a
    // stop: the stop list stays empty and the same single voice goes on.
    rt.RunFor(3.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
    EXPECT_TRUE(rec->stops().empty());
    ASSERT_EQ(rec->voices().size(), 1u);
    EXPECT_TRUE(rec->voices()[0].loop);

    // Switched off halfway through a pass. After 0.4 s more the position is about 0.9 and the
    // sound still runs; another 0.15 s takes it past 1.0, where it ends by itself with reached_end
    // set.
    s->loop = false;
    rt.RunFor(0.4f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(rec->voices()[0].loop);
    rt.RunFor(0.15f);
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(rec->stops().size(), 1u);
    EXPECT_TRUE(rec->stops()[0].reached_end);
}

TEST_F(AudioTest, OneShotsOverlapPlayRestartsOnlyTheMainClipAndStopCutsEverything) {
    AudioSource* s = MakeSource("manager", chime);
    s->volume = 0.5f;
    // The scale passed to a one-shot multiplies the source's volume: 0.5 * 0.5 = 0.25. The next
    // call leaves the scale out and is heard at the plain 0.5.
    s->PlayOneShot(beep, 0.5f);
    s->PlayOneShot(beep);
    s->Play();
    ASSERT_EQ(rec->plays().size(), 3u);
    EXPECT_TRUE(rec->plays()[0].one_shot);
    EXPECT_FLOAT_EQ(rec->plays()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(rec->plays()[1].volume, 0.5f);
    EXPECT_FALSE(rec->plays()[2].one_shot);
    // Two beeps and the chime: one-shots add voices beside the main clip and do not replace each
    // other.
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 3);

    rt.RunFor(0.2f);
    s->Play();  // cuts the chime, not the beeps
    ASSERT_EQ(rec->stops().size(), 1u);
    EXPECT_EQ(rec->stops()[0].clip, "test_chime");
    EXPECT_FALSE(rec->stops()[0].reached_end);
    // Still three, because the old chime left as the new one came in while both beeps, 0.2 s into
    // their 0.5 s, were kept.
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 3);

    rt.RunFor(0.4f);  // the beeps have played out, the new chime goes on
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 1);
    EXPECT_TRUE(s->isPlaying());

    // Started just before Stop so that a one-shot and the main clip are both sounding. Stop has to
    // end the two of them, unlike Play, which cuts only the main clip.
    s->PlayOneShot(beep);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0);
    EXPECT_TRUE(rec->voices().empty());
}

TEST_F(AudioTest, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
    AudioSource* s = MakeSource("radio", beep);
    s->Play();
    // A one-shot runs beside the main clip to show that Pause, UnPause and the final count of two
    // stops cover both voices.
    s->PlayOneShot(beep);
    rt.RunFor(0.2f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    for (const auto& v : rec->voices()) EXPECT_TRUE(v.paused);
    // Four times the clip's length. If the paused voices still advanced, they would have ended
    // here and left entries in the stop list.
    rt.RunFor(2.0f);
    EXPECT_TRUE(rec->stops().empty());
    EXPECT_NEAR(s->time(), 0.2f, 0.02f);

    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    for (const auto& v : rec->voices()) EXPECT_FALSE(v.paused);
    // Counted from the held place: 0.2 + 0.25 = 0.45 s is just short of the 0.5 s clip, and the
    // next 0.1 s goes past its end. Had UnPause started over, the sound would still be running
    // after both.
    rt.RunFor(0.25f);
    EXPECT_TRUE(s->isPlaying());
    rt.RunFor(0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec->stops().size(), 2u);

    // Pausing and Play on a paused source: Play resumes the source and restarts its clip.
    s->Play();
    s->Pause();
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // One voice, since the restart replaces the paused voice and does not leave it beside the new
    // one.
    EXPECT_EQ(rec->voices().size(), 1u);
    EXPECT_FALSE(rec->voices()[0].paused);
}

TEST_F(AudioTest, FieldChangesWhilePlayingReachTheBackendClamped) {
    AudioSource* s = MakeSource("loop", hum);
    s->loop = true;
    s->Play();
    // Looking the voice up by this id after each change proves that the running voice was updated
    // and not replaced by a new one.
    AudioVoiceId id = rec->plays()[0].voice;
    // Each row holds the fields set on the source, then what the backend should hear. Volume is
    // held to 0..1 and pitch to 0..3, so 3.0 and 9.0 arrive as 1 and 3, and the negative values
    // arrive as 0. Mute is heard as volume 0 whatever the volume field says.
    struct Case {
        float volume;
        bool mute;
        float pitch;
        float heard_volume;
        float heard_pitch;
    } cases[] = {{0.25f, false, 0.5f, 0.25f, 0.5f},
                 {0.25f, true, 1.0f, 0.0f, 1.0f},
                 {3.0f, false, 9.0f, 1.0f, 3.0f},
                 {-1.0f, false, -2.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        s->volume = c.volume;
        s->mute = c.mute;
        s->pitch = c.pitch;
        // The fields are plain assignments, so it takes a step for the new values to be carried to
        // the backend.
        rt.Step();
        const auto* v = rec->FindVoice(id);
        ASSERT_NE(v, nullptr);
        EXPECT_FLOAT_EQ(v->volume, c.heard_volume) << "volume " << c.volume << " mute " << c.mute;
        EXPECT_FLOAT_EQ(v->pitch, c.heard_pitch) << "pitch " << c.pitch;
    }
    // At pitch 0 and below the sound holds still and keeps playing.
    float at = s->time();
    // The last case left pitch at -2, heard as 0. One second would be a whole pass of this clip,
    // yet the position must not move at all.
    rt.RunFor(1.0f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), at);
}

TEST_F(AudioTest, ListenerVolumeIsClampedAndStampedOnPlaysAndPauseHoldsAllSounds) {
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
    EXPECT_FLOAT_EQ(rec->listenerVolume(), 0.3f);
    AudioSource* s = MakeSource("speaker", beep);
    s->Play();
    EXPECT_FLOAT_EQ(rec->plays()[0].listener_volume, 0.3f);
    EXPECT_FLOAT_EQ(rec->plays()[0].volume, 1.0f);  // the source's own volume is untouched
    // Values out of range are clamped and not refused: 1.5 reads back as 1 and -0.5 as 0.
    AudioListener::SetVolume(1.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(-0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);

    AudioListener::SetPause(true);
    EXPECT_TRUE(rec->listenerPaused());
    rt.RunFor(2.0f);
    // A paused listener leaves the source reporting that it plays, whereas Pause on the source
    // itself makes isPlaying false. The clip is held at its start meanwhile, so 0.55 s after the
    // pause is lifted it has run its full 0.5 s.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(rec->stops().empty());
    AudioListener::SetPause(false);
    rt.RunFor(0.55f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ListenerStateBelongsToTheRuntime) {
    AudioListener::SetVolume(0.2f);
    {
        // The newest runtime becomes the current one and starts at full volume. When it goes, rt
        // is current again with the 0.2 set before.
        Runtime other;
        EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    }
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.2f);
}

// However a source stops being live, it cuts what it plays.
TEST_F(AudioTest, DisabledDeactivatedOrDestroyedSourceStopsItsSounds) {
    // The four ways differ in what they touch: the component alone, or the parent, whose change
    // has to reach the source on its child object.
    enum class How { DisableComponent, DeactivateParent, DestroyObject, DestroyNow };
    for (How how : {How::DisableComponent, How::DeactivateParent, How::DestroyObject, How::DestroyNow}) {
        SCOPED_TRACE(static_cast<int>(how));
        Runtime local;
        auto* r = AudioSystem::Current().recording();
        SceneObject* parent = SceneObject::Create("Stage");
        AudioSource* s = MakeSource("Buzzsaw", hum, parent);
        s->loop = true;
        s->Play();
        // A loop and a one-shot, so each case must cut two voices. Neither is near its end after
        // one step, so both stops must have reached_end false.
        s->PlayOneShot(beep);
        local.Step();
        switch (how) {
            case How::DisableComponent:
                s->SetEnabled(false);
                break;
            case How::DeactivateParent:
                parent->SetActive(false);
                break;
            case How::DestroyObject:
                Destroy(parent);
                break;
            case How::DestroyNow:
                local.DestroyNow(parent);
                break;
        }
        // The checks wait for one more step, which leaves room for a way that does not take effect
        // at once. They read the backend and not s, which may be destroyed by now.
        local.Step();
        EXPECT_TRUE(r->voices().empty());
        ASSERT_EQ(r->stops().size(), 2u);
        for (const auto& st : r->stops()) EXPECT_FALSE(st.reached_end);
        EXPECT_EQ(AudioSystem::Current().VoiceCount(), 0);
    }
}

TEST_F(AudioTest, PlayIsRefusedWithoutClipOrOnAnInactiveSource) {
    // Collects the log, since a refused play shows up only there and in the lack of a recorded
    // play.
    Log::Capture log;
    AudioSource* none = MakeSource("empty", nullptr);
    none->Play();
    none->PlayOneShot(nullptr);
    AudioSource* off = MakeSource("off", beep);
    // This source has a valid clip, so being disabled is the sole reason for the refusal.
    off->SetEnabled(false);
    off->Play();
    off->PlayOneShot(beep);
    EXPECT_TRUE(rec->plays().empty());
    EXPECT_FALSE(off->isPlaying());
    // Two each, because Play and PlayOneShot both report their own refusal and name the source.
    EXPECT_EQ(log.Count("'empty'"), 2);
    EXPECT_EQ(log.Count("'off' is disabled or inactive"), 2);
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    SceneObject* o = SceneObject::Create("ambience");
    // Made inactive before the component is added, so clip, loop and playOnAwake are all set by
    // the time the source is first enabled.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = hum;
    s->loop = true;
    s->playOnAwake = true;
    EXPECT_TRUE(rec->plays().empty());
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Going inactive cuts the first loop and coming back starts another, hence two plays in the
    // record but a single voice left.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(rec->CountPlays("test_hum"), 2);
    EXPECT_EQ(rec->voices().size(), 1u);
}

TEST_F(AudioTest, InstalledBackendTakesOverTheSoundingVoices) {
    AudioSource* s = MakeSource("loop", hum);
    s->loop = true;
    s->Play();
    // Set before the swap, so the new backend has to be told a volume that it never saw change.
    AudioListener::SetVolume(0.5f);
    auto next = std::make_unique<RecordingAudioBackend>();
    // Kept because the move below hands ownership to the audio system and leaves next empty. From
    // then on the test asks fresh, not rec.
    RecordingAudioBackend* fresh = next.get();
    AudioSystem::Current().InstallBackend(std::move(next));
    EXPECT_EQ(AudioSystem::Current().recording(), fresh);
    ASSERT_EQ(fresh->voices().size(), 1u);
    EXPECT_TRUE(fresh->voices()[0].loop);
    EXPECT_FLOAT_EQ(fresh->listenerVolume(), 0.5f);
    s->Stop();
    EXPECT_TRUE(fresh->voices().empty());
}

// ---- clips and the manifest ----

TEST_F(AudioTest, ManifestListsClipsWithLengthKindAndDefaults) {
    std::vector<std::string> errors;
    EXPECT_TRUE(
        AudioClip::LoadManifestText("clips:\n"
                                    "  - {name: t_door, length: 0.8}\n"
                                    "  - {name: t_bgm, length: 92.5, kind: music}\n"
                                    "  - {name: t_flies, length: 2, kind: loop}\n",
                                    "clips.yaml", "murkhold/sound", &errors));
    EXPECT_TRUE(errors.empty());
    AudioClipRef door = AudioClip::Find("t_door");
    ASSERT_NE(door, nullptr);
    EXPECT_FLOAT_EQ(door->length, 0.8f);
    EXPECT_EQ(door->kind, AudioClipKind::Effect);
    // The entry has no file key, which is allowed and leaves the path empty; its kind likewise
    // falls back to Effect.
    EXPECT_TRUE(door->file.empty());
    EXPECT_EQ(AudioClip::Find("t_bgm")->kind, AudioClipKind::Music);
    EXPECT_EQ(AudioClip::Find("t_flies")->kind, AudioClipKind::Loop);
    EXPECT_EQ(AudioClip::Find("t_nothing"), nullptr);
}

TEST_F(AudioTest, ManifestErrorsNameTheFileAndTheEntryAndKeepTheValidClips) {
    // Each entry becomes clips[0] in front of a valid clips[1], so the messages all carry index 0.
    // A problem with one key's value adds the key to the place, as in clips[0].length.
    struct Case {
        const char* entry;
        const char* message;
    } cases[] = {
        {"{name: t_bad, kind: effect}", "clips[0]: clip 't_bad' needs a length"},
        {"{name: t_bad, length: 0}", "clips[0].length: expected a number of seconds above 0"},
        {"{name: t_bad, length: soon}", "clips[0].length: expected a number of seconds above 0"},
        {"{name: t_bad, length: 1, kind: noise}",
         "clips[0].kind: expected effect, music or loop, found 'noise'"},
        {"{name: t_bad, length: 1, loud: yes}", "clips[0].loud: unknown key 'loud' of a clip"},
        {"{length: 1}", "clips[0]: a clip needs a name"},
        {"{name: t_bad, length: 1, file: murkhold/sound/none.ogg}",
         "clips[0].file: no sound file 'murkhold/sound/none.ogg'"},
        {"just_a_name", "clips[0]: a clip is a map with name and length"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::vector<std::string> errors;
        Log::Capture log;
        // A new name per case, so a clip registered by an earlier case cannot satisfy the Find at
        // the end of this one.
        std::string good = "t_good_" + std::to_string(n++);
        std::string text = std::string("clips:\n  - ") + c.entry + "\n  - {name: " + good + ", length: 1}\n";
        EXPECT_FALSE(AudioClip::LoadManifestText(text, "bad.yaml", "murkhold/sound", &errors));
        // Exactly one error: a bad entry is reported once, and the valid entry after it adds none.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("bad.yaml: ") + c.message);
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_NE(AudioClip::Find(good), nullptr);
    }
    std::vector<std::string> errors;
    EXPECT_FALSE(AudioClip::LoadManifestText(
        "clips:\n  - {name: t_twice, length: 1}\n  - {name: t_twice, length: 2}\n", "twice.yaml", "",
        &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "twice.yaml: clips[1]: clip 't_twice' is listed twice");
    // The first of the two entries wins: the length stays 1 and the later 2 is dropped.
    EXPECT_FLOAT_EQ(AudioClip::Find("t_twice")->length, 1.0f);

    // Emptied because the check below compares the whole vector.
    errors.clear();
    EXPECT_FALSE(AudioClip::LoadManifestText("sounds: []\n", "wrong.yaml", "", &errors));
    EXPECT_EQ(errors, std::vector<std::string>{"wrong.yaml: expected a map with a list 'clips'"});
}

// A template sets the clip field by name; the registered class reads it.
TEST_F(AudioTest, TemplateFieldNamesAClipAndAnUnknownNameIsAnError) {
    // Goes through the registered type and its field table, the way to set a field when only its
    // name is known.
    const TypeInfo* type = ComponentRegistry::Instance().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    auto field = type->fields.find("clip");
    ASSERT_NE(field, type->fields.end());
    AudioSource* s = MakeSource("speaker", nullptr);
    FakeBindContext ctx;
    ctx.self = &s->gameObject();

    Value known;
    known.kind = Value::Kind::Scalar;
    known.scalar = "test_chime";
    EXPECT_TRUE(field->second.read(*s, known, ctx));
    EXPECT_EQ(s->clip, chime);

    Value unknown = known;
    // One letter away from a registered name, so a lookup that accepted near matches would fail
    // here.
    unknown.scalar = "test_chimes";
    // The text in where comes back as the prefix of the error, which is how the message points to
    // its place.
    unknown.where = "stage.yaml: components[0].clip";
    EXPECT_FALSE(field->second.read(*s, unknown, ctx));
    EXPECT_EQ(ctx.errors,
              std::vector<std::string>{"stage.yaml: components[0].clip: unknown audio clip 'test_chimes'"});

    // A default Value is accepted and clears the field. The clip was set to chime above, so null
    // here is a real change.
    Value none;
    EXPECT_TRUE(field->second.read(*s, none, ctx));
    EXPECT_EQ(s->clip, nullptr);
}

}  // namespace
