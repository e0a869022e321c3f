// From the game's first scene through the girl menus into the hair salon,
// and on through its chain, pressed and dragged the way a child plays.
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/HitBox.h"
#include "scenes/girl_salon/level1.h"
#include "tests/scenes/girl_salon/HairSalonPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr double kLongestWait = 3.0;  // seconds any menu takes to change scene

::testing::AssertionResult reaches(TestWorld& w, const std::string& name) {
    for (int f = 0; f < static_cast<int>(kLongestWait / kFrame); ++f) {
        if (w.sceneName() == name) return ::testing::AssertionSuccess();
        w.step(1, kFrame);
    }
    return ::testing::AssertionFailure() << "still on \"" << w.sceneName() << "\", not \"" << name << "\"";
}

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

    // Washed, masked, rinsed and dried twice: the chain stands after the second towel.
    EXPECT_EQ(m.towelturn, 1);
    EXPECT_FALSE(m.waterParent->shownSelf());
    EXPECT_FALSE(m.waterdrops->shownSelf());
    EXPECT_FALSE(m.soapPaste->shownSelf());
    EXPECT_FALSE(m.dust->shownSelf());
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_EQ(w.sceneName(), "level1");
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
