// From the game's first scene through the girl menus and the level board into
// the tailoring level, played the way a child plays it, up to its level-up panel.
#include <gtest/gtest.h>

#include <string>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "tests/scenes/girl_tailoring/TailoringPlay.h"
#include "tests/scenes/pony_salon/SalonPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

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

// Entered from the first scene, the way a child comes to the tailoring.
class TailoringWalkthroughTest : public ::testing::Test {
protected:
    void SetUp() override { enterFromTheFirstScene(w, pointer); }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_F(TailoringWalkthroughTest, FromTheFirstSceneTheClothIsWashedIronedChalkedAndCutOut) {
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

// On from the cut: the thread on the machine, the seam sewn, one item of each
// decoration put on, and the spa button into the pony hand spa, which plays.
TEST_F(TailoringWalkthroughTest, FromTheFirstSceneTheDressIsSewnDecoratedAndTheSpaButtonOpensTheHandSpa) {
    level4& m = tailoring();
    washAndIron(w, pointer);
    chalkAll(w, pointer);
    cutAll(w, pointer);
    w.seconds(kThreadIn);
    threadAndSew(w, pointer);
    ASSERT_FALSE(m.machine->shownSelf());
    deco& d = panel();
    const Ref<SceneObject> categories = d.ButtonGrid->findChild("Categories");
    for (int c = 0; c < 3; ++c) {
        tapWidget(pointer, categories->childAt(c));
        w.seconds(0.6);
        tapWidget(pointer, d.decogrids.at(static_cast<std::size_t>(c))->findChild("Items")->childAt(c));
        w.seconds(0.5);
    }
    EXPECT_TRUE(d.Deco1Image->object().shown());
    EXPECT_TRUE(d.Deco2Image->object().shown());
    EXPECT_TRUE(d.Deco3Image->object().shown());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());

    tapWidget(pointer, d.ButtonGrid->findChild("SpaButton"));
    ASSERT_TRUE(reaches(w, "Level2C"));
    w.step(2, kFrame);
    // The hand spa's first step, the shampoo, arms its sponge.
    Level1Manager& spa = Level1Manager::instance.get();
    rubOver(w, pointer, spa.ShampoTool, spa.ShamoDropParent);
    EXPECT_TRUE(spa.SpongeTool->find<HitBox>()->enabled());
    EXPECT_EQ(w.sceneName(), "Level2C");
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The mermaid dressed: one item of every category, the earrings last, then the level button.
void dressTheMermaid(TestWorld& w, PointerDriver& pointer) {
    level4& m = tailoring();
    for (int c : {0, 1, 2, 4, 5, 3}) dressUp(w, pointer, m.mermaidGridbtn, m.decGrid, m.mermaidCollider, c, c % 4);
    tapWidget(pointer, m.lvlBtn);
    w.seconds(0.6);
}

// The whole level once more, from the first step to the level-up panel:
// the sewing, one decoration, the mannequin and the mermaid.
void playToTheLevelUp(TestWorld& w, PointerDriver& pointer, bool skipTheCut) {
    level4& m = tailoring();
    ASSERT_TRUE(armed(m.shower));
    washAndIron(w, pointer);
    if (skipTheCut) {
        tapWidget(pointer, m.sceen2Grid->findChild("SkipButton"));
    } else {
        chalkAll(w, pointer);
        cutAll(w, pointer);
    }
    w.seconds(kThreadIn);
    threadAndSew(w, pointer);
    deco& d = panel();
    tapWidget(pointer, d.ButtonGrid->findChild("Categories")->childAt(2));
    w.seconds(0.6);
    tapWidget(pointer, d.decogrids.at(2)->findChild("Items")->childAt(3));
    onToTheMannequin(w, pointer);
    dressTheMannequin(w, pointer);
    ASSERT_TRUE(m.bg3->shownSelf());
    dressTheMermaid(w, pointer);
    ASSERT_TRUE(m.levelUp->shownSelf());
}

// On from the sewing: the mannequin and the mermaid dressed up, the level-up
// panel's retry plays the level again, and its home button goes to the girls' home.
TEST_F(TailoringWalkthroughTest, FromTheFirstSceneToTheLevelUpPanelThenRetryAndTheHomePage) {
    playToTheLevelUp(w, pointer, false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(tailoring().crown->find<PictureView>()->visible());
    EXPECT_TRUE(tailoring().bear->find<UiPicture>()->enabled());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());

    tapWidget(pointer, tailoring().levelUp->findChild("Panel")->findChild("RetryButton"));
    ASSERT_TRUE(reaches(w, "level4"));
    w.seconds(0.2);
    EXPECT_FALSE(tailoring().levelUp->shownSelf());
    EXPECT_FALSE(tailoring().crown->find<PictureView>()->visible());
    playToTheLevelUp(w, pointer, true);
    ASSERT_FALSE(HasFatalFailure());

    tapWidget(pointer, tailoring().levelUp->findChild("Panel")->findChild("HomeButton"));
    ASSERT_TRUE(reaches(w, "MainPage"));
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
