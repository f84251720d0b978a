/*
 * Keeps a component's enabled flag in step with its OnEnable and OnDisable callbacks, and passes
 * coroutine requests to the current Runtime. Call reaches a method by name through the type's
 * reflected method table.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before awakening, only the flag is stored; no callback runs.
    if (!owner_ || !awoken_) return;
    if (on && owner_->activeInHierarchy() && !live_ && !IsDestroying() && !owner_->InTeardown()) {
        // live_ records that OnEnable was called, so OnDisable runs only as its counterpart. It is
        // set before the callback, so a component that disables itself inside OnEnable still gets
        // its OnDisable.
        live_ = true;
        OnEnable();
        Runtime::Current().QueueStart(this);
    } else if (!on && live_) {
        live_ = false;
        OnDisable();
    }
}

CoroutineId Component::StartCoroutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy() || IsDestroying()) {
        Log::Error("StartCoroutine: '" + (owner_ ? owner_->Path() : std::string("?")) +
                   "' is inactive; the sequence is not started");
        return 0;
    }
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) {
    Runtime::Current().StopRoutine(id);
}
void Component::StopAllCoroutines() {
    Runtime::Current().StopRoutinesOf(*this);
}

bool Component::Call(std::string_view method, const MethodArg& arg) {
    if (!type_) return false;
    // An unknown method returns false silently; an argument that cannot be converted is also
    // logged.
    const MethodInfo* m = type_->FindMethod(method);
    if (!m) return false;
    MethodArg converted;
    if (!ConvertArg(arg, m->arg_kind, converted)) {
        Log::Error("'" + std::string(method) + "' on '" + owner_->Path() + "' cannot take the argument " +
                   ToString(arg));
        return false;
    }
    m->call(*this, converted);
    return true;
}

}  // namespace engine
