#pragma once
// Fades and gates a whole UI subtree at once. Its alpha multiplies the colour
// of everything drawn below it (and the alpha of groups above it); a group
// that is not interactable or does not block raycasts stops every image below
// it from taking taps, so taps pass through to what lies underneath.
#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the walk up the tree here: groups above this one do not apply.
    bool ignoreParentGroups = false;

    // The product of the alphas of the enabled groups on `object` and above it.
    static float AlphaAt(const SceneObject& object);
    // Whether the enabled groups on `object` and above it let taps through to
    // its images (false when any blocks raycasts off or is not interactable).
    static bool AllowsTapsAt(const SceneObject& object);
    // Whether widgets under `object` may react (false under a non-interactable group).
    static bool InteractableAt(const SceneObject& object);

    static void Reflect(Binder& b);
};

}  // namespace engine
