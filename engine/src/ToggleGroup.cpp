/*
 * Keeps a set of toggles exclusive: when one comes on, NotifyToggleOn turns the other members off.
 * Toggles register and unregister themselves, and since members_ holds Refs that can go empty,
 * each walk tests them before use. Turning a member off does not call back into the group, as
 * Toggle::Set notifies it only when going on.
 */
#include "engine/ToggleGroup.h"

#include <algorithm>

#include "engine/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& t) {
    // Drops emptied entries, then refuses duplicates, so registering twice adds nothing.
    std::erase_if(members_, [](const Ref<Toggle>& m) { return !m; });
    if (std::none_of(members_.begin(), members_.end(), [&](const Ref<Toggle>& m) { return m.get() == &t; }))
        members_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    std::erase_if(members_, [&](const Ref<Toggle>& m) { return !m || m.get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    // A handler may change the group while it is walked: walk a copy.
    auto members = members_;
    for (const Ref<Toggle>& m : members)
        if (Toggle* t = m.get(); t && t != &on && t->is_on_) t->Set(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(members_.begin(), members_.end(), [](const Ref<Toggle>& m) { return m && m->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& m : members_)
        if (m && m->isOn()) out.push_back(m.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Copied for the same reason as in NotifyToggleOn. allowSwitchOff is not consulted, so this
    // can leave none on.
    auto members = members_;
    for (const Ref<Toggle>& m : members)
        if (Toggle* t = m.get(); t && t->is_on_) t->Set(false, notify);
}

void ToggleGroup::Reflect(Binder& b) {
    b.field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace engine
