/*
 * Runs a game whose frames advance only when a test steps them. The settings path, options and
 * scene provider are kept outside the game, so restart can build a new one and hand it the same
 * provider. All waiting comes down to step, either for a fixed number of frames or until a
 * condition holds.
 */
#include "tests/support/TestWorld.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace careday::test {

TestWorld::TestWorld(TestWorldOptions options)
    : options_(std::move(options)), settingsPath_(dir_.file("settings.json")),
      codeScenes_(std::make_shared<CodeScenes>()) {
    provider_ = codeScenes_;
    restart();
}

void TestWorld::restart() {
    GameOptions go;
    go.dataDir = options_.dataDir;
    go.settingsPath = settingsPath_;
    go.seed = options_.seed;
    go.echoLog = options_.echoLog;
    // The old game is destroyed before the new one is built, so the two never share the settings
    // file. References taken from the old game are invalid from here on.
    game_.reset();
    game_ = std::make_unique<Game>(go);
    game_->scenes().setProvider(provider_);
}

void TestWorld::useProvider(std::shared_ptr<SceneProvider> provider) {
    provider_ = std::move(provider);
    game_->scenes().setProvider(provider_);
}

void TestWorld::step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) game_->step(dt);
}

void TestWorld::seconds(double s, double dt) {
    // Rounds to the nearest frame: 0.12 s at 1/60 is 7.2 frames, so 7 are stepped.
    const int frames = static_cast<int>(s / dt + 0.5);
    step(frames, dt);
}

::testing::AssertionResult TestWorld::stepUntil(const std::function<bool()>& condition, double maxSeconds,
                                               std::string_view what, double dt) {
    // Rounds up, so 0.12 s at 1/60 allows 8 frames. The small subtraction keeps a rounding error
    // just above a whole number from adding a frame.
    const int frames = static_cast<int>(std::ceil(maxSeconds / dt - 1e-9));
    for (int f = 0;; ++f) {
        if (condition()) return ::testing::AssertionSuccess();
        // Leaving after the check lets a condition that comes true in the last allowed frame still
        // succeed.
        if (f == frames) break;
        step(1, dt);
    }
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", maxSeconds);
    return ::testing::AssertionFailure() << "not within " << limit << " s (frame " << game_->time().frame
                                         << ", scene \"" << sceneName() << "\"): " << what;
}

void TestWorld::open(const std::string& name) {
    game_->scenes().load(name);
    step();
}

Ref<SceneObject> TestWorld::object(const std::string& name) {
    for (auto* o : game_->sceneOrder())
        if (o->name() == name) return o->ref();
    return {};
}

// Throws where object would return an empty reference, so the result can be used unchecked.
SceneObject& TestWorld::get(const std::string& name) {
    auto r = object(name);
    if (!r) throw std::runtime_error("no object named \"" + name + "\" in the scene");
    return r.get();
}

}  // namespace careday::test
