#pragma once
// Reflection of component classes: each class declares once its type name,
// its fields (set from templates) and its callable methods (reached by tap
// targets, buttons and animation events by name).
//
//   void Room_1f_4_ex::Reflect(Binder& b) {
//       StageObject::Reflect(b);                 // fields of the base class
//       b.field("goSensei", &Room_1f_4_ex::goSensei);
//       b.method("OnClickRope", &Room_1f_4_ex::OnClickRope);
//   }
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Value.h"

namespace engine {

class Component;
class SceneObject;
class Template;
using TemplateRef = std::shared_ptr<const Template>;

// The argument a handler is called with: none, an int, a float, a string or a bool.
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;
std::string ToString(const MethodArg& arg);

// What a field codec may ask while a template is laid out.
class BindContext {
public:
    virtual ~BindContext() = default;
    // An object by path inside the template being laid out ("" is its root,
    // "Door/Knob" a descendant of the root). Null, with an error, when absent.
    virtual SceneObject* ResolveObject(const Value& path) = 0;
    // The object whose component is being laid out.
    virtual SceneObject& Self() = 0;
    virtual void Error(const Value& at, const std::string& message) = 0;
    // True while templates are only checked (no game runs).
    virtual bool Validating() const = 0;
};

// Reads one field's value. Specialise FieldCodec<T> for new field types.
template <class T, class Enable = void>
struct FieldCodec;

bool ReadScalar(const Value& v, int& out, BindContext& ctx);
bool ReadScalar(const Value& v, float& out, BindContext& ctx);
bool ReadScalar(const Value& v, bool& out, BindContext& ctx);
bool ReadScalar(const Value& v, std::string& out, BindContext& ctx);
bool ReadScalar(const Value& v, Vec2& out, BindContext& ctx);
bool ReadScalar(const Value& v, Vec3& out, BindContext& ctx);
bool ReadScalar(const Value& v, Color& out, BindContext& ctx);
bool ReadScalar(const Value& v, SpriteRef& out, BindContext& ctx);
bool ReadScalar(const Value& v, TemplateRef& out, BindContext& ctx);
bool ReadScalar(const Value& v, MethodArg& out, BindContext& ctx);
bool ReadObjectRef(const Value& v, Ref<SceneObject>& out, BindContext& ctx);
// A component of type `type_name` on the object at the path.
Component* ReadComponentRef(const Value& v, const std::function<Component*(SceneObject&)>& find,
                            const char* type_name, BindContext& ctx);

template <class T>
struct FieldCodec<
    T, std::enable_if_t<std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                        std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> ||
                        std::is_same_v<T, Vec3> || std::is_same_v<T, Color> || std::is_same_v<T, SpriteRef> ||
                        std::is_same_v<T, TemplateRef> || std::is_same_v<T, MethodArg>>> {
    static bool Read(const Value& v, T& out, BindContext& ctx) { return ReadScalar(v, out, ctx); }
};

template <>
struct FieldCodec<Ref<SceneObject>> {
    static bool Read(const Value& v, Ref<SceneObject>& out, BindContext& ctx) {
        return ReadObjectRef(v, out, ctx);
    }
};

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool Read(const Value& v, Ref<T>& out, BindContext& ctx);  // defined in SceneObject.h
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Value& v, std::vector<T>& out, BindContext& ctx) {
        if (!v.IsList()) {
            ctx.Error(v, "expected a list");
            return false;
        }
        out.clear();
        bool ok = true;
        for (const Value& item : v.list) {
            T element{};
            ok = FieldCodec<T>::Read(item, element, ctx) && ok;
            out.push_back(std::move(element));
        }
        return ok;
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static bool Read(const Value& v, std::array<T, N>& out, BindContext& ctx) {
        if (!v.IsList() || v.list.size() > N) {
            ctx.Error(v, "expected a list of at most " + std::to_string(N));
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < v.list.size(); ++i) ok = FieldCodec<T>::Read(v.list[i], out[i], ctx) && ok;
        return ok;
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const Value& v, E& out, BindContext& ctx) {
        int n = 0;
        if (!ReadScalar(v, n, ctx)) return false;
        out = static_cast<E>(n);
        return true;
    }
};

// A bound call: a method by name on the components of a target object, with an
// optional argument. Buttons, toggles, tap targets and timeline keys use it.
// In a template: "OnClickRope", "OnClickDial(2)", or a map
// {target: PATH, method: NAME, arg: VALUE}. The default target is the
// template's root, where the stage script sits.
struct Handler {
    Ref<SceneObject> target;
    std::string method;
    MethodArg arg;
    bool IsSet() const { return !method.empty(); }
    // Calls the method on every component of the target that has it; false
    // (and an error in the log) when none has.
    bool Invoke() const;
    bool Invoke(const MethodArg& override_arg) const;
};
template <>
struct FieldCodec<Handler> {
    static bool Read(const Value& v, Handler& out, BindContext& ctx);
};

struct FieldInfo {
    std::function<bool(Component&, const Value&, BindContext&)> read;
};
struct MethodInfo {
    std::function<void(Component&, const MethodArg&)> call;
    int arg_kind = 0;  // index into MethodArg's alternatives; 0 = no argument
};

class TypeInfo {
public:
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, MethodInfo, std::less<>> methods;
    const MethodInfo* FindMethod(std::string_view name) const;
};

// Converts an argument for a method that takes `arg_kind`; false when it cannot.
bool ConvertArg(const MethodArg& in, int arg_kind, MethodArg& out);

class Binder {
public:
    explicit Binder(TypeInfo& info) : info_(info) {}

    template <class C, class M>
    void field(const char* name, M C::*member) {
        info_.fields[name] = FieldInfo{[member](Component& c, const Value& v, BindContext& ctx) {
            return FieldCodec<M>::Read(v, static_cast<C&>(c).*member, ctx);
        }};
    }

    template <class C>
    void method(const char* name, void (C::*fn)()) {
        info_.methods[name] =
            MethodInfo{[fn](Component& c, const MethodArg&) { (static_cast<C&>(c).*fn)(); }, 0};
    }
    template <class C, class A>
    void method(const char* name, void (C::*fn)(A)) {
        using Plain = std::remove_cvref_t<A>;
        static_assert(std::is_same_v<Plain, int> || std::is_same_v<Plain, float> ||
                          std::is_same_v<Plain, std::string> || std::is_same_v<Plain, bool>,
                      "handlers take no argument, or an int, float, string or bool");
        constexpr int kind = std::is_same_v<Plain, int>           ? 1
                             : std::is_same_v<Plain, float>       ? 2
                             : std::is_same_v<Plain, std::string> ? 3
                                                                  : 4;
        info_.methods[name] = MethodInfo{
            [fn](Component& c, const MethodArg& arg) { (static_cast<C&>(c).*fn)(std::get<Plain>(arg)); },
            kind};
    }

private:
    TypeInfo& info_;
};

// The list of component classes a template may name.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    void Register(const char* type_name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = type_name;
        info->create = [] { return std::unique_ptr<Component>(new T()); };
        Binder b(*info);
        T::Reflect(b);
        Add(std::move(info), typeid(T).name());
    }
    const TypeInfo* Find(std::string_view type_name) const;
    // The type registered for a C++ class, null when it was never registered.
    const TypeInfo* FindByCppType(const char* cpp_name) const;
    std::vector<std::string> Names() const;

private:
    void Add(std::unique_ptr<TypeInfo> info, const char* cpp_name);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
    std::map<std::string, const TypeInfo*, std::less<>> by_cpp_;
};

// Registers the engine's own component classes (renderers, UI widgets, physics,
// audio sources, animators, tap targets). Called once by the Runtime.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
