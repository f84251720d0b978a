// The desktop's sound: the software mixer (volume, pitch, loops, one-shots
// over one another, pause, the listener, voices waiting for their render),
// the synthesized placeholder sounds, the loading of sound files (which win
// over recipes) and the writing of WAV files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/AudioMixer.h"
#include "engine/ClipLoader.h"
#include "engine/ClipSynth.h"
#include "engine/Log.h"
#include "engine/RenderedClip.h"
#include "engine/Resources.h"
#include "engine/WavFile.h"

using namespace engine;

namespace {

// The output rate given to the mixers here: 48 frames to the millisecond, so a block of 960 frames
// is 20 ms.
constexpr int kRate = 48000;

// A clip of `frames` frames at the device rate, every sample `value`.
ClipSamplesRef Constant(size_t frames, float value, int rate = kRate) {
    auto c = std::make_shared<ClipSamples>();
    c->rate = rate;
    c->channels = 1;
    c->data.assign(frames, value);
    // Equal to the stored frames, so the data plays through once. A larger number would make it
    // repeat, as the WAV writing test does.
    c->sounding_frames = frames;
    return c;
}

// Mixes `frames` frames and returns the left channel.
std::vector<float> MixLeft(AudioMixer& m, int frames) {
    // The mixer writes interleaved stereo, two floats to a frame, so the left channel sits at the
    // even indexes.
    std::vector<float> out(2 * static_cast<size_t>(frames));
    m.Mix(out.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) left[static_cast<size_t>(i)] = out[2 * static_cast<size_t>(i)];
    return left;
}

// Frames that sound (not silent) in a block.
int Sounding(const std::vector<float>& v) {
    int n = 0;
    // The comparison adds 1 or 0. The small threshold keeps rounding residue from counting as
    // sound.
    for (float s : v) n += std::fabs(s) > 1e-6f;
    return n;
}

// Root mean square, the measure of loudness in these tests: a steady 0.5 gives 0.5, and a sine of
// amplitude 0.8 gives about 0.57. An empty block gives 0 instead of dividing by zero.
double Rms(const std::vector<float>& v) {
    double sum = 0;
    for (float s : v) sum += static_cast<double>(s) * s;
    return v.empty() ? 0 : std::sqrt(sum / static_cast<double>(v.size()));
}

}  // namespace

TEST(AudioMixer, VolumesOfVoiceAndListenerMultiply) {
    struct Case {
        float voice, listener, want;
    };
    // Each wanted value is the clip's 0.5 times both volumes: 0.5 x 1 x 0.2 = 0.1. The voice
    // volume of 3 counts as 1, so that case stays at 0.5.
    for (const Case& c : {Case{1, 1, 0.5f}, Case{0.5f, 1, 0.25f}, Case{1, 0.2f, 0.1f},
                          Case{0.5f, 0.5f, 0.125f}, Case{0, 1, 0}, Case{3, 1, 0.5f} /* clamped to 1 */}) {
        AudioMixer m(kRate);
        m.SetListenerVolume(c.listener);
        m.Start(1, Constant(10000, 0.5f), c.voice, 1, false);
        MixLeft(m, 256);  // settles any ramp
        const auto block = MixLeft(m, 256);
        EXPECT_NEAR(block[100], c.want, 1e-4) << c.voice << " x " << c.listener;
    }
}

TEST(AudioMixer, VolumeChangesRampOverOneBlockWithoutAJump) {
    AudioMixer m(kRate);
    // The block mixed at full volume before the change gives the ramp a level to come down from.
    m.Start(1, Constant(10000, 1.0f), 1, 1, false);
    MixLeft(m, 64);
    m.SetVolume(1, 0);
    const auto ramp = MixLeft(m, 64);
    // Spread evenly over 64 frames, a fall from 1 to 0 takes steps of about 0.016, so the first
    // sample is still near 1 and the last is near 0. The loop below rules out any rise on the way,
    // and the next block must be wholly silent.
    EXPECT_GT(ramp[0], 0.9f);
    EXPECT_LT(ramp[63], 0.05f);
    for (size_t i = 1; i < ramp.size(); ++i) EXPECT_LE(ramp[i], ramp[i - 1] + 1e-6f);
    EXPECT_EQ(Sounding(MixLeft(m, 64)), 0);
}

TEST(AudioMixer, PitchSetsThePlaybackSpeedAndOneShotsEnd) {
    struct Case {
        float pitch;
        int clip_rate;
        // The clip's frames times the device rate over the clip's rate, divided by the pitch: 4800
        // / 2 = 2400 at double pitch, and 4800 x 2 = 9600 for the 24 kHz clip.
        int sounding;  // output frames until the clip has played out
    };
    // 4800 clip frames: 0.1 s at the device rate.
    for (const Case& c : {Case{1, kRate, 4800}, Case{2, kRate, 2400}, Case{0.5f, kRate, 9600},
                          Case{1, kRate / 2, 9600} /* a 24 kHz clip is resampled */}) {
        AudioMixer m(kRate);
        m.Start(7, Constant(4800, 0.5f, c.clip_rate), 1, c.pitch, false);
        // Longer than the longest case (9600), so every voice runs out within this one block and
        // must be gone right after it.
        const auto out = MixLeft(m, 12000);
        EXPECT_NEAR(Sounding(out), c.sounding, 2) << "pitch " << c.pitch << " rate " << c.clip_rate;
        EXPECT_FALSE(m.HasVoice(7)) << "a voice that played out is dropped";
    }
}

TEST(AudioMixer, LoopsWrapAndStopEndsThem) {
    AudioMixer m(kRate);
    m.Start(1, Constant(1000, 0.5f), 1, 1, true);
    // Five passes of a 1000-frame clip. A gap at any wrap would show up as a silent frame and
    // lower the count.
    EXPECT_EQ(Sounding(MixLeft(m, 5000)), 5000);
    EXPECT_TRUE(m.HasVoice(1));
    // The position is a place within the clip, not the total played, so it stays below the clip's
    // length after 5000 frames.
    EXPECT_LT(m.PositionOf(1), 1000);
    m.SetLoop(1, false);
    // One full clip length is enough to finish the current pass, wherever in it the voice stood
    // when looping went off.
    MixLeft(m, 1000);
    EXPECT_FALSE(m.HasVoice(1)) << "looping off: it plays out its pass";
    m.Start(2, Constant(1000, 0.5f), 1, 1, true);
    // Stopped before anything was mixed, so not even the first frame may be heard.
    m.Stop(2);
    EXPECT_EQ(Sounding(MixLeft(m, 100)), 0);
}

TEST(AudioMixer, OneShotsSoundOverOneAnotherAndLoudSumsAreLimited) {
    AudioMixer m(kRate);
    m.Start(1, Constant(1000, 0.25f), 1, 1, false);
    m.Start(2, Constant(500, 0.25f), 1, 1, false);
    const auto both = MixLeft(m, 1000);
    // Frame 100 lies inside both clips, so it holds 0.25 + 0.25. Frame 700 is past the 500 frames
    // of the second clip, which leaves 0.25.
    EXPECT_NEAR(both[100], 0.5f, 1e-5);
    EXPECT_NEAR(both[700], 0.25f, 1e-5) << "the shorter one has ended";
    // The first two voices have ended by now. These six sum to 5.4, and the output must be held at
    // exactly full scale.
    for (AudioVoiceId id = 10; id < 16; ++id) m.Start(id, Constant(1000, 0.9f), 1, 1, false);
    EXPECT_FLOAT_EQ(MixLeft(m, 10)[5], 1.0f);
}

TEST(AudioMixer, PausedVoicesAndAPausedListenerHoldTheirPlace) {
    AudioMixer m(kRate);
    m.Start(1, Constant(10000, 0.5f), 1, 1, false);
    MixLeft(m, 1000);
    // At pitch 1, with the clip at the device rate, each output frame moves the position by
    // exactly one, so whole positions can be compared.
    EXPECT_DOUBLE_EQ(m.PositionOf(1), 1000);
    m.SetPaused(1, true);
    EXPECT_EQ(Sounding(MixLeft(m, 1000)), 0);
    EXPECT_DOUBLE_EQ(m.PositionOf(1), 1000);
    m.SetPaused(1, false);
    // The voice itself is running again here, so the silence that follows can only come from the
    // listener's pause.
    m.SetListenerPaused(true);
    EXPECT_EQ(Sounding(MixLeft(m, 1000)), 0);
    EXPECT_DOUBLE_EQ(m.PositionOf(1), 1000);
    m.SetListenerPaused(false);
    // All 1000 frames sound, so resuming neither drops frames nor begins with silence.
    EXPECT_EQ(Sounding(MixLeft(m, 1000)), 1000);
    EXPECT_DOUBLE_EQ(m.PositionOf(1), 2000);
}

TEST(AudioMixer, StereoClipsKeepTheirChannelsAndBadValuesAreTamed) {
    auto stereo = std::make_shared<ClipSamples>();
    stereo->rate = kRate;
    stereo->channels = 2;
    for (int i = 0; i < 100; ++i) stereo->data.insert(stereo->data.end(), {0.25f, -0.5f});
    // Counted in frames, not samples: the 200 values make 100 stereo frames.
    stereo->sounding_frames = 100;
    AudioMixer m(kRate);
    m.Start(1, stereo, 1, 1, false);
    std::vector<float> out(2 * 10);
    m.Mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
    // Not-a-number volume and pitch, and an empty clip, never reach the output.
    m.Start(2, Constant(100, 0.5f), std::nanf(""), std::nanf(""), false);
    m.Start(3, Constant(0, 0.5f), 1, 1, false);
    // Checked before the next Mix: an empty clip must not leave a voice behind, even for a moment.
    EXPECT_FALSE(m.HasVoice(3));
    // The stereo voice still has frames left, so a not-a-number from voice 2 would spoil samples
    // that are otherwise good.
    m.Mix(out.data(), 10);
    for (float s : out) EXPECT_TRUE(std::isfinite(s));
}

TEST(ClipSynth, EveryNameSoundsAndSoundsItsOwn) {
    const char* names[] = {"se_door_open", "se_door_close", "se_item_get", "bgm_title", "loop_flybugs", "x"};
    const AudioClipKind kinds[] = {AudioClipKind::Effect, AudioClipKind::Effect, AudioClipKind::Effect,
                                   AudioClipKind::Music,  AudioClipKind::Loop,   AudioClipKind::Effect};
    // The sounds made so far; each new one is compared with all of them, so two names that gave
    // the same data would fail.
    std::vector<std::vector<float>> seen;
    for (int i = 0; i < 6; ++i) {
        AudioClip clip{names[i], 1.5f, kinds[i], {}};
        const ClipSamples a = ClipSynth::Synthesize(clip);
        // Other tests here rely on this: they recognize the fallback sound by synthesizing the
        // clip again and comparing the data.
        EXPECT_EQ(a.data, ClipSynth::Synthesize(clip).data) << names[i] << " is the same every time";
        EXPECT_GT(Rms(a.data), 0.02) << names[i] << " is audible";
        for (float s : a.data) ASSERT_LE(std::fabs(s), 1.0f);
        for (const auto& other : seen) EXPECT_NE(a.data, other) << names[i];
        seen.push_back(a.data);
    }
}

TEST(ClipSynth, EachKindHasItsShape) {
    const int rate = ClipSynth::kRate;
    // An effect lasts its clip's length, up to the cap.
    EXPECT_EQ(ClipSynth::Synthesize({"se_a", 0.6f, AudioClipKind::Effect, {}}).sounding_frames,
              static_cast<size_t>(0.6 * rate));
    // A 30 second effect is cut to kMaxEffectSeconds.
    EXPECT_EQ(ClipSynth::Synthesize({"se_b", 30, AudioClipKind::Effect, {}}).sounding_frames,
              static_cast<size_t>(ClipSynth::kMaxEffectSeconds * rate));
    // Music repeats one phrase for the clip's whole length.
    const ClipSamples music = ClipSynth::Synthesize({"bgm_chapel", 92.5f, AudioClipKind::Music, {}});
    // sounding_frames is how long the clip plays, frames() how much data is stored. For music the
    // first is the full 92.5 seconds, while the stored data is at most one phrase; the extra frame
    // below allows for rounding.
    EXPECT_EQ(music.sounding_frames, static_cast<size_t>(92.5 * rate));
    EXPECT_LE(music.frames(), static_cast<size_t>(ClipSynth::kMaxPhraseSeconds * rate) + 1);
    // A loop's texture wraps without a step: its last sample leads into its first.
    const ClipSamples loop = ClipSynth::Synthesize({"loop_buzzsaw", 2, AudioClipKind::Loop, {}});
    EXPECT_EQ(loop.sounding_frames, loop.frames());
    // The average change between neighbouring samples is the yardstick for the seam. The jump from
    // the last sample back to the first may be up to six times that, plus a little for a very
    // smooth texture; anything larger would be heard as a click on every pass.
    double typical_step = 0;
    for (size_t i = 1; i < loop.data.size(); ++i) typical_step += std::fabs(loop.data[i] - loop.data[i - 1]);
    typical_step /= static_cast<double>(loop.data.size() - 1);
    EXPECT_LT(std::fabs(loop.data.front() - loop.data.back()), 6 * typical_step + 1e-3);
    // A clip with no usable length still sounds.
    for (float length : {0.0f, -1.0f, std::nanf("")})
        for (AudioClipKind kind : {AudioClipKind::Effect, AudioClipKind::Music, AudioClipKind::Loop}) {
            const ClipSamples s = ClipSynth::Synthesize({"odd", length, kind, {}});
            EXPECT_GT(s.sounding_frames, 0u);
            EXPECT_GT(Rms(s.data), 0.02);
        }
}

namespace {

// A 16-bit PCM WAV file of `frames` stereo frames: left `l`, right `r`.
void WriteWav(const std::filesystem::path& file, int rate, int frames, int16_t l, int16_t r) {
    // Numbers are written as they lie in memory, and WAV fields are little-endian, so this helper
    // needs a little-endian host.
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Four bytes to a frame: two channels of two bytes each.
    const uint32_t data_bytes = static_cast<uint32_t>(frames) * 4;
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so it is the remaining 36 bytes of header
    // plus the data. 2205 frames make 8820 bytes of data and a size of 8856.
    u32(36 + data_bytes);
    out << "WAVEfmt ";
    // The format chunk is 16 bytes long: PCM (1), two channels, the frame rate, bytes per second,
    // bytes per frame and bits per sample. The order and widths of these writes are the file
    // layout.
    u32(16);
    u16(1);
    u16(2);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 4);
    u16(4);
    u16(16);
    out << "data";
    u32(data_bytes);
    for (int i = 0; i < frames; ++i) {
        u16(static_cast<uint16_t>(l));
        u16(static_cast<uint16_t>(r));
    }
}

}  // namespace

TEST(ClipLoader, SoundFilesPlayAndBrokenOnesFallBackToTheSynthesizedSound) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("murkhold-audio-" + std::to_string(::getpid()));
    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    std::filesystem::create_directories(dir);
    // A tenth of a second of sound. Samples are scaled by 32768, so 16384 reads back as 0.5 on the
    // left and -8192 as -0.25 on the right.
    WriteWav(dir / "door.wav", 22050, 2205, 16384, -8192);
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // anything loads it.
    std::ofstream(dir / "broken.wav") << "RIFF nonsense";
    std::ofstream(dir / "broken.ogg") << "OggS nonsense";
    ClipLoader::ClearCache();
    // The errors provoked below are expected, so they are kept off the console.
    Log::SetEcho(false);

    const ClipSamplesRef door =
        ClipLoader::Load({"se_test_door", 0.1f, AudioClipKind::Effect, dir / "door.wav"});
    ASSERT_TRUE(door);
    EXPECT_EQ(door->rate, 22050);
    EXPECT_EQ(door->channels, 2);
    EXPECT_EQ(door->frames(), 2205u);
    EXPECT_NEAR(door->data[0], 0.5f, 1e-3);
    EXPECT_NEAR(door->data[1], -0.25f, 1e-3);
    // This compares the pointers, not the samples: the second load must return the very same clip.
    EXPECT_EQ(ClipLoader::Load({"se_test_door", 0.1f, AudioClipKind::Effect, dir / "door.wav"}), door)
        << "kept";

    for (const char* file : {"broken.wav", "broken.ogg", "missing.wav"}) {
        // A new capture for each file, so the count of one error belongs to this file alone.
        Log::Capture log;
        // The file is part of the clip's name, so each round has a name of its own and a sound of
        // its own to fall back to.
        const AudioClip clip{std::string("se_test_") + file, 0.5f, AudioClipKind::Effect, dir / file};
        const ClipSamplesRef s = ClipLoader::Load(clip);
        ASSERT_TRUE(s) << file;
        EXPECT_EQ(s->data, ClipSynth::Synthesize(clip).data) << file;
        EXPECT_EQ(log.ErrorCount(), 1) << file;
        EXPECT_TRUE(log.Contains(file));
    }
    ClipLoader::ClearCache();
    std::filesystem::remove_all(dir);
}

#ifdef MURKHOLD_TEST_VORBIS
#include <vorbis/vorbisenc.h>

namespace {

// Encodes `frames` stereo frames: a loud sine on the left, a quiet one on the right.
bool WriteOgg(const std::filesystem::path& file, int rate, int frames) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, rate, 0.4f) != 0) return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The serial number tells apart streams that share an Ogg file. There is just one here, so any
    // value would do.
    ogg_stream_init(&os, 1);
    std::ofstream out(file, std::ios::binary);
    ogg_page og;
    auto write_pages = [&](bool flush) {
        // Pageout hands over a page only once enough data has gathered, while flush forces out a
        // page that is part full. Flushing on every packet would work but waste space on page
        // headers.
        while (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            out.write(reinterpret_cast<const char*>(og.header), og.header_len);
            out.write(reinterpret_cast<const char*>(og.body), og.body_len);
        }
    };
    ogg_packet header, comments, code;
    // A Vorbis stream must open with these three packets, in this order: identification, comments,
    // codebooks.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    // Flushed so that the audio begins on a page of its own, as the Vorbis format requires.
    write_pages(true);
    // Encodes whatever full blocks the samples handed in so far allow. It must run after each
    // vorbis_analysis_wrote, and once more after the end is marked, to get the last packets out.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is taken here because the bitrate manager gets the block next and gives
            // out the packets itself.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                write_pages(false);
            }
        }
    };
    for (int done = 0; done < frames; done += 1024) {
        // The last chunk is shorter: 22050 frames are 21 chunks of 1024 and one of 546.
        const int n = std::min(1024, frames - done);
        float** buffer = vorbis_analysis_buffer(&vd, n);
        for (int i = 0; i < n; ++i) {
            // Time counts from the start of the file, not of the chunk, so the sine runs on
            // without a break between chunks.
            const double t = static_cast<double>(done + i) / rate;
            buffer[0][i] = static_cast<float>(0.8 * std::sin(6.283185307 * 440 * t));
            buffer[1][i] = static_cast<float>(0.1 * std::sin(6.283185307 * 440 * t));
        }
        vorbis_analysis_wrote(&vd, n);
        drain();
    }
    vorbis_analysis_wrote(&vd, 0);  // the end of the stream
    drain();
    // The final packets rarely fill a page, so without this flush the end of the sound would be
    // missing.
    write_pages(true);
    // Torn down in the reverse of the order of setting up: the block and the encoder state refer
    // to the stream info, so that is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return static_cast<bool>(out);
}

}  // namespace

TEST(ClipLoader, OggVorbisFilesPlayWithBothChannels) {
    ASSERT_TRUE(ClipLoader::CanDecodeOgg());
    const auto file =
        std::filesystem::temp_directory_path() / ("murkhold-audio-" + std::to_string(::getpid()) + ".ogg");
    ASSERT_TRUE(WriteOgg(file, 44100, 22050));
    std::string error;
    const ClipSamplesRef s = ClipLoader::DecodeFile(file, &error);
    // Removed before the checks, so a failed assertion leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->rate, 44100);
    EXPECT_EQ(s->channels, 2);
    EXPECT_NEAR(static_cast<double>(s->frames()), 22050, 100);
    std::vector<float> left, right;
    // Splits the interleaved samples into channels, so that swapped or mixed-down channels are
    // noticed.
    for (size_t i = 0; i + 1 < s->data.size(); i += 2) {
        left.push_back(s->data[i]);
        right.push_back(s->data[i + 1]);
    }
    // A sine's root mean square is its amplitude over the square root of two: about 0.57 for the
    // left and 0.07 for the right. The margins allow for lossy coding.
    EXPECT_NEAR(Rms(left), 0.8 / std::sqrt(2.0), 0.05);
    EXPECT_NEAR(Rms(right), 0.1 / std::sqrt(2.0), 0.02);
}
#endif

TEST(AudioMixer, AVoiceWhoseClipIsStillRenderingWaitsThenPlaysFromItsStart) {
    AudioMixer m(kRate);
    auto effect = std::make_shared<RenderedClip>();
    auto loop = std::make_shared<RenderedClip>();
    auto late = std::make_shared<RenderedClip>();
    // The last argument is how long the voice may wait for its clip, in seconds: 0.05 is 2400
    // frames, and a negative value sets no limit.
    m.Start(1, effect, 1, 1, false, 0.05);
    m.Start(2, loop, 1, 1, true, -1);
    m.Start(3, late, 1, 1, false, 0.05);
    EXPECT_EQ(Sounding(MixLeft(m, 960)), 0) << "silent while waiting (20 ms)";
    // Fulfilled after 20 ms of waiting, within the 50 ms allowed. The waiting must not count as
    // playing, so the position after the next block is 960 and not 1920.
    effect->Fulfil(Constant(4800, 0.25f));
    auto out = MixLeft(m, 960);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_DOUBLE_EQ(m.PositionOf(1), 960) << "it starts from its first frame";
    MixLeft(m, 2400);  // 70 ms waited in all
    EXPECT_FALSE(m.HasVoice(3)) << "an effect later than its wait is skipped";
    EXPECT_TRUE(m.HasVoice(2)) << "a loop waits as long as it takes";
    late->Fulfil(Constant(4800, 0.5f));
    loop->Fulfil(Constant(1000, 0.5f));
    // The effect has played 3360 of its 4800 frames and adds 0.25; the loop starts now and adds
    // 0.5. Had the skipped voice come back, the sum would be 1.25 and be limited to 1.
    out = MixLeft(m, 100);
    EXPECT_FLOAT_EQ(out[0], 0.75f) << "the effect and the loop, not the skipped one";
    // A render that gave nothing ends its voice quietly.
    auto empty = std::make_shared<RenderedClip>();
    m.Start(4, empty, 1, 1, false, -1);
    // A null clip means the render has finished with nothing to play. It must end even a voice
    // that would wait without limit.
    empty->Fulfil(nullptr);
    MixLeft(m, 10);
    EXPECT_FALSE(m.HasVoice(4));
}

TEST(ClipLoader, ASoundFileDroppedInByNameWinsOverTheRecipe) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("murkhold-recipe-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sound");
    // 8192 reads back as 0.25, and 441 frames at 22050 are the 0.02 seconds that the manifest
    // gives.
    WriteWav(dir / "sound" / "t_creak.wav", 22050, 441, 8192, 8192);
    const std::filesystem::path old_root = Resources::Root();
    // The sound file is looked for under the resource root while the manifest is read, so the root
    // must point here before that and can go back right after. It is restored ahead of the
    // assertions, so a failure cannot leave later tests with a root that is gone.
    Resources::SetRoot(dir);
    ClipLoader::ClearCache();
    std::vector<std::string> errors;
    // Both clips have the same recipe and length; only t_creak has a file, so the difference seen
    // below comes from the file.
    const std::string manifest =
        "clips:\n"
        "  - {name: t_creak, length: 0.02, recipe: {layers: [{block: tone, pitch: 300}]}}\n"
        "  - {name: t_thud, length: 0.02, recipe: {layers: [{block: tone, pitch: 300}]}}\n";
    EXPECT_TRUE(AudioClip::LoadManifestText(manifest, "sound/clips.yaml", "sound", &errors));
    Resources::SetRoot(old_root);
    const AudioClipRef creak = AudioClip::Find("t_creak");
    const AudioClipRef thud = AudioClip::Find("t_thud");
    ASSERT_TRUE(creak && thud);
    EXPECT_EQ(creak->file.filename(), "t_creak.wav");
    EXPECT_NE(creak->recipe, nullptr) << "the recipe is still read, and checked";
    const ClipSamplesRef from_file = ClipLoader::Load(*creak);
    EXPECT_EQ(from_file->frames(), 441u);
    EXPECT_NEAR(from_file->data[0], 0.25f, 1e-3);
    EXPECT_TRUE(thud->file.empty());
    EXPECT_EQ(ClipLoader::Load(*thud)->data, ClipSynth::Synthesize(*thud).data) << "no file: the recipe";
    ClipLoader::ClearCache();
    // The registry outlives the test, and without this its two clips would still be found by later
    // ones.
    AudioClip::ClearRegistry();
    std::filesystem::remove_all(dir);
}

TEST(WavFile, WrittenClipsReadBackAsTheSameSound) {
    const auto file =
        std::filesystem::temp_directory_path() / ("murkhold-wav-" + std::to_string(::getpid()) + ".wav");
    ClipSamples s;
    s.rate = 22050;
    s.data = {0.0f, 0.5f, -0.5f, 1.0f};
    // Ten frames from four stored: the file should hold two full rounds and the first two samples
    // again, which is why the check below takes the index modulo 4.
    s.sounding_frames = 10;  // the data repeats to fill what it sounds for
    ASSERT_TRUE(WavFile::Write(file, s));
    const ClipSamplesRef back = ClipLoader::DecodeFile(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rate, 22050);
    ASSERT_EQ(back->frames(), 10u);
    // The margin covers 16-bit rounding, including full scale, which such a sample cannot quite
    // reach.
    for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(back->data[i], s.data[i % 4], 1e-3) << i;
    // A clip without samples is refused rather than written as an empty file.
    EXPECT_FALSE(WavFile::Write(file, ClipSamples{}));
}
