#pragma once
// The second-floor elevator hall. Its shutter is broken open: with the car
// one floor below, Yagami stands on its roof in front of the hall and can be
// pulled to safety.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Ev_2f_ex : public StageObject {
public:
    // Yagami on the car's roof (the elevator part's figure).
    engine::Ref<engine::SceneObject> goYagami;

    void OnClickGirl_yagami();
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
