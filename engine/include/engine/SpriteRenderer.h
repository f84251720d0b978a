#pragma once
// Draws a sprite at its object's transform: colour and alpha, flips, sorting
// order (higher draws over lower), and a drawn size for tiled or sliced sprites.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // World size when drawn sliced or tiled; for Simple the sprite's own size.
    Vec2 size{1, 1};

    // The size drawn, in world units before the transform's scale.
    Vec2 DrawnSize() const;

    static void Reflect(Binder& b);
};

}  // namespace engine
