/*
 * Supports the parsing of single catalog entries: it looks an entry up, rejects unknown keys and
 * gives field codecs a context that collects their errors. Parsing goes on after an error, so
 * callers must ask ok() at the end.
 */
#include "platform/data/CatalogEntries.h"

#include <stdexcept>

#include "platform/data/Catalog.h"

namespace careday {

// Later messages are dropped, as they may only follow from the first.
void EntryParseContext::error(const std::string& where, const std::string& message) {
    if (first_.empty()) first_ = where.empty() ? message : "\"" + where + "\": " + message;
}

// The setter is never called, so the field keeps its value.
void EntryParseContext::resolveObject(const std::string& where, const std::string&,
                                      std::function<void(Ref<SceneObject>)>) {
    error(where, "a catalog entry cannot refer to an object");
}

void EntryParseContext::resolvePart(const std::string& where, const std::string&, const TypeInfo*,
                                    std::function<void(Ref<Part>)>) {
    error(where, "a catalog entry cannot refer to a part");
}

Game& EntryParseContext::game() {
    if (!game_) throw std::logic_error("this catalog entry is read without a game");
    return *game_;
}

// kind selects the table, while what is only the wording of the message. error may be null and is
// left untouched on success.
const nlohmann::json* catalogEntry(Game& game, const char* kind, const char* what, const std::string& name,
                                   std::string* error) {
    const nlohmann::json* entry = game.system<Catalog>().entry(kind, name);
    if (!entry && error) *error = std::string("no ") + what + " \"" + name + "\" in the catalog";
    return entry;
}

bool onlyKeys(const nlohmann::json& entry, std::initializer_list<const char*> allowed, LoadContext& ctx,
              const std::string& where) {
    for (const auto& [k, _] : entry.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || k == a;
        // Stops at the first unknown key.
        if (!known) {
            std::string list;
            for (const char* a : allowed) list += std::string(list.empty() ? "" : ", ") + a;
            ctx.error(where, "unknown key \"" + k + "\" (known: " + list + ")");
            return false;
        }
    }
    return true;
}

}  // namespace careday
