#pragma once
// A component: behaviour attached to a scene object. The runtime calls, in
// this order for each component:
//   Awake      once, when its object is first active in the hierarchy
//   OnEnable   each time it becomes enabled and active
//   Start      once, before its first Update
//   FixedUpdate / Update / LateUpdate  while enabled and active
//   OnDisable  each time it stops being enabled and active (also before destruction)
//   OnDestroy  once, when it goes (only if it was ever awoken)
// When a template is laid out, every active object of the tree gets Awake and
// OnEnable before any component of it gets Start. While an object is being
// destroyed, what its callbacks create or add under it never wakes and goes
// with it; its components still find each other in OnDestroy.
#include <string>
#include <string_view>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {

class SceneObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const TypeInfo* Type() const { return type_; }

    // Behaviour switch: a disabled component gets no Update and no input.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    CoroutineId StartCoroutine(Routine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Calls a reflected method of this component by name; false if it has none
    // or the argument does not fit.
    bool Call(std::string_view method, const MethodArg& arg = {});

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    // After a template has set every field: check what the fields refer to
    // (handlers exist, states exist). Report through ctx.Error.
    virtual void Validate(BindContext& ctx) {}

    static void Reflect(Binder&) {}

private:
    friend class SceneObject;
    friend class Runtime;
    friend class TemplateBuilder;
    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool start_queued_ = false;
    bool destroyed_ = false;  // OnDestroy delivered (or skipped: never awoken)
};

}  // namespace engine
