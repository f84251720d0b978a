#pragma once
// Makes its toggles exclusive: switching one on switches the others off
// (those report false before the new one reports true, so a listener that
// tracks "the selected one" ends on the right value). Without allowSwitchOff
// a tap on the toggle that is on leaves it on.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // the members that are on
    const std::vector<Ref<Toggle>>& Members() const { return members_; }
    // Switches every member off, reporting to their handlers when `notify`.
    void SetAllTogglesOff(bool notify = true);

    static void Reflect(Binder& b);

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    // `on` was just switched on: every other member goes off.
    void NotifyToggleOn(Toggle& on, bool notify);
    std::vector<Ref<Toggle>> members_;
};

}  // namespace engine
