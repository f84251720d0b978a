#pragma once
// An on/off switch on a canvas (the HUD's item slots). A tap flips it and
// calls onValueChanged with the new value (a bool argument), then any
// listeners added in code. In a ToggleGroup it is exclusive with the group's
// other members. `graphic` (a check mark, a highlight) is enabled while the
// toggle is on.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {

class ToggleGroup;

class Toggle : public Component {
public:
    bool interactable = true;
    Handler onValueChanged;
    Ref<Image> targetGraphic;
    Ref<Image> graphic;
    Color disabledTint{200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255};

    bool isOn() const { return is_on_; }
    // Sets the value; when it changes, the group and the handlers hear of it.
    void SetIsOn(bool on);
    // Sets the value without calling the handlers (the group still keeps
    // its members exclusive, silently).
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void AddListener(std::function<void(bool)> listener);
    void RemoveAllListeners();

    bool IsInteractable() const;
    // The tint a front end multiplies into targetGraphic's colour.
    Color CurrentTint() const;
    // A tap: flips the value when interactable (an on member of a group
    // without allowSwitchOff stays on). Returns whether it was interactable.
    bool Press();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    static void Reflect(Binder& b);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();
    void Notify();

    bool is_on_ = false;
    Ref<ToggleGroup> group_;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace engine
