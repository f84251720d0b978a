#pragma once
// The up to four navigation arrows of a stage. Each arrow is a tap target
// (sprite, collider, TapTarget) and leads to the stage id set here. The
// arrows are usually the shared pieces murkhold/parts/arrow_left … _down,
// included as children named Left, Right, Up and Down; when the stage is
// loaded this component binds each one's tap to its OnClickWayPoint_<Dir> and
// gives it its destination (leads_to) and gate, so a destination is written
// once. An arrow works when its object exists and is shown, its destination
// is a stage id above 0, the master switch is on and no faded stage change
// runs.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class ArrowController : public engine::Component {
public:
    // Destinations; 0 or less = none.
    int stage_id_by_button_left = 0;
    int stage_id_by_button_right = 0;
    int stage_id_by_button_up = 0;
    int stage_id_by_button_down = 0;

    // The arrow objects; a stage may lack any of them. Unset, they are the
    // children named Left, Right, Up and Down.
    engine::Ref<engine::SceneObject> goArrowLeft;
    engine::Ref<engine::SceneObject> goArrowRight;
    engine::Ref<engine::SceneObject> goArrowUp;
    engine::Ref<engine::SceneObject> goArrowDown;

    // For an arrow that a stage script shows only when a puzzle opens it:
    // what must hold, in words ("main_gate_open: the main gate is raised").
    // Read by the map and the route planner; the game itself does not.
    std::string gate_left;
    std::string gate_right;
    std::string gate_up;
    std::string gate_down;

    // Whether each arrow works now. Computed when the stage is created (the
    // arrow exists, is shown in the template and has a destination), then
    // changed only by SetActive_*.
    bool enable_button_left = false;
    bool enable_button_right = false;
    bool enable_button_up = false;
    bool enable_button_down = false;

    // Master switch over every arrow of the stage.
    bool enable_all = true;

    // When set, a tap on that arrow runs the action instead of changing stage.
    std::function<void()> ExtendAction_Left;
    std::function<void()> ExtendAction_Right;
    std::function<void()> ExtendAction_Up;
    std::function<void()> ExtendAction_Down;

    int stage_id_left() const { return stage_id_by_button_left; }
    int stage_id_right() const { return stage_id_by_button_right; }
    int stage_id_up() const { return stage_id_by_button_up; }
    int stage_id_down() const { return stage_id_by_button_down; }

    // Taps on the four arrows.
    void OnClickWayPoint_Left();
    void OnClickWayPoint_Right();
    void OnClickWayPoint_Up();
    void OnClickWayPoint_Down();

    // Nothing for stage_id <= 0 or during a faded change; otherwise the
    // extend action when given, else GameController::ChangeStage(stage_id).
    void AccessWayPointByButton(int stage_id, const std::function<void()>& actExtend);

    // A tap binding carrying its destination: changes stage while enable_all
    // is on, whatever the per-arrow switches say.
    virtual void OnClickArrow(int stage_id);

    // Moves as if that arrow had been tapped (a door onto the neighbour): the
    // arrow's switch and enable_all must be on; the destination is not checked.
    void MoveDirectLeft();
    void MoveDirectRight();
    void MoveDirectUp();
    void MoveDirectDown();

    // Shows or hides the arrow and sets its switch; nothing when the stage has
    // no such arrow.
    void SetActive_Left(bool is_active);
    void SetActive_Right(bool is_active);
    void SetActive_Up(bool is_active);
    void SetActive_Down(bool is_active);
    // All four SetActive_*; enable_all is left as it is.
    void EnableAll(bool fEnable);

    void Awake() override;
    // Finds the arrows by name where the fields leave them unset, binds each
    // one's tap target to its waypoint handler here and gives it the
    // destination and gate; an arrow bound otherwise, or declaring another
    // destination, is an error.
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    // The switches start from the template, once, whether the stage script
    // or this component is created first.
    void InitSwitches();
    bool initialized_ = false;
};

}  // namespace Quenmark::Murkhold
