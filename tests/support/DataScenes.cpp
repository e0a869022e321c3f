#include "tests/support/DataScenes.h"

namespace careday::test {

std::shared_ptr<SceneLoader> useDataScenes(TestWorld& world, const std::string& dataDir) {
    auto loader = std::make_shared<SceneLoader>(dataDir.empty() ? world.game().options().dataDir : dataDir);
    // A broken index would otherwise show only as scenes that are not there.
    for (const auto& e : loader->indexErrors()) world.log().line("scene data: " + e.line());
    world.useProvider(loader);
    return loader;
}

::testing::AssertionResult reaches(TestWorld& w, const std::string& name, double seconds, double frame) {
    return w.stepUntil([&] { return w.sceneName() == name; }, seconds, "the scene \"" + name + "\" opened", frame);
}

}  // namespace careday::test
