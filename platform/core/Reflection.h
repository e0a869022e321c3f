#pragma once
#include <functional>
#include <map>
#include <memory>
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

// Reading scene data is the loader's side (platform/data/FieldCodec.h); a
// script's header needs none of it.
class LoadContext;
struct DataValue;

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
    // Reads the field from scene data.
    std::function<void(Part&, const DataValue&, LoadContext&, const std::string& where)> load;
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

// FieldCodec<T>::load(value, data, ctx, where) reads scene data;
// FieldCodec<T>::copy(dst, src, remap) copies for a spawn. The codecs live in
// platform/data/FieldCodec.h: a file whose describe() has fields includes it.
template <class T, class = void>
struct FieldCodec;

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
        f.load = [member](Part& p, const DataValue& v, LoadContext& ctx, const std::string& where) {
            FieldCodec<F>::load(static_cast<C&>(p).*member, v, ctx, where);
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
