#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Part.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Types.h"

namespace careday {

struct TypeInfo;
class Game;

// The fixed argument of a bound call, or the argument of a call by name.
enum class ArgKind { None, Text, Number, Bool, Object, Part };
using CallArg = std::variant<std::monostate, std::string, double, bool, Ref<SceneObject>, Ref<Part>>;
const char* argKindName(ArgKind kind);
ArgKind argKindOf(const CallArg& arg);

// What the scene data loader offers a field while it is read: error reports and
// "@id" references resolved once every object exists.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void error(const std::string& where, const std::string& message) = 0;
    virtual void warning(const std::string& where, const std::string& message) = 0;
    // The setter runs after the whole scene is built.
    virtual void resolveObject(const std::string& where, const std::string& ref,
                               std::function<void(Ref<SceneObject>)> set) = 0;
    virtual void resolvePart(const std::string& where, const std::string& ref, const TypeInfo* kind,
                             std::function<void(Ref<Part>)> set) = 0;
    virtual Game& game() = 0;
};

// What a copy (spawn) offers a field: handles into the copied tree are moved to
// the copy, all others are kept.
class RemapContext {
public:
    virtual ~RemapContext() = default;
    virtual Ref<SceneObject> map(const Ref<SceneObject>& original) const = 0;
    virtual Ref<Part> map(const Ref<Part>& original) const = 0;
};

// One call of a method by name on a script (or part) of a given kind on a
// target object, with an optional fixed argument. Buttons, press and release
// triggers, clip events and listener lists all hold these.
struct BoundCall {
    Ref<SceneObject> target;
    std::string kind;    // script or part kind on the target
    std::string method;
    CallArg arg;
    // Runs the call, guarded: a fault ends only this call. False when it faulted
    // or its target was absent.
    bool invoke(Game& game) const;
};

// A listener list bound in the scene data.
struct EditorEvent {
    std::vector<BoundCall> calls;
    void invoke(Game& game) const;
    bool empty() const { return calls.empty(); }
};

struct FieldInfo {
    std::string name;
    std::function<void(Part&, const nlohmann::json&, LoadContext&, const std::string& where)> load;
    std::function<void(Part& dst, const Part& src, const RemapContext&)> copy;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // The kind an ArgKind::Part argument must have; asked late, once every kind is registered.
    std::function<const TypeInfo*()> partKind;
    std::function<void(Part&, const CallArg&)> invoke;
    // Its text argument names a scene to load, so the data check looks the
    // names bound to it up in the scene index.
    bool takesSceneName = false;
};

struct TypeInfo {
    std::string name;
    bool isScript = false;
    std::function<std::unique_ptr<Part>()> create;
    std::function<bool(const Part&)> isInstance;
    // Scripts of a kind that keeps the empty base hook are not called for it.
    bool callsFrame = true;
    bool callsPhysicsStep = true;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* field(const std::string& n) const;
    const MethodInfo* method(const std::string& n) const;
    std::unique_ptr<Part> make() const;
};

// Every script and part kind, by name.
class Registry {
public:
    static Registry& instance();
    const TypeInfo* find(const std::string& name) const;
    TypeInfo& add(const std::string& name);
    template <class T>
    const TypeInfo* of() const {
        auto it = byType_.find(std::type_index(typeid(T)));
        return it == byType_.end() ? nullptr : it->second;
    }
    void bind(std::type_index t, const TypeInfo* info) { byType_[t] = info; }
    const TypeInfo* ofType(std::type_index t) const {
        auto it = byType_.find(t);
        return it == byType_.end() ? nullptr : it->second;
    }
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::map<std::type_index, const TypeInfo*> byType_;
};

// ---- field codecs -------------------------------------------------------
// FieldCodec<T>::load(value, json, ctx, where) reads scene data;
// FieldCodec<T>::copy(dst, src, remap) copies for a spawn.

template <class T, class = void>
struct FieldCodec;

std::string jsonTypeName(const nlohmann::json& j);

template <>
struct FieldCodec<bool> {
    static void load(bool& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(bool& d, const bool& s, const RemapContext&) { d = s; }
};
template <>
struct FieldCodec<int> {
    static void load(int& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(int& d, const int& s, const RemapContext&) { d = s; }
};
template <>
struct FieldCodec<float> {
    static void load(float& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(float& d, const float& s, const RemapContext&) { d = s; }
};
template <>
struct FieldCodec<std::string> {
    static void load(std::string& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(std::string& d, const std::string& s, const RemapContext&) { d = s; }
};
template <>
struct FieldCodec<Vec3> {
    static void load(Vec3& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(Vec3& d, const Vec3& s, const RemapContext&) { d = s; }
};
template <>
struct FieldCodec<Vec2> {
    static void load(Vec2& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(Vec2& d, const Vec2& s, const RemapContext&) { d = s; }
};
template <>
struct FieldCodec<Rgba> {
    static void load(Rgba& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(Rgba& d, const Rgba& s, const RemapContext&) { d = s; }
};
// Enums load by number.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void load(E& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        int n = 0;
        FieldCodec<int>::load(n, j, ctx, where);
        v = static_cast<E>(n);
    }
    static void copy(E& d, const E& s, const RemapContext&) { d = s; }
};
template <>
struct FieldCodec<Ref<SceneObject>> {
    static void load(Ref<SceneObject>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(Ref<SceneObject>& d, const Ref<SceneObject>& s, const RemapContext& r) { d = r.map(s); }
};
void loadPartRef(const TypeInfo* kind, const nlohmann::json& j, LoadContext& ctx, const std::string& where,
                 std::function<void(Ref<Part>)> set);
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Part, T>>> {
    static void load(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        loadPartRef(Registry::instance().of<T>(), j, ctx, where, [&v](Ref<Part> p) { v = p.template as<T>(); });
    }
    static void copy(Ref<T>& d, const Ref<T>& s, const RemapContext& r) {
        d = r.map(Ref<Part>(s)).template as<T>();
    }
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static void load(std::vector<T>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        if (!j.is_array()) {
            ctx.error(where, "expected a list, found " + jsonTypeName(j));
            return;
        }
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            FieldCodec<T>::load(v[i], j[i], ctx, where + "[" + std::to_string(i) + "]");
    }
    static void copy(std::vector<T>& d, const std::vector<T>& s, const RemapContext& r) {
        d.clear();
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<T>::copy(d[i], s[i], r);
    }
};
template <>
struct FieldCodec<BoundCall> {
    static void load(BoundCall& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where);
    static void copy(BoundCall& d, const BoundCall& s, const RemapContext& r);
};
template <>
struct FieldCodec<EditorEvent> {
    static void load(EditorEvent& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        FieldCodec<std::vector<BoundCall>>::load(v.calls, j, ctx, where);
    }
    static void copy(EditorEvent& d, const EditorEvent& s, const RemapContext& r) {
        FieldCodec<std::vector<BoundCall>>::copy(d.calls, s.calls, r);
    }
};

// ---- method adapters ----------------------------------------------------

template <class A>
struct ArgAdapter;
template <>
struct ArgAdapter<void> {
    static constexpr ArgKind kind = ArgKind::None;
};
template <>
struct ArgAdapter<std::string> {
    static constexpr ArgKind kind = ArgKind::Text;
    static std::string get(const CallArg& a);
};
template <>
struct ArgAdapter<int> {
    static constexpr ArgKind kind = ArgKind::Number;
    static int get(const CallArg& a);
};
template <>
struct ArgAdapter<float> {
    static constexpr ArgKind kind = ArgKind::Number;
    static float get(const CallArg& a);
};
template <>
struct ArgAdapter<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool get(const CallArg& a);
};
template <>
struct ArgAdapter<Ref<SceneObject>> {
    static constexpr ArgKind kind = ArgKind::Object;
    static Ref<SceneObject> get(const CallArg& a);
};
Ref<Part> partArg(const CallArg& a);
template <class T>
struct ArgAdapter<Ref<T>> {
    static constexpr ArgKind kind = ArgKind::Part;
    static Ref<T> get(const CallArg& a) { return partArg(a).template as<T>(); }
};

// Registers one class: its fields and methods callable by name.
template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(TypeInfo& info) : info_(info) {}

    template <class F>
    ClassBuilder& field(const std::string& name, F C::*member) {
        FieldInfo f;
        f.name = name;
        f.load = [member](Part& p, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
            FieldCodec<F>::load(static_cast<C&>(p).*member, j, ctx, where);
        };
        f.copy = [member](Part& d, const Part& s, const RemapContext& r) {
            FieldCodec<F>::copy(static_cast<C&>(d).*member, static_cast<const C&>(s).*member, r);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field whose loading and copying the class does itself.
    ClassBuilder& customField(FieldInfo f) {
        info_.fields.push_back(std::move(f));
        return *this;
    }

    ClassBuilder& method(const std::string& name, void (C::*fn)()) {
        MethodInfo m;
        m.name = name;
        m.arg = ArgKind::None;
        m.invoke = [fn](Part& p, const CallArg&) { (static_cast<C&>(p).*fn)(); };
        info_.methods.push_back(std::move(m));
        return *this;
    }
    template <class A>
    ClassBuilder& method(const std::string& name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        MethodInfo m;
        m.name = name;
        m.arg = ArgAdapter<Arg>::kind;
        if constexpr (ArgAdapter<Arg>::kind == ArgKind::Part)
            m.partKind = [] { return Registry::instance().of<typename Arg::element_type>(); };
        m.invoke = [fn](Part& p, const CallArg& a) { (static_cast<C&>(p).*fn)(ArgAdapter<Arg>::get(a)); };
        info_.methods.push_back(std::move(m));
        return *this;
    }
    ClassBuilder& customMethod(MethodInfo m) {
        info_.methods.push_back(std::move(m));
        return *this;
    }
    // Marks the method registered last as one whose text argument is a scene
    // name: .method("LoadLevel", &C::LoadLevel).takesSceneName().
    ClassBuilder& takesSceneName() {
        if (info_.methods.empty() || info_.methods.back().arg != ArgKind::Text)
            throw std::logic_error(info_.name + ": only a method taking text takes a scene name");
        info_.methods.back().takesSceneName = true;
        return *this;
    }

    // Takes every field and method of a base kind (platform parts only: no
    // game class derives from another).
    template <class B>
    ClassBuilder& inherit() {
        static_assert(std::is_base_of_v<B, C>);
        ClassBuilder<B> base(info_);
        B::describe(base);
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

// Registers C (which has `static void describe(ClassBuilder<C>&)`) under name.
template <class C>
const TypeInfo& registerKind(const std::string& name) {
    TypeInfo& info = Registry::instance().add(name);
    info.isScript = std::is_base_of_v<ObjectScript, C>;
    if constexpr (std::is_base_of_v<ObjectScript, C>) {
        info.callsFrame = !std::is_same_v<decltype(&C::onFrame), void (ObjectScript::*)()>;
        info.callsPhysicsStep = !std::is_same_v<decltype(&C::onPhysicsStep), void (ObjectScript::*)()>;
    }
    info.create = [] { return std::unique_ptr<Part>(new C()); };
    info.isInstance = [](const Part& p) { return dynamic_cast<const C*>(&p) != nullptr; };
    Registry::instance().bind(std::type_index(typeid(C)), &info);
    ClassBuilder<C> b(info);
    C::describe(b);
    return info;
}

}  // namespace careday

#define CAREDAY_CONCAT_(a, b) a##b
#define CAREDAY_CONCAT(a, b) CAREDAY_CONCAT_(a, b)
// One line beside each class: registers it with the platform at start-up.
#define CAREDAY_REGISTER(Class) \
    static const ::careday::TypeInfo& CAREDAY_CONCAT(careday_kind_, __COUNTER__) = ::careday::registerKind<Class>(#Class)
