#pragma once
// The chapel's balcony over the sea, a dead end beside the reference clocks.
// Nothing here changes; its way back comes from the template.
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

// Only the base's fields: the stage's base picture and its arrows.
class chapel_2f_balcony : public StageObject {};

}  // namespace Quenmark::Murkhold
