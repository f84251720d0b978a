#include "engine/RectMask.h"

namespace engine {

// Nothing to set: the mask's area is its object's rect, and the UI walk
// (UiTree) applies it to drawing and taps.
void RectMask::Reflect(Binder&) {}

}  // namespace engine
