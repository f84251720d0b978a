#pragma once
// The chapel nave, its ground floor: the great door leads out to the
// chapel's front (ChapelDoorController on the door), the stairs up to the
// reference clocks. Nothing here changes; its ways come from the template.
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

// Only the base's fields: the stage's base picture and its arrows.
class chapel_1f_1 : public StageObject {};

}  // namespace Quenmark::Murkhold
