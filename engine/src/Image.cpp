/*
 * Works out which part of its rectangle an image covers, whether it takes taps and with what
 * colour it is drawn. The area is in fractions of the rectangle, while taps and colour also depend
 * on the canvas and groups around the object.
 */
#include "engine/Image.h"

#include <algorithm>

#include "UiTree.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace engine {

Image::DrawArea Image::Area(Vec2 rect_size) const {
    DrawArea a;
    // Zero sizes skip the fitting, as both aspects are divisions.
    if (preserveAspect && sprite && sprite->pixel_size.x > 0 && sprite->pixel_size.y > 0 && rect_size.x > 0 &&
        rect_size.y > 0) {
        float sprite_aspect = sprite->pixel_size.x / sprite->pixel_size.y;
        float rect_aspect = rect_size.x / rect_size.y;
        if (sprite_aspect > rect_aspect) {
            // A 200x100 sprite in a 100x100 rectangle has aspects 2 and 1: h becomes 0.5 and y
            // 0.25, centring it.
            a.h = rect_aspect / sprite_aspect;
            a.y = (1 - a.h) * 0.5f;
        } else {
            a.w = sprite_aspect / rect_aspect;
            a.x = (1 - a.w) * 0.5f;
        }
    }
    // Applied after the fitting, so the fill is a share of the fitted picture, not of the
    // rectangle.
    if (type == ImageType::Filled) {
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        // Grows from the left, or from the bottom.
        if (fillMethod == FillMethod::Horizontal)
            a.w *= f;
        else
            a.h *= f;
    }
    return a;
}

bool Image::TakesTaps() const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    const SceneObject& o = gameObject();
    return RectTransform::CanvasOf(o) != nullptr && !UiTree::GoingAway(o) && CanvasGroup::AllowsTapsAt(o);
}

Color Image::DrawColor() const {
    return color.WithAlpha(color.a * CanvasGroup::AlphaAt(gameObject()));
}

void Image::Reflect(Binder& b) {
    b.field("sprite", &Image::sprite);
    b.field("color", &Image::color);
    b.field("raycastTarget", &Image::raycastTarget);
    b.field("preserveAspect", &Image::preserveAspect);
    b.field("type", &Image::type);
    b.field("fillMethod", &Image::fillMethod);
    b.field("fillAmount", &Image::fillAmount);
}

}  // namespace engine
