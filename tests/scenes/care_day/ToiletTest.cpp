#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/care_day/ComotLevel.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/scenes/care_day/BathPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

// "comotLevel" from its scene file.
class ToiletScene : public ::testing::Test {
protected:
    void SetUp() override {
        useGameScenes(w);
        w.open("comotLevel");
        ASSERT_EQ(w.sceneName(), "comotLevel") << ::testing::PrintToString(w.log().lines());
        w.seconds(0.5);
        ASSERT_TRUE(ComotLevel::instance);
    }
    void TearDown() override { EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines()); }

    ComotLevel& toilet() { return ComotLevel::instance.get(); }
    bool curtainClosing() { return toilet().curtain->find<ScaleHelper2>()->enabled(); }
    // The start button: its click runs in the frame of the release.
    void start() { pointer.tapObject("StartButton"); }
    long fanfares() {
        const std::vector<std::string> played = soundsPlayed(w.game());
        return std::count(played.begin(), played.end(), "Fanfare");
    }

    TestWorld w;
    PointerDriver pointer{w};
};

// Counted from the press: the curtain at 1 s, the clock from 3 s to 8 s, the
// paw and the paper at 8.5 s; before that the paper cannot be taken.
TEST_F(ToiletScene, TheRunKeepsItsTimesFromThePress) {
    ComotLevel& m = toilet();
    const Vec3 rollAt = m.tissue->position();
    start();
    const double pressed = w.game().time().time;
    EXPECT_FALSE(w.get("StartButton").shown());
    w.seconds(0.6);
    EXPECT_EQ(m.kitty1->localPosition(), Vec3(0.63f, -0.22f, 0.0f));
    EXPECT_EQ(m.kitty1->localScale(), Vec3(0.267f));
    struct Mark {
        double at;  // seconds after the press
        bool curtain, clock, hand;
    };
    for (const Mark& mark : {Mark{0.95, false, false, false}, Mark{1.05, true, false, false},
                             Mark{2.95, true, false, false}, Mark{3.05, true, true, false},
                             Mark{7.95, true, true, false}, Mark{8.05, true, false, false},
                             Mark{8.45, true, false, false}, Mark{8.55, true, false, true}}) {
        SCOPED_TRACE(mark.at);
        w.seconds(mark.at - (w.game().time().time - pressed));
        EXPECT_EQ(curtainClosing(), mark.curtain);
        EXPECT_EQ(m.clockpanel->shown(), mark.clock);
        EXPECT_EQ(m.unicornHand->shown(), mark.hand);
        EXPECT_EQ(boxOn(m.tissue), mark.hand);
        if (!mark.hand) {
            // A try with the paper before the paw is out: it does not move.
            pointer.press(centreOf(m.tissue));
            pointer.moveTo(Vec2(0.0f, 0.0f));
            pointer.release();
            EXPECT_EQ(m.tissue->position(), rollAt);
        }
    }
    EXPECT_TRUE(m.tissue->find<ScaleHelper2>()->enabled());
    EXPECT_EQ(m.curtain->localScale(), Vec3(1.0f));
}

// The paw takes the paper once; the curtain opens and the pet comes out.
TEST_F(ToiletScene, ThePawTakesThePaperOnceAndThePetComesOut) {
    ComotLevel& m = toilet();
    start();
    w.seconds(8.6);
    ASSERT_TRUE(m.unicornHand->shown());
    const long before = fanfares();
    const Vec2 from = centreOf(m.tissue);
    pointer.press(from);
    pointer.dragAlong(pathFrom(from, centreOf(m.unicornHand)), kFramesPerDragPoint);
    EXPECT_FALSE(m.tissue->shown());
    EXPECT_FALSE(boxOn(m.unicornHand));
    EXPECT_TRUE(m.unicornHand->childAt(0)->shown());
    pointer.release();
    w.seconds(0.6);
    EXPECT_EQ(m.unicornHand->localPosition(), Vec3(-2.21f, -1.86f, 0.0f));
    w.seconds(0.5);
    EXPECT_FALSE(m.unicornHand->shown());
    w.seconds(0.5);
    EXPECT_EQ(m.curtain->localScale(), Vec3(0.2f, 1.0f, 1.0f));
    w.seconds(1.0);
    EXPECT_EQ(m.kitty1->localPosition(), Vec3(-3.36f, -2.33f, 0.0f));
    EXPECT_EQ(m.kitty1->localScale(), Vec3(0.37f));
    w.seconds(2.0);
    EXPECT_EQ(fanfares() - before, 1);
}

TEST_F(ToiletScene, NextPlaysItAgainFromTheStartAndBackLeadsToTheBath) {
    start();
    w.seconds(4.0);
    pointer.tapObject("NextButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "comotLevel");
    w.seconds(0.5);
    EXPECT_TRUE(w.get("StartButton").shown());
    EXPECT_FALSE(toilet().clockpanel->shown());
    EXPECT_EQ(toilet().kitty1->localPosition(), Vec3(-3.36f, -2.33f, 0.0f));
    w.seconds(5.0);
    EXPECT_FALSE(toilet().clockpanel->shown());  // the old run ended with its scene
    pointer.tapObject("BackButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "WashroomSpa");
}

}  // namespace
