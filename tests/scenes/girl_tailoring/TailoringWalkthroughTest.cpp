// From the game's first scene through the girl menus and the level board into
// the tailoring level, played the way a child plays it.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenes/girl_tailoring/TailoringPlay.h"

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

// "MainMenu" -> "MainPage" -> "selectionGirl" -> the board "selectionPage" -> "level4".
void enterFromTheFirstScene(TestWorld& w, PointerDriver& pointer) {
    useDataScenes(w);
    w.game().start();
    w.step(1, kFrame);
    ASSERT_EQ(w.sceneName(), "MainMenu");
    pointer.tapObject("GirlSalonButton");
    ASSERT_TRUE(reaches(w, "MainPage"));
    pointer.tapObject("PlayButton");
    ASSERT_TRUE(reaches(w, "selectionGirl"));
    pointer.tapObject("PageButton");
    ASSERT_TRUE(reaches(w, "selectionPage"));
    pointer.tapObject("TailorButton");
    ASSERT_TRUE(reaches(w, "level4"));
    w.seconds(0.2);
}

TEST(TailoringWalkthroughTest, FromTheFirstSceneTheClothIsWashedIronedChalkedAndCutOut) {
    TestWorld w;
    PointerDriver pointer(w, kFrame);
    enterFromTheFirstScene(w, pointer);
    ASSERT_FALSE(HasFatalFailure());
    level4& m = tailoring();
    ASSERT_TRUE(armed(m.shower));
    washAndIron(w, pointer);
    ASSERT_TRUE(armed(m.chowk));
    chalkAll(w, pointer);
    ASSERT_TRUE(armed(m.scissor));
    cutAll(w, pointer);
    EXPECT_TRUE(m.cuttedCloth->shown());
    EXPECT_FALSE(m.clothCutting->shownSelf());
    EXPECT_EQ(m.sceen2Grid->position(), m.backPos->position());
    EXPECT_EQ(w.sceneName(), "level4");
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
