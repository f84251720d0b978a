#pragma once
// A telepod booth. A tap on its step shuts the gate and the booth warps the
// player away: from the yard, to the chapel when the dials (with the
// panel-room markers added) read 2 and 4, to the booth by the endless
// corridor when they read 3 and 7; any other setting breaks the telepod,
// and the credits roll over the end of the game. The corridor's booth
// always returns to the yard. The booth's animation raises the events.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageId.h"

namespace Quenmark::Murkhold {

class TelepodController : public engine::Component {
public:
    static constexpr int STAGE_ID_DST_BLAIR = StageId::TELEPOD_BLAIR;  // the chapel's telepod
    static constexpr int STAGE_ID_DST_MUGEN = StageId::TELEPOD_MUGEN;  // the booth by the corridor
    static constexpr int STAGE_ID_DST_YARD = StageId::YARD_TELEPOD;
    // The readings (dial plus marker) that reach each destination.
    static constexpr int BLAIR_READING_L = 2;
    static constexpr int BLAIR_READING_R = 4;
    static constexpr int MUGEN_READING_L = 3;
    static constexpr int MUGEN_READING_R = 7;

    // The step into the booth (animated, the tap target).
    engine::Ref<engine::SceneObject> goStep;
    // The glow round the booth (animated: "on" as it warps, "arrive").
    engine::Ref<engine::SceneObject> goAura;
    engine::Ref<engine::SceneObject> goWarpEfx;
    // The stage's arrows, hidden for the warp.
    engine::Ref<engine::SceneObject> goArrow;
    // The stage id of the booth's own stage.
    int nStageId = STAGE_ID_DST_YARD;
    // The credits roll that ends the game when the telepod breaks.
    engine::Ref<engine::SceneObject> goCredit;

    // The player steps into the booth.
    void OnClickGate();
    // Events of the booth's warp animation, in the order they play.
    void Event_GateClose();
    void Event_WarpEfx();
    void Event_Warp();
    void Event_Aura();
    void ChangeStage();

    // Where the booth sends the player now; 0 when the telepod breaks.
    int Destination() const;

    void Start() override;
    static void Reflect(engine::Binder& b);

private:
    void Malfunction();
};

}  // namespace Quenmark::Murkhold
