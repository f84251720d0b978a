// The sound recipes: every clip of the game has one that reads and renders
// (fast, the same every time), a bad recipe is refused with the clip's name,
// loops join without a click at an even level, and a few recipes measure as
// what their names say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/ClipRenderQueue.h"
#include "engine/ClipSynth.h"
#include "engine/Log.h"
#include "engine/Sonogram.h"
#include "engine/SoundRecipe.h"

using namespace engine;

namespace {

class SoundRecipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioClip::ClearRegistry();
        Log::SetEcho(false);
    }
    void TearDown() override {
        AudioClip::ClearRegistry();
        Log::SetEcho(true);
    }

    // A clip of the game's manifest, rendered once for all the tests here
    // (rendering is deterministic, and a sanitizer build renders slowly).
    static const ClipSamples& Game(const std::string& name) {
        static std::map<std::string, ClipSamples> rendered;
        auto it = rendered.find(name);
        if (it == rendered.end()) it = rendered.emplace(name, Render(name)).first;
        return it->second;
    }
    static ClipSamples Render(const std::string& name) {
        AudioClipRef clip = AudioClip::Find(name);
        EXPECT_NE(clip, nullptr) << name;
        return clip ? ClipSynth::Synthesize(*clip) : ClipSamples{};
    }
    // Reads a one-clip manifest; the errors it gave.
    static std::vector<std::string> Load(const std::string& entries) {
        std::vector<std::string> errors;
        AudioClip::LoadManifestText("clips:\n" + entries, "t.yaml", "", &errors);
        return errors;
    }
};

constexpr float kMusicHeard = 8.0f;  // seconds

double Rms(const std::vector<float>& v, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(v[i]) * v[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// How large the step from the last sample back to the first is, against the
// steps inside the clip: at most 1 when the seam is no larger than the
// largest step of the 99.9 % the loop makes anyway.
double SeamAgainstSteps(const std::vector<float>& v) {
    std::vector<double> steps;
    for (size_t i = 1; i < v.size(); ++i) steps.push_back(std::fabs(v[i] - v[i - 1]));
    std::sort(steps.begin(), steps.end());
    const double typical = steps[static_cast<size_t>(static_cast<double>(steps.size()) * 0.999)];
    return std::fabs(v.front() - v.back()) / std::max(typical, 1e-6);
}

// Seconds until the sound has fallen for good below 1 % of its peak.
double AudibleSeconds(const ClipSamples& s) {
    float peak = 0;
    for (float x : s.data) peak = std::max(peak, std::fabs(x));
    size_t last = 0;
    for (size_t i = 0; i < s.data.size(); ++i)
        if (std::fabs(s.data[i]) > peak * 0.01f) last = i;
    return static_cast<double>(last) / s.rate;
}

}  // namespace

TEST_F(SoundRecipeTest, EveryClipOfTheGameHasARecipeThatRendersAudibly) {
    std::vector<std::string> errors;
    ASSERT_TRUE(AudioClip::LoadManifest(AudioClip::kDefaultManifest, &errors)) << errors.front();
    const std::vector<std::string> names = AudioClip::Names();
    ASSERT_GT(names.size(), 150u);
    for (const std::string& name : names) {
        AudioClip clip = *AudioClip::Find(name);
        ASSERT_NE(clip.recipe, nullptr) << name << " has no recipe";
        // A piece of music is heard here over its opening bars only: the
        // whole of every piece would take a sanitizer build a minute.
        if (clip.kind == AudioClipKind::Music) clip.length = std::min(clip.length, kMusicHeard);
        const ClipSamples s = ClipSynth::Synthesize(clip);
        ASSERT_EQ(s.sounding_frames, static_cast<size_t>(std::lround(clip.length * s.rate))) << name;
        float peak = 0;
        for (float x : s.data) {
            ASSERT_TRUE(std::isfinite(x)) << name;
            peak = std::max(peak, std::fabs(x));
        }
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(Rms(s.data, 0, s.data.size()), 0.01) << name << " is silent";
    }
}

TEST_F(SoundRecipeTest, RenderingIsTheSameEveryTimeAndVariantsDiffer) {
    const std::string base_entry =
        "  - {name: t_base, length: 0.5, recipe: {layers: [{block: noise, band: 800, decay: 0.3},"
        " {block: tone, pitch: 440, length: 0.2}]}}\n";
    EXPECT_TRUE(Load(base_entry).empty());
    const ClipSamples base = Render("t_base");
    EXPECT_EQ(base.data, Render("t_base").data);
    AudioClip::ClearRegistry();
    EXPECT_TRUE(Load(base_entry + "  - {name: t_variant, length: 0.5, recipe: {like: t_base}}\n"
                                  "  - {name: t_low, length: 0.5, recipe: {like: t_base, pitch: 0.5}}\n")
                    .empty());
    EXPECT_EQ(base.data, Render("t_base").data) << "read again, the same recipe renders the same samples";
    EXPECT_NE(Render("t_variant").data, base.data) << "a variant is seeded by its own name";
    EXPECT_LT(Sonogram(Render("t_low").data, base.rate).Centroid(),
              Sonogram(base.data, base.rate).Centroid() * 0.75);
    EXPECT_EQ(Load("  - {name: t_late, length: 0.5, recipe: {like: t_base}}\n").size(), 1u)
        << "'like' reaches only recipes of the same manifest";
}

// Without threads the longest piece is made over many frames, a piece each,
// while a cue asked for meanwhile is made first; the piece comes out as it
// would made at once.
TEST_F(SoundRecipeTest, WithoutThreadsALongPieceIsMadeOverManySlicesAndACueGoesFirst) {
    const AudioClipRef music = AudioClip::Find("bgm_4_dinner_battle"),
                       cue = AudioClip::Find("se_001_menu_toggle");
    ASSERT_TRUE(music && cue);
    ClipRenderQueue queue(&ClipSynth::Start, nullptr,
                          ClipRenderQueue::Options{.background = false, .slice_seconds = 0});
    const auto piece = queue.Request(music);
    queue.RenderSlice();
    queue.RenderSlice();
    EXPECT_FALSE(piece->ready()) << "two pieces of a long piece of music are not all of it";
    const auto toggle = queue.Request(cue);
    int slices = 2;
    for (int cue_slices = 0; !toggle->ready() && cue_slices < 8; ++cue_slices, ++slices) queue.RenderSlice();
    EXPECT_TRUE(toggle->ready()) << "a cue asked for is made in the next few pieces";
    EXPECT_FALSE(piece->ready()) << "before the rest of the piece";
    for (; !piece->ready() && slices < 100000; ++slices) queue.RenderSlice();
    EXPECT_GT(slices, 20) << "the piece is spread over many slices";
    ASSERT_TRUE(piece->ready());
    EXPECT_EQ(piece->samples()->data, Game("bgm_4_dinner_battle").data) << "the same samples as made at once";
    EXPECT_EQ(toggle->samples()->data, Game("se_001_menu_toggle").data);
}

TEST_F(SoundRecipeTest, BadRecipesAreRefusedWithTheClipsName) {
    struct Case {
        const char* recipe;
        const char* message;
    } cases[] = {
        {"{layers: [{block: drum}]}",
         "'block' must be one of noise, tone, fm, body, grains, voice, found 'drum'"},
        {"{layers: [{pitch: 100}]}", "needs 'block'"},
        {"{layers: [{block: tone}]}", "needs 'pitch'"},
        {"{layers: [{block: tone, pitch: 100, loud: 3}]}", "unknown key 'loud'"},
        {"{layers: [{block: tone, pitch: -5}]}", "'pitch' must stay within 0 to 11000"},
        {"{layers: [{block: noise, gain: lots}]}", "'gain' must be a number from 0 to 16, found 'lots'"},
        {"{layers: [{block: noise, amp: [[0.5, 1], [0.2, 0]]}]}", "breakpoint times must not fall"},
        {"{layers: [{block: noise, repeat: 3}]}", "a repeated layer needs its 'length' and 'every'"},
        {"{layers: [{block: voice, vowels: [a, y]}]}", "a vowel is one of a, e, i, o, u, h; found 'y'"},
        {"{layers: [{block: body, modes: [100], ring: [0.1, 0.2]}]}", "more decays or levels than modes"},
        {"{like: t_nobody}", "'like' names no recipe read before this clip: 't_nobody'"},
        {"{reverb: {size: 2}, layers: [{block: noise}]}", "'size' must be a number from 0 to 1"},
        {"{}", "a recipe needs 'layers', a 'score' or 'like'"},
        {"{score: {instruments: {a: {block: tone, pitch: 1}}, tracks: [{instrument: b, notes: 'a4:1'}]}}",
         "no instrument 'b' in the score"},
        {"{score: {instruments: {a: {block: tone, pitch: 1}}, tracks: [{instrument: a, notes: 'h4:1'}]}}",
         "'h4' in 'h4:1' is not a note"},
        {"{score: {instruments: {a: {block: tone, pitch: 1}}, tracks: [{instrument: a, notes: 'a4'}]}}",
         "note 'a4' needs ':' and its beats"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        AudioClip::ClearRegistry();
        const std::vector<std::string> errors =
            Load(std::string("  - {name: t_bad, length: 1, recipe: ") + c.recipe + "}\n");
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("t.yaml: clips[0]"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("clip 't_bad'"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        // Refused, the clip still sounds: from its placeholder.
        ASSERT_NE(AudioClip::Find("t_bad"), nullptr);
        EXPECT_EQ(AudioClip::Find("t_bad")->recipe, nullptr);
    }
}

TEST_F(SoundRecipeTest, LoopsJoinWithoutAClickAtAnEvenLevel) {
    ASSERT_TRUE(AudioClip::LoadManifest(AudioClip::kDefaultManifest));
    for (const std::string& name : AudioClip::Names()) {
        const AudioClipRef clip = AudioClip::Find(name);
        if (!clip->recipe || !clip->recipe->loops(clip->kind)) continue;
        SCOPED_TRACE(name);
        const ClipSamples& s = Game(name);
        EXPECT_EQ(s.frames(), s.sounding_frames) << "a loop wraps where its data does";
        EXPECT_LE(SeamAgainstSteps(s.data), 1.0);
        if (clip->kind != AudioClipKind::Loop || name == "loop_lullaby") continue;  // a tune rises and falls
        // A texture under a scene keeps its level: no half-second of it is
        // 4 dB off the whole.
        const double whole = Rms(s.data, 0, s.data.size());
        const size_t window = static_cast<size_t>(s.rate / 2);
        for (size_t at = 0; at + window <= s.data.size(); at += window / 2) {
            const double db = 20 * std::log10(Rms(s.data, at, at + window) / whole);
            EXPECT_LT(std::fabs(db), 4.0) << "at " << static_cast<double>(at) / s.rate << " s";
        }
    }
    // A hum that is no whole number of cycles long is made one; cut short of
    // its period, it clicks, and the measure says so.
    EXPECT_TRUE(
        Load("  - {name: t_hum, length: 1, kind: loop, recipe: {layers: [{block: tone, pitch: 55.5}]}}\n")
            .empty());
    ClipSamples hum = Render("t_hum");
    EXPECT_LE(SeamAgainstSteps(hum.data), 1.0);
    hum.data.resize(hum.data.size() - 97);
    EXPECT_GT(SeamAgainstSteps(hum.data), 1.0);
}

TEST_F(SoundRecipeTest, SoundsMeasureAsTheirNamesSay) {
    ASSERT_TRUE(AudioClip::LoadManifest(AudioClip::kDefaultManifest));
    // Doors, falls and thuds: most of their energy is low.
    for (const char* name : {"se_010_wood_door_open", "se_038_freezer_door", "se_047_mattress_drop",
                             "se_056_cutter_thud", "se_152_fall_heavy"}) {
        const ClipSamples& s = Game(name);
        EXPECT_GT(Sonogram(s.data, s.rate).ShareBelow(300), 0.6) << name;
    }
    // The UI cues are short: silent before 0.3 s.
    for (const char* name : {"se_001_menu_toggle", "se_087_panel_button", "se_095_switch_on"}) {
        const ClipSamples& s = Game(name);
        EXPECT_LT(AudibleSeconds(s), 0.3) << name;
        EXPECT_LE(static_cast<double>(s.sounding_frames) / s.rate, 0.3) << name;
    }
    // A chain, a blade, rain and breaking glass are bright; a thud is not.
    for (const char* name :
         {"se_024_chain_cut", "se_140_sword_hit_1", "loop_bloodrain", "se_054_chandelier_crash"}) {
        const ClipSamples& s = Game(name);
        EXPECT_GT(Sonogram(s.data, s.rate).Centroid(), 1500) << name;
    }
    const ClipSamples& thud = Game("se_056_cutter_thud");
    EXPECT_LT(Sonogram(thud.data, thud.rate).Centroid(), 400);
}
