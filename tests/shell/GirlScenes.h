#pragma once
#include <memory>
#include <set>
#include <string>

#include "platform/core/Game.h"
#include "platform/data/SceneLoader.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

// The scene files of the data folder, plus an empty stand-in for each scene
// the girl menus lead to that the data does not have yet, so that a test can
// see the load happen. A scene the data has is always built from its file.
class DataScenesWithStandIns : public SceneProvider {
public:
    static constexpr const char* kStandInObject = "StandIn";

    DataScenesWithStandIns(std::shared_ptr<SceneLoader> data, std::set<std::string> standIns)
        : data_(std::move(data)), standIns_(std::move(standIns)) {}

    bool has(const std::string& name) const override { return data_->has(name) || standIns_.count(name) != 0; }
    bool build(const std::string& name, Game& game) override {
        if (data_->has(name)) return data_->build(name, game);
        game.create(kStandInObject);
        return true;
    }
    SceneLoader& data() { return *data_; }

private:
    std::shared_ptr<SceneLoader> data_;
    std::set<std::string> standIns_;
};

// Makes the world open the data folder's scenes, with stand-ins for the names given.
inline std::shared_ptr<DataScenesWithStandIns> useGirlScenes(TestWorld& world,
                                                             std::set<std::string> standIns = {"level1"}) {
    auto loader = std::make_shared<SceneLoader>(world.game().options().dataDir);
    for (const auto& e : loader->indexErrors()) world.log().line("scene data: " + e.line());
    auto provider = std::make_shared<DataScenesWithStandIns>(loader, std::move(standIns));
    world.useProvider(provider);
    return provider;
}

}  // namespace careday::test
