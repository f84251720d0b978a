#pragma once
// The stages of the stage table as tools see them, read once from the
// templates (built detached by Template::Inspect, no stage script runs): for
// every stage id its template, root name, script class, the classes of every
// component in its tree, and its ways out with their destinations and gates.
// The route planner, `travel CLASS`, `expect stage == CLASS` and the map
// read it.
#include <string>
#include <vector>

#include "StageWay.h"
#include "engine/Reflect.h"

namespace murkhold_app {

class StageIndex {
public:
    struct Stage {
        int id = 0;
        std::string template_path;  // "murkhold/stages/032_Rooftop_3_ex"
        std::string root_name;      // "Rooftop_3_ex"
        // The root component's class when it is a stage script of its own;
        // for the base StageObject its planned_script; else empty.
        std::string script_class;
        std::vector<std::string> component_classes;  // sorted, each once
        // The arrows in the order left, right, up, down, then the doors in
        // the order of the tree. Hidden ones count: a stage script may show them.
        std::vector<StageWay> ways;

        // The script class, or the root's name for a stage without one.
        const std::string& Name() const { return script_class.empty() ? root_name : script_class; }
        bool Holds(const std::string& component_class) const;
    };

    StageIndex() = default;
    // The stages of a table indexed by stage id (null entries have no stage).
    explicit StageIndex(const std::vector<engine::TemplateRef>& table);
    // The table of the main scene's StageTemplateManager, read from the main
    // scene's template without laying it out. The game's classes must be
    // registered (GameBoot::Start does it).
    static StageIndex FromMainScene();

    // In id order.
    const std::vector<Stage>& stages() const { return stages_; }
    // Null when the table has no stage of that id.
    const Stage* Find(int id) const;
    // The stages whose template has a way to `id`.
    std::vector<const Stage*> LeadingTo(int id) const;
    // Template problems met while reading (each names its file).
    const std::vector<std::string>& errors() const { return errors_; }

    // The stage a class name means: the one stage whose script class it is,
    // else the one stage whose tree holds a component of that class. False
    // with a message listing the candidates when none or several fit.
    bool Resolve(const std::string& class_name, int& id, std::string& message) const;

private:
    std::vector<Stage> stages_;
    std::vector<std::string> errors_;
};

}  // namespace murkhold_app
