#pragma once
// A box collider: `size` wide and high in the object's space, centred at
// `offset`, turned and scaled with the object.
//
// When it wakes with the default size and offset on an object that draws a
// sprite, it takes the sprite's drawn size and centre, so a tap area added to
// a picture covers the picture.
#include "engine/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    // Size and offset from the SpriteRenderer on this object; false (nothing
    // changed) without one or without a sprite.
    bool FitToSprite();

    void Awake() override;
    static void Reflect(Binder& b);

protected:
    Vec2 ShapeSize() const override { return size; }
};

}  // namespace engine
