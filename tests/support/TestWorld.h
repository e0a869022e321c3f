#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Game.h"
#include "tests/support/TempDir.h"

namespace careday::test {

struct TestWorldOptions {
    std::uint32_t seed = 1;
    std::string dataDir;  // empty: the source tree's data folder
    bool echoLog = false;
};

// The headless world of a test: its own settings folder, a seeded random
// source, frames stepped with explicit deltas.
class TestWorld {
public:
    explicit TestWorld(TestWorldOptions options = {});

    Game& game() { return *game_; }
    DebugLog& log() { return game_->log(); }
    SettingsStore& settings() { return game_->settings(); }
    AppServices& app() { return game_->app(); }
    const std::string& settingsPath() const { return settingsPath_; }

    // Scenes built by code; the data loader adds scene files later.
    CodeScenes& codeScenes() { return *codeScenes_; }
    void useProvider(std::shared_ptr<SceneProvider> provider);

    // Steps n frames of dt seconds.
    void step(int frames = 1, double dt = 1.0 / 60.0);
    void seconds(double s, double dt = 1.0 / 60.0);
    // Steps frames of dt until the condition holds (it is looked at first,
    // then after every frame), for at most maxSeconds of frames; the failure
    // names `what` was waited for. For waits that stand for something
    // happening; a wait whose length is what is tested steps fixed frames.
    [[nodiscard]] ::testing::AssertionResult stepUntil(const std::function<bool()>& condition, double maxSeconds,
                                                       std::string_view what, double dt = 1.0 / 60.0);
    // Asks for the scene and steps the frame that opens it.
    void open(const std::string& name);
    const std::string& sceneName() { return game_->scenes().activeName(); }

    // Any object in play by name, shown or not (first in scene order).
    Ref<SceneObject> object(const std::string& name);
    SceneObject& get(const std::string& name);

    // A new game on the same settings file, as after a restart of the app.
    void restart();

private:
    TestWorldOptions options_;
    TempDir dir_;
    std::string settingsPath_;
    std::shared_ptr<CodeScenes> codeScenes_;
    std::shared_ptr<SceneProvider> provider_;
    std::unique_ptr<Game> game_;
};

}  // namespace careday::test
