#include <gtest/gtest.h>

#include <string>

#include "platform/ui/UiWidget.h"
#include "tests/scenes/playground/PlaygroundPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

Vec2 widgetOf(TestWorld& w, const std::string& name) { return w.get(name).find<UiWidget>()->worldCentre(); }

// From the home screen into the playground, the way a child plays: choose a
// kitten, throw the ball four times, see the coins land in the total, and go
// on with the next button.
TEST(PlaygroundWalkthroughTest, FromTheHomeScreenThroughFourThrowsToTheNextButton) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    w.seconds(1.0);
    pointer.tapObject("PlaygroundButton");
    w.step(kSecond + 1);
    ASSERT_EQ(w.sceneName(), "PlayGround");
    EXPECT_FALSE(play().Grid->shownSelf());

    choosePet(w, pointer, 2);
    ASSERT_EQ(w.sceneName(), "PlayGround");
    PlayManager& m = play();
    ASSERT_TRUE(m.Grid->shown());
    EXPECT_EQ(m.CoinsText->text, "0");

    pointer.tap(widgetOf(w, "BallTile"));
    EXPECT_TRUE(m.ball->shown());
    w.seconds(1.0);

    // Each throw is tapped again as it lands, so the ball never falls.
    for (int throwNumber = 1; throwNumber <= 4; ++throwNumber) {
        SCOPED_TRACE(throwNumber);
        pointer.tap(boxOf(m.ball));
        EXPECT_EQ(m.coinsCounter, throwNumber % 4);
        w.step(kSecond - 2);
    }
    w.seconds(1.6);
    EXPECT_EQ(w.settings().readInt("TotalCoins"), 5);
    EXPECT_EQ(m.CoinsText->text, "5");
    // Nobody tapped the last throw: the ball has fallen away and asks to be tried again.
    EXPECT_TRUE(m.TryAgainText->shown());

    expectNoFault(w);

    // The total outlives the scene: the counter shows it at the next entry.
    pointer.tap(widgetOf(w, "HomeButton"));
    w.step(2);
    ASSERT_EQ(w.sceneName(), "MainMenu");
    w.game().scenes().load("PlayGround");
    w.step(2);
    EXPECT_EQ(play().CoinsText->text, "5");

    // The care day goes on with the feeding.
    choosePet(w, pointer, 2);
    pointer.tap(widgetOf(w, "NextButton"));
    w.step(2);
    EXPECT_EQ(w.sceneName(), "EatingLevel");
}

// The riding buttons at the end of the list store the background they show.
TEST(PlaygroundWalkthroughTest, TheRidingButtonsStoreTheirBackground) {
    TestWorld w;
    openPlayground(w);
    PointerDriver pointer(w);
    choosePet(w, pointer, 1);
    // Scroll the list up until its last row is in view.
    const Vec2 from = widgetOf(w, "SpringTile");
    pointer.press(from);
    for (int i = 1; i <= 12; ++i) pointer.moveTo(from + Vec2(0.0f, 0.4f * static_cast<float>(i)));
    pointer.release();
    ASSERT_LT(play().sb->verticalPosition(), 0.01f);
    for (const int mode : {2, 0, 1}) {
        SCOPED_TRACE(mode);
        SceneObject& rides = w.get("RidingButtons");
        SceneObject& button = rides.childAt(mode).get();
        w.log().clear();
        pointer.tap(Vec2(button.position()));
        EXPECT_EQ(w.settings().readInt("Mode"), mode);
        EXPECT_TRUE(w.log().containsPart("there is no scene named \"Riding\"")) << ::testing::PrintToString(w.log().lines());
    }
    expectNoFault(w);
}

// Scene names bound to the generic loaders are loaded; home goes to the home screen.
TEST(PlaygroundWalkthroughTest, TheLoadersTakeTheNameTheyAreGiven) {
    TestWorld w;
    openPlayground(w);
    play().PreveLevel("selection");
    w.step();
    EXPECT_EQ(w.sceneName(), "selection");
    w.game().scenes().load("PlayGround");
    w.step(2);
    play().LLLLLoadLevel("MainMenu");
    w.step();
    EXPECT_EQ(w.sceneName(), "MainMenu");
    w.game().scenes().load("PlayGround");
    w.step(2);
    w.settings().writeInt("Mode", 4);
    w.log().clear();
    play().RidingLevel();
    EXPECT_TRUE(w.log().containsPart("there is no scene named \"Riding\""));
    EXPECT_EQ(w.settings().readInt("Mode"), 4);
}

}  // namespace
