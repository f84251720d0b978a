#pragma once
// Templates: YAML files describing a tree of scene objects with components.
//
//   name: Rooftop_3_ex          # object name
//   tag: stage                  # optional
//   active: true                # optional, default true
//   position: [0, 1.5]          # local position; also rotation (z degrees) and scale
//   components:
//     - type: Rooftop_3_ex      # a registered component class
//       enabled: true           # optional
//       goDoor: Door            # fields: object paths, numbers, sprites, ...
//   children:
//     - name: Door
//       components: [...]
//     - include: murkhold/ui/arrow   # another template laid out here
//       name: Arrow                  # with its root renamed / moved
//       position: [0, -4]
//       components: [...]            # added to its root; written in this file
//       set:                         # settings for components of the included tree
//         TestRoom: {count: 2}               # a component of its root, by class
//         Knob:TestDoor: {enabled: false}    # PATH:CLASS, a component below it
//
// Object paths in fields are relative to the root of the file they are in
// ("Arrow/Up" reaches into the included tree from here). The fields under
// `set` are written in the including file too: they are read after the
// included file's own, so one shared part serves several stages, each with
// its own settings.
// Loading checks every class, field, path, handler and asset and reports an
// error naming the file and the path inside it.
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Value.h"

namespace engine {

class Template {
public:
    std::string path;  // resource path without extension
    Value root;        // the parsed file

    // The template at a resource path ("murkhold/stages/032_Rooftop_3_ex"),
    // parsed once and cached; null (errors logged) when missing or malformed.
    static TemplateRef Load(const std::string& path, std::vector<std::string>* errors = nullptr);
    static void ClearCache();

    // Checks the whole tree without running it: builds it detached, sets every
    // field, runs each component's Validate. Returns the errors found.
    std::vector<std::string> Validate() const;
    // The tree as Validate builds it, for tools that read a template's
    // objects and components (the map, the route planner): detached from the
    // scene, no creation callbacks run. Null when nothing could be built;
    // the errors go to `errors`.
    std::unique_ptr<SceneObject> Inspect(std::vector<std::string>* errors = nullptr) const;
};

// Lays out a template under `parent` (the scene root when null) and runs the
// creation callbacks of its active objects. Errors are logged; the objects
// that could be built are kept. Returns the new root, null if none could be.
SceneObject* Instantiate(const TemplateRef& tmpl, SceneObject* parent = nullptr);
SceneObject* Instantiate(const TemplateRef& tmpl, SceneObject* parent, Vec3 local_position);

}  // namespace engine
