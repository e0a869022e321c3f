// The make-up level on its scene file: the tools' tips rub a colour in piece
// by piece (applied at the next-to-last), the lenses and the stone are
// chosen, and the done button opens the level-up panel 0.7 s later.
#include <gtest/gtest.h>

#include <string>

#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/girl_tailoring/level5Drag.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/scenes/girl_tailoring/MakeUpPlay.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::girlmakeup;

namespace {

// Drives the make-up level with a simulated pointer and reads the result back from the level's
// public fields. Choosing a colour arms one area, which the tests take from MaskParent1 straight
// after the choice, since the next choice can replace it. Rubbing then drags a tool's tip over
// that area's pieces, raising maskCounter and the slider until the layer's picture changes. Lenses
// and the stone skip the rubbing and take effect on the tap. The fixture opens the level anew for
// each test, so no progress carries over.
class MakeUpRub : public ::testing::Test {
protected:
    void SetUp() override { openMakeUp(w); }
    TestWorld w;
    // Built from w, so w has to stay declared above it: members are initialised in declaration
    // order.
    PointerDriver pointer{w, kFrame};
};

TEST_F(MakeUpRub, EachPieceCountsOnceAndTheColourIsAppliedAtTheNextToLast) {
    level5& m = makeup();
    chooseColour(w, pointer, 0, 0, 3);  // shades
    const Ref<SceneObject> area = m.MaskParent1;
    const int n = area->childTotal();
    // With fewer than three pieces the loop below would not run once, and the gradual part would
    // pass unchecked.
    ASSERT_GE(n, 3);
    const Picture before = appliedOf(m.shadesFront).picture;
    // Stops one short of the piece that applies the colour. With n = 5 the rounds are k = 1, 2, 3,
    // the slider reads 0.2, 0.4, 0.6, and the fourth piece, rubbed after the loop, applies it.
    for (int k = 1; k < n - 1; ++k) {
        SCOPED_TRACE(k);
        rub(w, pointer, m.sketchTool, area, k);  // the first pieces again, and one more
        // By the third round 1 + 2 + 3 = 6 touches have been made, yet the count must be 3, so a
        // repeated piece adds nothing.
        EXPECT_EQ(m.maskCounter, k);
        EXPECT_EQ(masksOn(area), k);
        // The piece counted last has its hit box off, so a later pass of the tip has nothing to
        // touch there.
        EXPECT_FALSE(area->childAt(k - 1)->find<HitBox>()->enabled());
        EXPECT_NEAR(m.StatusSlider->value(), static_cast<float>(k) / static_cast<float>(n), 1e-5f);
        EXPECT_TRUE(m.StatusSlider->object().shownSelf());
        EXPECT_EQ(appliedOf(m.shadesFront).picture, before);
    }
    // Checked just before the deciding piece, so that finding the effect playing afterwards can
    // only come from the application.
    EXPECT_FALSE(m.FullScreenEffect->playing());
    rub(w, pointer, m.sketchTool, area, n - 1);
    EXPECT_EQ(appliedOf(m.shadesFront).picture.name(), "GirlMakeUpShades3");
    // Counter and slider go back to zero with the application, ready for the next colour to start
    // from nothing.
    EXPECT_EQ(m.maskCounter, 0);
    EXPECT_EQ(m.StatusSlider->value(), 0.0f);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    // The area stays armed after the application; it is the tip's hit box that goes off, and the
    // next rub relies on that.
    EXPECT_TRUE(armed(area));
    EXPECT_FALSE(tipOf(m.sketchTool)->find<HitBox>()->enabled());
    EXPECT_TRUE(m.FullScreenEffect->playing());
    EXPECT_TRUE(m.ApplyEffect->playing());
    EXPECT_TRUE(m.compSound->playing());
    EXPECT_TRUE(near(m.ApplyEffect->object().position(), m.shadesFront->object().position()));

    // Its tip is spent: dragging over the face does nothing until a colour is chosen again.
    rub(w, pointer, m.sketchTool, area);
    EXPECT_EQ(masksOn(area), 0);
    EXPECT_EQ(m.maskCounter, 0);
    // Only the colour is tapped: the kit and category opened by chooseColour are still up. The
    // wait lets the resulting movement finish before the tip is dragged.
    tapUi(w, pointer, colourButton(0, 0, 1));
    w.seconds(kMoveOver);
    rub(w, pointer, m.sketchTool, area, 2);
    EXPECT_EQ(m.maskCounter, 2);
    // Colour 1 is chosen and partly rubbed, but the layer holds the old shade until the
    // application.
    EXPECT_EQ(appliedOf(m.shadesFront).picture.name(), "GirlMakeUpShades3");
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// An area of one piece takes its colour at the first touch.
TEST_F(MakeUpRub, AnAreaOfOneOrTwoPiecesAppliesAtTheFirstTouch) {
    level5& m = makeup();
    chooseColour(w, pointer, 0, 1, 2);  // lipstick
    const Ref<SceneObject> area = m.MaskParent1;
    // Goes from the last child down to 1, so the indices still to be visited stay valid and child
    // 0 is the one kept.
    for (int i = area->childTotal() - 1; i > 0; --i) w.game().destroy(area->childAt(i));
    w.step(1, kFrame);
    ASSERT_EQ(area->childTotal(), 1);
    // With n = 1 the next-to-last count is n - 1 = 0, which the first touch has already passed. A
    // check for exactly that count would never apply the colour.
    rub(w, pointer, m.LipsStickTool, area, 1);
    EXPECT_EQ(appliedOf(m.LipsStickFront).picture.name(), "GirlMakeUpLips2");
    EXPECT_EQ(m.StatusSlider->value(), 0.0f);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// Areas of the other kit stay shown when a colour is chosen (only its own
// kit's are hidden); their pieces count nothing for the armed one.
TEST_F(MakeUpRub, PiecesOfAnotherShownAreaDoNotCountForTheArmedOne) {
    level5& m = makeup();
    chooseColour(w, pointer, 1, 0, 2);  // sketch colours
    const Ref<SceneObject> sketchArea = m.MaskParent1;
    rub(w, pointer, m.sketchTool, sketchArea);
    ASSERT_EQ(appliedOf(m.sketchFront).picture.name(), "GirlMakeUpSketch2");
    // If the finished area were hidden, dragging the blush over it below would prove nothing.
    ASSERT_TRUE(sketchArea->shownSelf());

    chooseColour(w, pointer, 0, 3, 0);  // blush
    // MaskParent1 is read again because it now names the blush area, while sketchArea keeps hold
    // of the earlier one.
    const Ref<SceneObject> blushArea = m.MaskParent1;
    rub(w, pointer, m.BlushOnTool, sketchArea);
    EXPECT_EQ(m.maskCounter, 0);
    EXPECT_EQ(masksOn(sketchArea), 0);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    // The stray rub has not spent the tip, so the same tool can go on to the right area without a
    // new choice.
    EXPECT_TRUE(tipOf(m.BlushOnTool)->find<HitBox>()->enabled());
    EXPECT_NE(appliedOf(m.BlushOnFront).picture.name(), "GirlMakeUpBlush0");

    rub(w, pointer, m.BlushOnTool, blushArea, blushArea->childTotal() - 1);
    EXPECT_EQ(appliedOf(m.BlushOnFront).picture.name(), "GirlMakeUpBlush0");
    // The blush goes on its own layer and leaves the sketch picture as it was.
    EXPECT_EQ(appliedOf(m.sketchFront).picture.name(), "GirlMakeUpSketch2");
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(MakeUpRub, ATipFollowsTheFingerAndGlidesBackToItsPlaceOnTheTool) {
    level5& m = makeup();
    chooseColour(w, pointer, 0, 5, 1);  // liner
    const Ref<SceneObject> tip = tipOf(m.lashTool);
    // Taken before the press and relative to the parent, so it can be compared after the glide.
    const Vec3 home = tip->localPosition();
    pointer.press(at(tip));
    pointer.moveTo(Vec2(-1.0f, 3.0f));
    pointer.hold(2);
    EXPECT_TRUE(near(tip->position(), Vec3(-1.0f, 3.0f, 0.0f), 0.02f));
    EXPECT_TRUE(near(m.lashTool->position(), kWorkingSpot));  // the tool itself stays
    EXPECT_TRUE(m.lashTool->find<ScaleHelper2>()->active());   // and keeps its hint
    pointer.release();
    // 700 units a second: home within a frame or two.
    w.step(3, kFrame);
    EXPECT_TRUE(near(tip->localPosition(), home));

    tip->find<level5Drag>()->isStop = true;
    pointer.press(at(tip));
    pointer.moveTo(Vec2(-1.0f, 3.0f));
    pointer.hold(2);
    pointer.release();
    w.step(3, kFrame);
    EXPECT_TRUE(near(tip->localPosition(), home));  // held still, never moved
}

TEST_F(MakeUpRub, LensesAndTheStoneAreChosenAndTheStoneBringsTheDoneButton) {
    level5& m = makeup();
    openKit(w, pointer, 0);
    openCategory(w, pointer, 0, 2);
    tapUi(w, pointer, colourButton(0, 2, 2));
    const Ref<PictureView> left = m.eyelensLeft->find<PictureView>();
    const Ref<PictureView> right = m.eyelensright->find<PictureView>();
    EXPECT_EQ(m.current, 2);
    // Both eyes are compared with the level's own lists at the tapped index, 2, because left and
    // right have separate sprites.
    EXPECT_EQ(left->picture.name(), m.eyeLensleftSprite.at(2).name());
    EXPECT_EQ(right->picture.name(), m.eyeLensRightSprite.at(2).name());
    EXPECT_TRUE(left->visible());
    EXPECT_TRUE(right->visible());
    EXPECT_TRUE(near(m.circularEffect->object().position(), m.eyelensright->position()));
    EXPECT_TRUE(m.FullScreenEffect->playing());
    EXPECT_TRUE(m.decApplySound->playing());
    EXPECT_TRUE(m.compSound->playing());
    // Lenses alone do not bring the done button; it appears only after the stone below.
    EXPECT_FALSE(m.doneBtn->shownSelf());

    openKit(w, pointer, 1);
    tapUi(w, pointer, stoneButton(3));
    const Ref<PictureView> stone = m.stone->find<PictureView>();
    EXPECT_EQ(stone->picture.name(), m.stoneSprite.at(3).name());
    EXPECT_TRUE(stone->visible());
    // The same effect that played at the right eye has moved to the stone.
    EXPECT_TRUE(near(m.circularEffect->object().position(), m.stone->position()));
    EXPECT_TRUE(m.circularEffect->playing());
    EXPECT_TRUE(m.doneBtn->shownSelf());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(MakeUpRub, TheDoneButtonOpensTheLevelUpPanelAfterSevenTenthsOfASecond) {
    level5& m = makeup();
    openKit(w, pointer, 1);
    tapUi(w, pointer, stoneButton(0));
    // The first round starts with the panel closed, the second with it already up, to show that
    // the button works again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        w.seconds(2.5);  // the sounds and effects before are over
        // Old sounds must have ended, or the playing checks below would pass on leftovers.
        ASSERT_FALSE(m.compSound->playing());
        ASSERT_FALSE(m.congratulationSound->playing());
        pointer.tap(uiCentre(m.doneBtn));  // clicked in the release frame
        EXPECT_FALSE(m.doneBtn->shownSelf());
        EXPECT_TRUE(m.circularEffect->playing());
        // At 60 frames a second 0.7 s is 42 frames, so nothing may have come after 41 and
        // everything must be there one frame later.
        w.step(41, kFrame);
        EXPECT_EQ(m.lvlUp->shownSelf(), round == 1);  // once up, the panel stays
        EXPECT_FALSE(m.congratulationSound->playing());
        w.step(1, kFrame);
        EXPECT_TRUE(m.lvlUp->shownSelf());
        EXPECT_TRUE(m.congratulationSound->playing());
        EXPECT_TRUE(m.compSound->playing());
        EXPECT_TRUE(m.FullScreenEffect->playing());
        EXPECT_TRUE(m.ApplyEffect->playing());
        // A stone chosen with the panel up shows the done button again.
        tapUi(w, pointer, stoneButton(1));
        // The next round needs this button to tap, so a missing one ends the test here.
        ASSERT_TRUE(m.doneBtn->shownSelf());
    }
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(MakeUpRub, TheLevelUpPanelsButtonsReplayGoHomeOrStay) {
    struct Road {
        const char* button;
        const char* scene;
    };
    for (const Road& road : {Road{"NextButton", "level5"}, Road{"ReplayButton", "level5"},
                             Road{"LevelUpHome", "MainPage"}}) {
        SCOPED_TRACE(road.button);
        // Each button leaves or reloads the scene, so each gets its own world; the fixture's w
        // stays idle in this test.
        TestWorld world;
        PointerDriver finger(world, kFrame);
        openMakeUp(world);
        level5& m = makeup();
        // Kept only to compare addresses. The level may be gone after a replay, so this pointer
        // must not be followed.
        const level5* first = &m;
        // Shown directly, which skips the stone, the done button and the delay.
        m.lvlUp->setShown(true);
        finger.tapObject(road.button);
        world.step(2, kFrame);
        EXPECT_EQ(world.sceneName(), road.scene);
        // Next and Replay both end in the scene level5, so the name cannot tell them apart. The
        // instance can: Next keeps the same level and its panel, Replay makes a new one.
        if (std::string(road.button) == "NextButton") {
            EXPECT_EQ(level5::Instance().tryGet(), first);
            EXPECT_TRUE(m.lvlUp->shownSelf());
        }
        if (std::string(road.button) == "ReplayButton") {
            ASSERT_TRUE(level5::Instance());
            EXPECT_NE(level5::Instance().tryGet(), first);
            // Asks makeup() again, since m still refers to the level from before the replay.
            EXPECT_FALSE(makeup().lvlUp->shownSelf());
        }
    }
}

TEST_F(MakeUpRub, TheMusicButtonStopsTheMusicFirstAndStartsItNext) {
    level5& m = makeup();
    const Ref<SceneObject> button = w.object("MusicButton");
    // The first tap is expected to stop the music, which only makes sense if it is playing at the
    // start.
    ASSERT_TRUE(m.bgSound->playing());
    tapUi(w, pointer, button);
    EXPECT_FALSE(m.bgSound->playing());
    EXPECT_EQ(button->find<UiPicture>()->picture, m.SoundOff);
    tapUi(w, pointer, button);
    EXPECT_TRUE(m.bgSound->playing());
    EXPECT_EQ(button->find<UiPicture>()->picture, m.SoundOn);
}

}  // namespace
