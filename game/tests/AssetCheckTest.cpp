// The check of the game's files at start (and `murkhold check-assets`): each
// kind of damaged or missing file is refused with the file named and what is
// wrong with it, on a copy of the game's assets damaged one file at a time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "AssetCheck.h"
#include "GameBoot.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Template.h"

namespace {

namespace fs = std::filesystem;
using Quenmark::Murkhold::AssetCheck;

// The temporary stream closes at the end of the statement, so the text is in the file before any
// check reads it.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc) << text;
}

// A file that cannot be opened gives an empty string, so callers must test for existence
// separately.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// All tests share one copy of the assets, made once because copying the tree is the costly part;
// whoever damages a file must put it back.
class AssetCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        original_ = engine::Resources::Root();
        // The process id and clock reading keep test runs at the same time out of each other's
        // folders.
        copy_ = fs::temp_directory_path() /
                ("murkhold-assets-" + std::to_string(getpid()) + "-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::copy(original_, copy_, fs::copy_options::recursive);
    }
    static void TearDownTestSuite() {
        // The error_code form keeps a failed clean-up from throwing.
        std::error_code ec;
        fs::remove_all(copy_, ec);
    }
    void SetUp() override { engine::Log::SetEcho(false); }
    // Runs even when a test stops early, so later tests do not inherit the damaged copy's root or
    // its cached content.
    void TearDown() override { UseRoot(original_); }

    // The check over `root`, with nothing remembered from another root.
    static std::vector<std::string> CheckAt(const fs::path& root) {
        // The root is switched before the runtime is built, and each check gets a new runtime that
        // ends with it.
        UseRoot(root);
        engine::Runtime rt;
        return AssetCheck::Run();
    }
    // Both roots use the same resource names, so an entry left in any of these caches could answer
    // for the other root and hide the damage.
    static void UseRoot(const fs::path& root) {
        engine::Resources::SetRoot(root);
        engine::Resources::ClearCache();
        engine::Template::ClearCache();
        engine::AnimatorController::ClearCache();
        engine::AudioClip::ClearRegistry();
    }

    static fs::path original_;
    static fs::path copy_;
};

fs::path AssetCheckTest::original_;
fs::path AssetCheckTest::copy_;

TEST_F(AssetCheckTest, TheGamesOwnAssetsPass) {
    const std::vector<std::string> problems = CheckAt(original_);
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(AssetCheckTest, EachKindOfDamageIsRefusedWithItsFileNamed) {
    struct Case {
        const char* name;
        const char* file;  // under murkhold/
        // Damages the file (its path in the copy); empty text removes it.
        std::function<void(const fs::path&)> damage;
        // For some cases this is already part of the file's name, such as "notes", so naming the
        // file is then enough.
        const char* says;  // what a problem names, beside the file
    };
    // Only the pointer is captured, which holds because the texts are string literals.
    const auto replace = [](const char* text) { return [text](const fs::path& f) { Write(f, text); }; };
    const auto remove = [](const fs::path& f) { fs::remove(f); };
    const Case cases[] = {
        {"missing system texts", "system.xml", remove, "missing"},
        {"system texts not XML", "system.xml", replace("<data><menu>"), "not valid XML"},
        {"book data without articles", "book.xml", replace("<data><stages/><items/><girls/></data>"),
         "no <articles> section"},
        {"missing title scene", "scenes/title.yaml", remove, "missing"},
        {"stage template not YAML", "stages/032_Rooftop_3_ex.yaml", replace("name: [unclosed"),
         "032_Rooftop_3_ex"},
        {"stage template naming no class", "stages/035_Rooftop_2_ex.yaml",
         replace("name: Rooftop_2_ex\ntag: stage\ncomponents:\n  - type: NoSuchScript\n"), "NoSuchScript"},
        {"a stray file among the stages", "stages/notes.yaml", replace("name: notes\n"), "notes"},
        {"sprite description with a bad key", "sprite/ui/button_ok.sprite.yaml",
         replace("size: [10, 10]\nshade: 3\n"), "shade"},
        {"animator controller not YAML", "anim/title_button.yaml", replace("states: [unclosed"),
         "title_button"},
        {"clip list without clips", "sound/clips.yaml", replace("songs: []\n"), "clips"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = copy_ / "murkhold" / c.file;
        // Taken before the damage, since afterwards a removed file and one that was never there
        // look alike. The stray notes.yaml is the second kind and is deleted again.
        const bool existed = fs::exists(file);
        const std::string kept = existed ? Read(file) : "";
        c.damage(file);
        const std::vector<std::string> problems = CheckAt(copy_);
        // The copy is restored before the result is judged, so each case starts from whole assets
        // with one file damaged.
        if (existed)
            Write(file, kept);
        else
            fs::remove(file);

        // Used just for the failure message and keeps the extension. The match below drops the
        // last one: button_ok.sprite.yaml is looked for as "button_ok.sprite".
        const std::string stem = fs::path(c.file).filename().string();
        bool named = false;
        std::string all;
        for (const std::string& p : problems) {
            all += "\n  " + p;
            // One and the same problem must hold both texts; further problems caused by the damage
            // are allowed.
            named = named || (p.find(fs::path(c.file).stem().string()) != std::string::npos &&
                              p.find(c.says) != std::string::npos);
        }
        EXPECT_TRUE(named) << "no problem names " << stem << " and \"" << c.says << "\":" << all;
    }
}

}  // namespace
