#include "engine/BoxCollider2D.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace engine {

bool BoxCollider2D::FitToSprite() {
    const SpriteRenderer* sr = gameObject().GetComponent<SpriteRenderer>();
    if (!sr || !sr->sprite) return false;
    size = sr->DrawnSize();
    // The sprite is drawn around its pivot, so its middle sits off the origin
    // unless the pivot is centred.
    Vec2 pivot = sr->sprite->pivot;
    offset = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    return true;
}

void BoxCollider2D::Awake() {
    if (size == Vec2{1, 1} && offset == Vec2{}) FitToSprite();
}

void BoxCollider2D::Reflect(Binder& b) {
    Collider2D::Reflect(b);
    b.field("size", &BoxCollider2D::size);
}

}  // namespace engine
