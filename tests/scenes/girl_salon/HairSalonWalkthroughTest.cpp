// From the game's first scene through the girl menus into the hair salon,
// and on through its chain, pressed and dragged the way a child plays.
#include <gtest/gtest.h>

#include <string>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidget.h"
#include "scenes/girl_salon/level1.h"
#include "tests/scenes/girl_salon/HairSalonPlay.h"
#include "tests/support/DataScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

// "MainMenu" -> "MainPage" -> "selectionGirl", a girl chosen, next -> "level1".
void enterSalonFromTheFirstScene(TestWorld& w, PointerDriver& pointer) {
    useDataScenes(w);
    w.game().start();
    w.step(1, kFrame);
    ASSERT_EQ(w.sceneName(), "MainMenu");
    pointer.tapObject("GirlSalonButton");
    ASSERT_TRUE(reaches(w, "MainPage"));
    pointer.tapObject("PlayButton");
    ASSERT_TRUE(reaches(w, "selectionGirl"));
    pointer.tapObject("2");
    pointer.tapObject("NextButton");
    ASSERT_TRUE(reaches(w, "level1"));
    w.seconds(0.5);
}

TEST(HairSalonWalkthroughTest, FromTheFirstSceneThroughThePickerAndTheWashingChain) {
    TestWorld w;
    PointerDriver pointer(w, kFrame);
    enterSalonFromTheFirstScene(w, pointer);
    ASSERT_FALSE(HasFatalFailure());
    level1& m = salon();
    ASSERT_TRUE(armed(m.pickerTool));

    pickAllItems(w, pointer);
    ASSERT_TRUE(armed(m.shampooTool));
    washAll(w, pointer);

    // Washed, masked, rinsed and dried twice: the dryer comes next.
    EXPECT_EQ(m.towelturn, 1);
    EXPECT_FALSE(m.waterParent->shownSelf());
    EXPECT_FALSE(m.waterdrops->shownSelf());
    EXPECT_FALSE(m.soapPaste->shownSelf());
    EXPECT_FALSE(m.dust->shownSelf());
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_TRUE(armed(m.dryerTool));
    EXPECT_EQ(w.sceneName(), "level1");
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// The whole chain, from the picker to the level-up panel.
void playToTheLevelUpPanel(TestWorld& w, PointerDriver& pointer) {
    level1& m = salon();
    ASSERT_TRUE(armed(m.pickerTool));
    pickAllItems(w, pointer);
    ASSERT_TRUE(armed(m.shampooTool));
    washAll(w, pointer);
    ASSERT_TRUE(armed(m.dryerTool));
    treatAll(w, pointer);
    ASSERT_EQ(m.pluckerturn, 1);
    finishAll(w, pointer);
    ASSERT_TRUE(armed(m.scisor));
    cutAndGrowAgain(w, pointer);
    ASSERT_TRUE(m.doneBtn->shown());
    pointer.tap(m.doneBtn->find<UiWidget>()->worldCentre());
    ASSERT_TRUE(m.levelUp->shown());
}

TEST(HairSalonWalkthroughTest, FromTheFirstSceneThroughTheWholeSalonToItsLevelUpPanel) {
    TestWorld w;
    PointerDriver pointer(w, kFrame);
    enterSalonFromTheFirstScene(w, pointer);
    ASSERT_FALSE(HasFatalFailure());
    playToTheLevelUpPanel(w, pointer);
    ASSERT_FALSE(HasFatalFailure());
    level1& m = salon();
    // Washed, treated, turned round and restyled: the new hair is in, the old gone.
    EXPECT_EQ(m.girl->localScale(), Vec3(-0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(m.newHair->find<PictureView>()->tintColor.a, 1.0f);
    EXPECT_FLOAT_EQ(m.backhair->find<PictureView>()->tintColor.a, 0.0f);
    EXPECT_FALSE(m.damagehair1->shownSelf());

    // Next stays; retry starts the salon afresh, played again to its panel; home leads out.
    pointer.tapObject("NextButton");
    EXPECT_TRUE(reaches(w, "level1"));
    pointer.tapObject("RetryButton");
    ASSERT_TRUE(reaches(w, "level1", 3.0, kFrame));
    w.seconds(0.5);
    EXPECT_EQ(salon().pluckerturn, 0);
    EXPECT_EQ(salon().girl->localScale(), Vec3(0.5f, 0.5f, 1.0f));
    playToTheLevelUpPanel(w, pointer);
    ASSERT_FALSE(HasFatalFailure());
    pointer.tapObject("HomeButton");
    EXPECT_TRUE(reaches(w, "MainPage"));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
