// Screenshots of the real game made the way the README's are:
// `murkhold --offscreen --script FILE --screenshot OUT.png [--lang ja]`.
// Each picture must be the screen's size, show something, and differ from
// the others where the game shows something else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/ClipLoader.h"
#include "engine/ClipSynth.h"
#include "engine/Resources.h"
#include "engine/RgbaImage.h"

extern char** environ;

using engine::RgbaImage;

namespace {

class DesktopScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("murkhold-shots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs murkhold with the arguments; its exit status.
    int Murkhold(std::vector<std::string> args) {
        args.insert(args.begin(), MURKHOLD_EXE);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        const std::string log = (dir / "log.txt").string();
        posix_spawn_file_actions_addopen(&quiet, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_addopen(&quiet, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (rc != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Plays `script` offscreen and reads the picture back.
    RgbaImage Shot(const std::string& name, const std::string& script, const std::string& lang = "en") {
        const auto script_file = dir / (name + ".mk");
        std::ofstream(script_file) << script;
        const auto png = dir / (name + ".png");
        const int status = Murkhold({"--offscreen", "--script", script_file.string(), "--screenshot",
                                     png.string(), "--lang", lang, "--seed", "1"});
        EXPECT_EQ(status, 0) << name << "\n" << Log();
        std::string error;
        auto img = RgbaImage::LoadPng(png, &error);
        EXPECT_TRUE(img) << name << ": " << error;
        return img ? *img : RgbaImage{};
    }
    std::string Log() const {
        std::ifstream in(dir / "log.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path dir;
};

// The share of pixels that differ from the picture's most common colour.
double Busy(const RgbaImage& img) {
    std::map<uint32_t, int> count;
    for (size_t i = 0; i + 3 < img.pixels.size(); i += 4)
        ++count[(img.pixels[i] << 16) | (img.pixels[i + 1] << 8) | img.pixels[i + 2]];
    int most = 0;
    for (const auto& [colour, n] : count) most = std::max(most, n);
    const double all = static_cast<double>(img.width) * img.height;
    return all > 0 ? 1.0 - most / all : 0;
}

// Pixels that differ between two pictures of the same size.
int Differing(const RgbaImage& a, const RgbaImage& b) {
    if (a.pixels.size() != b.pixels.size()) return -1;
    int n = 0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4)
        n += a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] ||
             a.pixels[i + 2] != b.pixels[i + 2];
    return n;
}

// The title screen, once the caution has been tapped away.
constexpr const char* kTitle = "wait 4\ntap SkipCaution\nwait 3\n";
// A new game: the rooftop with the tutorial open over it.
constexpr const char* kTutorial = "new-game\n";
// The kitchen table's storage opened and its rope ladder asked about.
constexpr const char* kItemQuestion =
    "new-game\ntap OnButtonClose\ntap OnClickDoor\ntap OnClickKitchenTableDoor(true)\ntap ClickItem\n"
    "expect windows == iteminfo\n";

}  // namespace

TEST_F(DesktopScreenshotTest, TitleTutorialAndItemQuestionAreDrawn) {
    const RgbaImage title = Shot("title", kTitle);
    const RgbaImage tutorial = Shot("tutorial", kTutorial);
    const RgbaImage question = Shot("question", kItemQuestion);
    for (const RgbaImage* img : {&title, &tutorial, &question}) {
        EXPECT_EQ(img->width, 540);
        EXPECT_EQ(img->height, 960);
        EXPECT_GT(Busy(*img), 0.05) << "more than a blank screen";
    }
    EXPECT_GT(Differing(title, tutorial), 540 * 960 / 10);
    EXPECT_GT(Differing(tutorial, question), 540 * 960 / 10);
}

TEST_F(DesktopScreenshotTest, TheJapaneseTutorialDiffersFromTheEnglishOne) {
    const RgbaImage en = Shot("tutorial_en", kTutorial, "en");
    const RgbaImage ja = Shot("tutorial_ja", kTutorial, "ja");
    EXPECT_GT(Busy(ja), 0.05);
    // The same screen with other words: the texts differ, the rest does not.
    const int differing = Differing(en, ja);
    EXPECT_GT(differing, 300);
    EXPECT_LT(differing, 540 * 960 / 4);
}

// The contact sheet places every sprite under its prefix, each drawn (no
// drawing fails to draw), and writes them as one picture.
TEST_F(DesktopScreenshotTest, TheContactSheetListsEverySprite) {
    const auto png = dir / "sheet.png";
    ASSERT_EQ(Murkhold({"sprites", "--sheet", png.string()}), 0) << Log();
    const std::string listing = Log();
    EXPECT_EQ(listing.find("Cannot draw"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("does not load"), std::string::npos) << listing;
    const std::vector<std::string> sprites = engine::Resources::ListSprites();
    ASSERT_GT(sprites.size(), 100u);
    for (const std::string& sprite : sprites)
        EXPECT_NE(listing.find(sprite + " "), std::string::npos) << sprite << " is missing from the sheet";
    std::string error;
    auto sheet = RgbaImage::LoadPng(png, &error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->width, 1600);

    std::filesystem::remove(dir / "log.txt");
    ASSERT_EQ(Murkhold({"sprites", "--sheet", png.string(), "--filter", "stage/rf/"}), 0) << Log();
    for (const std::string& sprite : engine::Resources::ListSprites("murkhold/sprite/stage/rf/"))
        EXPECT_NE(Log().find(sprite + " "), std::string::npos) << sprite;
    EXPECT_EQ(Log().find("murkhold/sprite/title/"), std::string::npos) << "the filter keeps to its prefix";
    EXPECT_NE(Murkhold({"sprites", "--sheet", png.string(), "--filter", "no/such/"}), 0);
}

// A film takes pictures in game time through every command, the title's own
// fades included, so a sequence can be looked at while it moves; `shot`
// takes one now. Both need a screen: the headless runner refuses them.
TEST_F(DesktopScreenshotTest, FilmAndShotWriteTheFramesOfASequence) {
    const auto film = (dir / "title").string();
    Shot("film",
         "film " + film + " 0.5\nnew-game\nfilm off\nwait 2\nshot " + (dir / "now.png").string() + "\n");
    auto picture = [&](size_t i) {
        char name[32];
        std::snprintf(name, sizeof name, "title-%03zu.png", i);
        return dir / name;
    };
    std::vector<RgbaImage> frames;
    std::string error;
    for (size_t i = 0; std::filesystem::exists(picture(i)); ++i)
        frames.push_back(*RgbaImage::LoadPng(picture(i), &error));
    ASSERT_GE(frames.size(), 4u) << "new-game runs the caution and the title for seconds of game time";
    EXPECT_GT(Differing(frames.front(), frames.back()), 540 * 960 / 10) << "the pictures follow the sequence";
    auto now = RgbaImage::LoadPng(dir / "now.png", &error);
    ASSERT_TRUE(now) << error;
    EXPECT_GT(Busy(*now), 0.05);

    const auto headless = dir / "headless.mk";
    std::ofstream(headless) << "shot " << (dir / "x.png").string() << "\n";
    EXPECT_NE(Murkhold({"run", headless.string()}), 0);
    EXPECT_NE(Log().find("run the script with --offscreen"), std::string::npos) << Log();
    const auto unwritable = dir / "unwritable.mk";
    std::ofstream(unwritable) << "film " << (dir / "no/such/dir/f").string() << " 0.5\nwait 1\n";
    EXPECT_EQ(
        Murkhold({"--offscreen", "--script", unwritable.string(), "--screenshot", (dir / "u.png").string()}),
        1);
    EXPECT_NE(Log().find("cannot write"), std::string::npos) << Log();
}

// `murkhold sounds` writes each clip as the game plays it, and draws them.
TEST_F(DesktopScreenshotTest, TheSoundCommandWritesEveryClipAndDrawsTheSheet) {
    const auto wav = dir / "wav";
    const auto png = dir / "sounds.png";
    ASSERT_EQ(Murkhold({"sounds", "--render", wav.string(), "--sheet", png.string(), "--filter", "se_00"}), 0)
        << Log();
    int clips = 0;
    for (const std::string& name : engine::AudioClip::Names()) {
        if (!name.starts_with("se_00")) continue;
        ++clips;
        EXPECT_NE(Log().find(name + " "), std::string::npos) << name;
        const engine::ClipSamplesRef written = engine::ClipLoader::DecodeFile(wav / (name + ".wav"));
        ASSERT_TRUE(written) << name;
        const engine::ClipSamples rendered = engine::ClipSynth::Synthesize(*engine::AudioClip::Find(name));
        ASSERT_EQ(written->frames(), rendered.sounding_frames) << name;
        for (size_t i = 0; i < written->frames(); i += 97)
            ASSERT_NEAR(written->data[i], rendered.data[i], 1e-3) << name << " at frame " << i;
    }
    EXPECT_EQ(clips, 9);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(wav), {}), clips)
        << "only the filter's clips";
    std::string error;
    auto sheet = RgbaImage::LoadPng(png, &error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->width, 1600);
    EXPECT_EQ(Murkhold({"sounds"}), 2);
    EXPECT_EQ(Murkhold({"sounds", "--render"}), 2);
    EXPECT_EQ(Murkhold({"sounds", "--sheet", png.string(), "--filter", "no_such_"}), 1);
}

TEST_F(DesktopScreenshotTest, FailuresAndMisusedOptionsAreReported) {
    const auto script = dir / "failing.mk";
    std::ofstream(script) << "new-game\nexpect stage == 999\n";
    const auto png = dir / "failing.png";
    EXPECT_EQ(Murkhold({"--offscreen", "--script", script.string(), "--screenshot", png.string()}), 1);
    EXPECT_TRUE(std::filesystem::exists(png)) << "the picture shows where the script stopped";
    EXPECT_NE(Log().find("stage"), std::string::npos);

    EXPECT_EQ(Murkhold({"--offscreen", "--script", script.string()}), 2);
    EXPECT_EQ(Murkhold({"--screenshot", png.string()}), 2);
    EXPECT_EQ(
        Murkhold({"--offscreen", "--script", (dir / "missing.mk").string(), "--screenshot", png.string()}),
        2);
    EXPECT_EQ(Murkhold({"--offscreen", "--script", script.string(), "--screenshot",
                        (dir / "no/such/dir/x.png").string()}),
              1);
}
