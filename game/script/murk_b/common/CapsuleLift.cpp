/*
 * Moves the capsule with a single delayed tween: it sets off 0.5 seconds after the call and lands
 * at 3.5.
 */
#include "murk_b/common/CapsuleLift.h"

#include <utility>

#include "engine/Ease.h"
#include "engine/Tweens.h"
#include "murk_b/ScriptHelpers.h"
#include "murk_b/SoundId.h"

namespace Quenmark::Murkhold {

void CapsuleLift::Ride(const engine::Ref<engine::SceneObject>& capsule, float y, engine::Component& owner,
                       std::function<void()> arrived) {
    // Without a capsule no tween starts, so arrived does not run either.
    if (!capsule) return;
    // The tween can outlast the stage script, so the completion callback tests this reference
    // first.
    engine::Ref<engine::Component> alive(&owner);
    engine::Tweens::MoveY(capsule, y, RIDE_TIME)
        .SetDelay(RIDE_DELAY)
        .SetEase(engine::Ease::InOutQuad)
        .OnStart([] { PlaySound(SoundId::CAPSULE_LIFT); })
        .OnComplete([alive, arrived = std::move(arrived)] {
            if (alive && arrived) arrived();
        });
}

}  // namespace Quenmark::Murkhold
