#include <gtest/gtest.h>

#include <string>

#include "platform/physics/HitBox.h"
#include "scenes/horse_house/Level4Manager.h"
#include "tests/scenes/horse_house/HousePlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kSecond = 60;  // frames of 1/60 s

// The horse house as a child plays it, from the home screen's house button.
TEST(HouseWalkthrough, FromTheHomeScreenTheHouseIsDugBuiltNailedAndHammered) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    HousePlay play(w, pointer);
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    pointer.tapObject("HorseHouseButton");
    w.step(kSecond + 1);
    ASSERT_EQ(w.sceneName(), "Level4") << ::testing::PrintToString(w.log().lines());

    // The truck drives in; the arm goes down until the bucket reaches the ground,
    // and the crane digs three times by itself.
    w.seconds(HousePlay::kDriveIn);
    Level4Manager& m = house();
    play.holdArmDownUntilTheDig();
    w.seconds(3 * HousePlay::kDigWait);
    ASSERT_TRUE(m.Dig2->shownSelf());
    EXPECT_FALSE(w.object("Skip")->shownSelf());
    w.seconds(0.6);

    // Eight parts, eight nails, twenty-four blows.
    play.placeEveryPart();
    ASSERT_TRUE(m.NailParent->shownSelf());
    for (const Ref<SceneObject>& place : m.Shadows) EXPECT_EQ(place->tag(), "done");
    play.placeEveryNail();
    w.seconds(0.6);
    ASSERT_FALSE(m.NailGrid->shownSelf());
    play.hammerEveryNail();
    EXPECT_EQ(m.counter2, 0);
    EXPECT_FALSE(boxOn(m.Hammer));

    // The colour panel is in, the house ready for painting.
    EXPECT_NEAR(m.colorGrid->localPosition().x, m.LeftPos->localPosition().x, 1e-3f);
    EXPECT_TRUE(m.PaintMaskParent->shownSelf());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
