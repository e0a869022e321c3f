/*
 * Sets part fields from JSON through the parts' type info, fills catalogs and lists played sounds,
 * so a test can do without a scene file. FieldLoader passes itself as the context of each field's
 * load, so errors raised there join its own in one list. That list grows over repeated loads until
 * expectNoLoadErrors turns it into a test failure.
 */
#include "tests/support/MediaHelpers.h"

#include <gtest/gtest.h>

#include "platform/data/Catalog.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/SoundSource.h"

namespace careday::test {

void FieldLoader::error(const std::string& where, const std::string& message) {
    errors_.push_back(where + ": " + message);
}

// The setter is left uncalled, and the recorded error makes addLoaded's check fail.
void FieldLoader::resolveObject(const std::string& where, const std::string& ref,
                                std::function<void(Ref<SceneObject>)>) {
    error(where, "references like " + ref + " are not resolved here");
}

void FieldLoader::resolvePart(const std::string& where, const std::string& ref, const TypeInfo*,
                              std::function<void(Ref<Part>)>) {
    error(where, "references like " + ref + " are not resolved here");
}

void FieldLoader::load(Part& part, const nlohmann::json& fields) {
    const TypeInfo* info = part.type();
    if (!info) return error(part.kindName(), "not a registered kind");
    for (const auto& [name, value] : fields.items()) {
        const FieldInfo* f = info->field(name);
        if (!f) {
            error(name, "no field \"" + name + "\" on " + info->name);
            // Later names are still looked up after an unknown one, so one run can report several
            // mistakes.
            continue;
        }
        f->load(part, value, *this, info->name + "." + name);
    }
}

std::string FieldLoader::joined() const {
    std::string all;
    // Errors "a: x" and "b: y" give "a: x | b: y"; no errors give an empty string.
    for (const auto& e : errors_) all += (all.empty() ? "" : " | ") + e;
    return all;
}

void expectNoLoadErrors(const FieldLoader& loader) { EXPECT_TRUE(loader.errors().empty()) << loader.joined(); }

void addCatalog(Game& game, const nlohmann::json& kinds) {
    Catalog& catalog = game.system<Catalog>();
    for (const auto& [kind, entries] : kinds.items())
        for (const auto& [name, entry] : entries.items()) catalog.add(kind, name, entry);
}

std::vector<std::string> soundsPlayed(Game& game) {
    // A game that has no sound system gives an empty list.
    SoundSystem* s = game.findSystem<SoundSystem>();
    return s ? s->played() : std::vector<std::string>{};
}

}  // namespace careday::test
