#pragma once
// What the salon's walkthroughs share: the way into the hub from a running
// game, and a tool rubbed over every piece of its step.
#include <vector>

#include "platform/core/Game.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

// Starts the game on its first scene and opens the salon hub from there, the
// chosen pony stored first when one is given (pony < 0 keeps the stored one).
inline void openSalonFromGame(TestWorld& w, int pony = -1) {
    w.game().start();
    w.step();
    if (pony >= 0) w.settings().writeInt("currentPony", pony);
    w.game().scenes().load("Level1");
    w.step();
}

// Where the pieces of a step parent are, child by child.
inline std::vector<Vec2> positionsOf(const Ref<SceneObject>& pieces, Vec2 shift = Vec2(0.0f)) {
    std::vector<Vec2> path;
    for (int i = 0; i < pieces->childTotal(); ++i) path.push_back(Vec2(pieces->childAt(i)->position()) + shift);
    return path;
}

// Rubs the icon's tool over every piece of the step parent, piece by piece,
// lets go and waits until the proxy is back and the next tool armed.
inline void rubOver(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& icon,
                    const Ref<SceneObject>& pieces) {
    constexpr int kFramesPerPiece = 4;
    constexpr double kReturnWait = 1.0;
    pointer.press(Vec2(icon->position()));
    pointer.dragAlong(positionsOf(pieces), kFramesPerPiece);
    pointer.release();
    w.seconds(kReturnWait);
}

}  // namespace careday::test
