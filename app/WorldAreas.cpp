/*
 * Builds the list of map areas from YAML and answers which area a stage belongs to. Load fetches
 * the asset's text and hands it to Parse, which empties the output, checks the top level and
 * passes the entries one by one to ReadArea. Problems are collected rather than thrown, so one run
 * can report several. Success means that a call added no errors of its own. After a failure the
 * output can still hold the areas read so far.
 */
#include "WorldAreas.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/Value.h"

namespace murkhold_app {

namespace {

bool OnlyKeys(const engine::Value& map, std::initializer_list<const char*> keys,
              std::vector<std::string>& errors) {
    bool ok = true;
    for (const auto& entry : map.map) {
        // The pair, not a structured binding: clang 14 cannot capture those.
        const std::string& key = entry.first;
        // The key list is short, so a linear search will do. Comparing a std::string with a const
        // char* compares the text, not the pointers.
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; })) {
            errors.push_back(entry.second.where + ": unknown key '" + key + "'");
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool WorldAreas::ReadArea(const engine::Value& entry, const StageIndex& index,
                          std::vector<std::string>& errors) {
    if (!entry.IsMap()) {
        errors.push_back(entry.where + ": an area is a map with name and stages");
        return false;
    }
    // The caller's list may already hold errors from earlier entries, so only growth from here on
    // counts against this one.
    const size_t before = errors.size();
    OnlyKeys(entry, {"name", "stages"}, errors);
    Area area;
    const engine::Value* name = entry.Get("name");
    if (!name || !name->IsScalar() || name->scalar.empty())
        errors.push_back(entry.where + ": the area has no name");
    else
        area.name = name->scalar;
    // An unnamed area skips this check. That also protects `name`, which may be null when
    // area.name is empty.
    for (const Area& a : areas_)
        if (!area.name.empty() && a.name == area.name)
            errors.push_back(name->where + ": the area \"" + area.name + "\" is listed twice");
    const engine::Value* stages = entry.Get("stages");
    if (!stages || !stages->IsList()) {
        errors.push_back(entry.where + ": the area has no list of stages");
        return false;
    }
    for (const engine::Value& v : stages->list) {
        int id = 0;
        if (!v.IsScalar() || !v.AsInt(id)) {
            errors.push_back(v.where + ": a stage id is a whole number, not '" + v.scalar + "'");
            continue;
        }
        if (!index.Find(id)) errors.push_back(v.where + ": stage " + std::to_string(id) + " names no stage");
        // AreaOf sees only the areas finished before this one, so repeats within the entry need
        // the separate count. For stages [32, 32] the second 32 finds no other area but a count of
        // 1, and the message names this area.
        const Area* other = AreaOf(id);
        if (other || std::count(area.stages.begin(), area.stages.end(), id))
            errors.push_back(v.where + ": stage " + std::to_string(id) + " is listed twice (also in \"" +
                             (other ? other->name : area.name) + "\")");
        area.stages.push_back(id);
    }
    // The area is kept even when it had errors, so later entries are still checked against its
    // name and stages.
    areas_.push_back(std::move(area));
    return errors.size() == before;
}

bool WorldAreas::Parse(const std::string& text, const std::string& file, const StageIndex& index,
                       WorldAreas& out, std::vector<std::string>& errors) {
    out = WorldAreas();
    engine::Value root;
    std::string error;
    if (!engine::Value::ParseYaml(text, file, root, error)) {
        errors.push_back(error);
        return false;
    }
    const size_t before = errors.size();
    const engine::Value* areas = root.IsMap() ? root.Get("areas") : nullptr;
    if (!areas || !areas->IsList()) {
        errors.push_back(file + ": no list 'areas'");
        return false;
    }
    OnlyKeys(root, {"areas"}, errors);
    for (const engine::Value& entry : areas->list) out.ReadArea(entry, index, errors);
    return errors.size() == before;
}

bool WorldAreas::Load(const StageIndex& index, WorldAreas& out, std::vector<std::string>& errors) {
    const std::string file = std::string(kAsset) + ".yaml";
    const std::optional<std::string> text = engine::Resources::LoadText(kAsset);
    if (!text) {
        errors.push_back(file + ": cannot read the file");
        return false;
    }
    return Parse(*text, file, index, out, errors);
}

const WorldAreas::Area* WorldAreas::AreaOf(int stage_id) const {
    // The pointer returned points into areas_, so it is good only while that vector is neither
    // changed nor destroyed.
    for (const Area& a : areas_)
        if (std::count(a.stages.begin(), a.stages.end(), stage_id)) return &a;
    return nullptr;
}

}  // namespace murkhold_app
