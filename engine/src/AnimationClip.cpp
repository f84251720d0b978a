// Reading clips out of controller files, and sampling their curves.
#include "engine/AnimationClip.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "ValueChecks.h"

namespace engine {

namespace {

// For checks made after parsing, when only the stored position text of a curve or event is left
// and not its Value.
void Fail(std::vector<std::string>& errors, const std::string& where, const std::string& message) {
    errors.push_back(where + ": " + message);
}
using value_checks::Fail;

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
// Read in both directions: ParseCurve looks up the property by name, and
// AnimationClip::PropertyName finds the name again for messages. The list of names in ParseCurve's
// error text is separate and has to be kept in step.
constexpr PropertyName kProperties[] = {
    {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
    {"rotation", AnimatedProperty::Rotation},    {"scale.x", AnimatedProperty::ScaleX},
    {"scale.y", AnimatedProperty::ScaleY},       {"alpha", AnimatedProperty::Alpha},
    {"color", AnimatedProperty::Color},          {"active", AnimatedProperty::Active},
};

using value_checks::CheckKeys;

// A null v means the entry is absent, so the error is reported at its owner; a bad time is
// reported at the value itself.
bool ReadTime(const Value* v, float& out, std::vector<std::string>& errors, const Value& owner) {
    if (!v) {
        Fail(errors, owner, "missing 'time'");
        return false;
    }
    if (!v->AsFloat(out) || out < 0) {
        Fail(errors, *v, "expected a time of 0 or more seconds");
        return false;
    }
    return true;
}

// Only colours use all four numbers of the sample. Every other property lives in out[0], which is
// where Animator::ApplyPose reads it.
bool ReadKeyValue(const Value& v, AnimatedProperty property, AnimationSample& out,
                  std::vector<std::string>& errors) {
    if (property == AnimatedProperty::Color) {
        if (!v.IsList() || v.list.size() < 3 || v.list.size() > 4) {
            Fail(errors, v, "expected a colour [r, g, b] or [r, g, b, a]");
            return false;
        }
        // Starting from ones gives a three-part colour full alpha: [0.2, 0.4, 0.6] becomes 0.2,
        // 0.4, 0.6, 1.
        out = {1, 1, 1, 1};
        for (size_t i = 0; i < v.list.size(); ++i) {
            if (!v.list[i].AsFloat(out[i])) {
                Fail(errors, v.list[i], "expected a number");
                return false;
            }
        }
        return true;
    }
    if (property == AnimatedProperty::Active) {
        bool on = false;
        int n = 0;
        // Both true/false and the integers 1/0 are accepted and stored as 1 or 0, which ApplyPose
        // later compares with 0.5.
        if (v.AsBool(on)) {
            out[0] = on ? 1.0f : 0.0f;
        } else if (v.AsInt(n) && (n == 0 || n == 1)) {
            out[0] = static_cast<float>(n);
        } else {
            Fail(errors, v, "expected true or false");
            return false;
        }
        return true;
    }
    if (!v.IsScalar() || !v.AsFloat(out[0])) {
        Fail(errors, v, "expected a number");
        return false;
    }
    return true;
}

// An event argument as its text reads: a whole number is an int, another
// number a float, true/false a bool, anything else a string.
MethodArg InferArg(const std::string& text) {
    size_t digits_from = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    bool whole =
        text.size() > digits_from && std::all_of(text.begin() + static_cast<long>(digits_from), text.end(),
                                                 [](unsigned char c) { return std::isdigit(c) != 0; });
    Value scalar;
    scalar.kind = Value::Kind::Scalar;
    scalar.scalar = text;
    int i = 0;
    float f = 0;
    // The digit test keeps text like 3.0 out of this branch, so it becomes a float while 3 becomes
    // an int. Digits that AsInt refuses still get a try as a float on the next line.
    if (whole && scalar.AsInt(i)) return i;
    if (scalar.AsFloat(f)) return f;
    if (text == "true") return true;
    if (text == "false") return false;
    return text;
}

// Returns false if anything was wrong, but goes on after most errors so that one load reports as
// many as it can. It stops early only where the rest cannot be read without the missing part.
bool ParseCurve(const Value& v, AnimationCurve& out, std::vector<std::string>& errors) {
    if (!v.IsMap()) {
        Fail(errors, v, "expected a curve map {path, property, keys}");
        return false;
    }
    bool ok = CheckKeys(v, {"path", "property", "keys", "optional"}, errors);
    out.where = v.where;
    if (const Value* path = v.Get("path")) {
        if (!path->IsScalar() && !path->IsNull()) {
            Fail(errors, *path, "expected a child path");
            ok = false;
        } else {
            out.path = path->scalar;
        }
    }
    if (const Value* optional = v.Get("optional"); optional && !optional->AsBool(out.optional)) {
        Fail(errors, *optional, "expected true or false");
        ok = false;
    }
    const Value* property = v.Get("property");
    // Without a known property the key values cannot be interpreted, so parsing of this curve ends
    // here.
    if (!property) {
        Fail(errors, v, "missing 'property'");
        return false;
    }
    const PropertyName* found = nullptr;
    for (const PropertyName& p : kProperties)
        if (property->scalar == p.name) found = &p;
    if (!found) {
        Fail(errors, *property,
             "unknown property '" + property->scalar +
                 "' (position.x, position.y, rotation, scale.x, scale.y, alpha, color, active)");
        return false;
    }
    out.property = found->property;
    const Value* keys = v.Get("keys");
    if (!keys || !keys->IsList() || keys->list.empty()) {
        Fail(errors, keys ? *keys : v, "expected 'keys': a list of [time, value]");
        return false;
    }
    for (const Value& key : keys->list) {
        if (!key.IsList() || key.list.size() != 2) {
            Fail(errors, key, "expected a key [time, value]");
            ok = false;
            // A bad key is reported and left out, and the remaining keys are still checked.
            continue;
        }
        AnimationKey k;
        if (!ReadTime(&key.list[0], k.time, errors, key) ||
            !ReadKeyValue(key.list[1], out.property, k.value, errors)) {
            ok = false;
            continue;
        }
        out.keys.push_back(k);
    }
    // Evaluate's binary search and the clip's length both need keys in time order. The sort is
    // stable, so two keys at the same time keep their file order and make a jump: the curve runs
    // up to the first one's value and goes on from the second's.
    std::stable_sort(out.keys.begin(), out.keys.end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    return ok;
}

bool ParseEvent(const Value& v, AnimationEvent& out, std::vector<std::string>& errors) {
    if (!v.IsMap()) {
        Fail(errors, v, "expected an event map {time, method, arg}");
        return false;
    }
    bool ok = CheckKeys(v, {"time", "method", "arg"}, errors);
    out.where = v.where;
    // ReadTime stands before the && so that a bad time is reported even when CheckKeys has already
    // failed.
    ok = ReadTime(v.Get("time"), out.time, errors, v) && ok;
    const Value* method = v.Get("method");
    if (!method || !method->IsScalar() || method->scalar.empty()) {
        Fail(errors, method ? *method : v, "expected a method name");
        return false;
    }
    out.method = method->scalar;
    // An absent or null argument leaves out.arg at its default.
    if (const Value* arg = v.Get("arg"); arg && !arg->IsNull()) {
        if (!arg->IsScalar()) {
            Fail(errors, *arg, "expected an int, float, bool or string argument");
            return false;
        }
        out.arg = InferArg(arg->scalar);
    }
    return ok;
}

}  // namespace

// Outside the keyed range the first or last value is held, and a curve without keys gives a
// default sample. Between keys it blends linearly: with 10 at 0 s and 20 at 2 s, t = 0.5 gives u =
// 0.25 and the value 12.5.
AnimationSample AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The first key after t; the one before it starts the segment.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const AnimationKey& k) { return time < k.time; });
    // The two early returns guarantee a key after t and one at or before it, so both next and next
    // - 1 are valid.
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    // Active cannot be blended, so it holds the earlier key's value until the next key is reached.
    // The time test also keeps the division below from dividing by zero.
    if (property == AnimatedProperty::Active || b.time <= a.time) return a.value;
    float u = (t - a.time) / (b.time - a.time);
    AnimationSample out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = Lerp(a.value[i], b.value[i], u);
    return out;
}

const char* AnimationClip::PropertyName(AnimatedProperty p) {
    for (const auto& entry : kProperties)
        if (entry.property == p) return entry.name;
    return "?";
}

// Clears out first, then collects errors from all curves and events. Failed entries are dropped,
// so when this returns false, out may hold only part of the clip.
bool AnimationClip::Parse(const Value& v, const std::string& name, AnimationClip& out,
                          std::vector<std::string>& errors) {
    out = AnimationClip{};
    out.name = name;
    out.where = v.where;
    if (!v.IsMap()) {
        Fail(errors, v, "expected a clip map {length, curves, events}");
        return false;
    }
    bool ok = CheckKeys(v, {"length", "curves", "events"}, errors);
    if (const Value* curves = v.Get("curves")) {
        if (!curves->IsList()) {
            Fail(errors, *curves, "expected a list of curves");
            ok = false;
        } else {
            for (const Value& c : curves->list) {
                AnimationCurve curve;
                if (ParseCurve(c, curve, errors))
                    out.curves.push_back(std::move(curve));
                else
                    ok = false;
            }
        }
    }
    if (const Value* events = v.Get("events")) {
        if (!events->IsList()) {
            Fail(errors, *events, "expected a list of events");
            ok = false;
        } else {
            for (const Value& e : events->list) {
                AnimationEvent event;
                if (ParseEvent(e, event, errors))
                    out.events.push_back(std::move(event));
                else
                    ok = false;
            }
        }
    }
    // Animator::RunSegment stops scanning a pass at the first event that is too late, which is
    // right only while events are in time order. Events at the same time keep their file order.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });

    // Without a length the clip lasts until its last key or event.
    float latest = 0;
    // Keys were sorted by ParseCurve, so the last one is the latest. With keys up to 0.8 s and an
    // event at 1.2 s, a clip without a length lasts 1.2 s.
    for (const auto& c : out.curves)
        if (!c.keys.empty()) latest = std::max(latest, c.keys.back().time);
    for (const auto& e : out.events) latest = std::max(latest, e.time);
    if (const Value* length = v.Get("length")) {
        if (!length->AsFloat(out.length) || out.length < 0) {
            Fail(errors, *length, "expected a length of 0 or more seconds");
            return false;
        }
        // With an explicit length, keys and events past the end are errors rather than being cut
        // off. Every offender is reported before returning.
        for (const auto& c : out.curves)
            if (!c.keys.empty() && c.keys.back().time > out.length) {
                Fail(errors, c.where, "a key lies beyond the clip's length");
                ok = false;
            }
        for (const auto& e : out.events)
            if (e.time > out.length) {
                Fail(errors, e.where, "event '" + e.method + "' lies beyond the clip's length");
                ok = false;
            }
    } else {
        // This may be 0, when everything sits at time 0; Animator::Advance has a branch of its own
        // for such clips.
        out.length = latest;
    }
    return ok;
}

}  // namespace engine
