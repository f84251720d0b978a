#pragma once
// The chapel's ground-floor side room: adjustable clock 1 and two pictures.
// Each press of the clock's button sets its hand one position further on;
// the ladder upstairs comes down once the three clocks match the reference
// clocks.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class chapel_1f_2 : public StageObject {
public:
    engine::Ref<engine::SceneObject> goClockHand;
    engine::Ref<engine::SceneObject> goAdjustButton;

    static float calc_clock_angle(int step_count, int offset);

    // Tap on the clock's button.
    void AdjustClock();
    // Tap on a picture: 0 the left one, 1 the right one.
    void OnClickPicture(int nPicture);

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
