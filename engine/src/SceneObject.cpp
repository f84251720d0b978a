#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

SceneObject::SceneObject(std::string n) : name(std::move(n)) {}

SceneObject::~SceneObject() {
    // Children first, so that a child's components never outlive the parent's.
    children_.clear();
    components_.clear();
}

SceneObject* SceneObject::Create(const std::string& name, SceneObject* parent) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(name));
    SceneObject* raw = obj.get();
    SceneObject* p = parent ? parent : &Runtime::Current().SceneRoot();
    raw->parent_ = p;
    p->children_.push_back(std::move(obj));
    raw->RefreshActive();
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    if (IsSceneRoot()) return;
    RefreshActive();
}

// Runs Awake / OnEnable on components of objects that became active and
// OnDisable on those that stopped (parents before children). Every callback
// may change the tree: after each one the walk checks whether this object's
// state still is the one it is bringing about, and stops if not, since the
// call that changed it has already brought the subtree in line. Children are
// walked from a snapshot, so children moved or created meanwhile are neither
// skipped nor visited twice.
void SceneObject::RefreshActive() {
    bool now = parent_ && parent_->active_in_hierarchy_ && active_self_ && !destroying_ && !InTeardown();
    Runtime& rt = Runtime::Current();
    struct Walk {  // an immediate destruction meanwhile waits for the walk
        Runtime& rt;
        explicit Walk(Runtime& r) : rt(r) { ++rt.walks_; }
        ~Walk() { --rt.walks_; }
    } walk(rt);
    if (now == active_in_hierarchy_) {
        if (now) RefreshChildren();
        return;
    }
    active_in_hierarchy_ = now;
    if (now) {
        awoken_ = true;
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->IsDestroying()) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                rt.RegisterComponent(c);
                c->Awake();
                if (!active_in_hierarchy_) return;  // Awake deactivated this object or a parent
            }
            if (c->enabled_ && !c->live_) {
                c->live_ = true;
                c->OnEnable();
                rt.QueueStart(c);
                if (!active_in_hierarchy_) return;
            }
        }
        RefreshChildren();
    } else {
        // Sequences stop now, even if a callback below turns the object back on:
        // a deactivated sequence never comes back.
        rt.NotifyDeactivated(*this);
        if (active_in_hierarchy_) return;  // a stopped sequence's clean-up activated it again
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
                if (active_in_hierarchy_) return;  // OnDisable activated it again
            }
        }
        RefreshChildren();
    }
}

void SceneObject::RefreshChildren() {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& c : children_) snapshot.emplace_back(c.get());
    const bool state = active_in_hierarchy_;
    for (const auto& ref : snapshot) {
        if (active_in_hierarchy_ != state) return;
        SceneObject* c = ref.get();
        if (c && c->parent_ == this) c->RefreshActive();
    }
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

void SceneObject::SetParent(SceneObject* new_parent, bool keep_world) {
    if (IsSceneRoot()) return;
    SceneObject* target = new_parent ? new_parent : &Runtime::Current().SceneRoot();
    if (target == parent_) return;
    for (SceneObject* p = target; p; p = p->parent_)
        if (p == this) {
            Log::Error("SetParent: '" + name + "' cannot become a child of its own descendant");
            return;
        }
    // A tree being torn down keeps what it has and takes nothing in: a child
    // moved out would be left with its callbacks done, an object moved in
    // would go without them.
    if (torn_down_ || target->torn_down_) {
        Log::Error("SetParent: '" + name + "' cannot move " + (torn_down_ ? "out of" : "into") +
                   " a tree that is being destroyed");
        return;
    }
    Vec3 world_pos = transform_.position();
    float world_rot = transform_.eulerZ();
    Vec3 world_scale = transform_.lossyScale();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;  // a template tree still being built
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = target;
    target->children_.push_back(std::move(self));
    if (keep_world) {
        transform_.SetPosition(world_pos);
        transform_.SetEulerZ(world_rot);
        Vec3 ps = target->IsSceneRoot() ? Vec3{1, 1, 1} : target->transform_.lossyScale();
        auto safe = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
        transform_.SetLocalScale(
            {safe(world_scale.x, ps.x), safe(world_scale.y, ps.y), safe(world_scale.z, ps.z)});
    }
    RefreshActive();
}

int SceneObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == index) return;
    std::unique_ptr<SceneObject> self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}
void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const SceneObject* next = nullptr;
        for (const auto& c : cur->children_)
            if (c->name == part && !c->destroying_) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

SceneObject* SceneObject::FindDeep(std::string_view n) const {
    if (destroying_) return nullptr;  // its children go with it
    if (name == n) return const_cast<SceneObject*>(this);
    for (const auto& c : children_)
        if (SceneObject* f = c->FindDeep(n)) return f;
    return nullptr;
}

std::string SceneObject::Path() const {
    if (IsSceneRoot()) return "";
    std::string up = parent_ ? parent_->Path() : "";
    return up.empty() ? name : up + "/" + name;
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    return Attach(type.create(), &type);
}

Component* SceneObject::Attach(std::unique_ptr<Component> c, const TypeInfo* type) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->type_ = type;
    components_.push_back(std::move(c));
    if (active_in_hierarchy_ && !InTeardown()) {
        Runtime& rt = Runtime::Current();
        raw->awoken_ = true;
        rt.RegisterComponent(raw);
        raw->Awake();
        if (raw->enabled_ && active_in_hierarchy_ && !raw->IsDestroying()) {
            raw->live_ = true;
            raw->OnEnable();
            rt.QueueStart(raw);
        }
    }
    return raw;
}

int SceneObject::SendMessage(std::string_view method, const MethodArg& arg) {
    // A handler may add or remove components, or take the object away.
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(components_.size());
    for (const auto& c : components_) snapshot.emplace_back(c.get());
    int called = 0;
    for (const auto& ref : snapshot) {
        Component* c = ref.get();
        if (c && !c->IsDestroying() && c->Call(method, arg)) ++called;
    }
    return called;
}

void SceneObject::DontDestroyOnLoad() {
    SceneObject* top = this;
    while (top->parent_ && !top->parent_->IsSceneRoot()) top = top->parent_;
    top->keep_on_load_ = true;
}

void Destroy(SceneObject* object) {
    if (object && !object->IsSceneRoot()) Runtime::Current().MarkDestroy(object);
}
void Destroy(Component* component) {
    if (component) Runtime::Current().MarkDestroy(component);
}
void Destroy(SceneObject* object, float delay) {
    if (object && !object->IsSceneRoot()) Runtime::Current().ScheduleDestroy(Ref<SceneObject>(object), delay);
}

namespace {
void CollectTag(const SceneObject& o, std::string_view tag, std::vector<SceneObject*>& out, bool first) {
    for (const auto& c : o.children()) {
        if (!c->activeInHierarchy() || c->IsDestroying()) continue;
        if (c->tag == tag) {
            out.push_back(c.get());
            if (first) return;
        }
        CollectTag(*c, tag, out, first);
        if (first && !out.empty()) return;
    }
}
}  // namespace

SceneObject* FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    CollectTag(Runtime::Current().SceneRoot(), tag, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    CollectTag(Runtime::Current().SceneRoot(), tag, out, false);
    return out;
}

SceneObject* FindObject(std::string_view name) {
    std::vector<SceneObject*> stack{&Runtime::Current().SceneRoot()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (o->IsDestroying()) continue;  // its children go with it
        if (!o->IsSceneRoot() && o->name == name && o->activeInHierarchy()) return o;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

std::vector<Component*> AllComponentsInScene() {
    return Runtime::Current().LiveComponents();
}

}  // namespace engine
