#pragma once
// An animator controller: the parameters, states and transitions that an
// Animator plays, read from a YAML file by resource path and cached.
// "murkhold/anim/itemslot" is assets/murkhold/anim/itemslot.yaml:
//
//   parameters:
//     on: trigger                    # trigger, bool, int or float
//     is_active: {type: bool, default: true}
//     count: int                     # defaults: false / 0
//   default: idle                    # the state played first (else the first one)
//   states:
//     idle: {}                       # no clip: holds the pose it has
//     pop: {clip: pop, speed: 1, loop: false}
//     spin:
//       loop: true
//       clip:                        # a clip may also be written in place
//         length: 1.0
//         curves: [{property: rotation, keys: [[0, 0], [1, 360]]}]
//   transitions:                     # tried in file order, "any" ones first
//     - {from: any, to: pop, conditions: [on]}
//     - {from: pop, to: idle, exit_time: 1.0}
//     - {from: idle, to: spin, conditions: [is_active, "count > 2"], offset: 0.5}
//   clips:
//     pop:
//       length: 0.5                  # seconds
//       curves:
//         - path: Background/Thumb   # a child by path; omitted = the animated object
//           property: scale.x        # position.x position.y rotation scale.x scale.y
//           keys: [[0, 0], [0.25, 1.2], [0.5, 1]]   # alpha color active
//         - {property: color, keys: [[0, [1, 1, 1, 0]], [0.5, [1, 1, 1, 1]]]}
//         - {path: fragment_1, optional: true, property: active, keys: [[0, true]]}
//       events:
//         - {time: 0.25, method: Event_Open}
//         - {time: 0.5, method: OnSound, arg: 3}   # int, float, bool or string
//
// Conditions: "name" is a trigger that is set or a bool that is true, "!name" a
// bool that is false (quoted: a bare ! starts a YAML tag), "name OP value"
// compares an int or float (>, <, ==, != ; floats only > and <) or a bool
// (==, != with true/false). Every condition must hold.
//
// Transitions are instantaneous. `exit_time` (normalised time of the state
// being left) makes a transition wait until the state has played that far;
// with a looping state and an exit time below 1 it is open once per loop, at
// that point, otherwise from that point on. A transition without conditions
// needs an exit time. `offset` is the normalised time the new state starts at.
// An "any" transition leads back into the state being played only when one of
// its conditions is a trigger (so that a bool cannot restart it every frame).
// Taking a transition resets the triggers of its conditions.
//
// Every state, parameter, property and key is checked when the file loads;
// each error names the file and the path inside it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Reflect.h"
#include "engine/Value.h"

namespace engine {

struct AnimatorParameter {
    enum class Type { Trigger, Bool, Int, Float };
    std::string name;
    Type type = Type::Trigger;
    float default_value = 0;  // bools and triggers as 0 / 1
};

struct AnimatorCondition {
    enum class Op { TriggerSet, IsTrue, IsFalse, Greater, Less, Equals, NotEqual };
    int parameter = -1;
    Op op = Op::TriggerSet;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool has_exit_time = false;
    float exit_time = 0;
    float offset = 0;
    bool HasTrigger(const std::vector<AnimatorParameter>& params) const;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: a state that only holds
    float speed = 1;
    bool loop = false;
    std::vector<int> transitions;  // indices into the controller's transitions, in file order
    float Length() const { return clip ? clip->length : 0.0f; }
};

class AnimatorController;
using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

class AnimatorController {
public:
    std::string path;  // resource path without extension
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> any_state_transitions;  // indices, in file order
    int default_state = 0;

    int FindParameter(std::string_view name) const;  // -1 when absent
    int FindState(std::string_view name) const;      // -1 when absent
    // The distinct clips the states play.
    std::vector<const AnimationClip*> Clips() const;

    // The controller at a resource path, parsed once and cached. Null when the
    // file is missing or has errors: they go to `errors` when given, else to
    // the log.
    static AnimatorControllerRef Load(const std::string& path, std::vector<std::string>* errors = nullptr);
    // Parses controller text; `path` names it in messages. False on any error.
    static bool Parse(const std::string& text, const std::string& path, AnimatorController& out,
                      std::vector<std::string>& errors);
    static void ClearCache();
};

// A template field naming a controller by resource path: an unknown or broken
// controller is an error of the template.
template <>
struct FieldCodec<AnimatorControllerRef> {
    static bool Read(const Value& v, AnimatorControllerRef& out, BindContext& ctx);
};

}  // namespace engine
