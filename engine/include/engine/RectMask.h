#pragma once
// Clips the UI under its object to that object's rectangle. Every image and
// text at or below the object is drawn only inside the object's screen rect,
// and a tap outside that rect does not reach the images under it: the part
// of a sliding strip of pages that lies beyond a window's edge neither shows
// nor takes taps. Masks inside masks intersect; a disabled mask clips
// nothing. The rect is the object's layout rect (rotation is not applied to
// UI rects); for taps it reaches over the letterbox bars wherever it reaches
// the canvas edge, as a full-screen image's taps do.
#include "engine/Component.h"

namespace engine {

class RectMask : public Component {
public:
    static void Reflect(Binder& b);
};

}  // namespace engine
