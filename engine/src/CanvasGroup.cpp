/*
 * Works out how canvas groups affect an object by walking from it up through its parents.
 * ForEachGroupUp holds the rules of the walk, and the queries differ only in their callback:
 * AlphaAt combines the groups, the other two stop at the first refusal.
 */
#include "engine/CanvasGroup.h"

#include "engine/SceneObject.h"

namespace engine {

namespace {

// Visits the enabled groups from `object` upwards, nearest first, until one
// that ignores its parents' groups. `visit` returns false to stop early.
template <class F>
void ForEachGroupUp(const SceneObject& object, F visit) {
    for (const SceneObject* o = &object; o && !o->IsSceneRoot(); o = o->parent()) {
        auto groups = o->GetComponents<CanvasGroup>();
        // Goes backwards through one object's groups, so one that ignores its parents also cuts
        // off those listed before it.
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
            const CanvasGroup* g = *it;
            // A disabled group has no effect at all, not even through ignoreParentGroups.
            if (!g->enabled()) continue;
            if (!visit(*g) || g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        // Alphas multiply: 0.5 inside 0.5 gives 0.25.
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsTapsAt(const SceneObject& object) {
    bool allows = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        // Overwriting is enough, because the walk ends at the first false; with no groups the
        // answer stays true.
        allows = g.blocksRaycasts && g.interactable;
        return allows;
    });
    return allows;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool interactable = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        interactable = g.interactable;
        return interactable;
    });
    return interactable;
}

void CanvasGroup::Reflect(Binder& b) {
    b.field("alpha", &CanvasGroup::alpha);
    b.field("interactable", &CanvasGroup::interactable);
    b.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    b.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
