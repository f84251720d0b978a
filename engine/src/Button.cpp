#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"

namespace engine {

void Button::AddListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    if (onClick.IsSet()) onClick.Invoke();
    // A listener may close the dialog this button is on (and clear the
    // listeners with it): call a copy.
    auto listeners = listeners_;
    for (auto& l : listeners) l();
    return true;
}

Color Button::CurrentTint() const {
    return interactable && CanvasGroup::InteractableAt(gameObject()) ? Color{1, 1, 1, 1} : disabledTint;
}

void Button::Reflect(Binder& b) {
    b.field("onClick", &Button::onClick);
    b.field("interactable", &Button::interactable);
    b.field("targetGraphic", &Button::targetGraphic);
    b.field("disabledTint", &Button::disabledTint);
}

}  // namespace engine
