// Playing a controller: parameters, transitions, the advance of the current
// state with its events, and the pose written to the object and its children.
#include "engine/Animator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "AnimatorSystem.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Transitions and exit-time stops one frame may go through; only a controller
// whose states feed each other at once would reach it.
constexpr int kMaxStepsPerFrame = 64;
// Passes of a looping clip one frame fires events for; beyond, the earliest are skipped.
constexpr long kMaxPassesPerFrame = 100000;
// fired_at_norm_ when every event at the current time has fired.
constexpr int kAllFired = INT_MAX;

using ParamType = AnimatorParameter::Type;

const char* WithArticle(ParamType t) {
    switch (t) {
        case ParamType::Trigger:
            return "a trigger";
        case ParamType::Bool:
            return "a bool";
        case ParamType::Int:
            return "an int";
        case ParamType::Float:
            return "a float";
    }
    return "?";
}

void Complain(const Animator& a, const std::string& what) {
    Log::Error("Animator on '" + a.gameObject().Path() + "': " + what);
}

// The colour a curve's alpha and colour keys write: the sprite renderer's,
// else the UI image's, else the UI text's.
struct ColourSlot {
    Component* owner = nullptr;
    Color* colour = nullptr;
};
// The colour pointer points into the component, so the owner is returned with it and must be
// tested before the colour is written.
ColourSlot FindColour(SceneObject& o) {
    if (auto* sr = o.GetComponent<SpriteRenderer>()) return {sr, &sr->color};
    if (auto* image = o.GetComponent<Image>()) return {image, &image->color};
    if (auto* text = o.GetComponent<Text>()) return {text, &text->color};
    return {};
}

// Looks at every ancestor too, since an object goes away together with a parent that is being
// destroyed.
bool Doomed(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->IsDestroying()) return true;
    return false;
}

}  // namespace

// ---- parameters ----

int Animator::Param(const std::string& name, ParamType type, const char* action) const {
    // Finds a parameter and checks its type, logging the failed call and returning -1 if either
    // fails. It looks in controller rather than bound_, so getters work before the first binding;
    // an index is valid for params_ only once the two are the same.
    const std::string call = std::string(action) + "(\"" + name + "\")";
    if (!controller) {
        Complain(*this, call + ": the animator has no controller");
        return -1;
    }
    const int index = controller->FindParameter(name);
    if (index < 0) {
        Complain(*this, call + ": controller '" + controller->path + "' has no such parameter");
        return -1;
    }
    const ParamType actual = controller->parameters[index].type;
    if (actual != type) {
        Complain(*this, call + ": '" + name + "' is " + WithArticle(actual) + ", not " + WithArticle(type));
        return -1;
    }
    return index;
}

float Animator::ParamValue(int index) const {
    // Before the first frame with a new controller its defaults stand.
    if (bound_ != controller) return controller->parameters[index].default_value;
    return params_[index];
}

// Binding comes first, because a later binding would refill params_ with defaults and lose this
// value. Every type is stored as a float, with triggers and bools as 1 or 0. The changed flag lets
// Fire see that an event handler touched a parameter.
void Animator::SetParam(const std::string& name, ParamType type, float value, const char* action) {
    EnsureBound();
    const int index = Param(name, type, action);
    if (index < 0) return;
    params_[index] = value;
    param_changed_ = true;
}

void Animator::SetTrigger(const std::string& name) {
    SetParam(name, ParamType::Trigger, 1.0f, "SetTrigger");
}
void Animator::ResetTrigger(const std::string& name) {
    SetParam(name, ParamType::Trigger, 0.0f, "ResetTrigger");
}
void Animator::SetBool(const std::string& name, bool value) {
    SetParam(name, ParamType::Bool, value ? 1.0f : 0.0f, "SetBool");
}
void Animator::SetInteger(const std::string& name, int value) {
    SetParam(name, ParamType::Int, static_cast<float>(value), "SetInteger");
}
void Animator::SetFloat(const std::string& name, float value) {
    SetParam(name, ParamType::Float, value, "SetFloat");
}

// Reading a trigger does not use it up; only ResetTrigger, a taken transition that tests it, or a
// change of controller clears it. An unknown name reads as false.
bool Animator::GetTrigger(const std::string& name) const {
    const int i = Param(name, ParamType::Trigger, "GetTrigger");
    return i >= 0 && ParamValue(i) != 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const int i = Param(name, ParamType::Bool, "GetBool");
    return i >= 0 && ParamValue(i) != 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    const int i = Param(name, ParamType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(std::lround(ParamValue(i))) : 0;
}
float Animator::GetFloat(const std::string& name) const {
    const int i = Param(name, ParamType::Float, "GetFloat");
    return i >= 0 ? ParamValue(i) : 0.0f;
}

// ---- states ----

bool Animator::EnsureBound() {
    if (bound_ != controller) {
        // Set before EnterState, which reaches State() through Rebind and must already see the new
        // controller.
        bound_ = controller;
        params_.clear();
        bindings_.clear();
        state_ = -1;
        if (bound_) {
            // Filled in the controller's order, so a parameter's index there is also its index in
            // params_.
            for (const AnimatorParameter& p : bound_->parameters) params_.push_back(p.default_value);
            EnterState(bound_->default_state, 0);
        }
    }
    return bound_ && state_ >= 0;
}

const AnimatorState* Animator::State() const {
    return bound_ && state_ >= 0 ? &bound_->states[state_] : nullptr;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string kNone;
    // Before the switch is made, this already names the state a new controller will start in.
    if (bound_ != controller) return controller ? controller->states[controller->default_state].name : kNone;
    const AnimatorState* s = State();
    return s ? s->name : kNone;
}

// Each change of state goes through here. norm_ counts passes of the state: 2.25 is a quarter of
// the way into the third pass, and a negative start is raised to 0.
void Animator::EnterState(int state, float normalizedTime) {
    state_ = state;
    norm_ = std::max(0.0f, normalizedTime);
    // Nothing has fired yet at the entry time, so an event lying exactly there still fires.
    fired_at_norm_ = 0;
    // Lets an exit time equal to the entry point count once; later tests need a point beyond the
    // last one checked.
    exit_fresh_ = true;
    exit_checked_ = norm_;
    // Fire and ApplyPose compare this before and after running outside code, to learn whether that
    // code entered a state, even the same one again.
    ++generation_;
    Rebind();
}

void Animator::Play(const std::string& state) {
    Play(state, 0.0f);
}

// Enters the state at once without testing any transition; naming the current state restarts it.
// Called from an event handler, it makes Fire abort the running advance.
void Animator::Play(const std::string& state, float normalizedTime) {
    if (!EnsureBound()) {
        Complain(*this, "Play(\"" + state + "\"): the animator has no controller");
        return;
    }
    const int index = bound_->FindState(state);
    if (index < 0) {
        Complain(*this, "Play(\"" + state + "\"): controller '" + bound_->path + "' has no such state");
        return;
    }
    EnterState(index, normalizedTime);
}

// Looks up each curve's target once, on entry to a state, so that ApplyPose need not search by
// path every time. Children added or replaced later are seen only after another call.
void Animator::Rebind() {
    bindings_.clear();
    const AnimatorState* s = State();
    if (!s || !s->clip) return;
    for (const AnimationCurve& curve : s->clip->curves) {
        Binding b;
        SceneObject* target = curve.path.empty() ? &gameObject() : gameObject().Find(curve.path);
        if (!target) {
            if (!curve.optional)
                Complain(*this,
                         "state '" + s->name + "' keys '" + curve.path + "', which is not a child here");
        } else {
            b.object = target;
            if (curve.NeedsColour()) {
                ColourSlot slot = FindColour(*target);
                if (slot.owner) {
                    b.colour_owner = slot.owner;
                    b.colour = slot.colour;
                } else {
                    Complain(*this, "state '" + s->name + "' keys the colour of '" + target->name +
                                        "', which has no sprite renderer, image or text");
                }
            }
        }
        // Unresolved curves get an empty binding too, because ApplyPose matches bindings to curves
        // by index.
        bindings_.push_back(std::move(b));
    }
}

// ---- transitions ----

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    using Op = AnimatorCondition::Op;
    for (const AnimatorCondition& c : t.conditions) {
        const float v = params_[c.parameter];
        bool holds = false;
        switch (c.op) {
            case Op::TriggerSet:
            case Op::IsTrue:
                holds = v != 0.0f;
                break;
            case Op::IsFalse:
                holds = v == 0.0f;
                break;
            case Op::Greater:
                holds = v > c.threshold;
                break;
            case Op::Less:
                holds = v < c.threshold;
                break;
            case Op::Equals:
                holds = v == c.threshold;
                break;
            case Op::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// In a looping state an exit time below 1 opens once in each pass; any other exit time stays open
// once reached. For exit_time 0.75 at norm_ 2.8 the latest point is 2.75, open only if exit times
// were last tested before it. At norm_ 0.5 no point has been reached yet and k is -1.
bool Animator::ExitReached(float exit_time) const {
    const AnimatorState& s = *State();
    if (s.loop && s.Length() > 0 && exit_time < 1.0f) {
        // The latest point k + exit_time (k a whole pass) at or before now;
        // open only if the state reached it since exit times were last tested.
        double k = std::floor(norm_ - exit_time);
        // This step and the next correct k by one where rounding in the subtraction put it on the
        // wrong side of a whole number.
        if (k + 1 + exit_time <= norm_) k += 1;
        if (k + exit_time > norm_) k -= 1;
        if (k < 0) return false;
        const double point = k + exit_time;
        return exit_fresh_ ? point >= exit_checked_ : point > exit_checked_;
    }
    return norm_ >= exit_time;
}

bool Animator::CanTake(const AnimatorTransition& t) const {
    // An any-state transition into the current state needs a trigger, which taking it clears.
    // Without that, a bool left true would re-enter the state again and again.
    if (t.from == AnimatorTransition::kAnyState && t.to == state_ && !t.HasTrigger(bound_->parameters))
        return false;
    if (!ConditionsHold(t)) return false;
    return !t.has_exit_time || ExitReached(t.exit_time);
}

// Asks the same question as TakeTransition but changes nothing, so Fire can use it in the middle
// of a segment. The two must go on considering the same transitions.
bool Animator::TransitionReady() const {
    for (int i : bound_->any_state_transitions)
        if (CanTake(bound_->transitions[i])) return true;
    for (int i : bound_->states[state_].transitions)
        if (CanTake(bound_->transitions[i])) return true;
    return false;
}

// Takes the first open transition, with any-state ones ahead of the state's own and each group in
// its listed order.
bool Animator::TakeTransition() {
    const AnimatorTransition* chosen = nullptr;
    for (int i : bound_->any_state_transitions)
        if (!chosen && CanTake(bound_->transitions[i])) chosen = &bound_->transitions[i];
    for (int i : bound_->states[state_].transitions)
        if (!chosen && CanTake(bound_->transitions[i])) chosen = &bound_->transitions[i];
    if (!chosen) {
        // Marks exit points up to now as tested. With an exit time of 0.75 and no transition taken
        // at 2.8, a condition that turns true at 2.9 waits until 3.75.
        exit_checked_ = norm_;
        exit_fresh_ = false;
        return false;
    }
    // Only triggers named by the chosen transition are used up; others stay set for later. This
    // must happen before further tests, or one trigger could drive several transitions.
    for (const AnimatorCondition& c : chosen->conditions)
        if (bound_->parameters[c.parameter].type == ParamType::Trigger) params_[c.parameter] = 0.0f;
    EnterState(chosen->to, chosen->offset);
    return true;
}

// Gives the next normalised time after norm_ at which an exit time could open a transition, or
// infinity if there is none. Advance stops there, so that the transition is taken at that exact
// point and not at the end of the frame.
double Animator::NextExitPoint() const {
    const AnimatorState& s = *State();
    double best = std::numeric_limits<double>::infinity();
    auto consider = [&](const AnimatorTransition& t) {
        if (!t.has_exit_time) return;
        if (t.from == AnimatorTransition::kAnyState && t.to == state_ && !t.HasTrigger(bound_->parameters))
            return;
        // Parameters change only between frames or in events, and an event
        // that opens a transition interrupts the advance itself.
        if (!ConditionsHold(t)) return;
        const double e = t.exit_time;
        double point = e;
        if (s.loop && s.Length() > 0 && e < 1.0) {
            // With e = 0.25 and norm_ = 1.5, k starts at 1; 1.25 is already past, so k becomes 2
            // and the point 2.25. The loops also absorb rounding. ExitReached adds k and the exit
            // time in the same way, so a stop at this point compares as reached.
            double k = std::max(0.0, std::floor(norm_ - e));
            while (k + e <= norm_) k += 1;
            while (k >= 1 && k - 1 + e > norm_) k -= 1;
            point = k + e;
        } else if (e <= norm_) {
            return;
        }
        best = std::min(best, point);
    };
    for (int i : bound_->any_state_transitions) consider(bound_->transitions[i]);
    for (int i : s.transitions) consider(bound_->transitions[i]);
    return best;
}

// ---- advancing ----

bool Animator::Halted() const {
    return IsDestroying() || !isActiveAndEnabled() || Doomed(gameObject());
}

// Sends one event and tells the caller how to go on. Aborted means the advance must end without
// touching the state further; Interrupted means it should stop at this event and test transitions.
Animator::Outcome Animator::Fire(const AnimationEvent& e) {
    // The handler may destroy this component, so no member may be read after SendMessage until
    // self has been checked.
    Ref<Animator> self(this);
    const uint64_t generation = generation_;
    // Cleared first, so that only changes made by this handler can interrupt.
    param_changed_ = false;
    const int receivers = gameObject().SendMessage(e.method, e.arg);
    if (!self) return Outcome::Aborted;
    if (receivers == 0)
        Complain(*this,
                 "animation event '" + e.method + "' of state '" + State()->name + "' reached no component");
    // The handler destroyed or switched off the object, or played another state.
    if (Halted() || generation != generation_) return Outcome::Aborted;
    if (param_changed_ && TransitionReady()) return Outcome::Interrupted;
    return Outcome::Done;
}

Animator::Outcome Animator::RunSegment(double stop) {
    const AnimatorState& s = *State();
    const AnimationClip* clip = s.clip.get();
    const double from = norm_;
    if (clip && !clip->events.empty() && clip->length > 0) {
        const double length = clip->length;
        long first_pass = s.loop ? static_cast<long>(std::floor(from)) : 0;
        // A state that does not loop has only pass 0, so its events cannot repeat although norm_
        // may run past 1.
        const long last_pass = s.loop ? static_cast<long>(std::floor(stop)) : 0;
        first_pass = std::max(first_pass, last_pass - kMaxPassesPerFrame);
        // Events exactly at `from` that already fired are skipped, counted in
        // the order they come (a pass's end before the next pass's start).
        const int already = fired_at_norm_;
        int seen_at_from = 0;
        double run_at = from;
        int run_count = already;
        for (long pass = first_pass; pass <= last_pass; ++pass) {
            for (const AnimationEvent& e : clip->events) {
                const double at = static_cast<double>(pass) + e.time / length;
                if (at > stop) break;
                if (at < from) continue;
                // The counter goes up only for events exactly at from, because the && skips it for
                // the others.
                if (at == from && seen_at_from++ < already) continue;
                if (at == run_at) {
                    ++run_count;
                } else {
                    run_at = at;
                    run_count = 1;
                }
                // Position and count are stored before the event goes out, so a handler reads the
                // current time and an interrupted run can resume. If the first of two events at
                // 0.5 interrupts, the count is 1 and the next run from 0.5 starts with the second.
                norm_ = at;
                fired_at_norm_ = run_count;
                if (Outcome o = Fire(e); o != Outcome::Done) return o;
            }
        }
    }
    norm_ = stop;
    // Events lying exactly at stop fired in the loop above, so the next segment must skip them
    // all.
    fired_at_norm_ = kAllFired;
    return Outcome::Done;
}

// Spends the frame's time in steps: take a transition if one is open, otherwise run to the next
// exit point or the end of the budget. Time left over when a state ends goes to the next one. With
// no time to spend, transitions are still tested and a pose is still written.
void Animator::Advance(float seconds) {
    if (!EnsureBound()) return;
    double budget = std::max(0.0, static_cast<double>(seconds) * std::max(0.0f, speed));
    // A state left in the middle of a frame first shows where it ended (its
    // last keys), so that passing through it quickly still leaves its pose.
    bool posed = false;
    for (int step = 0; step < kMaxStepsPerFrame; ++step) {
        // A new state has not been posed yet, so the flag is cleared and transitions are tested
        // again before any time is spent.
        if (TakeTransition()) {
            posed = false;
            continue;
        }
        const AnimatorState& s = *State();
        const double length = s.Length();
        if (length <= 0) {
            // A clip without length plays all at once: its events fire on
            // entry and it counts as finished (normalised time 1).
            if (norm_ >= 1.0) break;
            if (s.clip) {
                const auto& events = s.clip->events;
                // Starts at the first event not yet fired, so after an interruption the earlier
                // ones are not repeated.
                for (size_t i = static_cast<size_t>(fired_at_norm_); i < events.size(); ++i) {
                    fired_at_norm_ = static_cast<int>(i) + 1;
                    if (Outcome o = Fire(events[i]); o == Outcome::Aborted)
                        return;
                    else if (o == Outcome::Interrupted)
                        break;
                }
                // Interrupted with events left: go back to the transition test. If the last event
                // interrupted, the state is first finished and posed below.
                if (fired_at_norm_ < static_cast<int>(events.size())) continue;
            }
            norm_ = 1.0;
            fired_at_norm_ = kAllFired;
            if (!ApplyPose()) return;
            posed = true;
            continue;
        }
        if (budget <= 0 || s.speed <= 0) break;
        const double rate = s.speed / length;  // normalised time per second
        const double start = norm_;
        const double target = norm_ + budget * rate;
        // In a 2 s state at speed 1, rate is 0.5. From 0.9 with 0.4 s to spend, target is 1.1; an
        // exit point at 1.0 uses 0.2 s and leaves 0.2 s for what follows.
        const double stop = std::min(target, NextExitPoint());
        if (RunSegment(stop) == Outcome::Aborted) return;
        // Set to exactly 0 on arrival, so a rounding remainder cannot cause one more tiny step.
        budget = norm_ >= target ? 0.0 : budget - (norm_ - start) / rate;
        if (!ApplyPose()) return;
        posed = true;
    }
    // Covers frames in which no time passed, and a state entered by the last step, whose first
    // pose would otherwise not show until the next frame.
    if (!posed) ApplyPose();
}

// Writes the current state's curves to the bound objects. Returns false when doing so stopped the
// animator or changed its state, after which the caller must leave its advance.
bool Animator::ApplyPose() {
    const AnimatorState* s = State();
    if (!s || !s->clip) return true;
    const double length = s->Length();
    // A looping state wraps, so 2.25 samples at a quarter of the length and exactly 2.0 samples
    // the start. One that does not loop holds its end.
    const float t = length <= 0 ? 0.0f
                    : s->loop   ? static_cast<float>(std::fmod(norm_, 1.0) * length)
                                : static_cast<float>(std::min(norm_, 1.0) * length);
    Ref<Animator> self(this);
    const uint64_t generation = generation_;
    const auto& curves = s->clip->curves;
    for (size_t i = 0; i < curves.size() && i < bindings_.size(); ++i) {
        SceneObject* o = bindings_[i].object.get();
        // Objects that were not found or have since gone are skipped, and the other curves still
        // apply.
        if (!o) continue;
        const AnimationSample v = curves[i].Evaluate(t);
        Transform& tr = o->transform();
        switch (curves[i].property) {
            case AnimatedProperty::PositionX: {
                // Reads the whole vector and replaces one part, so separate x and y curves do not
                // overwrite each other and z is kept.
                Vec3 p = tr.localPosition();
                p.x = v[0];
                tr.SetLocalPosition(p);
                break;
            }
            case AnimatedProperty::PositionY: {
                Vec3 p = tr.localPosition();
                p.y = v[0];
                tr.SetLocalPosition(p);
                break;
            }
            case AnimatedProperty::Rotation:
                tr.SetLocalEulerZ(v[0]);
                break;
            case AnimatedProperty::ScaleX: {
                Vec3 sc = tr.localScale();
                sc.x = v[0];
                tr.SetLocalScale(sc);
                break;
            }
            case AnimatedProperty::ScaleY: {
                Vec3 sc = tr.localScale();
                sc.y = v[0];
                tr.SetLocalScale(sc);
                break;
            }
            case AnimatedProperty::Alpha:
                // Alpha alone leaves red, green and blue as they are. A Color curve writes all
                // four parts, so if a state keys both, the later curve decides the alpha.
                if (bindings_[i].colour_owner) bindings_[i].colour->a = v[0];
                break;
            case AnimatedProperty::Color:
                if (bindings_[i].colour_owner) *bindings_[i].colour = Color(v[0], v[1], v[2], v[3]);
                break;
            case AnimatedProperty::Active: {
                const bool on = v[0] >= 0.5f;
                // Calls SetActive only on a real change, so a held value does not switch the
                // object again every frame.
                if (o->activeSelf() == on) break;
                o->SetActive(on);
                // Switching its own object (or a parent) off stops the animator.
                if (!self || Halted() || generation != generation_) return false;
                break;
            }
        }
    }
    return true;
}

// ---- component ----

void Animator::OnEnable() {
    if (!Runtime::Exists()) return;
    Runtime::Current().Get<AnimatorSystem>().Add(*this);
    // Every enable starts over from the default state; parameters stay.
    if (EnsureBound()) EnterState(bound_->default_state, 0);
}

void Animator::OnDisable() {
    if (!Runtime::Exists()) return;
    // Uses Find and tests for null, as there is nothing to leave when no system exists.
    if (auto* system = Runtime::Current().Find<AnimatorSystem>()) system->Remove(*this);
}

// Checks every clip of the controller against this object, whereas Rebind reports a missing target
// only when its state is entered. Curves marked optional are not checked.
void Animator::Validate(BindContext& ctx) {
    if (!controller) return;
    SceneObject& self = ctx.Self();
    const std::string of = "controller '" + controller->path + "' on '" + self.name + "': ";
    for (const AnimationClip* clip : controller->Clips()) {
        for (const AnimationCurve& curve : clip->curves) {
            if (curve.optional) continue;
            // Carries only the position, so that the error points at the curve in the controller
            // file and not at this component.
            Value at;
            at.where = curve.where;
            SceneObject* target = curve.path.empty() ? &self : self.Find(curve.path);
            if (!target) {
                ctx.Error(at,
                          of + "clip '" + clip->name + "' keys '" + curve.path + "', which is not a child");
            } else if (curve.NeedsColour() && !FindColour(*target).owner) {
                ctx.Error(at, of + "clip '" + clip->name + "' keys the " +
                                  AnimationClip::PropertyName(curve.property) + " of '" + target->name +
                                  "', which has no sprite renderer, image or text");
            }
        }
        for (const AnimationEvent& e : clip->events) {
            bool found = false, fits = false;
            for (const auto& component : self.components()) {
                const TypeInfo* type = component->Type();
                const MethodInfo* method = type ? type->FindMethod(e.method) : nullptr;
                if (!method) continue;
                found = true;
                MethodArg converted;
                // One component that can take the argument is enough. Having the method and
                // accepting the argument are tracked apart, because they lead to different errors.
                fits = fits || ConvertArg(e.arg, method->arg_kind, converted);
            }
            Value at;
            at.where = e.where;
            if (!found)
                ctx.Error(at,
                          of + "clip '" + clip->name + "' calls '" + e.method + "', which no component has");
            else if (!fits)
                ctx.Error(at, of + "clip '" + clip->name + "' calls '" + e.method + "' with the argument '" +
                                  ToString(e.arg) + "', which it does not take");
        }
    }
}

void Animator::Reflect(Binder& b) {
    b.field("controller", &Animator::controller);
    b.field("speed", &Animator::speed);
    b.field("updateUnscaled", &Animator::updateUnscaled);
    b.method("SetTrigger", &Animator::SetTrigger);
    b.method("ResetTrigger", &Animator::ResetTrigger);
    // The cast picks the one-argument Play, since the name alone is ambiguous between two
    // overloads.
    b.method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
    b.method("Rebind", &Animator::Rebind);
}

}  // namespace engine
