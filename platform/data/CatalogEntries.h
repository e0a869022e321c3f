#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/Catalog.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/CatalogEntry.h"

// Reading catalog entries (sounds, effects, clips, state machines): each parsed
// once per game, named from scene data by the entry's name.

namespace careday {

// Reads the parts of a catalog entry with the scene data's own field codecs;
// keeps the first problem. Entries cannot refer to objects.
class EntryParseContext : public LoadContext {
public:
    // Without a game the entry may use no other catalog entry.
    explicit EntryParseContext(Game* game) : game_(game) {}
    void error(const std::string& where, const std::string& message) override;
    void warning(const std::string&, const std::string&) override {}
    void resolveObject(const std::string& where, const std::string&, std::function<void(Ref<SceneObject>)>) override;
    void resolvePart(const std::string& where, const std::string&, const TypeInfo*,
                     std::function<void(Ref<Part>)>) override;
    Game& game() override;

    bool ok() const { return first_.empty(); }
    const std::string& firstError() const { return first_; }

private:
    Game* game_;
    std::string first_;
};

// The catalog entry of a kind, or nullptr with the reason in error.
const nlohmann::json* catalogEntry(Game& game, const char* kind, const char* what, const std::string& name,
                                   std::string* error);

// One kind of the catalog, each entry parsed once.
template <class Def>
class EntryLibrary : public GameSystem {
public:
    explicit EntryLibrary(Game& game) : game_(&game) {}

    // None when the catalog has no such entry or it is malformed (why in error).
    Named<Def> find(const std::string& name, std::string* error = nullptr) {
        if (auto it = cache_.find(name); it != cache_.end()) return Named<Def>(it->second);
        const nlohmann::json* entry = catalogEntry(*game_, Def::kKind, Def::kWhat, name, error);
        if (!entry) return {};
        std::string why;
        auto def = game_->template system<Catalog>().template parsed<Def>(
            Def::kKind, name, *entry, [&](const nlohmann::json& e) -> std::shared_ptr<const Def> {
                auto made = std::make_shared<Def>();
                made->name = name;
                if (!Def::parse(*game_, e, *made, why)) return nullptr;
                return made;
            });
        if (!def) {
            if (error) *error = std::string(Def::kWhat) + " \"" + name + "\": " + why;
            return {};
        }
        cache_[name] = def;
        return Named<Def>(std::move(def));
    }
    // Faults when there is no such entry.
    Named<Def> get(const std::string& name) {
        std::string why;
        Named<Def> n = find(name, &why);
        if (!n) throw ScriptFault(why);
        return n;
    }

private:
    Game* game_;
    std::unordered_map<std::string, std::shared_ptr<const Def>> cache_;
};

// Scene data names the entry; null or "" is none; a name the catalog lacks is a load error.
template <class Def>
struct FieldCodec<Named<Def>> {
    static void load(Named<Def>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
        if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
            v = {};
            return;
        }
        if (!j.is_string())
            return ctx.error(where, std::string("expected the name of a ") + Def::kWhat + ", found " + jsonTypeName(j));
        std::string why;
        Named<Def> found = ctx.game().template system<EntryLibrary<Def>>().find(j.get<std::string>(), &why);
        if (!found) return ctx.error(where, why);
        v = std::move(found);
    }
    static void copy(Named<Def>& d, const Named<Def>& s, const RemapContext&) { d = s; }
};

// Reads an optional key of an entry object with its field codec.
template <class T>
void readKey(const nlohmann::json& entry, const char* key, T& out, LoadContext& ctx) {
    auto it = entry.find(key);
    if (it != entry.end()) FieldCodec<T>::load(out, *it, ctx, key);
}

// A name of an enum value, one row per value in number order.
template <class E>
using EnumName = std::pair<std::string_view, E>;

// Reads an enum by its name, or by its number (the row's index).
template <class E, std::size_t N>
void loadNamedEnum(E& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where,
                   const std::array<EnumName<E>, N>& names) {
    if (j.is_string()) {
        for (const auto& [n, value] : names)
            if (n == j.get_ref<const std::string&>()) {
                v = value;
                return;
            }
    } else if (j.is_number_integer() || j.is_number_unsigned()) {
        const auto i = j.get<std::int64_t>();
        if (i >= 0 && static_cast<std::size_t>(i) < N) {
            v = names[static_cast<std::size_t>(i)].second;
            return;
        }
    }
    std::string list;
    for (const auto& [n, _] : names) list += std::string(list.empty() ? "" : ", ") + std::string(n);
    ctx.error(where, "expected one of " + list + ", found " + (j.is_string() ? "\"" + j.get<std::string>() + "\""
                                                                             : jsonTypeName(j)));
}

// False (and an error) when the entry has a key outside allowed.
bool onlyKeys(const nlohmann::json& entry, std::initializer_list<const char*> allowed, LoadContext& ctx,
              const std::string& where);

}  // namespace careday
