#include <gtest/gtest.h>

#include <string>

#include "platform/media/PictureView.h"
#include "platform/ui/UiWidgets.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/DataScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kSecond = 60;  // frames of 1/60 s

// From the game's first scene along the pony flow, the way a child plays it.
TEST(WalkthroughTest, FromTheHomeScreenThroughTheChooserToTheSalon) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    EXPECT_EQ(w.settings().readInt("GMakeup"), 0);
    EXPECT_FALSE(w.settings().has("currentPony"));

    // The home screen: balloons go up; the play button leads to the chooser.
    w.seconds(2.0);
    EXPECT_FALSE(balloonsInPlay(w.game()).empty());
    pointer.tapObject("PlayButton");
    ASSERT_TRUE(reaches(w, "selection"));
    EXPECT_EQ(w.settings().readInt("addd"), 0);

    // The cards scroll in; drag the list until Skye (pony 3) stands in the
    // middle, starting on a greyed card, which lets the drag through.
    w.step(kSecond);
    const float y = w.get(cardName(2)).position().y;
    const float from = w.get(cardName(2)).position().x;
    const float cardSpacing = w.get(cardName(3)).position().x - from;
    pointer.press(Vec2(from, y));
    for (int i = 1; i <= 10; ++i) pointer.moveTo(Vec2(from - 2.0f * cardSpacing * static_cast<float>(i) / 10.0f, y));
    pointer.release();
    EXPECT_FALSE(w.settings().has("currentPony"));
    w.step(kSecond);
    SceneObject& skye = w.get(cardName(3));
    EXPECT_TRUE(skye.find<UiPicture>()->pointerTarget);
    EXPECT_FALSE(w.get(cardName(1)).find<UiPicture>()->pointerTarget);

    // Choosing her stores her number; the salon opens a second later (its own
    // walkthrough goes on from there).
    pointer.tap(Vec2(skye.position()));
    EXPECT_EQ(w.settings().readInt("currentPony"), 3);
    EXPECT_TRUE(reaches(w, "Level1"));
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The choice outlives the app: after a restart the home screen's pony wears it.
TEST(WalkthroughTest, TheChosenPonyIsReadBackAfterARestart) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.open("selection");
    w.step(2 * kSecond);
    pointer.tap(Vec2(w.get(cardName(1)).position()));
    ASSERT_EQ(w.settings().readInt("currentPony"), 1);

    w.restart();
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    EXPECT_EQ(w.settings().readInt("currentPony"), 1);
    EXPECT_EQ(w.get("Horse").findChild("Body")->find<PictureView>()->picture.name(), "PonyBody1");
}

}  // namespace
