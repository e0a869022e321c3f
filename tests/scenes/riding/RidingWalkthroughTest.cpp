#include <gtest/gtest.h>

#include <string>

#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidget.h"
#include "scenes/playground/PlayManager.h"
#include "tests/scenes/riding/RidingPlay.h"
#include "tests/support/DataScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kEndX = 232.0f;
// Where each arc of coins over the road begins (the scene's generator has them).
constexpr float kFirstArc = 18.0f;
constexpr float kArcEvery = 21.0f;
constexpr int kArcs = 10;

Vec2 widgetOf(TestWorld& w, const std::string& name) { return w.get(name).find<UiWidget>()->worldCentre(); }

// From the home screen into the playground, a kitten chosen, the list
// scrolled to its riding buttons and one of them tapped.
void rideFromTheHomeScreen(TestWorld& w, PointerDriver& pointer, int mode) {
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    w.seconds(1.0);
    pointer.tapObject("PlaygroundButton");
    ASSERT_TRUE(reaches(w, "PlayGround"));
    pointer.tap(Vec2(PlayManager::instance->kitty1Button->position()));
    w.step(2);
    w.seconds(1.1);
    const Vec2 from = widgetOf(w, "SpringTile");
    pointer.press(from);
    for (int i = 1; i <= 12; ++i) pointer.moveTo(from + Vec2(0.0f, 0.4f * static_cast<float>(i)));
    pointer.release();
    ASSERT_LT(PlayManager::instance->sb->verticalPosition(), 0.01f);
    pointer.tap(Vec2(w.get("RidingButtons").childAt(mode)->position()));
    w.step(2);
    ASSERT_EQ(w.sceneName(), "Riding") << ::testing::PrintToString(w.log().lines());
    EXPECT_EQ(w.settings().readInt("Mode"), mode);
}

// The whole ride, jumping up to every arc of coins on the way: more than
// enough for the win, and back to the playground.
TEST(RidingWalkthrough, FromThePlaygroundRideJumpingToTheEndAndWin) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    rideFromTheHomeScreen(w, pointer, 1);
    if (::testing::Test::HasFatalFailure()) return;
    RidingPlay play(w, pointer);
    HorseController& c = play.controller();
    EXPECT_FALSE(c.BackGrounds.at(0)->shownSelf());
    EXPECT_TRUE(c.BackGrounds.at(1)->shownSelf());
    CollectCoins& coins = play.coins();
    EXPECT_EQ(coins.CoinsText->text, "0/300");

    for (int arc = 0; arc < kArcs; ++arc) {
        SCOPED_TRACE(arc);
        play.driveTo(kFirstArc + kArcEvery * static_cast<float>(arc) - 1.0f);
        const int before = coins.tempInt;
        play.jump();
        w.seconds(RidingPlay::kLanding);
        EXPECT_GE(coins.tempInt, before + 12);  // the arc's three, and the road's under it
        EXPECT_NEAR(play.at().y, kOnTheRoad, kRestSlack);
    }
    play.driveTo(kEndX - 3.6f);
    w.seconds(0.5);
    EXPECT_EQ(coins.tempInt, 4 * 90);
    EXPECT_EQ(coins.CoinsText->text, "360/300");
    EXPECT_TRUE(coins.win->shownSelf());
    EXPECT_FALSE(coins.lose->shownSelf());
    EXPECT_GT(coins.statusSlider->value(), 0.98f);
    expectNoFault(w);

    play.tapOn("Win", "PlayGroundButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "PlayGround");
}

// Without a jump the road's coins are not enough: the lose panel, then
// the ride again from the start, and home.
TEST(RidingWalkthrough, RidingToTheEndWithoutJumpingLosesThenReplayAndHome) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    rideFromTheHomeScreen(w, pointer, 2);
    if (::testing::Test::HasFatalFailure()) return;
    RidingPlay play(w, pointer);
    EXPECT_TRUE(play.controller().BackGrounds.at(2)->shownSelf());
    play.driveTo(kEndX - 3.6f);
    w.seconds(0.5);
    CollectCoins& coins = play.coins();
    EXPECT_EQ(coins.tempInt, 4 * 60);
    EXPECT_TRUE(coins.lose->shownSelf());
    EXPECT_FALSE(coins.win->shownSelf());
    expectNoFault(w);

    play.tapOn("Lose", "ReplayButton");
    w.step(2);
    ASSERT_EQ(w.sceneName(), "Riding");
    EXPECT_EQ(play.coins().CoinsText->text, "0/300");
    EXPECT_LT(play.at().x, 1.0f);
    EXPECT_TRUE(play.controller().BackGrounds.at(2)->shownSelf());
    play.tap("HomeButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "selection");
}

}  // namespace
