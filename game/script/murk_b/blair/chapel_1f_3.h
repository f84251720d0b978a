#pragma once
// The chapel vestry, where the glide hanger hangs on a peg (its pickup lies
// in the template). Nothing else here changes.
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

// Only the base's fields: the stage's base picture and its arrows.
class chapel_1f_3 : public StageObject {};

}  // namespace Quenmark::Murkhold
