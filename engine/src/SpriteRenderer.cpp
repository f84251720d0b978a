/*
 * Works out the size a sprite is drawn at and gives a Binder each listed field under a fixed name.
 */
#include "engine/SpriteRenderer.h"

namespace engine {

Vec2 SpriteRenderer::DrawnSize() const {
    // Outside Simple mode size wins even without a sprite; Simple without one gives zero.
    if (drawMode != SpriteDrawMode::Simple) return size;
    return sprite ? sprite->WorldSize() : Vec2{0, 0};
}

void SpriteRenderer::Reflect(Binder& b) {
    b.field("sprite", &SpriteRenderer::sprite);
    b.field("color", &SpriteRenderer::color);
    b.field("flipX", &SpriteRenderer::flipX);
    b.field("flipY", &SpriteRenderer::flipY);
    b.field("sortingOrder", &SpriteRenderer::sortingOrder);
    b.field("drawMode", &SpriteRenderer::drawMode);
    b.field("size", &SpriteRenderer::size);
}

}  // namespace engine
