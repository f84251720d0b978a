#pragma once
// The main gate in front of the building. A lever raises and lowers it; only
// raised does it let the player into the first-floor hall, and reach Someone
// lying beyond the bars. Once the teacher waits for Kako, Kako watches from
// beyond the gate and can be rescued while it is open. Walking out of the
// hall onto the open gate with Rson rescued the clean way and three girls
// rescued in all sets off the gate blow-up ending.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SceneObject.h"
#include "murk_b/StageObject.h"

namespace Quenmark::Murkhold {

class _1f_main_gate : public StageObject {
public:
    static constexpr float GATE_Y_OPEN = 96.0f;
    static constexpr float GATE_Y_CLOSE = 16.0f;
    static constexpr float GATE_MOVE_DELAY = 0.4f;
    static constexpr float GATE_MOVE_TIME = 1.8f;
    // Sounds of the lowering gate: it shuts, and Someone, left behind, screams.
    static constexpr float GATE_SHUT_DELAY = 1.8f;
    static constexpr float SOMEONE_SCREAM_DELAY = 1.7f;
    static constexpr int BURST_MIN_RESCUED = 3;

    engine::Ref<engine::SceneObject> goGate;
    // The lever, with the triggers "open" and "close".
    engine::Ref<engine::SceneObject> goLever;
    engine::Ref<engine::SceneObject> goTreePot;
    engine::Ref<engine::SceneObject> goKako_watch;
    engine::Ref<engine::SceneObject> goKako_eat;
    // Someone (a pickup) and what is left once Someone has gone from here.
    engine::Ref<engine::SceneObject> goSomeone;
    engine::Ref<engine::SceneObject> goSomeone_empty;
    // Carries the gate blow-up ending; shown only to set it off.
    engine::Ref<engine::SceneObject> goBurstED;

    void OnClickLever();
    void OnClickKako();
    // Taps on the tree pot and on the gate's key hole: nothing happens.
    void OnClickTreepot();
    void OnClickKeyHole();

    void Start() override;
    void OnDisable() override;
    static void Reflect(engine::Binder& b);

private:
    void LayoutKako();
    bool BurstEndingDue() const;
    void StartBurstEnding();
    void MoveGate(float to_y);
    void ShowUpArrow(bool shown);
};

}  // namespace Quenmark::Murkhold
