#pragma once
// On the gate of the chapel's telepod: when the gate's warp animation ends,
// the player arrives at the yard telepod. The chapel's telepod has no dials;
// it always leads there.
#include "engine/Component.h"
#include "engine/Reflect.h"
#include "murk_b/StageId.h"

namespace Quenmark::Murkhold {

class EventBlairTelepod : public engine::Component {
public:
    static constexpr int STAGE_ID_DST_YARD = StageId::YARD_TELEPOD;

    // Animation event at the end of the warp.
    void OnFinish();

    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
