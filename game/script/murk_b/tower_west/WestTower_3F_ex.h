#pragma once
// The west tower's third floor. A ladder hangs bound under a lock with two
// lamps: it comes down to the balcony below only when the white light box
// sits in the bathroom's socket and the red one in the bedroom's. The
// tower's own light stand, holding the red box at the start, is a third
// socket.
#include <array>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class WestTower_3F_ex : public StageObject {
public:
    // Where the released ladder hangs, in world units.
    static constexpr engine::Vec3 LADDER_POS_DOWN{14.5f, -70.5f, 0};

    // The ladder lock's lamps: lit by the red box in the bedroom, the white
    // one in the bathroom.
    engine::Ref<engine::SceneObject> goLadderLock_red;
    engine::Ref<engine::SceneObject> goLadderLock_white;
    engine::Ref<engine::SceneObject> goLadder;
    // [0] the ladder's binding tied, [1] released.
    std::array<engine::Ref<engine::SceneObject>, 2> goLadder_Bind;
    // The boxes on the stand (light-box pickups): [0] white, [1] red.
    std::array<engine::Ref<engine::SceneObject>, 2> goLightBoxs;

    // Sets a light box on the empty stand.
    void OnClickLightStand();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
