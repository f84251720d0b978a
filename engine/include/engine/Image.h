#pragma once
// A picture on a canvas: a sprite (or a plain rectangle in its colour when it
// has none) filling its RectTransform. With raycastTarget it takes taps; an
// image that takes taps and has no Button, Toggle or TapTarget still swallows
// them, which is how dialog backdrops and the input blocker work.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

enum class ImageType { Simple = 0, Filled = 1 };
// Which way a filled image grows as fillAmount goes from 0 to 1.
enum class FillMethod { Horizontal = 0, Vertical = 1 };

class Image : public Component {
public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Draws the sprite at its own aspect, centred in the rect, instead of
    // stretching it to the rect.
    bool preserveAspect = false;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0..1, used when type is Filled

    // The fraction of the rect drawn, in rect-local [0,1] coordinates
    // (x, y, width, height), after fill and aspect.
    struct DrawArea {
        float x = 0, y = 0, w = 1, h = 1;
    };
    DrawArea Area(Vec2 rect_size) const;

    // Takes taps now: raycastTarget, enabled, active, and no CanvasGroup
    // above it that stops raycasts or interaction.
    bool TakesTaps() const;
    // The colour drawn: the image colour with the alpha of every CanvasGroup above.
    Color DrawColor() const;

    static void Reflect(Binder& b);
};

}  // namespace engine
