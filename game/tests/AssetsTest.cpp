// Every piece of content under assets/ loads: templates (scenes, stages, HUD,
// dialogs) with every class, field, path, handler and asset they name,
// animator controllers, placeholder sprite descriptions and the clip list.
// A typo in content fails here instead of becoming a dead tap in play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetCheck.h"
#include "GameBoot.h"
#include "GameComponents.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/Reflect.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Template.h"

namespace fs = std::filesystem;

namespace {

class Assets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Quenmark::Murkhold::GameBoot::RegisterClasses(); }
    engine::Runtime rt;
};

}  // namespace

TEST_F(Assets, EveryTemplateValidates) {
    int checked = 0;
    for (const char* folder : {"scenes", "stages", "ui"}) {
        for (const std::string& path : Quenmark::Murkhold::AssetCheck::FilesUnder(folder, ".yaml")) {
            std::vector<std::string> errors;
            engine::TemplateRef t = engine::Template::Load(path, &errors);
            ASSERT_NE(t, nullptr) << path << ": " << (errors.empty() ? "" : errors.front());
            std::vector<std::string> problems = t->Validate();
            EXPECT_TRUE(problems.empty()) << path << ":\n  " << [&] {
                std::string all;
                for (const auto& p : problems) all += p + "\n  ";
                return all;
            }();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no templates found under " << engine::Resources::Root();
}

TEST_F(Assets, EveryAnimatorControllerLoads) {
    for (const std::string& path : Quenmark::Murkhold::AssetCheck::FilesUnder("anim", ".yaml")) {
        std::vector<std::string> errors;
        EXPECT_NE(engine::AnimatorController::Load(path, &errors), nullptr)
            << path << ": " << (errors.empty() ? "" : errors.front());
    }
}

TEST_F(Assets, EverySpriteDescriptionLoads) {
    engine::Log::Capture log;
    for (const std::string& path : Quenmark::Murkhold::AssetCheck::FilesUnder("", ".sprite.yaml")) {
        EXPECT_NE(engine::Resources::LoadSprite(path), nullptr) << path;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
}

// Every sprite the game describes has a picture, or says it is a flat colour
// on purpose (a fade, a flash): a drawing forgotten for a new object or a new
// state fails here instead of showing its labelled box to a player.
TEST_F(Assets, EverySpriteHasAPictureOrIsFlat) {
    std::vector<std::string> undrawn;
    for (const std::string& path : Quenmark::Murkhold::AssetCheck::FilesUnder("", ".sprite.yaml")) {
        engine::SpriteRef sprite = engine::Resources::LoadSprite(path);
        ASSERT_NE(sprite, nullptr) << path;
        if (sprite->file.empty() && !sprite->flat) undrawn.push_back(path);
    }
    EXPECT_TRUE(undrawn.empty()) << undrawn.size()
                                 << " sprites have no picture, the first: " << undrawn.front();
}

// Every SVG drawing gives its size, and where a description states one the
// drawing has it too: a drawing of another shape would be squeezed, or move
// the layout that was made for the described size. (That each one draws is
// the contact sheet's test, with the renderer.)
TEST_F(Assets, EverySvgDrawingHasItsDescribedSize) {
    const std::regex size_line(R"(^size:\s*\[\s*([0-9.]+)\s*,\s*([0-9.]+)\s*\])");
    int drawings = 0;
    for (const std::string& path : Quenmark::Murkhold::AssetCheck::FilesUnder("", ".svg")) {
        engine::Log::Capture log;
        const fs::path file = engine::Resources::Root() / (path + ".svg");
        engine::SpriteRef sprite = engine::Resources::LoadSprite(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(log.ErrorCount(), 0)
            << path << ": " << (log.Lines().empty() ? "" : log.Lines().front().text);
        EXPECT_TRUE(sprite->vector) << path << ": a PNG beside it would be drawn instead";
        ++drawings;
        std::ifstream description(file.parent_path() / (file.stem().string() + ".sprite.yaml"));
        for (std::string line; std::getline(description, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, size_line)) continue;
            EXPECT_EQ(sprite->pixel_size, engine::Vec2(std::stof(m[1]), std::stof(m[2]))) << path;
        }
    }
    EXPECT_GT(drawings, 0);
}

// The registration list and the classes: every component class the game
// declares must be in GameComponents.cpp, or templates could not name it.
TEST_F(Assets, EveryGameComponentClassIsRegistered) {
    const fs::path script = fs::path(MURKHOLD_SOURCE_DIR) / "game" / "script";
    const std::regex decl(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:[\w]+::)*(\w+))");
    std::map<std::string, std::string> base_of;
    for (const auto& e : fs::recursive_directory_iterator(script)) {
        if (!e.is_regular_file() || e.path().extension() != ".h") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        for (std::sregex_iterator it(text.begin(), text.end(), decl), end; it != end; ++it)
            base_of[(*it)[1]] = (*it)[2];
    }
    auto is_component = [&](std::string name) {
        for (int depth = 0; depth < 16 && base_of.count(name); ++depth) {
            name = base_of[name];
            if (name == "Component") return true;
        }
        return false;
    };
    // A base class of other scripts (StageObject, ItemController) is only
    // named by templates through its subclasses, so it may stay unlisted.
    std::set<std::string> bases;
    for (const auto& [name, base] : base_of) bases.insert(base);
    std::vector<std::string> missing;
    for (const auto& [name, base] : base_of)
        if (is_component(name) && !bases.count(name) && !engine::ComponentRegistry::Instance().Find(name))
            missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << "not registered in GameComponents.cpp: " << [&] {
        std::string all;
        for (const auto& m : missing) all += m + " ";
        return all;
    }();
}
