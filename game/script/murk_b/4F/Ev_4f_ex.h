#pragma once
// The fourth-floor elevator hall: the staircase does not reach it, so the
// elevator is the only way up and down. The hall shakes once when the car
// arrives having crushed Yagami on its roof.
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Ev_4f_ex : public StageObject {
public:
    static constexpr float SHAKE_TIME = 0.5f;
    static constexpr float SHAKE_STRENGTH = 3.0f;

    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
