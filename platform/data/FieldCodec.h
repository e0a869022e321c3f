#pragma once
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Part.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Types.h"

// The loader's side of reflection: how a field reads its value from scene data.
// Files that describe fields include this; script headers never need it.

namespace careday {

// A JSON value as headers outside platform/data name it: they declare
// `struct DataValue;` and take it by reference, so that only the files that
// read data see the JSON library.
struct DataValue {
    // Implicit both ways: it only stands in for the value.
    DataValue(const nlohmann::json& value) : json(value) {}
    operator const nlohmann::json&() const { return json; }
    const nlohmann::json& json;
};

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

// ---- field codecs -------------------------------------------------------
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
        // One text for every item's place, its index written anew for each.
        std::string at = where;
        for (std::size_t i = 0; i < j.size(); ++i) {
            at.resize(where.size());
            at.append("[").append(std::to_string(i)).append("]");
            FieldCodec<T>::load(v[i], j[i], ctx, at);
        }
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

}  // namespace careday
