#pragma once
// The top floor's passage to the door outside, where a face pushes out of
// the wall as the player walks through (EventFaceAppear on the face). The
// stage itself changes nothing.
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

// Only the base's fields: the stage's base picture and its arrows.
class chapel_3f_3 : public StageObject {};

}  // namespace Quenmark::Murkhold
