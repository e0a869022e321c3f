#include "tests/support/DataScenes.h"

namespace careday::test {

std::shared_ptr<SceneLoader> useDataScenes(TestWorld& world, const std::string& dataDir) {
    auto loader = std::make_shared<SceneLoader>(dataDir.empty() ? world.game().options().dataDir : dataDir);
    // A broken index would otherwise show only as scenes that are not there.
    for (const auto& e : loader->indexErrors()) world.log().line("scene data: " + e);
    world.useProvider(loader);
    return loader;
}

::testing::AssertionResult reaches(TestWorld& w, const std::string& name, double seconds, double frame) {
    for (int f = 0; f < static_cast<int>(seconds / frame); ++f) {
        if (w.sceneName() == name) return ::testing::AssertionSuccess();
        w.step(1, frame);
    }
    return ::testing::AssertionFailure() << "still on \"" << w.sceneName() << "\", not \"" << name << "\"";
}

}  // namespace careday::test
