// Reading animator controllers from their YAML files, and the cache that
// makes every animator of one controller share a single parsed copy.
#include "engine/AnimatorController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

#include "ValueChecks.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// The word a transition writes in its `from` to leave from every state. Parse refuses a state with
// this name, so testing for the word before looking up states can never hide a real one.
constexpr const char* kAnyState = "any";

using value_checks::Fail;

using value_checks::CheckKeys;

// The casts to unsigned char matter: std::isspace is undefined for negative values, which plain
// char can give for bytes of UTF-8 text. A string of spaces alone comes back empty, as the first
// loop runs up to the end.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

const char* TypeName(AnimatorParameter::Type t) {
    switch (t) {
        case AnimatorParameter::Type::Trigger:
            return "trigger";
        case AnimatorParameter::Type::Bool:
            return "bool";
        case AnimatorParameter::Type::Int:
            return "int";
        case AnimatorParameter::Type::Float:
            return "float";
    }
    return "?";
}

// Accepts a short form, where the value itself is the type, and a map with `type` and an optional
// `default`. On false the caller drops the parameter, so conditions that name it are then reported
// as unknown too.
bool ParseParameter(const std::string& name, const Value& v, AnimatorParameter& out,
                    std::vector<std::string>& errors) {
    out.name = name;
    const Value* type = v.IsMap() ? v.Get("type") : &v;
    if (v.IsMap() && !CheckKeys(v, {"type", "default"}, errors)) return false;
    if (!type || !type->IsScalar()) {
        Fail(errors, v, "expected a parameter type: trigger, bool, int or float");
        return false;
    }
    static const std::pair<const char*, AnimatorParameter::Type> kTypes[] = {
        {"trigger", AnimatorParameter::Type::Trigger},
        {"bool", AnimatorParameter::Type::Bool},
        {"int", AnimatorParameter::Type::Int},
        {"float", AnimatorParameter::Type::Float},
    };
    // The match is exact and case-sensitive, so "Trigger" is refused where "trigger" is accepted.
    auto it = std::find_if(std::begin(kTypes), std::end(kTypes),
                           [&](const auto& t) { return type->scalar == t.first; });
    if (it == std::end(kTypes)) {
        Fail(errors, *type, "unknown parameter type '" + type->scalar + "' (trigger, bool, int or float)");
        return false;
    }
    out.type = it->second;
    const Value* def = v.IsMap() ? v.Get("default") : nullptr;
    if (!def) return true;
    bool b = false;
    int i = 0;
    // Each case returns true once the default is converted; a failed conversion breaks out to the
    // shared error below. Every type ends up in the one float field, so a bool default of true is
    // stored as 1.0 and an int default of 3 as 3.0.
    switch (out.type) {
        case AnimatorParameter::Type::Trigger:
        case AnimatorParameter::Type::Bool:
            if (!def->AsBool(b)) break;
            out.default_value = b ? 1.0f : 0.0f;
            return true;
        case AnimatorParameter::Type::Int:
            if (!def->AsInt(i)) break;
            out.default_value = static_cast<float>(i);
            return true;
        case AnimatorParameter::Type::Float:
            if (!def->AsFloat(out.default_value)) break;
            return true;
    }
    Fail(errors, *def, std::string("expected a default of type ") + TypeName(out.type));
    return false;
}

// Splits the text at a comparison operator, or takes it as a bare name with an optional leading
// "!", then checks that the form suits the parameter's type. The controller's parameters must
// already be parsed, since the condition stores an index into that list and not the name.
bool ParseCondition(const Value& v, const AnimatorController& c, AnimatorCondition& out,
                    std::vector<std::string>& errors) {
    using Op = AnimatorCondition::Op;
    using Type = AnimatorParameter::Type;
    if (!v.IsScalar()) {
        Fail(errors, v, "expected a condition: \"name\", \"!name\" or \"name OP value\"");
        return false;
    }
    const std::string text = Trim(v.scalar);
    std::string name, rhs;
    bool negated = false;
    Op op = Op::TriggerSet;
    bool compare = false;
    static const std::pair<const char*, Op> kOps[] = {
        {"==", Op::Equals}, {"!=", Op::NotEqual}, {">", Op::Greater}, {"<", Op::Less}};
    for (const auto& [token, which] : kOps) {
        // An operator at position 0 has no name before it and is passed over. For "speed > 3" the
        // token is found at 6, which gives the name "speed" and the operand "3" after trimming.
        // The first token in table order that matches wins, wherever the others stand in the text.
        if (size_t at = text.find(token); at != std::string::npos && at > 0) {
            name = Trim(std::string_view(text).substr(0, at));
            rhs = Trim(std::string_view(text).substr(at + std::char_traits<char>::length(token)));
            op = which;
            compare = true;
            break;
        }
    }
    if (!compare) {
        negated = !text.empty() && text[0] == '!';
        name = Trim(negated ? std::string_view(text).substr(1) : std::string_view(text));
    }
    out.parameter = c.FindParameter(name);
    if (out.parameter < 0) {
        Fail(errors, v, "unknown parameter '" + name + "'");
        return false;
    }
    const Type type = c.parameters[out.parameter].type;
    // Without an operator only three forms pass: a trigger's name, a bool's name and a bool's name
    // after "!". A negated trigger and a bare int or float end in the error below.
    if (!compare) {
        if (type == Type::Trigger && !negated) {
            out.op = Op::TriggerSet;
            return true;
        }
        if (type == Type::Bool) {
            out.op = negated ? Op::IsFalse : Op::IsTrue;
            return true;
        }
        Fail(errors, v,
             std::string(TypeName(type)) + " parameter '" + name + "' cannot be tested as '" + text + "'" +
                 (type == Type::Trigger ? " (a trigger is tested by its name)"
                                        : " (compare it with >, <, == or !=)"));
        return false;
    }
    // The operand is wrapped in a scalar Value so that it is converted by the same AsBool, AsInt
    // and AsFloat as values read from the file.
    Value operand;
    operand.kind = Value::Kind::Scalar;
    operand.scalar = rhs;
    int i = 0;
    bool b = false;
    switch (type) {
        case Type::Trigger:
            Fail(errors, v, "a trigger is tested by its name alone");
            return false;
        case Type::Bool:
            if ((op != Op::Equals && op != Op::NotEqual) || !operand.AsBool(b)) {
                Fail(errors, v, "a bool is compared with == or != and true or false");
                return false;
            }
            // Folds four spellings into two operators, so no threshold is needed for a bool. With
            // "!= true", op is not Equals and b is true, so false == true gives IsFalse; with "!=
            // false", false == false gives IsTrue.
            out.op = (op == Op::Equals) == b ? Op::IsTrue : Op::IsFalse;
            return true;
        case Type::Int:
            if (!operand.AsInt(i)) {
                Fail(errors, v, "expected a whole number after the comparison");
                return false;
            }
            out.op = op;
            out.threshold = static_cast<float>(i);
            return true;
        case Type::Float:
            if (op == Op::Equals || op == Op::NotEqual) {
                Fail(errors, v, "a float is compared with > or <");
                return false;
            }
            if (!operand.AsFloat(out.threshold)) {
                Fail(errors, v, "expected a number after the comparison");
                return false;
            }
            out.op = op;
            return true;
    }
    return false;
}

// Turns state names into indices, so all states must be in the controller before the first call. A
// missing `from` or `to` ends the work at once; later faults only clear `ok`, so that one load
// reports as many of them as it can.
bool ParseTransition(const Value& v, AnimatorController& c, AnimatorTransition& out,
                     std::vector<std::string>& errors) {
    if (!v.IsMap()) {
        Fail(errors, v, "expected a transition map {from, to, conditions, exit_time}");
        return false;
    }
    bool ok = CheckKeys(v, {"from", "to", "conditions", "exit_time", "offset"}, errors);
    const Value* from = v.Get("from");
    const Value* to = v.Get("to");
    if (!from || !from->IsScalar()) {
        Fail(errors, v, "missing 'from': a state or \"any\"");
        return false;
    }
    if (!to || !to->IsScalar()) {
        Fail(errors, v, "missing 'to': a state");
        return false;
    }
    if (from->scalar == kAnyState) {
        out.from = AnimatorTransition::kAnyState;
    } else if ((out.from = c.FindState(from->scalar)) < 0) {
        Fail(errors, *from, "unknown state '" + from->scalar + "'");
        ok = false;
    }
    if ((out.to = c.FindState(to->scalar)) < 0) {
        Fail(errors, *to, "unknown state '" + to->scalar + "'");
        ok = false;
    }
    // A single condition may stand without a list around it. A refused condition is left out and
    // clears `ok`, which makes the caller drop the whole transition: kept without it, the
    // transition would fire under looser rules than the file asks for.
    if (const Value* conditions = v.Get("conditions")) {
        if (conditions->IsScalar()) {
            AnimatorCondition cond;
            if (ParseCondition(*conditions, c, cond, errors))
                out.conditions.push_back(cond);
            else
                ok = false;
        } else if (conditions->IsList()) {
            for (const Value& item : conditions->list) {
                AnimatorCondition cond;
                if (ParseCondition(item, c, cond, errors))
                    out.conditions.push_back(cond);
                else
                    ok = false;
            }
        } else if (!conditions->IsNull()) {
            Fail(errors, *conditions, "expected a list of conditions");
            ok = false;
        }
    }
    if (const Value* exit = v.Get("exit_time")) {
        out.has_exit_time = true;
        if (!exit->AsFloat(out.exit_time) || out.exit_time < 0) {
            Fail(errors, *exit, "expected an exit time of 0 or more (normalised)");
            ok = false;
        }
    }
    if (const Value* offset = v.Get("offset")) {
        if (!offset->AsFloat(out.offset) || out.offset < 0) {
            Fail(errors, *offset, "expected an offset of 0 or more (normalised)");
            ok = false;
        }
    }
    // It would be taken every frame, holding the state at its start for ever.
    if (ok && out.conditions.empty() && !out.has_exit_time) {
        // Reached only while `ok` holds. A refused condition also leaves the list empty, and would
        // otherwise draw this second, misleading error.
        Fail(errors, v, "a transition without conditions needs an exit_time");
        ok = false;
    }
    return ok;
}

// A static inside the function is built on the first call, so the cache is ready even if a load
// happens while other globals are still being initialised.
std::map<std::string, AnimatorControllerRef>& Cache() {
    static std::map<std::string, AnimatorControllerRef> cache;
    return cache;
}

}  // namespace

// The conditions hold bare indices and nothing checks them here, so `params` must be the parameter
// list of the controller that this transition was parsed for.
bool AnimatorTransition::HasTrigger(const std::vector<AnimatorParameter>& params) const {
    return std::any_of(conditions.begin(), conditions.end(), [&](const AnimatorCondition& c) {
        return params[c.parameter].type == AnimatorParameter::Type::Trigger;
    });
}

// The returned index is what conditions store, so the order of `parameters` must not change once
// transitions are parsed. A name that is not found gives -1.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Lists the clips in order of first use, skipping states that have none. Duplicates are found by
// pointer: two states that name the same shared clip give one entry, while clips written inline
// are separate objects even if their contents match. The pointers own nothing and need the
// controller, or another owner, to stay alive.
std::vector<const AnimationClip*> AnimatorController::Clips() const {
    std::vector<const AnimationClip*> out;
    for (const AnimatorState& s : states)
        if (s.clip && std::find(out.begin(), out.end(), s.clip.get()) == out.end())
            out.push_back(s.clip.get());
    return out;
}

// Reads the sections in order of dependence: clips before the states that name them, parameters
// and states before the transitions that store their indices. Most faults are collected and
// reading goes on, so after a false return `out` can be partly filled and should be dropped, as
// Load does.
bool AnimatorController::Parse(const std::string& text, const std::string& path, AnimatorController& out,
                               std::vector<std::string>& errors) {
    out = AnimatorController{};
    out.path = path;
    // Success is judged by whether this call added errors, so a caller may pass a vector that
    // already holds messages from elsewhere.
    const size_t errors_before = errors.size();
    Value root;
    std::string syntax;
    if (!Value::ParseYaml(text, path + ".yaml", root, syntax)) {
        errors.push_back(path + ".yaml: " + syntax);
        return false;
    }
    if (!root.IsMap()) {
        if (root.where.empty()) root.where = path + ".yaml";
        Fail(errors, root, "expected a controller map {parameters, default, states, transitions, clips}");
        return false;
    }
    CheckKeys(root, {"parameters", "default", "states", "transitions", "clips"}, errors);

    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    if (const Value* v = root.Get("clips")) {
        if (!v->IsMap() && !v->IsNull()) Fail(errors, *v, "expected a map of clips by name");
        for (const auto& [name, body] : v->map) {
            auto clip = std::make_shared<AnimationClip>();
            if (AnimationClip::Parse(body, name, *clip, errors))
                clips[name] = std::move(clip);
            else
                clips[name] = nullptr;  // known, broken: its error is already reported
        }
    }

    if (const Value* v = root.Get("parameters")) {
        if (!v->IsMap() && !v->IsNull()) Fail(errors, *v, "expected a map of parameters by name");
        for (const auto& [name, body] : v->map) {
            if (out.FindParameter(name) >= 0) {
                Fail(errors, body, "parameter '" + name + "' is declared twice");
                continue;
            }
            AnimatorParameter p;
            if (ParseParameter(name, body, p, errors)) out.parameters.push_back(std::move(p));
        }
    }

    const Value* states = root.Get("states");
    if (!states || !states->IsMap() || states->map.empty()) {
        Fail(errors, states ? *states : root, "expected 'states': a map of at least one state");
    } else {
        for (const auto& [name, body] : states->map) {
            if (name == kAnyState) {
                Fail(errors, body, "\"any\" names every state in transitions and cannot be a state");
                continue;
            }
            if (out.FindState(name) >= 0) {
                Fail(errors, body, "state '" + name + "' is declared twice");
                continue;
            }
            AnimatorState s;
            s.name = name;
            // A state with an empty body is valid and keeps the defaults of AnimatorState, with no
            // clip.
            if (!body.IsMap() && !body.IsNull()) {
                Fail(errors, body, "expected a state map {clip, speed, loop}");
            } else if (body.IsMap()) {
                CheckKeys(body, {"clip", "speed", "loop"}, errors);
                if (const Value* clip = body.Get("clip")) {
                    if (clip->IsMap()) {
                        auto inline_clip = std::make_shared<AnimationClip>();
                        // An inline clip takes the state's name and belongs to this state alone;
                        // it does not enter `clips`, so no other state can refer to it.
                        if (AnimationClip::Parse(*clip, name, *inline_clip, errors))
                            s.clip = std::move(inline_clip);
                    } else if (auto it = clips.find(clip->scalar); it != clips.end()) {
                        // May be null for a clip that is declared but failed to parse. Finding its
                        // entry keeps the state from reporting the same clip again as unknown.
                        s.clip = it->second;
                    } else {
                        Fail(errors, *clip, "unknown clip '" + clip->scalar + "'");
                    }
                }
                if (const Value* speed = body.Get("speed");
                    speed && (!speed->AsFloat(s.speed) || s.speed < 0))
                    Fail(errors, *speed, "expected a speed of 0 or more");
                if (const Value* loop = body.Get("loop"); loop && !loop->AsBool(s.loop))
                    Fail(errors, *loop, "expected true or false");
            }
            // The state is added even when some of its fields were refused. Transitions that name
            // it still resolve, and the report holds the real fault without a trail of unknown
            // states.
            out.states.push_back(std::move(s));
        }
    }

    if (const Value* def = root.Get("default")) {
        out.default_state = out.FindState(def->scalar);
        if (out.default_state < 0) {
            Fail(errors, *def, "unknown state '" + def->scalar + "'");
            // The parse has already failed by now; 0 only keeps the field from holding the -1 of
            // the failed lookup.
            out.default_state = 0;
        }
    }

    if (const Value* v = root.Get("transitions")) {
        if (!v->IsList() && !v->IsNull()) Fail(errors, *v, "expected a list of transitions");
        for (const Value& body : v->list) {
            AnimatorTransition t;
            if (!ParseTransition(body, out, t, errors)) continue;
            // The position the transition is about to take, read before the push_back below.
            // Refused transitions use up no index: if the second of three is dropped, the third
            // gets 1. Each state's list, like the list for any state, therefore keeps file order.
            const int index = static_cast<int>(out.transitions.size());
            if (t.from == AnimatorTransition::kAnyState)
                out.any_state_transitions.push_back(index);
            else
                out.states[t.from].transitions.push_back(index);
            out.transitions.push_back(std::move(t));
        }
    }
    return errors.size() == errors_before;
}

// Returns the cached controller if there is one, otherwise reads and parses the file. On failure
// the result is null, and the messages go to `errors` if the caller gave a vector, or else to the
// log.
AnimatorControllerRef AnimatorController::Load(const std::string& path, std::vector<std::string>* errors) {
    // The resource root is part of the key, so the same path under another root is a separate
    // entry and does not return the earlier project's controller.
    const std::string key = Resources::Root().string() + "|" + path;
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    std::vector<std::string> found;
    AnimatorControllerRef result;
    if (std::optional<std::string> text = Resources::LoadText(path)) {
        auto controller = std::make_shared<AnimatorController>();
        if (Parse(*text, path, *controller, found)) result = std::move(controller);
    } else {
        found.push_back(path + ": no animator controller at this path");
    }
    // Broken files are not cached, so a fixed file is picked up on the next load.
    if (result) cache[key] = result;
    for (std::string& e : found) {
        if (errors)
            errors->push_back(std::move(e));
        else
            Log::Error(e);
    }
    return result;
}

// Drops only the cache's own references. Controllers still held elsewhere live on, but the next
// Load of their path parses a new copy that is not shared with them.
void AnimatorController::ClearCache() {
    Cache().clear();
}

// A null or empty value is valid and means no controller. Load gets a local vector so that its
// messages are not logged on their own but joined, one per line, into a single error tied to the
// field's place in the file.
bool FieldCodec<AnimatorControllerRef>::Read(const Value& v, AnimatorControllerRef& out, BindContext& ctx) {
    out = nullptr;
    if (v.IsNull() || (v.IsScalar() && v.scalar.empty())) return true;
    if (!v.IsScalar()) {
        ctx.Error(v, "expected an animator controller path");
        return false;
    }
    std::vector<std::string> errors;
    out = AnimatorController::Load(v.scalar, &errors);
    if (out) return true;
    std::string message = "animator controller '" + v.scalar + "' cannot be loaded";
    for (const std::string& e : errors) message += "\n  " + e;
    ctx.Error(v, message);
    return false;
}

}  // namespace engine
