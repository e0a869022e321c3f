// From the game's first scene through the girl menus and the level board into
// the make-up level: a colour of every category rubbed in, lenses and a stone
// chosen, the done button, the level-up panel and home.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenes/girl_tailoring/MakeUpPlay.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::girlmakeup;

namespace {

// Plays the level as one unbroken session, then checks its two direct exits in worlds of their
// own. The long test is driven by a table: each row chooses a colour, rubs it in and compares the
// layer's picture, all on the same level, so earlier rows must survive later ones. Scene changes
// are asserted because the next tap needs a button of the scene just reached.
constexpr double kLevelUpOver = 0.8;  // the level-up panel comes 0.7 s after the done button

struct Stroke {
    int kit;
    int category;
    int colour;
    // Pointers to members let the table name a tool and a layer without holding either; they are
    // resolved on the running level as m.*s.tool.
    Ref<SceneObject> level5::*tool;
    Ref<PictureView> level5::*front;
    const char* picture;
};

TEST(MakeUpWalkthroughTest, FromTheFirstSceneEveryCategoryRubbedInLensesAStoneAndTheLevelUpPanel) {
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
    pointer.tapObject("MakeUpButton");
    ASSERT_TRUE(reaches(w, kScene));
    w.step(1, kFrame);

    level5& m = makeup();
    // The tool names do not follow the categories: shades use sketchTool and eyebrows use
    // shadesTool. Category 2 of kit 0 has no row because lenses are tapped, not rubbed.
    const Stroke strokes[] = {
        {0, 0, 1, &level5::sketchTool, &level5::shadesFront, "GirlMakeUpShades1"},
        {0, 1, 0, &level5::LipsStickTool, &level5::LipsStickFront, "GirlMakeUpLips0"},
        {0, 3, 2, &level5::BlushOnTool, &level5::BlushOnFront, "GirlMakeUpBlush2"},
        {0, 4, 1, &level5::shadesTool, &level5::Eyebrowfront, "GirlMakeUpBrows1"},
        {0, 5, 3, &level5::lashTool, &level5::LinerFront, "GirlMakeUpLiner3"},
        {1, 1, 2, &level5::sketchTool, &level5::sketchFront, "GirlMakeUpPaint2"},
        {1, 0, 0, &level5::sketchTool, &level5::sketchFront, "GirlMakeUpSketch0"},
    };
    for (const Stroke& s : strokes) {
        SCOPED_TRACE(s.picture);
        chooseColour(w, pointer, s.kit, s.category, s.colour);
        // MaskParent1 is read after the choice, so it is the area of this row's colour.
        rub(w, pointer, m.*s.tool, m.MaskParent1);
        EXPECT_EQ(appliedOf(m.*s.front).picture.name(), s.picture);
    }
    // Every layer keeps its colour; the two sketch kit categories share one.
    for (const Stroke& s : strokes) {
        // The last two rows share sketchFront, where GirlMakeUpSketch0 has replaced
        // GirlMakeUpPaint2, so the paint row would fail here.
        if (s.front != &level5::sketchFront) {
            EXPECT_EQ(appliedOf(m.*s.front).picture.name(), s.picture);
        }
    }
    EXPECT_FALSE(m.girl->flag("isSpeak"));

    openKit(w, pointer, 0);
    openCategory(w, pointer, 0, 2);
    tapUi(w, pointer, colourButton(0, 2, 1));
    EXPECT_TRUE(m.eyelensLeft->find<PictureView>()->visible());
    EXPECT_EQ(m.eyelensright->find<PictureView>()->picture.name(), m.eyeLensRightSprite.at(1).name());
    openKit(w, pointer, 1);
    tapUi(w, pointer, stoneButton(2));
    EXPECT_EQ(m.stone->find<PictureView>()->picture.name(), m.stoneSprite.at(2).name());
    ASSERT_TRUE(m.doneBtn->shownSelf());
    tapUi(w, pointer, m.doneBtn);
    // Waits 0.8 s for a panel due at 0.7 s, leaving a tenth to spare.
    w.seconds(kLevelUpOver);
    ASSERT_TRUE(m.lvlUp->shown());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());

    pointer.tapObject("LevelUpHome");
    ASSERT_TRUE(reaches(w, "MainPage"));
}

TEST(MakeUpWalkthroughTest, TheBoardAndHomeButtonsLeadOut) {
    for (const char* button : {"BoardButton", "HomeButton"}) {
        SCOPED_TRACE(button);
        TestWorld w;
        PointerDriver pointer(w, kFrame);
        openMakeUp(w);
        pointer.tapObject(button);
        // One side is made a std::string so that == compares the text; two const char pointers
        // would compare addresses.
        ASSERT_TRUE(reaches(w, std::string(button) == "BoardButton" ? "selectionPage" : "MainPage"));
    }
}

}  // namespace
