/*
 * Fires a bound handler when tapped and says whether the tap was taken; an enabled target without
 * a handler still returns true.
 */
#include "engine/TapTarget.h"

namespace engine {

bool TapTarget::Tap() {
    if (!isActiveAndEnabled()) return false;
    if (onTap.IsSet()) onTap.Invoke();
    return true;
}

void TapTarget::Reflect(Binder& b) {
    b.field("onTap", &TapTarget::onTap);
    b.field("leads_to", &TapTarget::leads_to);
    b.field("gate", &TapTarget::gate);
    b.field("may_lead_to", &TapTarget::may_lead_to);
}

}  // namespace engine
