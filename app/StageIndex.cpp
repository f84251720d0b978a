/*
 * Turns a table of stage templates into plain records: each template is built as a detached object
 * tree, walked once for component classes and once for ways out, then dropped. FromMainScene finds
 * the table inside the main scene's own template and hands it to the constructor, which does that
 * work. Records are appended in table order and so stay sorted by id, which Find's binary search
 * relies on. Problems are collected as text and do not stop the reading, so an index may be partly
 * filled or empty. Resolve and LeadingTo answer from the records alone.
 */
#include "StageIndex.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>

#include "GameBoot.h"
#include "StageTemplateManager.h"
#include "engine/SceneObject.h"
#include "engine/TapTarget.h"
#include "engine/Template.h"
#include "murk_b/StageObject.h"

namespace murkhold_app {

namespace {

const char* const kDirections[] = {"left", "right", "up", "down"};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A direction not in the table ranks 4: after "down", yet before the doors, which the constructor
// ranks 5.
int DirectionOrder(const std::string& direction) {
    for (int i = 0; i < 4; ++i)
        if (direction == kDirections[i]) return i;
    return 4;
}

// The stage script on the root: the first component there.
std::string ScriptClass(const engine::SceneObject& root) {
    if (root.components().empty()) return "";
    const engine::Component& script = *root.components().front();
    // The cast also succeeds for classes derived from StageObject, so the type's name is compared
    // too. A plain StageObject answers with its planned_script, a derived script with its own
    // class name.
    if (auto* base = dynamic_cast<const Quenmark::Murkhold::StageObject*>(&script);
        base && script.Type() && script.Type()->name == "StageObject")
        return base->planned_script;
    return script.Type() ? script.Type()->name : "";
}

// Goes through a set, so a class found on many objects is kept once and comes out sorted; Holds
// searches that list by halving and would miss names in an unsorted one.
void CollectClasses(const engine::SceneObject& node, std::set<std::string>& out) {
    for (const auto& c : node.components())
        if (c->Type()) out.insert(c->Type()->name);
    for (const auto& child : node.children()) CollectClasses(*child, out);
}

// The tap targets that lead to another stage, and those that may lead to
// some by the player's choice. `path` is the node's path as the laid-out
// stage gives it, from the stage's root ("Rooftop_3_ex/GrayDoor"): the
// detached tree has no scene above it.
void CollectWays(const engine::SceneObject& node, const std::string& path, int stage_id,
                 std::vector<StageWay>& out) {
    if (auto* tap = node.GetComponent<engine::TapTarget>()) {
        const engine::Handler& on = tap->onTap;
        StageWay way;
        way.gate = tap->gate;
        way.direction = StageWay::ArrowDirectionOf(on.method);
        if (way.direction.empty()) {
            way.kind = StageWay::Kind::Door;
            way.handler = HandlerRef{on.method, on.arg, on.arg.index() != 0};
            way.path = path;
        }
        way.to = StageWay::DestinationOf(on.method, on.arg, tap->leads_to);
        // A destination of 0 means nowhere, and a way back to the same stage is no way out;
        // neither is kept.
        if (way.to > 0 && way.to != stage_id) out.push_back(way);
        const int planned = way.to;
        // The same record is reused for the choices, so they share handler, path and gate with the
        // planned way. On stage 4, a target leading to 7 that may lead to 4, 7 and 9 gives two
        // ways: 7 as planned and 9 as chosen.
        way.chosen = true;
        for (int to : tap->may_lead_to) {
            way.to = to;
            if (to > 0 && to != stage_id && to != planned) out.push_back(way);
        }
    }
    for (const auto& child : node.children()) CollectWays(*child, path + "/" + child->name, stage_id, out);
}

std::string StageList(const std::vector<const StageIndex::Stage*>& stages) {
    std::string s;
    for (const StageIndex::Stage* st : stages)
        s += (s.empty() ? "" : ", ") + std::to_string(st->id) + " " + st->Name();
    return s;
}

}  // namespace

bool StageIndex::Stage::Holds(const std::string& component_class) const {
    return std::binary_search(component_classes.begin(), component_classes.end(), component_class);
}

StageIndex::StageIndex(const std::vector<engine::TemplateRef>& table) {
    for (size_t id = 0; id < table.size(); ++id) {
        const engine::TemplateRef& t = table[id];
        // The id is the position in the table, so a skipped entry leaves a gap and later stages
        // keep their ids.
        if (!t) continue;
        std::vector<std::string> errors;
        std::unique_ptr<engine::SceneObject> tree = t->Inspect(&errors);
        // Copied before the test for a tree, so a template that could not be built still reports
        // why.
        errors_.insert(errors_.end(), errors.begin(), errors.end());
        if (!tree) continue;
        Stage stage;
        stage.id = static_cast<int>(id);
        stage.template_path = t->path;
        stage.root_name = tree->name;
        stage.script_class = ScriptClass(*tree);
        std::set<std::string> classes;
        CollectClasses(*tree, classes);
        stage.component_classes.assign(classes.begin(), classes.end());
        CollectWays(*tree, tree->name, stage.id, stage.ways);
        // Must be stable: doors all compare equal at 5 and keep the order of the tree, as do two
        // arrows with the same direction.
        std::stable_sort(stage.ways.begin(), stage.ways.end(), [](const StageWay& a, const StageWay& b) {
            const int oa = a.kind == StageWay::Kind::Arrow ? DirectionOrder(a.direction) : 5;
            const int ob = b.kind == StageWay::Kind::Arrow ? DirectionOrder(b.direction) : 5;
            return oa < ob;
        });
        stages_.push_back(std::move(stage));
    }
}

StageIndex StageIndex::FromMainScene() {
    using Quenmark::Murkhold::GameBoot;
    std::vector<std::string> errors;
    engine::TemplateRef scene = engine::Template::Load(GameBoot::kMainScene, &errors);
    std::unique_ptr<engine::SceneObject> tree = scene ? scene->Inspect(&errors) : nullptr;
    // The table points into `tree`, so the index has to be built while the tree is alive. When
    // scene, tree or table is absent, the result is an empty index with an error in it.
    StageTemplateManager* table = tree ? tree->GetComponentInChildren<StageTemplateManager>(true) : nullptr;
    StageIndex index = table ? StageIndex(table->pfObject) : StageIndex();
    if (!table) errors.push_back(std::string(GameBoot::kMainScene) + ": no StageTemplateManager");
    // Put in front, so the scene's problems are read before those of the stage templates.
    index.errors_.insert(index.errors_.begin(), errors.begin(), errors.end());
    return index;
}

const StageIndex::Stage* StageIndex::Find(int id) const {
    auto it =
        std::lower_bound(stages_.begin(), stages_.end(), id, [](const Stage& s, int v) { return s.id < v; });
    // lower_bound gives the first id not below the wanted one. With stages 2 and 5, asking for 3
    // lands on 5, hence the second comparison.
    return it != stages_.end() && it->id == id ? &*it : nullptr;
}

std::vector<const StageIndex::Stage*> StageIndex::LeadingTo(int id) const {
    std::vector<const Stage*> out;
    for (const Stage& s : stages_)
        if (std::any_of(s.ways.begin(), s.ways.end(), [&](const StageWay& w) { return w.to == id; }))
            out.push_back(&s);
    return out;
}

bool StageIndex::Resolve(const std::string& name, int& id, std::string& message) const {
    std::vector<const Stage*> scripted, holding;
    for (const Stage& s : stages_) {
        if (s.script_class == name) scripted.push_back(&s);
        if (s.Holds(name)) holding.push_back(&s);
    }
    // A single script match wins even if other stages hold the class as a component. Holders
    // decide only when no stage has it as its script. On failure `id` is left as it was.
    if (scripted.size() == 1 || (scripted.empty() && holding.size() == 1)) {
        id = (scripted.empty() ? holding : scripted).front()->id;
        return true;
    }
    if (scripted.size() > 1) {
        message =
            name + " is the script of " + std::to_string(scripted.size()) + " stages: " + StageList(scripted);
        return false;
    }
    if (holding.size() > 1) {
        message = "a " + name + " sits on " + std::to_string(holding.size()) +
                  " stages, so it names none of them: " + StageList(holding);
        return false;
    }
    // Unknown: the names that would work and look like it, else every stage's.
    std::map<std::string, const Stage*> names;
    // Counts stages, not objects, because a stage lists each class once. A component class is
    // offered as a hint only with a count of 1, as one on several stages would name none of them.
    std::map<std::string, int> count;
    for (const Stage& s : stages_)
        for (const std::string& c : s.component_classes) ++count[c];
    for (const Stage& s : stages_) {
        if (!s.script_class.empty()) names[s.script_class] = &s;
        for (const std::string& c : s.component_classes)
            if (count[c] == 1) names[c] = &s;
    }
    std::string like;
    for (const auto& [candidate, stage] : names)
        if (Lower(candidate).find(Lower(name)) != std::string::npos)
            like += (like.empty() ? "" : ", ") + candidate + " (" + std::to_string(stage->id) + ")";
    if (!like.empty()) {
        message = "no stage has a script or a component of class " + name + "; names like it: " + like;
        return false;
    }
    std::vector<const Stage*> all;
    for (const Stage& s : stages_) all.push_back(&s);
    message = "no stage has a script or a component of class " + name + "; the stages: " + StageList(all);
    return false;
}

}  // namespace murkhold_app
