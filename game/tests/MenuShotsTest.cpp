// Screenshots of the menu, the library, an article and a house ad, made the
// way `murkhold --offscreen --script ... --screenshot` makes them: the runner
// plays a script and the desktop renderer draws every frame. Each picture
// must show what its script opened where it belongs, and the two languages
// must draw different words.
#if MURKHOLD_TEST_DESKTOP
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "PictureDiff.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "engine/DesktopWindow.h"
#include "engine/KeyValueStore.h"
#include "engine/RgbaImage.h"
#include "murk_b/UserProfile.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

class MenuShots : public ::testing::Test {
protected:
    engine::RgbaImage Shot(const std::string& script, const std::string& lang) {
        murkhold_app::Script parsed;
        std::string error;
        EXPECT_TRUE(murkhold_app::ParseScript(script, "shot.mk", parsed, &error)) << error;
        auto window = engine::DesktopWindow::Open({kWidth, kHeight, true, "test", std::nullopt}, &error);
        EXPECT_TRUE(window) << error;
        if (!window) return {};
        engine::RgbaImage picture;
        {
            murkhold_app::ScriptRunnerOptions options;
            options.lang = lang;
            options.seed = 1;
            options.has_seed = true;
            options.recording_audio = true;
            options.out = options.err = sink_ = std::tmpfile();
            options.after_frame = [&window] { window->Draw(); };
            murkhold_app::ScriptRunner runner(options);
            EXPECT_EQ(runner.Run(parsed), 0) << runner.error();
            picture = window->Capture();
        }
        std::fclose(sink_);
        engine::Prefs::Install(nullptr);
        Quenmark::Murkhold::UserProfile::Instance() = Quenmark::Murkhold::UserProfile();
        EXPECT_EQ(picture.width, kWidth);
        return picture;
    }

    std::FILE* sink_ = nullptr;
};

TEST_F(MenuShots, MenuLibraryArticleAndAdAreDrawnInBothLanguages) {
    const std::string start = "new-game\ntap OnButtonClose\n";
    // The other library, released, entered by a game stored there.
    const auto other_library = [&](const std::string& shelves) {
        return start + "set config.release_ex_library 1\n" + shelves +
               "set status.current_stage_id 7\nset status.step_count 40\n"
               "tap OnButtonMenu\ntap OnClickReturnTitle\nanswer yes\ncontinue\nwait 2\n";
    };
    const std::map<std::string, std::string> scripts = {
        {"game", start},
        {"menu", start + "tap OnButtonMenu\n"},
        {"library", start + "tap OnButtonLibrary\nwait 1\n"},
        {"article", start + "tap OnButtonLibrary\ntap OnClickThumbnail(132)\nwait 1\n"},
        {"ad", start + "wait 20\ntap OnButtonMenu\ntap OnClickReturnTitle\nanswer yes\nnew-game\nwait 1\n"},
        {"shelves closed", other_library("")},
        {"shelves C and D",
         other_library("set config.extra_shelf_status[0] 2\nset config.extra_shelf_status[1] 1\n")},
    };
    std::map<std::string, engine::RgbaImage> en, ja;
    for (const auto& [name, script] : scripts) {
        en[name] = Shot(script, "en");
        if (name == "menu" || name == "library" || name == "article") ja[name] = Shot(script, "ja");
    }
    // The window between the hearts and the slots: rows 170 to 820.
    for (const char* window : {"menu", "library", "article"}) {
        SCOPED_TRACE(window);
        EXPECT_GT(ChangedPixels(en["game"], en[window], 170, 820), 50000) << "the window covers the stage";
    }
    for (const char* words : {"menu", "article"})
        EXPECT_GT(ChangedPixels(en[words], ja[words], 170, 820), 300) << words << ": other words in Japanese";
    EXPECT_GT(ChangedPixels(en["library"], en["article"], 300, 700), 20000) << "the page over the grid";
    // The banner's red rule along its top edge, where the slots were.
    const auto red_rule = [](const engine::RgbaImage& img) {
        int n = 0;
        for (int y = 860; y < 900; ++y)
            for (int x = 0; x < img.width; ++x) n += img.At(x, y).r > 110 && img.At(x, y).g < 40;
        return n;
    };
    EXPECT_GT(red_rule(en["library"]), kWidth) << "the banner while the library is open";
    EXPECT_EQ(red_rule(en["menu"]), 0) << "and not with the menu";
    EXPECT_GT(ChangedPixels(en["game"], en["ad"], 0, 80), 20000) << "the ad covers the top bar too";
    // The shelves the endings opened stand in the library's upper half.
    EXPECT_GT(ChangedPixels(en["shelves closed"], en["shelves C and D"], 230, 390), 50000);
    EXPECT_EQ(ChangedPixels(en["shelves closed"], en["shelves C and D"], 600, 820), 0)
        << "the cat and the return";
    EXPECT_GT(ChangedPixels(en["game"], en["ad"], 170, 820), 100000);
}

}  // namespace
#endif
