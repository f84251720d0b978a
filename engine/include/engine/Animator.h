#pragma once
// Plays an animator controller on its object: holds the parameter values,
// the current state and its normalised time, applies the clip's keys to the
// object and its children and fires the clip's events on the object's
// components.
//
// Animators advance once per frame in the after-update phase (after timed
// sequences and tweens, before LateUpdate), on game time, or on real time with
// `updateUnscaled`. Each frame the transitions are tried first, then the state
// advances; a frame long enough to cross an exit time carries its rest into
// the next state, and every event passed on the way fires once per pass.
//
// Enabling the animator (or activating its object) starts it again from the
// default state; parameter values, triggers included, are kept.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"

namespace engine {

class Animator : public Component {
public:
    AnimatorControllerRef controller;  // template field "controller": a resource path
    float speed = 1.0f;                // below 0 counts as 0
    bool updateUnscaled = false;

    // Parameters. An unknown name or a parameter of another type logs an
    // error and changes nothing. A trigger stays set until a transition that
    // tests it is taken, or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // Jumps to a state at once, from a normalised time (0 the start).
    void Play(const std::string& state);
    void Play(const std::string& state, float normalizedTime);
    // "" without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    // Time in the current state divided by its clip's length; it keeps
    // growing past 1 (a looping state at 2.5 is halfway through its third pass).
    float NormalizedTime() const { return static_cast<float>(norm_); }
    // Looks up the keyed children again (after children were added or renamed).
    void Rebind();

    // Advances by `seconds` of this animator's clock (before `speed`). The
    // animator system calls it every frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Validate(BindContext& ctx) override;
    static void Reflect(Binder& b);

private:
    enum class Outcome { Done, Interrupted, Aborted };
    // Where one curve of the current clip writes; refs read null once the
    // object or the renderer is gone.
    struct Binding {
        Ref<SceneObject> object;
        Ref<Component> colour_owner;
        Color* colour = nullptr;
    };

    bool EnsureBound();
    void EnterState(int state, float normalizedTime);
    bool TakeTransition();
    bool TransitionReady() const;
    bool CanTake(const AnimatorTransition& t) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitReached(float exit_time) const;
    double NextExitPoint() const;
    Outcome RunSegment(double stop);
    Outcome Fire(const AnimationEvent& e);
    // Writes the keys at the current time; false when that stopped the
    // animator (an active key switched its own object off).
    bool ApplyPose();
    bool Halted() const;
    int Param(const std::string& name, AnimatorParameter::Type type, const char* action) const;
    float ParamValue(int index) const;
    void SetParam(const std::string& name, AnimatorParameter::Type type, float value, const char* action);
    const AnimatorState* State() const;

    AnimatorControllerRef bound_;  // the controller the state and parameters below belong to
    std::vector<float> params_;
    int state_ = -1;
    double norm_ = 0;
    // How many events at exactly norm_ have fired: none on entering a state
    // (those at its start time are due), all after a full advance, some when
    // a handler interrupted the advance between events at one time.
    int fired_at_norm_ = 0;
    bool exit_fresh_ = true;
    double exit_checked_ = 0;  // normalised time exit times were last tested at
    uint64_t generation_ = 0;  // bumps on every state entry
    bool param_changed_ = false;
    std::vector<Binding> bindings_;
};

}  // namespace engine
