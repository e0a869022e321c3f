// From the game's first scene through the girl menus and the level board into
// the hair style scene: a style combed in, a colour brushed in, and out again
// by the board and home buttons.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenes/girl_salon/HairStylePlay.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::hairstyle;

namespace {

TEST(HairStyleWalkthroughTest, FromTheFirstSceneByTheBoardAStyleAndAColourApplied) {
    TestWorld w;
    PointerDriver pointer(w, kFrame);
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
    pointer.tapObject("HairStyleButton");
    ASSERT_TRUE(reaches(w, kScene));
    w.step(1, kFrame);

    level2HairManager& m = stylist();
    chooseStyle(w, pointer, 4);
    rub(w, pointer, m.Comb);
    EXPECT_EQ(viewOf(wornLayer()).picture.name(), "GirlStyleFront4_4");
    chooseColour(w, pointer, 5);
    rub(w, pointer, m.brush);
    EXPECT_EQ(viewOf(wornLayer()).picture.name(), "GirlStyleFront4_5");
    EXPECT_EQ(viewOf(wornSecond()).picture.name(), "GirlStyleSecond4_5");
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());

    pointer.tapObject("BoardButton");
    ASSERT_TRUE(reaches(w, "selectionPage"));
    pointer.tapObject("HomeButton");
    ASSERT_TRUE(reaches(w, "MainPage"));
}

}  // namespace
