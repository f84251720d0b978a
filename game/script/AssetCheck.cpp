/*
 * Checks that the game's assets load and collects each fault as one line of text. Run registers
 * the component classes, makes sure the game folder exists, then passes one shared list of
 * problems through the text, template and animator/sprite/clip checks, so one pass reports faults
 * from all of them. AtStart keeps Run's result per asset root behind a mutex, and GameBoot::Start
 * refuses to boot when that list is not empty. FilesUnder supplies the folder listings that the
 * template, animator and sprite checks walk.
 */
#include "AssetCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "GameBoot.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Xml.h"

namespace Quenmark::Murkhold {

namespace {

namespace fs = std::filesystem;

// Joined to the asset root in FilesUnder and Run. The text, scene and stage paths below spell the
// folder out, so renaming it means changing those too.
constexpr const char* kGameFolder = "murkhold";

// A text resource and the sections under its <data> root that the game reads.
struct TextResource {
    // Without an extension: CheckText adds ".xml" for its messages only.
    const char* path;
    std::vector<const char*> sections;
};

// A section added here becomes a condition for starting the game, because one problem is enough
// for GameBoot::Start to refuse.
const TextResource kTexts[] = {
    {"murkhold/system", {"menu", "item", "notice"}},
    {"murkhold/book", {"stages", "items", "girls", "articles"}},
};

}  // namespace

// Walks the folder and its subfolders; a folder that does not exist gives an empty list, not an
// error.
std::vector<std::string> AssetCheck::FilesUnder(const std::string& folder, const std::string& ext) {
    std::vector<std::string> out;
    // An empty `folder` leaves the whole game folder as the root, which is how the sprite check
    // covers everything.
    const fs::path root = engine::Resources::Root() / kGameFolder / folder;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
        const std::string name = e.path().filename().string();
        // A file named just ".yaml" is skipped, since cutting the extension would leave no name.
        // Only the end of the name is tested, so "a.sprite.yaml" also matches ".yaml" and comes
        // back as "a.sprite".
        if (!e.is_regular_file() || name.size() <= ext.size() || !name.ends_with(ext)) continue;
        // Relative to the asset root, so the result keeps its "murkhold/" prefix, and with forward
        // slashes on every platform, as resource paths are written.
        const std::string rel = fs::relative(e.path(), engine::Resources::Root()).generic_string();
        // "murkhold/ui/menu.yaml" has 21 characters; less the 5 of ".yaml" it becomes
        // "murkhold/ui/menu".
        out.push_back(rel.substr(0, rel.size() - ext.size()));
    }
    // Directory iteration has no fixed order; sorting keeps the problem list the same from run to
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// Each step needs the one before, so a missing or unparsable file adds a single problem and
// returns, while a file that parses adds one for each section it lacks.
void CheckText(const TextResource& resource, std::vector<std::string>& problems) {
    const std::string file = std::string(resource.path) + ".xml";
    const std::optional<std::string> text = engine::Resources::LoadText(resource.path);
    if (!text) {
        problems.push_back(file + ": missing");
        return;
    }
    engine::XmlDocument doc;
    std::string error;
    if (!doc.LoadXml(*text, &error)) {
        problems.push_back(file + ": not valid XML: " + error);
        return;
    }
    for (const char* section : resource.sections) {
        if (!doc.SelectSingleNode(std::string("/data/") + section))
            problems.push_back(file + ": no <" + section + "> section under <data>");
    }
}

// A template that does not load adds one line, the first error; one that loads adds every line its
// Validate returns.
void CheckTemplate(const std::string& path, std::vector<std::string>& problems) {
    std::vector<std::string> errors;
    engine::TemplateRef t = engine::Template::Load(path, &errors);
    if (!t) {
        // The fallback makes sure that a failed load without a reason still leaves a problem.
        problems.push_back(errors.empty() ? path + ".yaml: does not load" : errors.front());
        return;
    }
    for (std::string& p : t->Validate()) problems.push_back(std::move(p));
}

void CheckTemplates(std::vector<std::string>& problems) {
    // The scenes are named outright: a missing one is a problem, not an
    // empty folder.
    for (const char* scene : {"murkhold/scenes/title", "murkhold/scenes/main"}) {
        // Only presence is tested here. A scene that exists but is broken is caught by the folder
        // loop at the end, which loads everything under "scenes".
        if (engine::Resources::Find(std::string(scene) + ".yaml").empty())
            problems.push_back(std::string(scene) + ".yaml: missing");
    }
    const engine::Resources::Numbered stages =
        engine::Resources::ListNumbered("murkhold/stages", "", {".yaml"});
    for (const std::string& e : stages.errors) problems.push_back(e);
    // Without this an empty stage folder would pass, because the loop below would simply find
    // nothing to load.
    if (stages.paths.empty()) problems.push_back("murkhold/stages: no stage templates");
    for (const char* folder : {"scenes", "stages", "ui"})
        for (const std::string& path : AssetCheck::FilesUnder(folder, ".yaml")) CheckTemplate(path, problems);
}

// Loads every animator controller and sprite description, then the clip list, and keeps only the
// failures.
void CheckAnimatorsAndSprites(std::vector<std::string>& problems) {
    for (const std::string& path : AssetCheck::FilesUnder("anim", ".yaml")) {
        std::vector<std::string> errors;
        if (!engine::AnimatorController::Load(path, &errors))
            problems.push_back(errors.empty() ? path + ".yaml: does not load" : errors.front());
    }
    // A description that does not load says why in the log only.
    for (const std::string& path : AssetCheck::FilesUnder("", ".sprite.yaml")) {
        // Made anew for each path and before the load, so the lines it holds belong to this sprite
        // alone.
        engine::Log::Capture log;
        if (engine::Resources::LoadSprite(path)) continue;
        // The last captured line is taken as the reason.
        problems.push_back(log.Lines().empty() ? path + ".sprite.yaml: does not load"
                                               : log.Lines().back().text);
    }
    std::vector<std::string> errors;
    // Every error of the clip list is reported, not just the first as for templates and
    // controllers.
    if (!engine::AudioClip::LoadManifest(engine::AudioClip::kDefaultManifest, &errors)) {
        if (errors.empty())
            errors.push_back(std::string(engine::AudioClip::kDefaultManifest) + ".yaml: does not load");
        for (std::string& e : errors) problems.push_back(std::move(e));
    }
}

}  // namespace

std::vector<std::string> AssetCheck::Run() {
    // Run can be called without GameBoot::Start, so it registers the classes itself; the once-flag
    // in RegisterClasses makes a repeat do nothing.
    GameBoot::RegisterClasses();
    std::vector<std::string> problems;
    std::error_code ec;
    // Returning here gives one clear line instead of a complaint from every later check.
    if (!fs::is_directory(engine::Resources::Root() / kGameFolder, ec)) {
        problems.push_back((engine::Resources::Root() / kGameFolder).string() + ": no asset folder");
        return problems;
    }
    for (const TextResource& text : kTexts) CheckText(text, problems);
    CheckTemplates(problems);
    CheckAnimatorsAndSprites(problems);
    return problems;
}

const std::vector<std::string>& AssetCheck::AtStart() {
    // Held while Run works, so a second caller waits for the result instead of repeating the
    // check. Run must not call AtStart, since this mutex cannot be locked twice by one thread.
    static std::mutex mutex;
    // Map entries stay in place when others are added and none is erased, so the returned
    // reference stays valid after the lock is released.
    static std::map<fs::path, std::vector<std::string>> checked;
    std::lock_guard lock(mutex);
    const fs::path root = engine::Resources::Root();
    auto it = checked.find(root);
    // Problems are remembered as well: files repaired while the process runs are not looked at
    // again for the same root.
    if (it == checked.end()) it = checked.emplace(root, Run()).first;
    return it->second;
}

}  // namespace Quenmark::Murkhold
