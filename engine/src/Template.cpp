/*
 * Loads YAML template files into a cache keyed by path and turns them into live object trees. Lay
 * runs a TemplateBuilder, which makes the objects, sets their fields and validates them while the
 * tree is still detached, then Attach hangs it under a parent and wakes it. Validate and Inspect
 * run the same build but never attach the result. Mistakes in a file are gathered in the builder's
 * errors and mostly skipped over, so a tree can come back together with errors; only a failure at
 * the root node gives null.
 */
#include "engine/Template.h"

#include <map>
#include <mutex>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
std::map<std::string, TemplateRef>& Cache() {
    static std::map<std::string, TemplateRef> cache;
    return cache;
}
// Paths of the templates now being built, outermost first, shared by every builder; each push is
// undone when that template's nodes are done.
std::vector<std::string>& Loading() {
    static std::vector<std::string> stack;  // guards against a template including itself
    return stack;
}
}  // namespace

// Returns null on a missing or unparsable file, appending the reason to errors if given and
// logging it otherwise. Failures are not cached, so a later call tries again.
TemplateRef Template::Load(const std::string& path, std::vector<std::string>* errors) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto text = Resources::LoadText(path);
    if (!text) {
        std::string e = "no template file for '" + path + "'";
        if (errors)
            errors->push_back(e);
        else
            Log::Error(e);
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->path = path;
    std::string error;
    if (!Value::ParseYaml(*text, path + ".yaml", t->root, error)) {
        if (errors)
            errors->push_back(error);
        else
            Log::Error(error);
        return nullptr;
    }
    cache[path] = t;
    return t;
}

void Template::ClearCache() {
    // Templates still held by a TemplateRef live on; the next Load of a path reads its file again.
    Cache().clear();
}

// Builds object trees from templates in three passes: objects and components,
// then fields (so paths can point anywhere in the file), then each
// component's own check.
class TemplateBuilder : public BindContext {
public:
    explicit TemplateBuilder(bool validating) : validating_(validating) {}

    std::unique_ptr<SceneObject> Build(const Template& t) {
        // The file being built counts as being included, so that a file
        // including itself is refused at its first include.
        auto& loading = Loading();
        loading.push_back(t.path);
        std::unique_ptr<SceneObject> root = BuildNode(t.root, nullptr, nullptr);
        loading.pop_back();
        if (!root) return nullptr;
        for (Pending& p : pending_) SetFields(p);
        // Settings an including file gives the included tree win over its own.
        for (Pending& p : overrides_) SetFields(p);
        // Checks come last so that Validate sees final values, overrides included. self_ and
        // file_root_ are set again for each component because its lookups go through them.
        for (Pending& p : pending_) {
            self_ = p.object;
            file_root_ = p.file_root;
            p.component->Validate(*this);
        }
        return root;
    }

    SceneObject* ResolveObject(const Value& path) override {
        // Lookups start at the root of the file the value was written in, so an included
        // template's paths keep working wherever it is placed.
        if (!file_root_) return nullptr;
        SceneObject* o = file_root_->Find(path.scalar);
        if (!o) Error(path, "no object at path '" + path.scalar + "'");
        return o;
    }
    SceneObject& Self() override { return *self_; }
    void Error(const Value& at, const std::string& message) override {
        errors.push_back(at.where + ": " + message);
    }
    bool Validating() const override { return validating_; }

    std::vector<std::string> errors;

    // Puts a built tree into the scene and runs its creation callbacks.
    static SceneObject* Attach(std::unique_ptr<SceneObject> root, SceneObject& parent) {
        // The raw pointer stays valid after the move; from then on the tree is owned by the
        // parent's children_.
        SceneObject* raw = root.get();
        raw->parent_ = &parent;
        parent.children_.push_back(std::move(root));
        // Comes last, once the tree is linked to its parent, because callbacks may run here.
        raw->RefreshActive();
        return raw;
    }

private:
    // A component awaiting its fields. The pointers are borrowed: node points into a template's
    // parsed values, the rest into the tree and the type registry.
    struct Pending {
        Component* component;
        const TypeInfo* type;
        const Value* node;
        SceneObject* object;
        SceneObject* file_root;
    };

    // Touches only what the node names. For an include node it runs a second time on the same
    // object, so keys left out keep the included file's values.
    static void ApplyTransform(const Value& node, SceneObject& o, TemplateBuilder& b) {
        if (const Value* v = node.Get("position")) {
            Vec3 p;
            if (ReadScalar(*v, p, b)) o.transform().SetLocalPosition(p);
        }
        if (const Value* v = node.Get("rotation")) {
            float r = 0;
            if (ReadScalar(*v, r, b)) o.transform().SetLocalEulerZ(r);
        }
        if (const Value* v = node.Get("scale")) {
            Vec3 s{1, 1, 1};
            // A single number scales all axes: 2 gives {2, 2, 2}. A list of two leaves z at 1.
            if (v->IsScalar()) {
                float k = 1;
                if (ReadScalar(*v, k, b)) s = {k, k, k};
            } else if (ReadScalar(*v, s, b)) {
                if (v->list.size() == 2) s.z = 1;
            }
            o.transform().SetLocalScale(s);
        }
        if (const Value* v = node.Get("active")) {
            bool a = true;
            if (ReadScalar(*v, a, b)) o.active_self_ = a;
        }
        if (const Value* v = node.Get("tag")) o.tag = v->scalar;
    }

    // `file_root` is the root of the file the node is written in, null for
    // the root node of a file.
    std::unique_ptr<SceneObject> BuildNode(const Value& node, SceneObject* parent, SceneObject* file_root) {
        // Every null return in this method lies above the point where components are added, so
        // pending_ never refers to an object that was dropped.
        if (!node.IsMap()) {
            Error(node, "an object is a map with name, components and children");
            return nullptr;
        }
        std::unique_ptr<SceneObject> obj;
        if (const Value* inc = node.Get("include")) {
            if (!inc->IsScalar() || inc->scalar.empty()) {
                Error(*inc, "include names a template");
                return nullptr;
            }
            std::vector<std::string> errs;
            TemplateRef other = Template::Load(inc->scalar, &errs);
            if (!other) {
                Error(*inc,
                      "cannot include '" + inc->scalar + "'" + (errs.empty() ? "" : ": " + errs.front()));
                return nullptr;
            }
            auto& loading = Loading();
            // A template already on the stack is a cycle: while A builds, B is pushed for its
            // include, and B including A finds A here. Two sibling includes of B pass, since the
            // first was popped.
            for (const auto& p : loading)
                if (p == other->path) {
                    Error(*inc, "template '" + p + "' includes itself");
                    return nullptr;
                }
            loading.push_back(other->path);
            obj = BuildNode(other->root, parent, nullptr);  // paths in there are its own
            loading.pop_back();
            if (!obj) return nullptr;
            included_.push_back(std::move(other));  // its nodes are read until the build ends
        } else {
            obj.reset(new SceneObject(""));
            obj->active_self_ = true;
        }
        obj->parent_ = parent;
        // The top node of a file becomes the root its own paths start from.
        if (!file_root) file_root = obj.get();
        if (const Value* n = node.Get("name")) obj->name = n->scalar;
        ApplyTransform(node, *obj, *this);
        static const char* kKeys[] = {"name",  "tag",        "active",   "position", "rotation",
                                      "scale", "components", "children", "include",  "set"};
        // Misspelt keys are reported, not fatal: the object is still built.
        for (const auto& [key, value] : node.map) {
            bool known = false;
            for (const char* k : kKeys) known = known || key == k;
            if (!known) Error(value, "unknown key '" + key + "' on an object");
        }
        if (const Value* set = node.Get("set")) {
            if (node.Get("include"))
                SetInIncluded(*set, *obj, file_root);
            else
                Error(*set, "set gives settings to an included template; this object includes none");
        }
        if (const Value* comps = node.Get("components")) {
            if (!comps->IsList()) Error(*comps, "components is a list");
            for (const Value& c : comps->list) AddComponentFrom(c, *obj, file_root);
        }
        if (const Value* children = node.Get("children")) {
            if (!children->IsList()) Error(*children, "children is a list");
            // A child's paths are relative to the file it is written in; for
            // an include node that is this file, not the included one.
            for (const Value& c : children->list) {
                auto child = BuildNode(c, obj.get(), file_root);
                // A child that failed is left out; its error is recorded and its siblings go on.
                if (child) obj->children_.push_back(std::move(child));
            }
        }
        return obj;
    }

    // Creates the component and links it to its owner at once, but queues its fields, since the
    // objects they refer to may not exist yet.
    void AddComponentFrom(const Value& c, SceneObject& obj, SceneObject* file_root) {
        const Value* type = c.IsMap() ? c.Get("type") : nullptr;
        if (!type || !type->IsScalar()) {
            Error(c, "a component needs a type");
            return;
        }
        const TypeInfo* info = ComponentRegistry::Instance().Find(type->scalar);
        if (!info) {
            Error(*type, "unknown component class '" + type->scalar + "'");
            return;
        }
        std::unique_ptr<Component> comp = info->create();
        Component* raw = comp.get();
        raw->owner_ = &obj;
        raw->type_ = info;
        if (const Value* en = c.Get("enabled")) {
            bool e = true;
            if (ReadScalar(*en, e, *this)) raw->enabled_ = e;
        }
        obj.components_.push_back(std::move(comp));
        pending_.push_back({raw, info, &c, &obj, file_root});
    }

    // An include node's `set`: each key names a component of the included
    // tree ("CLASS" on its root, "PATH:CLASS" below it), each value the
    // fields to give it (and `enabled`). The values are read like the
    // including file's own, paths from its root, after the included file's
    // fields, so they win.
    void SetInIncluded(const Value& set, SceneObject& included, SceneObject* file_root) {
        if (!set.IsMap()) {
            Error(set, "set is a map of CLASS or PATH:CLASS to fields");
            return;
        }
        for (const auto& [key, fields] : set.map) {
            // Splits at the last colon: "Door:Text" is Text on the object at Door, and plain
            // "Text" is on the included root.
            const size_t colon = key.rfind(':');
            const std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
            const std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
            SceneObject* target = path.empty() ? &included : included.Find(path);
            if (!target) {
                Error(fields, "no object at path '" + path + "' in the included template");
                continue;
            }
            Component* component = nullptr;
            // Of several components of one class, the first is taken.
            for (const auto& c : target->components())
                if (!component && c->Type() && c->Type()->name == type) component = c.get();
            if (!component) {
                Error(fields, "no " + type + " on '" + target->name + "' to set");
                continue;
            }
            if (!fields.IsMap()) {
                Error(fields, "the settings of a component are a map of fields");
                continue;
            }
            if (const Value* en = fields.Get("enabled")) {
                bool e = true;
                if (ReadScalar(*en, e, *this)) component->enabled_ = e;
            }
            // An included template queues its own overrides before the file including it does, so
            // in nested includes the outermost set is applied last and wins.
            overrides_.push_back({component, component->type_, &fields, target, file_root});
        }
    }

    // Reads each key of the node through the reader its type registered under that name. self_ and
    // file_root_ must be set first, as a reader may call back into this builder to resolve paths.
    void SetFields(Pending& p) {
        self_ = p.object;
        file_root_ = p.file_root;
        for (const auto& [key, value] : p.node->map) {
            // These two were dealt with when the component was created or the override queued.
            if (key == "type" || key == "enabled") continue;
            auto it = p.type->fields.find(key);
            if (it == p.type->fields.end()) {
                Error(value, "unknown field '" + key + "' of " + p.type->name);
                continue;
            }
            it->second.read(*p.component, value, *this);
        }
    }

    bool validating_;
    std::vector<Pending> pending_;
    std::vector<Pending> overrides_;  // an including file's `set`, applied after pending_
    std::vector<TemplateRef> included_;
    SceneObject* self_ = nullptr;
    SceneObject* file_root_ = nullptr;
};

std::vector<std::string> Template::Validate() const {
    TemplateBuilder b(true);
    std::unique_ptr<SceneObject> root = b.Build(*this);
    return b.errors;
}

std::unique_ptr<SceneObject> Template::Inspect(std::vector<std::string>* errors) const {
    TemplateBuilder b(true);
    std::unique_ptr<SceneObject> root = b.Build(*this);
    // Replaces the caller's list, where Load appends to it.
    if (errors) *errors = b.errors;
    return root;
}

namespace {
SceneObject* Lay(const TemplateRef& tmpl, SceneObject* parent, const Vec3* local_position) {
    if (!tmpl) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    TemplateBuilder b(false);
    std::unique_ptr<SceneObject> root = b.Build(*tmpl);
    // Errors are logged but do not stop the tree from being placed; only a missing root does.
    for (const auto& e : b.errors) Log::Error(e);
    if (!root) return nullptr;
    // Placed before its creation callbacks run, so Awake sees the position.
    if (local_position) root->transform().SetLocalPosition(*local_position);
    // Without a parent the tree goes under the current scene's root.
    SceneObject* p = parent ? parent : &Runtime::Current().SceneRoot();
    return TemplateBuilder::Attach(std::move(root), *p);
}
}  // namespace

SceneObject* Instantiate(const TemplateRef& tmpl, SceneObject* parent) {
    return Lay(tmpl, parent, nullptr);
}

SceneObject* Instantiate(const TemplateRef& tmpl, SceneObject* parent, Vec3 local_position) {
    return Lay(tmpl, parent, &local_position);
}

}  // namespace engine
