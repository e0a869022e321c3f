// The make-up level on its scene file: the kit, category and colour buttons
// slide their panels in and grow, and a colour loads its picture, arms its
// rub area and brings its tool, as a child presses them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/ScriptFault.h"
#include "platform/media/SoundSource.h"
#include "platform/ui/UiSelection.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/scenes/girl_tailoring/MakeUpPlay.h"
#include "tests/support/MediaHelpers.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::girlmakeup;

namespace {

class MakeUp : public ::testing::Test {
protected:
    void SetUp() override { openMakeUp(w); }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

bool atRest(const Ref<SceneObject>& tool) { return near(tool->position(), makeup().toolbackPos->position()); }

TEST_F(MakeUp, StartsWithTheBarHiddenTheToolsAwayAndTheGirlSpeaking) {
    level5& m = makeup();
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_TRUE(m.girl->flag("isSpeak"));
    for (const Ref<SceneObject>& tool : {m.shadesTool, m.LipsStickTool, m.BlushOnTool, m.lashTool, m.sketchTool}) {
        EXPECT_TRUE(atRest(tool)) << tool->name();
        EXPECT_FALSE(tipOf(tool)->find<HitBox>()->enabled()) << tool->name();
        // The parent stays at the origin, so world and parent-relative moves agree.
        EXPECT_EQ(tool->parent()->position(), Vec3(0.0f));
        EXPECT_EQ(tool->parent()->localScale(), Vec3(1.0f));
    }
    EXPECT_TRUE(m.makeupkit->find<ScaleHelper2>()->active());
    EXPECT_FALSE(m.doneBtn->shownSelf());
    EXPECT_FALSE(m.lvlUp->shownSelf());
    EXPECT_FALSE(m.FrontLayer);
    EXPECT_TRUE(m.bgSound->playing());
}

TEST_F(MakeUp, KitAndCategoryButtonsSlideTheirPanelsInAndGrowOnce) {
    level5& m = makeup();
    const Vec3 parked = m.backPos->localPosition();
    openKit(w, pointer, 0);
    EXPECT_FALSE(m.makeupkit->find<ScaleHelper2>()->active());
    EXPECT_EQ(soundsPlayed(w.game()).back(), "Tap");
    EXPECT_TRUE(near(m.grids[0]->localPosition(), m.gridPos->localPosition()));
    EXPECT_TRUE(near(m.grids[1]->localPosition(), parked));
    const Vec3 grown = kitButton(0)->localScale();
    EXPECT_TRUE(near(kitButton(1)->localScale(), grown - Vec3(0.1f)));

    openCategory(w, pointer, 0, 3);
    EXPECT_EQ(soundsPlayed(w.game()).back(), "Click");
    EXPECT_TRUE(near(categoryPanel(0, 3)->localPosition(), m.decPos->localPosition()));
    EXPECT_TRUE(near(categoryButton(0, 3)->localScale(), Vec3(1.1f)));
    openCategory(w, pointer, 0, 5);
    EXPECT_TRUE(near(categoryPanel(0, 3)->localPosition(), parked));
    EXPECT_TRUE(near(categoryPanel(0, 5)->localPosition(), m.decPos->localPosition()));
    EXPECT_TRUE(near(categoryButton(0, 3)->localScale(), Vec3(1.0f)));
    EXPECT_TRUE(near(categoryButton(0, 5)->localScale(), Vec3(1.1f)));

    // The open kit's button again: the category panel parks, the kit panel
    // stays, and the button, left between sizes by its hint, grows no more.
    openKit(w, pointer, 0);
    EXPECT_TRUE(near(kitButton(0)->localScale(), grown));
    openCategory(w, pointer, 0, 5);
    openKit(w, pointer, 0);
    EXPECT_TRUE(near(kitButton(0)->localScale(), grown));
    EXPECT_TRUE(near(categoryPanel(0, 5)->localPosition(), parked));
    EXPECT_TRUE(near(m.grids[0]->localPosition(), m.gridPos->localPosition()));

    openKit(w, pointer, 1);
    EXPECT_TRUE(near(m.grids[0]->localPosition(), parked));
    EXPECT_TRUE(near(m.grids[1]->localPosition(), m.gridPos->localPosition()));
    openCategory(w, pointer, 1, 1);
    EXPECT_TRUE(near(categoryPanel(1, 1)->localPosition(), m.decPos->localPosition()));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// Each colour road: the kit, the category and the colour pressed, the tool
// that comes, the layer that takes the picture, whether the layer was made
// visible.
struct Colour {
    const char* what;
    int kit;
    int category;
    int colour;
    Ref<SceneObject> level5::*tool;
    Ref<PictureView> level5::*front;
    std::string picture;
    bool visibleAfter;
    bool speaking;
};

void PrintTo(const Colour& c, std::ostream* os) { *os << c.what; }

class MakeUpColours : public MakeUp, public ::testing::WithParamInterface<Colour> {};

TEST_P(MakeUpColours, LoadItsPictureArmItsAreaBringItsToolAndRubIn) {
    const Colour& c = GetParam();
    level5& m = makeup();
    const Ref<PictureView> front = m.*c.front;
    const Ref<SceneObject> tool = m.*c.tool;
    chooseColour(w, pointer, c.kit, c.category, c.colour);

    EXPECT_EQ(front->picture.name(), c.picture);
    EXPECT_EQ(m.FrontLayer, front);
    EXPECT_EQ(front->tintColor, (Rgba{1, 1, 1, 1}));
    EXPECT_EQ(front->visible(), c.visibleAfter);
    EXPECT_TRUE(near(tool->position(), kWorkingSpot)) << tool->position().x << " " << tool->position().y;
    EXPECT_TRUE(tipOf(tool)->find<HitBox>()->enabled());
    EXPECT_TRUE(tool->find<ScaleHelper2>()->active());
    // A make-up colour sends every other tool to rest; a sketch colour moves no other.
    if (c.kit == 0) {
        for (const Ref<SceneObject>& other : {m.shadesTool, m.LipsStickTool, m.BlushOnTool, m.lashTool, m.sketchTool}) {
            if (other != tool) {
                EXPECT_TRUE(atRest(other)) << other->name();
            }
        }
    }
    const Ref<SceneObject> area = (c.kit == 0 ? m.maskParent : m.maskParent1).at(static_cast<std::size_t>(c.category));
    EXPECT_EQ(m.MaskParent1, area);
    EXPECT_TRUE(armed(area));
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_EQ(m.girl->flag("isSpeak"), c.speaking);
    EXPECT_EQ(soundsPlayed(w.game()).back(), "Pop");
    EXPECT_TRUE(near(m.circularEffect->object().position(), colourButton(c.kit, c.category, c.colour)->position()));
    if (c.kit == 0) {
        EXPECT_EQ(w.log().lines().back(), std::to_string(c.category));
    }

    rub(w, pointer, tool, area);
    EXPECT_EQ(appliedOf(front).picture.name(), c.picture);
    EXPECT_FALSE(tipOf(tool)->find<HitBox>()->enabled());
    EXPECT_TRUE(armed(area));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MakeUpColours,
    ::testing::Values(
        // Shades come with the sketch tool and eyebrows with the shades tool.
        Colour{"shades", 0, 0, 2, &level5::sketchTool, &level5::shadesFront, "GirlMakeUpShades2", true, true},
        Colour{"lipstickSilencesTheGirl", 0, 1, 4, &level5::LipsStickTool, &level5::LipsStickFront,
               "GirlMakeUpLips4", true, false},
        Colour{"blush", 0, 3, 1, &level5::BlushOnTool, &level5::BlushOnFront, "GirlMakeUpBlush1", true, true},
        Colour{"eyebrows", 0, 4, 3, &level5::shadesTool, &level5::Eyebrowfront, "GirlMakeUpBrows3", true, true},
        Colour{"liner", 0, 5, 0, &level5::lashTool, &level5::LinerFront, "GirlMakeUpLiner0", true, true},
        Colour{"sketch", 1, 0, 1, &level5::sketchTool, &level5::sketchFront, "GirlMakeUpSketch1", true, true},
        // The paint colours leave the layer's switch as it was: off at the start.
        Colour{"paint", 1, 1, 3, &level5::sketchTool, &level5::sketchFront, "GirlMakeUpPaint3", false, true}),
    [](const ::testing::TestParamInfo<Colour>& info) { return std::string(info.param.what); });

TEST_F(MakeUp, TheSameColourAgainDoesNotGrowButWipesAndRearmsTheArea) {
    level5& m = makeup();
    chooseColour(w, pointer, 0, 3, 2);
    const Ref<SceneObject> button = colourButton(0, 3, 2);
    EXPECT_TRUE(near(button->localScale(), Vec3(1.1f)));
    rub(w, pointer, m.BlushOnTool, m.MaskParent1, 2);
    ASSERT_EQ(masksOn(m.MaskParent1), 2);
    ASSERT_TRUE(m.StatusSlider->object().shownSelf());
    tapUi(w, pointer, button);
    EXPECT_TRUE(near(button->localScale(), Vec3(1.1f)));
    EXPECT_TRUE(armed(m.MaskParent1));
    EXPECT_EQ(m.maskCounter, 0);
    EXPECT_EQ(m.StatusSlider->value(), 0.0f);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    // Another colour: the first goes back to its former size.
    tapUi(w, pointer, colourButton(0, 3, 0));
    EXPECT_TRUE(near(button->localScale(), Vec3(1.0f)));
    EXPECT_TRUE(near(colourButton(0, 3, 0)->localScale(), Vec3(1.1f)));
}

TEST_F(MakeUp, CategoriesMoveOnlyTheirOwnKitsToolsAndHideTheAreas) {
    level5& m = makeup();
    chooseColour(w, pointer, 1, 0, 0);  // the sketch tool comes
    ASSERT_TRUE(near(m.sketchTool->position(), kWorkingSpot));
    const Ref<SceneObject> sketchArea = m.maskParent1[0];
    // A make-up category leaves the sketch tool and the sketch areas as they are.
    openKit(w, pointer, 0);
    openCategory(w, pointer, 0, 1);
    EXPECT_TRUE(near(m.sketchTool->position(), kWorkingSpot));
    EXPECT_TRUE(sketchArea->shownSelf());
    tapUi(w, pointer, colourButton(0, 1, 0));  // the lipstick comes, the sketch tool rests
    w.seconds(kMoveOver);
    EXPECT_TRUE(atRest(m.sketchTool));
    EXPECT_TRUE(near(m.LipsStickTool->position(), kWorkingSpot));
    EXPECT_TRUE(m.maskParent[1]->shownSelf());
    // A sketch category leaves the make-up tools and hides both kits' areas.
    openKit(w, pointer, 1);
    openCategory(w, pointer, 1, 1);
    EXPECT_TRUE(near(m.LipsStickTool->position(), kWorkingSpot));
    EXPECT_FALSE(m.maskParent[1]->shownSelf());
    EXPECT_FALSE(sketchArea->shownSelf());
    EXPECT_TRUE(atRest(m.sketchTool));
}

// The lens category has no colour buttons in the scene; a colour handler run
// with it as the current panel (as a button bound there would) arms its area
// and moves nothing.
TEST_F(MakeUp, ALensCategoryColourArmsItsAreaMovesNoToolAndWhitensTheLastLayer) {
    level5& m = makeup();
    openKit(w, pointer, 0);
    openCategory(w, pointer, 0, 2);
    const Ref<SceneObject> swatch = colourButton(0, 0, 1);
    w.game().system<UiSelection>().pressed = swatch;
    const std::size_t before = w.log().lines().size();
    // No layer chosen yet: the last step, the tint, ends the handler.
    EXPECT_THROW(m.SelectColor(), ScriptFault);
    EXPECT_TRUE(armed(m.maskParent[2]));
    EXPECT_EQ(w.log().lines().size(), before + 2);  // "2" and "lens"
    EXPECT_EQ(w.log().lines().back(), "lens");

    chooseColour(w, pointer, 0, 3, 1);
    rub(w, pointer, m.BlushOnTool, m.MaskParent1);
    m.BlushOnFront->tintColor = Rgba{1, 1, 1, 0.5f};
    openCategory(w, pointer, 0, 2);  // the make-up tools go to rest
    std::vector<Vec3> toolsAt;
    for (const Ref<SceneObject>& tool : {m.shadesTool, m.LipsStickTool, m.BlushOnTool, m.lashTool, m.sketchTool})
        toolsAt.push_back(tool->position());
    w.game().system<UiSelection>().pressed = swatch;
    m.SelectColor();
    w.seconds(kMoveOver);
    std::size_t t = 0;
    for (const Ref<SceneObject>& tool : {m.shadesTool, m.LipsStickTool, m.BlushOnTool, m.lashTool, m.sketchTool})
        EXPECT_TRUE(near(tool->position(), toolsAt[t++])) << tool->name();
    EXPECT_EQ(m.MaskParent1, m.maskParent[2]);
    EXPECT_EQ(m.BlushOnFront->tintColor, (Rgba{1, 1, 1, 1}));
    EXPECT_EQ(m.BlushOnFront->picture.name(), "GirlMakeUpBlush1");
    EXPECT_FALSE(m.maskParent[3]->shownSelf());
}

TEST_F(MakeUp, AColourRightAfterAKitButtonActsOnTheCategoryOfTheKitsNumber) {
    level5& m = makeup();
    openKit(w, pointer, 0);
    openCategory(w, pointer, 0, 3);
    pointer.tap(uiCentre(kitButton(0)));  // currentGrid 0; the blush panel parks in 0.3 s
    // Caught on its way out: pressed near its top left, it is still under the
    // finger one frame later, when the press is let go.
    pointer.tap(uiCentre(colourButton(0, 3, 2)) + Vec2(-0.2f, -0.3f));
    w.seconds(kMoveOver);
    EXPECT_EQ(m.shadesFront->picture.name(), "GirlMakeUpShades2");
    EXPECT_EQ(m.MaskParent1, m.maskParent[0]);
    EXPECT_TRUE(near(m.sketchTool->position(), kWorkingSpot));
}

TEST_F(MakeUp, AButtonWithoutANumberOrPastTheTablesKeepsOnlyWhatCameBefore) {
    level5& m = makeup();
    const Ref<SceneObject> kit = kitButton(1);
    kit->setName("paints");
    tapUi(w, pointer, kit);
    w.seconds(kMoveOver);
    EXPECT_FALSE(m.makeupkit->find<ScaleHelper2>()->active());
    EXPECT_TRUE(near(kit->localScale(), Vec3(1.1f)));
    EXPECT_EQ(soundsPlayed(w.game()).back(), "Tap");
    EXPECT_TRUE(near(m.grids[1]->localPosition(), m.backPos->localPosition()));
    EXPECT_EQ(w.log().lines().size(), 1u) << ::testing::PrintToString(w.log().lines());

    // A colour number past its pictures: the tool came and is armed, the layer keeps its picture.
    openKit(w, pointer, 0);
    openCategory(w, pointer, 0, 5);
    const Ref<SceneObject> swatch = colourButton(0, 5, 1);
    swatch->setName("9");
    tapUi(w, pointer, swatch);
    w.seconds(kMoveOver);
    EXPECT_TRUE(near(m.lashTool->position(), kWorkingSpot));
    EXPECT_TRUE(m.LinerFront->visible());
    EXPECT_EQ(m.LinerFront->picture.name(), "GirlMakeUpLiner0");
    EXPECT_FALSE(m.FrontLayer);
    EXPECT_EQ(w.log().lines().size(), 3u) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
