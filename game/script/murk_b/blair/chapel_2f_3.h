#pragma once
// Adjustable clock 2, in the chapel's second-floor clock room (a component
// on that stage's clock, which has no script of its own). Its button dips
// to a fixed height on each press.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class chapel_2f_3 : public engine::Component {
public:
    // The local y the button dips to on a press; it rests 2 above.
    static constexpr float BUTTON_LOW_Y = 56.5f;

    engine::Ref<engine::SceneObject> goClockHand;
    engine::Ref<engine::SceneObject> goAdjustButton;

    static float calc_clock_angle(int step_count, int offset);

    // Tap on the clock's button.
    void AdjustClock();

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
