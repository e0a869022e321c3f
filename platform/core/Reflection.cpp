/*
 * Looks up kinds, fields and methods by name, and runs the calls that scene data binds by name. A
 * BoundCall goes from its target handle to a part of the named kind, then to that part's TypeInfo
 * and the MethodInfo found there, whose invoke is handed the stored argument. A failed step
 * throws, and BoundCall::invoke turns a std::exception into a reported fault and a false result.
 */
#include "platform/core/Reflection.h"

#include <limits>

#include "platform/core/Game.h"

namespace careday {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Text: return "text";
        case ArgKind::Number: return "a number";
        case ArgKind::Bool: return "true or false";
        case ArgKind::Object: return "an object";
        case ArgKind::Part: return "a part";
    }
    return "?";
}

ArgKind argKindOf(const CallArg& arg) {
    // The case numbers are positions in the CallArg variant, so reordering its alternatives means
    // changing them too. Index 0, the empty argument, falls to None.
    switch (arg.index()) {
        case 1: return ArgKind::Text;
        case 2: return ArgKind::Number;
        case 3: return ArgKind::Bool;
        case 4: return ArgKind::Object;
        case 5: return ArgKind::Part;
        default: return ArgKind::None;
    }
}

const FieldInfo* TypeInfo::field(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(const std::string& n) const {
    for (const auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

std::unique_ptr<Part> TypeInfo::make() const {
    auto p = create();
    p->type_ = this;
    return p;
}

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

const TypeInfo* Registry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

TypeInfo& Registry::add(const std::string& name) {
    auto& slot = byName_[name];
    // An existing TypeInfo is reset in place, not reallocated, so pointers to it in byType_ and in
    // parts stay valid when a name is added again.
    if (!slot) slot = std::make_unique<TypeInfo>();
    *slot = TypeInfo{};
    slot->name = name;
    return *slot;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (const auto& [n, _] : byName_) out.push_back(n);
    return out;
}

bool BoundCall::invoke(Game& game) const {
    try {
        SceneObject& t = target.get();
        Ref<Part> part = t.findByKind(kind);
        if (!part) throw ScriptFault("\"" + t.name() + "\" has no " + kind);
        // The method is looked up in the part's own type, which can be a class derived from the
        // named kind.
        const TypeInfo* info = part->type();
        const MethodInfo* m = info ? info->method(method) : nullptr;
        if (!m) throw ScriptFault(kind + " has no method " + method);
        m->invoke(part.get(), arg);
        return true;
    } catch (const std::exception& e) {
        game.reportFault(kind, method, e.what());
        return false;
    }
}

void EditorEvent::invoke(Game& game) const {
    // A listener may change the list it is in; run the calls as they were.
    const auto snapshot = calls;
    for (const auto& c : snapshot) c.invoke(game);
}

std::string ArgAdapter<std::string>::get(const CallArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    throw ScriptFault("expected a text argument");
}

int ArgAdapter<int>::get(const CallArg& a) {
    if (auto* d = std::get_if<double>(&a)) {
        // Negating the range test also rejects NaN, which fails both comparisons. The cast then
        // drops the fraction: 2.9 gives 2 and -2.9 gives -2.
        if (!(*d >= std::numeric_limits<int>::min() && *d <= std::numeric_limits<int>::max()))
            throw ScriptFault("number argument outside 32 bits");
        return static_cast<int>(*d);
    }
    throw ScriptFault("expected a number argument");
}

float ArgAdapter<float>::get(const CallArg& a) {
    if (auto* d = std::get_if<double>(&a)) return static_cast<float>(*d);
    throw ScriptFault("expected a number argument");
}

bool ArgAdapter<bool>::get(const CallArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    throw ScriptFault("expected true or false");
}

Ref<SceneObject> ArgAdapter<Ref<SceneObject>>::get(const CallArg& a) {
    if (auto* o = std::get_if<Ref<SceneObject>>(&a)) return *o;
    throw ScriptFault("expected an object argument");
}

// Checks only that a part was passed. The Ref<T> adapter casts the result, so a part of the wrong
// kind arrives as an absent handle, not a fault.
Ref<Part> partArg(const CallArg& a) {
    if (auto* p = std::get_if<Ref<Part>>(&a)) return *p;
    throw ScriptFault("expected a part argument");
}

}  // namespace careday
