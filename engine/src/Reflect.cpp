/*
 * Turns loaded data values into component fields and calls component methods by name. A registry
 * holds the TypeInfo of each component type, found by its type name or its C++ name. The
 * ReadScalar overloads each convert one kind of field; for data of the wrong shape they report to
 * the BindContext and return false. A handler is the most involved field: its text or map is split
 * into target, method and argument, checked against the methods of the target's components while
 * loading, and later run through Invoke, which sends the message to the target object.
 */
#include "engine/Reflect.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace engine {

// The case numbers are positions in the MethodArg variant: 1 int, 2 float, 3 text, 4 bool, and 0
// for no argument. ConvertArg and MethodInfo::arg_kind use the same numbers, so reordering the
// variant would break all of them together.
std::string ToString(const MethodArg& arg) {
    switch (arg.index()) {
        case 1:
            return std::to_string(std::get<int>(arg));
        case 2: {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", std::get<float>(arg));
            return buf;
        }
        case 3:
            return "\"" + std::get<std::string>(arg) + "\"";
        case 4:
            return std::get<bool>(arg) ? "true" : "false";
        default:
            return "(none)";
    }
}

// Fits an argument to the kind a method takes. Beyond an exact match it allows just the
// conversions below; a float is not narrowed to an int, and out is left alone when the result is
// false.
bool ConvertArg(const MethodArg& in, int arg_kind, MethodArg& out) {
    // A method without a parameter accepts a call with any argument and drops it.
    if (arg_kind == 0) {
        out = std::monostate{};
        return true;
    }
    if (static_cast<int>(in.index()) == arg_kind) {
        out = in;
        return true;
    }
    // Data written as 2 parses as an int, so a float method must accept it as 2.0.
    if (arg_kind == 2 && in.index() == 1) {
        out = static_cast<float>(std::get<int>(in));
        return true;
    }
    // A missing argument counts as empty text, but not as 0 or false.
    if (arg_kind == 3 && in.index() == 0) {
        out = std::string();
        return true;
    }
    return false;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    auto it = methods.find(n);
    return it == methods.end() ? nullptr : &it->second;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

// Takes ownership of info. by_cpp_ holds a bare pointer to the object owned by types_, so an entry
// must not be removed or replaced there without updating both maps.
void ComponentRegistry::Add(std::unique_ptr<TypeInfo> info, const char* cpp_name) {
    // A class registered again keeps its entry, which live components point to.
    auto it = types_.find(info->name);
    if (it != types_.end()) {
        *it->second = std::move(*info);
    } else {
        // The key is read from inside the TypeInfo, which stays at its address while the
        // unique_ptr that owns it is moved.
        it = types_.emplace(info->name, std::move(info)).first;
    }
    by_cpp_[cpp_name] = it->second.get();
}

const TypeInfo* ComponentRegistry::Find(std::string_view type_name) const {
    auto it = types_.find(type_name);
    return it == types_.end() ? nullptr : it->second.get();
}

const TypeInfo* ComponentRegistry::FindByCppType(const char* cpp_name) const {
    auto it = by_cpp_.find(cpp_name);
    return it == by_cpp_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : types_) out.push_back(k);
    return out;
}

// ---- field codecs ----

bool ReadScalar(const Value& v, int& out, BindContext& ctx) {
    if (v.AsInt(out)) return true;
    ctx.Error(v, "expected an integer, found '" + v.scalar + "'");
    return false;
}
bool ReadScalar(const Value& v, float& out, BindContext& ctx) {
    if (v.AsFloat(out)) return true;
    ctx.Error(v, "expected a number, found '" + v.scalar + "'");
    return false;
}
bool ReadScalar(const Value& v, bool& out, BindContext& ctx) {
    if (v.AsBool(out)) return true;
    ctx.Error(v, "expected true or false, found '" + v.scalar + "'");
    return false;
}
// Null means empty text here, whereas a list or map is an error.
bool ReadScalar(const Value& v, std::string& out, BindContext& ctx) {
    if (v.IsNull()) {
        out.clear();
        return true;
    }
    if (!v.IsScalar()) {
        ctx.Error(v, "expected a text");
        return false;
    }
    out = v.scalar;
    return true;
}

namespace {
// Reads between min and max numbers into out, which must have room for max. Elements the list does
// not give keep what the caller put there, which is how the callers supply defaults. On an error
// some elements may already be written, so callers pass a local array.
bool ReadFloats(const Value& v, float* out, size_t min, size_t max, BindContext& ctx, const char* what) {
    if (!v.IsList() || v.list.size() < min || v.list.size() > max) {
        ctx.Error(v, std::string("expected ") + what);
        return false;
    }
    for (size_t i = 0; i < v.list.size(); ++i)
        if (!v.list[i].AsFloat(out[i])) {
            ctx.Error(v.list[i], "expected a number");
            return false;
        }
    return true;
}
}  // namespace

bool ReadScalar(const Value& v, Vec2& out, BindContext& ctx) {
    float f[2] = {0, 0};
    if (!ReadFloats(v, f, 2, 2, ctx, "[x, y]")) return false;
    out = {f[0], f[1]};
    return true;
}
// With two numbers z stays 0, so [3, 4] reads as (3, 4, 0).
bool ReadScalar(const Value& v, Vec3& out, BindContext& ctx) {
    float f[3] = {0, 0, 0};
    if (!ReadFloats(v, f, 2, 3, ctx, "[x, y] or [x, y, z]")) return false;
    out = {f[0], f[1], f[2]};
    return true;
}
bool ReadScalar(const Value& v, Color& out, BindContext& ctx) {
    if (v.IsScalar() && !v.scalar.empty() && v.scalar[0] == '#') {
        // "#rrggbb" or "#rrggbbaa": every pair is two hex digits
        const std::string& t = v.scalar;
        // Alpha starts at 255, so the six-digit form is opaque.
        unsigned rgba[4] = {0, 0, 0, 255};
        bool ok = t.size() == 7 || t.size() == 9;
        // Size 7 gives three pairs and size 9 gives four. For "#ff8000" the pairs ff, 80 and 00
        // give 255, 128 and 0, which become about 1, 0.502 and 0.
        for (size_t i = 0; ok && i < (t.size() - 1) / 2; ++i) {
            const char* b = t.data() + 1 + 2 * i;
            auto r = std::from_chars(b, b + 2, rgba[i], 16);
            // The parse must end at b + 2: "1g" would otherwise pass as 1 after a single digit.
            ok = r.ec == std::errc() && r.ptr == b + 2 && std::isxdigit(static_cast<unsigned char>(b[0]));
        }
        if (!ok) {
            ctx.Error(v, "expected a colour #rrggbb[aa]");
            return false;
        }
        out = {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
        return true;
    }
    // The list form takes components as written, without dividing by 255; a missing alpha is 1.
    float f[4] = {1, 1, 1, 1};
    if (!ReadFloats(v, f, 3, 4, ctx, "[r, g, b] or [r, g, b, a] or #rrggbb")) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
bool ReadScalar(const Value& v, SpriteRef& out, BindContext& ctx) {
    if (v.IsNull()) {
        out.reset();
        return true;
    }
    if (!v.IsScalar()) {
        ctx.Error(v, "expected a sprite path");
        return false;
    }
    out = Resources::LoadSprite(v.scalar);
    if (!out) ctx.Error(v, "no sprite '" + v.scalar + "'");
    return out != nullptr;
}
bool ReadScalar(const Value& v, TemplateRef& out, BindContext& ctx) {
    if (v.IsNull()) {
        out.reset();
        return true;
    }
    if (!v.IsScalar()) {
        ctx.Error(v, "expected a template path");
        return false;
    }
    std::vector<std::string> errors;
    out = Template::Load(v.scalar, &errors);
    if (!out) ctx.Error(v, "no template '" + v.scalar + "'" + (errors.empty() ? "" : ": " + errors.front()));
    return out != nullptr;
}

namespace {
// Guesses the type of an argument from its text, trying the narrowest reading first: 2 is an int,
// 2.5 a float, and anything else text. Both number parses must use up the whole string, so "2nd"
// stays text. An empty string ends as empty text.
MethodArg ParseArgText(const std::string& s) {
    if (s == "true") return true;
    if (s == "false") return false;
    int i = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
    if (ec == std::errc() && p == s.data() + s.size()) return i;
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    if (!s.empty() && end == s.c_str() + s.size()) return f;
    // Quotes force text: "'5'" becomes the text 5 instead of a number, because the quote has
    // already stopped both number parses.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}
}  // namespace

bool ReadScalar(const Value& v, MethodArg& out, BindContext& ctx) {
    if (v.IsNull()) {
        out = std::monostate{};
        return true;
    }
    if (!v.IsScalar()) {
        ctx.Error(v, "expected a number, text or true/false");
        return false;
    }
    out = ParseArgText(v.scalar);
    return true;
}

// Null is a valid way to say no object: it clears the reference and succeeds. A path that does not
// resolve also clears it, but returns false.
bool ReadObjectRef(const Value& v, Ref<SceneObject>& out, BindContext& ctx) {
    if (v.IsNull()) {
        out.reset();
        return true;
    }
    if (!v.IsScalar()) {
        ctx.Error(v, "expected an object path");
        return false;
    }
    SceneObject* o = ctx.ResolveObject(v);
    out = Ref<SceneObject>(o);
    return o != nullptr;
}

// Returns nullptr both for null data and for a failed lookup, so the result alone does not tell a
// caller which one happened.
Component* ReadComponentRef(const Value& v, const std::function<Component*(SceneObject&)>& find,
                            const char* type_name, BindContext& ctx) {
    if (v.IsNull()) return nullptr;
    if (!v.IsScalar()) {
        ctx.Error(v, "expected an object path");
        return nullptr;
    }
    SceneObject* o = ctx.ResolveObject(v);
    if (!o) return nullptr;
    Component* c = find(*o);
    if (!c) {
        // The registry turns the C++ type name into the name used in data for the message; an
        // unregistered type reads as "such".
        const TypeInfo* t = ComponentRegistry::Instance().FindByCppType(type_name);
        ctx.Error(v, "'" + v.scalar + "' has no " + (t ? t->name : std::string("such")) + " component");
    }
    return c;
}

// "OnClickRope", "OnClickDial(2)", "Door/Knob:OnClickKnob(1)", or a map.
bool FieldCodec<Handler>::Read(const Value& v, Handler& out, BindContext& ctx) {
    // Cleared first, so null data removes an earlier handler and nothing of it survives a failed
    // read.
    out = Handler{};
    if (v.IsNull()) return true;
    std::string target_path, method, arg_text;
    bool has_arg = false;
    if (v.IsScalar()) {
        std::string s = v.scalar;
        // The target ends at the first colon outside parentheses: a colon in
        // the argument is part of it, and a name may hold "(1)".
        size_t colon = std::string::npos;
        // For "Door(1)/Knob:OnClick(a:b)" the depth is back at 0 after "(1)", so the split falls
        // after Knob and the colon between a and b is not reached. The depth > 0 test keeps the
        // unsigned counter from wrapping on a stray closing parenthesis.
        for (size_t i = 0, depth = 0; i < s.size() && colon == std::string::npos; ++i) {
            if (s[i] == '(')
                ++depth;
            else if (s[i] == ')' && depth > 0)
                --depth;
            else if (s[i] == ':' && depth == 0)
                colon = i;
        }
        if (colon != std::string::npos) {
            target_path = s.substr(0, colon);
            s = s.substr(colon + 1);
        }
        size_t open = s.find('(');
        if (open != std::string::npos) {
            if (s.back() != ')') {
                ctx.Error(v, "a handler reads NAME or NAME(ARG)");
                return false;
            }
            // In "OnClickDial(2)" the parenthesis is at 11 and the size is 14, so one character is
            // taken from position 12. Empty parentheses still count as an argument, namely empty
            // text.
            arg_text = s.substr(open + 1, s.size() - open - 2);
            has_arg = true;
            s = s.substr(0, open);
        }
        method = s;
    } else if (v.IsMap()) {
        // Unknown keys are rejected before anything is read, so a misspelt "arg" is reported and
        // not silently dropped.
        for (const auto& [key, value] : v.map)
            if (key != "target" && key != "method" && key != "arg") {
                ctx.Error(value, "unknown key '" + key + "' of a handler (target, method, arg)");
                return false;
            }
        if (const Value* t = v.Get("target")) {
            if (!t->IsScalar() && !t->IsNull()) {
                ctx.Error(*t, "expected an object path");
                return false;
            }
            target_path = t->scalar;
        }
        if (const Value* m = v.Get("method")) {
            if (!m->IsScalar()) {
                ctx.Error(*m, "expected a method name");
                return false;
            }
            method = m->scalar;
        }
        if (const Value* a = v.Get("arg")) {
            if (!a->IsScalar()) {
                ctx.Error(*a, "expected a number, text or true/false");
                return false;
            }
            arg_text = a->scalar;
            has_arg = true;
        }
    } else {
        ctx.Error(v, "expected a handler");
        return false;
    }
    if (method.empty()) {
        ctx.Error(v, "handler has no method name");
        return false;
    }
    // The path goes through the same lookup as other object references; where is copied so that
    // its errors point at the handler in the data.
    Value path_value;
    path_value.kind = Value::Kind::Scalar;
    path_value.scalar = target_path;
    path_value.where = v.where;
    SceneObject* target = ctx.ResolveObject(path_value);
    if (!target) return false;
    out.target = Ref<SceneObject>(target);
    out.method = method;
    if (has_arg) out.arg = ParseArgText(arg_text);
    // The handler must exist now, so that a typo is a load error, not a dead tap.
    bool found = false;
    // Each component that has the method must accept the argument; one that cannot fails the whole
    // handler, even if another could take it. The converted value serves only as a test, and
    // out.arg keeps the parsed form.
    for (const auto& c : target->components()) {
        const TypeInfo* t = c->Type();
        const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
        if (!m) continue;
        MethodArg converted;
        if (!has_arg && m->arg_kind != 0) continue;  // filled in by the caller (a toggle's bool)
        if (has_arg && !ConvertArg(out.arg, m->arg_kind, converted)) {
            ctx.Error(v, "'" + method + "' cannot take the argument " + ToString(out.arg));
            return false;
        }
        found = true;
    }
    // Second chance for a handler written without an argument whose method needs one: the first
    // loop skipped it, yet the method does exist.
    if (!found) {
        for (const auto& c : target->components())
            if (c->Type() && c->Type()->FindMethod(method))
                found = true;  // takes an argument given at call time
    }
    if (!found) {
        ctx.Error(v, "no component of '" + (target_path.empty() ? target->name : target_path) +
                         "' has a method '" + method + "'");
        return false;
    }
    return true;
}

bool Handler::Invoke() const {
    return Invoke(arg);
}

// Calls the method with an argument given at call time in place of the stored one. Returns true if
// at least one call was made. A handler that was never set has no target and no method, and
// returns false without logging.
bool Handler::Invoke(const MethodArg& call_arg) const {
    SceneObject* t = target.get();
    if (!t) {
        if (!method.empty()) Log::Error("handler '" + method + "': its object is gone");
        return false;
    }
    int called = t->SendMessage(method, call_arg);
    if (called == 0) Log::Error("handler '" + method + "' found nothing to call on '" + t->Path() + "'");
    return called > 0;
}

}  // namespace engine
