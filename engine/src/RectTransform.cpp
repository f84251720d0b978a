/*
 * Works out where an object's rectangle lies on its canvas and on the screen by carrying a frame
 * down from the canvas through each parent to the object. An object under no canvas gets an empty
 * Rect.
 */
#include "engine/RectTransform.h"

#include <vector>

#include "UiTree.h"
#include "engine/Canvas.h"
#include "engine/SceneObject.h"

namespace engine {

void RectTransform::SetStretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Canvas* RectTransform::CanvasOf(const SceneObject& object) {
    Canvas* top = nullptr;
    // Keeps going after a match, so with nested canvases the outermost one wins; the scene root
    // itself is not examined.
    for (const SceneObject* o = &object; o && !o->IsSceneRoot(); o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) top = c;
    return top;
}

Rect RectTransform::CanvasRectOf(const SceneObject& object) {
    Canvas* canvas = CanvasOf(object);
    if (!canvas) return {};
    std::vector<const SceneObject*> chain;
    // Collected from child to parent, then applied in reverse, since each frame depends on its
    // parent's. For the canvas object itself the chain is empty.
    for (const SceneObject* o = &object; o != &canvas->gameObject(); o = o->parent()) chain.push_back(o);
    UiFrame frame = UiTree::RootFrame(*canvas);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = UiTree::ChildFrame(frame, **it);
    return frame.CanvasRect();
}

Rect RectTransform::ScreenRectOf(const SceneObject& object) {
    Canvas* canvas = CanvasOf(object);
    if (!canvas) return {};
    return canvas->CanvasToScreen(CanvasRectOf(object));
}

void RectTransform::Reflect(Binder& b) {
    b.field("anchorMin", &RectTransform::anchorMin);
    b.field("anchorMax", &RectTransform::anchorMax);
    b.field("pivot", &RectTransform::pivot);
    b.field("anchoredPosition", &RectTransform::anchoredPosition);
    b.field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine
