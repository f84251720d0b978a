#pragma once
// The first-floor elevator hall, at the foot of the staircase. Its shutter is
// the shared elevator part; the front doors lead down to the main gate once
// the gate has been raised from outside.
#include "engine/Reflect.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class Ev_1f_ex : public StageObject {
public:
    void Start() override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
