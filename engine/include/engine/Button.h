#pragma once
// A push button on a canvas. A tap on its image (or on a tap-taking image
// below it in the tree) calls onClick, then any listeners added in code.
// A button that is not interactable, or under a CanvasGroup that is not
// interactable, ignores taps; its image still swallows them.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {

class Button : public Component {
public:
    Handler onClick;
    bool interactable = true;
    // The image tinted when the button is not interactable.
    Ref<Image> targetGraphic;
    Color disabledTint{200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255};

    // Code-wired callbacks (dialogs wire their answers this way), called after onClick.
    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();

    // Whether a tap now would call onClick.
    bool IsInteractable() const;
    // A tap: calls onClick and the listeners when interactable. Returns
    // whether it did.
    bool Press();

    // The tint a front end multiplies into targetGraphic's colour.
    Color CurrentTint() const;

    static void Reflect(Binder& b);

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
