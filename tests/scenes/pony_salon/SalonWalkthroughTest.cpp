#include <gtest/gtest.h>

#include <string>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/RotateHelper.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kSecond = 60;  // frames of 1/60 s

bool adRequested(const DebugLog& log) {
    return log.contains("Interstitial ad is not ready yet.") || log.contains("Interstitial ad is shown");
}

bool armedWithHint(const Ref<SceneObject>& icon) {
    const Ref<RotateHelper> hint = icon->find<RotateHelper>();
    return icon->tag() == "tool" && icon->find<HitBox>()->enabled() && hint->active();
}

// From the home screen through the chooser into the salon, the way a child plays.
TEST(SalonWalkthroughTest, AChosenPonyReachesTheSalonAndStartsTheBath) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    w.seconds(1.0);
    pointer.tapObject("PlayButton");
    w.step(kSecond + 1);
    ASSERT_EQ(w.sceneName(), "selection");

    // Lilac (pony 1) is chosen once the cards have scrolled in.
    w.step(2 * kSecond);
    pointer.tap(Vec2(w.get(cardName(1)).position()));
    ASSERT_EQ(w.settings().readInt("currentPony"), 1);
    w.log().clear();
    w.step(kSecond + 1);
    ASSERT_EQ(w.sceneName(), "Level1") << ::testing::PrintToString(w.log().lines());

    // The salon asks for a full-screen ad as it opens, and wears her colours.
    EXPECT_TRUE(adRequested(w.log())) << ::testing::PrintToString(w.log().lines());
    EXPECT_EQ(w.get("Body").find<PictureView>()->picture.name(), "PonyBody1");

    // The intro grows the activity buttons; the bath is chosen.
    w.seconds(1.5);
    pointer.tapObject("BodyActivityButton");
    w.seconds(2.0);
    Level1Manager& salon = Level1Manager::instance.get();
    EXPECT_TRUE(salon.isFirstActivity);
    EXPECT_TRUE(salon.Tub->shown());
    EXPECT_TRUE(salon.ToolScroller->object().shown());
    EXPECT_TRUE(armedWithHint(salon.ShampoTool));
    EXPECT_FALSE(salon.PluckerTool->shown());
    EXPECT_TRUE(salon.ShamoDropParent->shown());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// Played again from the salon's replay button, this time the hair care.
TEST(SalonWalkthroughTest, AReplayOffersTheChoiceAgainAndTheHairCareStarts) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    w.settings().writeInt("currentPony", 4);
    w.game().scenes().load("Level1");
    w.step();
    ASSERT_EQ(w.sceneName(), "Level1");
    EXPECT_TRUE(adRequested(w.log())) << ::testing::PrintToString(w.log().lines());
    w.seconds(1.5);
    pointer.tapObject("ReplayButton");
    w.log().clear();
    w.step();
    ASSERT_EQ(w.sceneName(), "Level1");
    EXPECT_TRUE(adRequested(w.log())) << ::testing::PrintToString(w.log().lines());

    w.seconds(1.5);
    pointer.tapObject("HeadActivityButton");
    w.seconds(0.6);
    Level1Manager& salon = Level1Manager::instance.get();
    EXPECT_TRUE(salon.isSecondActivity);
    EXPECT_FALSE(salon.Tub->shown());
    EXPECT_TRUE(salon.toolGrid2->shown());
    EXPECT_TRUE(armedWithHint(salon.ShampoTool2));
    EXPECT_TRUE(salon.ShamoDropParent2->shown());
    EXPECT_EQ(w.get("Body").find<PictureView>()->picture.name(), "PonyBody4");
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
