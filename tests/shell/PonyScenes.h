#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/data/SceneLoader.h"
#include "shell/motion/Ballon.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

// The game's scene files, with empty code-built stand-ins for named scenes
// the data does not have (yet): a load of one of them then takes effect.
class ScenesWithStandIns : public SceneProvider {
public:
    ScenesWithStandIns(std::shared_ptr<SceneLoader> files, std::initializer_list<const char*> standIns)
        : files_(std::move(files)) {
        for (const char* name : standIns) stand_.add(name, [](Game& g) { g.create("StandIn"); });
    }
    bool has(const std::string& name) const override { return files_->has(name) || stand_.has(name); }
    bool build(const std::string& name, Game& game) override {
        return files_->has(name) ? files_->build(name, game) : stand_.build(name, game);
    }

private:
    std::shared_ptr<SceneLoader> files_;
    CodeScenes stand_;
};

inline void useGameScenes(TestWorld& w, std::initializer_list<const char*> standIns = {}) {
    w.useProvider(std::make_shared<ScenesWithStandIns>(std::make_shared<SceneLoader>(w.game().options().dataDir),
                                                       standIns));
}

// The balloons in play, in scene order.
inline std::vector<Ref<SceneObject>> balloonsInPlay(Game& game) {
    std::vector<Ref<SceneObject>> out;
    for (SceneObject* o : game.sceneOrder())
        if (o->find<Ballon>()) out.push_back(o->ref());
    return out;
}

// The chooser's cards are named by pony; each card's child 0 is its choosing
// button, named by the pony number.
inline std::string cardName(int pony) { return "PonyCard" + std::to_string(pony); }

}  // namespace careday::test
