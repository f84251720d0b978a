#pragma once
// A scene object: a named, tagged node of the scene tree with a transform and
// components. Objects are created by Instantiate (from a template) or
// SceneObject::Create, and removed by Destroy at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class SceneObject final : public Object {
public:
    std::string name;
    std::string tag;

    ~SceneObject() override;

    // A new, active, empty object under `parent` (the scene root when null).
    static SceneObject* Create(const std::string& name, SceneObject* parent = nullptr);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    void SetActive(bool active);

    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;
    // Moves this object under `new_parent` (the scene root when null). With
    // keep_world the world position, rotation and scale stay as they were.
    // Refused, with a logged error, out of or into a tree whose destruction
    // is under way (from its OnDisable / OnDestroy).
    void SetParent(SceneObject* new_parent, bool keep_world = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by path relative to this object ("Background/Thumb"); "" is
    // this object. Inactive objects are found too.
    SceneObject* Find(std::string_view path) const;
    // The first descendant (depth first, this object included) with the name.
    SceneObject* FindDeep(std::string_view name) const;
    // Path from the scene root, for messages.
    std::string Path() const;
    bool IsSceneRoot() const { return parent_ == nullptr; }

    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named reflected method on every component that has it.
    // Returns how many were called.
    int SendMessage(std::string_view method, const MethodArg& arg = {});

    // Survives scene loads (a root object only).
    void DontDestroyOnLoad();
    bool dontDestroyOnLoad() const { return keep_on_load_; }

private:
    friend class Runtime;
    friend class TemplateBuilder;
    friend class Component;
    explicit SceneObject(std::string n);
    Component* Attach(std::unique_ptr<Component> c, const TypeInfo* type);
    // Brings this subtree's activity in line with its parent's.
    void RefreshActive();
    void RefreshChildren();
    // True when nothing may wake here: the object or its parent is being torn down.
    bool InTeardown() const { return torn_down_ || (parent_ && parent_->torn_down_); }

    Transform transform_{*this};
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = false;
    bool keep_on_load_ = false;
    bool awoken_ = false;
    // Its components are getting (or got) their last callbacks; nothing under
    // it wakes any more and it cannot move out of, nor anything into, its tree.
    bool torn_down_ = false;
};

// Removes an object (with its children) or a component at the end of the frame.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// Removes it after `delay` seconds of game time.
void Destroy(SceneObject* object, float delay);

// The first active object with the tag, or null.
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);
// The first active object with the name anywhere in the scene.
SceneObject* FindObject(std::string_view name);
template <class T>
T* FindObjectOfType();

// ---- template members ----

template <class T>
T* SceneObject::AddComponent() {
    const TypeInfo* type = ComponentRegistry::Instance().FindByCppType(typeid(T).name());
    return static_cast<T*>(Attach(std::unique_ptr<Component>(new T()), type));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool include_inactive) const {
    std::vector<T*> out;
    if (!include_inactive && !active_in_hierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_)
        for (T* t : child->GetComponentsInChildren<T>(include_inactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o && !o->IsSceneRoot(); o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

std::vector<Component*> AllComponentsInScene();

template <class T>
T* FindObjectOfType() {
    for (Component* c : AllComponentsInScene())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
bool FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>>::Read(const Value& v, Ref<T>& out,
                                                                                 BindContext& ctx) {
    Component* c = ReadComponentRef(
        v, [](SceneObject& o) -> Component* { return o.GetComponent<T>(); }, typeid(T).name(), ctx);
    out = Ref<T>(static_cast<T*>(c));
    return c != nullptr || v.IsNull();
}

}  // namespace engine
