/*
 * Keeps an on/off state and passes a change on to its group, its graphic and its handlers, in that
 * order. Set is the path for presses and code; Reflect binds is_on_ directly, so OnEnable settles
 * a state loaded that way with the group and the graphic. The toggle is registered with its group
 * only while it is active and enabled.
 */
#include "engine/Toggle.h"

#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "engine/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // An unchanged value stops here, so handlers hear only real changes and a handler setting the
    // same value does not loop.
    if (on == is_on_) return;
    is_on_ = on;
    // The others go off (and report) before this one reports on.
    if (on && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(*this, notify);
    UpdateGraphic();
    if (notify) Notify();
}

void Toggle::Notify() {
    // Read once, so every listener hears the same value even if a handler flips the toggle
    // meanwhile.
    bool value = is_on_;
    // A handler bound with its own argument keeps it; otherwise it hears the value.
    if (onValueChanged.IsSet()) {
        if (onValueChanged.arg.index() != 0)
            onValueChanged.Invoke();
        else
            onValueChanged.Invoke(MethodArg{value});
    }
    // Walks a copy, since a listener may add or clear listeners.
    auto listeners = listeners_;
    for (auto& l : listeners) l(value);
}

void Toggle::UpdateGraphic() {
    if (Image* g = graphic.get()) g->SetEnabled(is_on_);
}

ToggleGroup* Toggle::group() const {
    return group_.get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    // While not live the toggle only stores the group; OnEnable registers it later.
    bool live = isActiveAndEnabled();
    if (live && group_) group_->Unregister(*this);
    group_ = Ref<ToggleGroup>(group);
    if (live && group) {
        group->Register(*this);
        if (is_on_) group->NotifyToggleOn(*this, false);
    }
}

void Toggle::AddListener(std::function<void(bool)> listener) {
    // An empty std::function would throw when called.
    if (listener) listeners_.push_back(std::move(listener));
}

void Toggle::RemoveAllListeners() {
    listeners_.clear();
}

bool Toggle::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

Color Toggle::CurrentTint() const {
    // Ignores whether the toggle is enabled, unlike IsInteractable.
    return interactable && CanvasGroup::InteractableAt(gameObject()) ? Color{1, 1, 1, 1} : disabledTint;
}

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    // The press counts as handled, but the group's lit toggle stays on.
    if (is_on_ && group_ && !group_->allowSwitchOff) return true;
    Set(!is_on_, true);
    return true;
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) {
        g->Register(*this);
        // Laid out on in a group: the others give way silently.
        if (is_on_) g->NotifyToggleOn(*this, false);
    }
    UpdateGraphic();
}

// A graphic wired in code after the toggle was enabled catches up here.
void Toggle::Start() {
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::Reflect(Binder& b) {
    b.field("isOn", &Toggle::is_on_);
    b.field("interactable", &Toggle::interactable);
    b.field("group", &Toggle::group_);
    b.field("onValueChanged", &Toggle::onValueChanged);
    b.field("targetGraphic", &Toggle::targetGraphic);
    b.field("graphic", &Toggle::graphic);
    b.field("disabledTint", &Toggle::disabledTint);
}

}  // namespace engine
