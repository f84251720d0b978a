#pragma once
// The way back from the landfill to the booth by the corridor. Nothing here
// changes; its arrow comes from the template.
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

// Only the base's fields: the stage's base picture and its arrows.
class MugenReturn : public StageObject {};

}  // namespace Quenmark::Murkhold
