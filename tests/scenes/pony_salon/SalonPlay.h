#pragma once
// What the salon's walkthroughs share: the way into the hub from a running
// game, and a tool rubbed over every piece of its step.
#include <algorithm>
#include <vector>

#include "platform/core/Game.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"
#include "tests/support/Waits.h"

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

// In the hub: the intro has grown every activity button, so a tap takes.
[[nodiscard]] inline ::testing::AssertionResult activityButtonsGrown(TestWorld& w) {
    constexpr double kLongest = 3.0;
    return w.stepUntil(
        [&] {
            const Level1Manager& m = Level1Manager::instance.get();
            return over(w, m, "startLevel") &&
                   std::all_of(m.SelectionButtons.begin(), m.SelectionButtons.end(),
                               [&](const Ref<SceneObject>& b) { return still(w, b); });
        },
        kLongest, "the intro has grown the activity buttons");
}

// In the hub, after an activity button: its set-up has been made the second
// time and the pony's pose has ended.
[[nodiscard]] inline ::testing::AssertionResult activitySetUpTwice(TestWorld& w) {
    constexpr double kLongest = 4.0;
    return w.stepUntil(
        [&] {
            const Level1Manager& m = Level1Manager::instance.get();
            return over(w, m, "agian2") && over(w, m, "agian") && still(w, m.CurrentPony);
        },
        kLongest, "the activity's set-up has been made twice");
}

// In the hub: once the intro has grown the buttons, taps the activity button
// and waits until its set-up has been made twice.
[[nodiscard]] inline ::testing::AssertionResult chooseActivity(TestWorld& w, PointerDriver& pointer,
                                                               const char* button) {
    if (auto grown = activityButtonsGrown(w); !grown) return grown;
    pointer.tapObject(button);
    return activitySetUpTwice(w);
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
