/*
 * Checks a whole data folder by loading it into a quiet game and counting what goes wrong.
 * Problems of the configuration, catalog, index and shared templates are printed as they are
 * found, then each scene gets its result. Warnings are collected along the way and printed after
 * the scenes, and only the error count decides the exit status.
 */
#include "platform/data/DataCheck.h"

#include <filesystem>
#include <vector>

#include "platform/core/Game.h"
#include "platform/data/Catalog.h"
#include "platform/data/SceneLoader.h"
#include "platform/services/SettingsStore.h"

namespace careday {

namespace {
constexpr const char* kConfigLogPrefix = "config: ";
std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

int checkData(const std::string& dataDir, std::ostream& out, const CatalogCheck& catalogCheck) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dataDir, ec)) {
        out << "no data folder \"" << dataDir << "\"\n";
        return 1;
    }
    GameOptions options;
    options.dataDir = dataDir;
    options.echoLog = false;
    options.settingsPath = SettingsStore::unusedPath("check-data");
    Game game(options);

    std::size_t errors = 0;
    std::vector<std::string> warnings;
    std::vector<SceneReport::BoundSceneName> boundNames;
    // Each line passed here counts as one error; scene errors are printed indented instead and
    // added to the count in bulk.
    auto problem = [&](const std::string& line) {
        out << line << "\n";
        ++errors;
    };
    auto gather = [&](const SceneReport& r) {
        for (const auto& w : r.warnings) warnings.push_back(w.line());
        boundNames.insert(boundNames.end(), r.sceneNames.begin(), r.sceneNames.end());
    };

    // Only lines that begin with the prefix count. The catalog logs its problems too, under
    // "catalog: ", and those are taken from errors() below, so they are not counted twice.
    for (const auto& line : game.log().lines())
        if (line.rfind(kConfigLogPrefix, 0) == 0) problem(line);
    for (const auto& e : game.system<Catalog>().errors()) problem("catalog/" + e);
    if (catalogCheck) {
        std::vector<std::string> found;
        // Its warnings join the common list directly, while its errors go through problem() to be
        // counted.
        catalogCheck(game.system<Catalog>(), dataDir, found, warnings);
        for (const auto& e : found) problem(e);
    }

    SceneLoader loader(dataDir);
    for (const auto& e : loader.indexErrors()) problem(e.line());
    const SceneReport shared = loader.loadSharedTemplates(game);
    for (const auto& e : shared.errors) problem(e.line());
    gather(shared);

    const auto scenes = loader.sceneNames();
    for (const auto& name : scenes) {
        const SceneReport r = loader.check(name, game);
        if (r.ok()) {
            out << name << ": OK\n";
        } else {
            out << name << ": " << plural(r.errors.size(), "error", "errors") << "\n";
            for (const auto& e : r.errors) out << "  " << e.line() << "\n";
            errors += r.errors.size();
        }
        gather(r);
    }
    for (const auto& b : boundNames) {
        if (loader.has(b.scene)) continue;
        // The copy keeps the place of the call; only the message is replaced.
        LoadError w = b.where;
        w.message = b.method + " names the scene \"" + b.scene + "\", which is not in the index";
        warnings.push_back(w.line());
    }
    for (const auto& w : warnings) out << "warning: " << w << "\n";
    out << "checked " << plural(scenes.size(), "scene", "scenes") << ": " << plural(errors, "error", "errors") << ", "
        << plural(warnings.size(), "warning", "warnings") << "\n";
    return errors == 0 ? 0 : 1;
}

}  // namespace careday
