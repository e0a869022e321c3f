#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/data/FieldCodec.h"

namespace careday::test {

// Reads part fields as the scene loader does, keeping every error.
class FieldLoader : public LoadContext {
public:
    explicit FieldLoader(Game& game) : game_(&game) {}
    void error(const std::string& where, const std::string& message) override;
    void warning(const std::string&, const std::string&) override {}
    void resolveObject(const std::string& where, const std::string& ref,
                       std::function<void(Ref<SceneObject>)> set) override;
    void resolvePart(const std::string& where, const std::string& ref, const TypeInfo* kind,
                     std::function<void(Ref<Part>)> set) override;
    Game& game() override { return *game_; }

    // Sets the named fields of part from an object of field values.
    void load(Part& part, const nlohmann::json& fields);
    const std::vector<std::string>& errors() const { return errors_; }
    // All errors in one line, for failure messages and substring checks.
    std::string joined() const;

private:
    Game* game_;
    std::vector<std::string> errors_;
};

// Adds catalog entries given as {"kind": {"name": entry, ...}, ...}.
void addCatalog(Game& game, const nlohmann::json& kinds);

// A part of kind T with its fields set before it is in play (as in a scene
// load): built, loaded from fields, then attached. Errors fail the test.
template <class T>
T& addLoaded(Game& game, Ref<SceneObject> object, const nlohmann::json& fields);

// The clip names of every sound played so far, in order.
std::vector<std::string> soundsPlayed(Game& game);

// ---- template ------------------------------------------------------------------

void expectNoLoadErrors(const FieldLoader& loader);

template <class T>
T& addLoaded(Game& game, Ref<SceneObject> object, const nlohmann::json& fields) {
    game.beginBuild();
    T& part = object->template add<T>();
    FieldLoader loader(game);
    loader.load(part, fields);
    game.endBuild();
    expectNoLoadErrors(loader);
    return part;
}

}  // namespace careday::test
