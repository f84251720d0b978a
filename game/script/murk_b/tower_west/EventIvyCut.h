#pragma once
// The events of the ivy gate's cutting animation: a snip at every cut, and
// the way down shown once the ivy is gone.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class EventIvyCut : public engine::Component {
public:
    // The stage's arrows (its ArrowController).
    engine::Ref<engine::SceneObject> goArrow;

    // At each cut of the scissors.
    void ivy_cut_random();
    // The last cut: the way down to the yard telepod shows.
    void cut_finish();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
