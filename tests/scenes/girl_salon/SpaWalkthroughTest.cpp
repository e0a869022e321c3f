// From the game's first scene through the girl menus and the level board into
// both spas, played as a child plays them: "level3" by the wax strips,
// "Level3" by the nails, both through the oil and the massage to "leve3B"
// and on to tailoring.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenes/girl_salon/SpaPlay.h"
#include "tests/support/DataScenes.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::girlspa;

namespace {

// "MainMenu" -> "MainPage" -> "selectionGirl" -> the board -> the card's spa.
void enterSpaFromTheFirstScene(TestWorld& w, PointerDriver& pointer, const char* card, const char* scene) {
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
    pointer.tapObject(card);
    ASSERT_TRUE(reaches(w, scene));
}

// "leve3B" leads on to "level4" (another family's level: until it is built,
// its button writes a line and the closing scene stays) and home.
void leaveTheClosingScene(TestWorld& w, PointerDriver& pointer) {
    ASSERT_TRUE(reaches(w, "leve3B"));
    w.step(2, kFrame);
    const std::size_t lines = w.log().lines().size();
    pointer.tapObject("NextButton");
    w.step(1, kFrame);
    if (w.sceneName() == "leve3B") {
        EXPECT_EQ(w.log().lines().size(), lines + 1);
        EXPECT_TRUE(w.log().containsPart("\"level4\""));
        pointer.tapObject("HomeButton");
        EXPECT_TRUE(reaches(w, "MainPage"));
    } else {
        EXPECT_EQ(w.sceneName(), "level4");
    }
}

TEST(SpaWalkthroughTest, FiveNailSpaThroughTheFacePassesAndTheStripsToTheClosingScene) {
    TestWorld w;
    PointerDriver pointer(w, kFrame);
    enterSpaFromTheFirstScene(w, pointer, "SpaButton", "level3");
    ASSERT_FALSE(HasFatalFailure());
    level3Manager& m = spa();
    EXPECT_EQ(m.numberOfNails(), 5);
    reachSecondPart(w, pointer);
    ASSERT_TRUE(m.part2->shownSelf());
    playFacePasses(w, pointer);
    EXPECT_EQ(m.SpotTool->tag(), "done");
    EXPECT_TRUE(armed(m.waxTool));
    EXPECT_TRUE(m.waxmaskParent->shownSelf());
    playWaxRoad(w, pointer);
    EXPECT_EQ(m.stripsPeeled(), 12);
    EXPECT_TRUE(armed(m.oilTool));
    playOilAndMassage(w, pointer);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
    leaveTheClosingScene(w, pointer);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST(SpaWalkthroughTest, TenNailSpaWithItsTenNailsThroughToTheClosingScene) {
    TestWorld w;
    PointerDriver pointer(w, kFrame);
    enterSpaFromTheFirstScene(w, pointer, "NailSpaButton", "Level3");
    ASSERT_FALSE(HasFatalFailure());
    level3Manager& m = spa();
    EXPECT_EQ(m.numberOfNails(), 10);
    ASSERT_TRUE(m.NailsParent);
    EXPECT_EQ(m.NailsParent->childTotal(), 10);
    EXPECT_EQ(m.CutterCircles.size(), 10u);
    for (int i = 0; i < m.NailsParent->childTotal(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.NailsParent->childAt(i)->tag(), std::to_string(i));
        EXPECT_EQ(m.NailsParent->childAt(i)->childTotal(), 4);
    }
    reachSecondPart(w, pointer);
    playFacePasses(w, pointer);
    playNailRoad(w, pointer);
    EXPECT_EQ(m.Nailfiler->tag(), "done");
    EXPECT_TRUE(armed(m.oilTool));
    playOilAndMassage(w, pointer);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
    leaveTheClosingScene(w, pointer);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
