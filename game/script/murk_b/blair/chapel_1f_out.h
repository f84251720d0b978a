#pragma once
// Outside the chapel's great door: adjustable clock 3 over the front. The
// outer gate beyond is shut for good; the way back is through the door.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class chapel_1f_out : public StageObject {
public:
    engine::Ref<engine::SceneObject> goClockHand;
    engine::Ref<engine::SceneObject> goAdjustButton;
    // The outer gate; no script moves it.
    engine::Ref<engine::SceneObject> goDoor;

    static float calc_clock_angle(int step_count, int offset);

    // Tap on the clock's button.
    void AdjustClock();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
