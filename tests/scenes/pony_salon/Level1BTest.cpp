/*
 * Plays the pony styling level from its scene data and checks, moment by moment, what the level
 * code does to the scene's objects. The shared fixture opens "Level1B"; a test then either drives
 * it with the pointer or sets the state a handler reads and calls that handler directly. Time
 * moves through the world's steps and the pointer driver's holds, so the order and length of the
 * waits are part of what is asserted. The usual path is to skip the colouring, choose a style,
 * comb it over the mask pieces, press the done button, then colour it or go on to accessories.
 * Both styling passes complete with five pieces untouched, which is why many tests stop a few
 * pieces short.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/SceneLoader.h"
#include "platform/input/Viewport.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidget.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Drag.h"
#include "scenes/pony_salon/Level1B.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/hints/PunchRotation.h"
#include "shell/hints/RotateHelper.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kSecond = 60;    // frames of 1/60 s
// At 60 frames a second 0.05 s is 3 frames, so 96 ticks are 288 frames, or 4.8 s.
constexpr int kTickFrames = 3;  // the machine ticks every 0.05 s
// The finest step compared in these tests is the machine bar's 0.01 a tick, a hundred times this
// tolerance, so float rounding passes but a tick too many or too few does not.
constexpr float kNear = 1e-4f;

// The order is the colour index: entry i is the suffix expected on picture i of the colour grid,
// and the colour button named "4" gives "Gold".
const char* const kColours[] = {"Pink", "Violet", "Blue", "Mint", "Gold", "Coral"};

// The checks do not abort, so one failure still reports the other two axes.
void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

// World position without its depth, in the form the pointer driver takes. It is read at the call,
// so an object that is still sliding must be waited for first.
Vec2 at(const Ref<SceneObject>& o) { return Vec2(o->position()); }

// A panel (its picture, child "Panel") lies wholly left or right of the screen.
// A panel (its own widget, else its picture, child "Panel") lies wholly left
// or right of the screen.
bool offScreen(Game& game, SceneObject& panel) {
    // A panel without a widget of its own must have a child "Panel" that carries one; that child's
    // size is then measured instead.
    Ref<UiWidget> own = panel.find<UiWidget>();
    const UiWidget& widget = own ? own.get() : panel.findChild("Panel")->find<UiWidget>().get();
    // Half the width in world units: the rectangle's own width times the accumulated scale, so a
    // shrunken parent is taken into account.
    const float half = 0.5f * widget.rectSize().x * widget.object().worldScale().x;
    Viewport& view = game.system<Viewport>();
    const Vec3 centre(widget.worldCentre(), 0.0f);
    // The right edge must be left of pixel 0, or the left edge beyond the view's width. A panel
    // that still shows a sliver, or whose edge lies exactly on the border, counts as on screen.
    return view.worldToScreen(centre + Vec3(half, 0.0f, 0.0f)).x < 0.0f ||
           view.worldToScreen(centre - Vec3(half, 0.0f, 0.0f)).x > static_cast<float>(view.width());
}

// Counts pieces whose hit box is switched off, which is the mark a touch leaves on a piece. Each
// child must carry a hit box. After a pass completes or restarts the expected count is 0.
int piecesTouched(const SceneObject& parent) {
    int n = 0;
    for (int i = 0; i < parent.childTotal(); ++i)
        if (!parent.childAt(i)->find<HitBox>()->enabled()) ++n;
    return n;
}

// Counts the pieces whose reveal mask is on, that is, the parts of the new style already laid. It
// is kept apart from piecesTouched because a reset has to undo both the hit boxes and the masks.
int masksOn(const SceneObject& parent) {
    int n = 0;
    for (int i = 0; i < parent.childTotal(); ++i)
        if (parent.childAt(i)->find<RevealMask>()->enabled()) ++n;
    return n;
}

// The styling-only scene from its file, played with the pointer.
class StylingScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene source has to be in place before the scene is opened by name.
        useDataScenes(w);
        w.open("Level1B");
        // A fatal failure during SetUp keeps the test body from running, so no test goes on to use
        // level instances from a scene that did not open. The log is printed to show why.
        ASSERT_EQ(w.sceneName(), "Level1B") << ::testing::PrintToString(w.log().lines());
        w.step();
    }
    void TearDown() override {
        // A fault in level code is logged rather than thrown, so it would otherwise go unnoticed.
        // A test that provokes one on purpose has to clear the log before it ends.
        EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
    }
    // Looked up at each call rather than stored, so after a replay it gives the new scene's level
    // and not the old one.
    Level1B& styling() { return Level1B::instance.get(); }
    Level1Manager& salon() { return Level1Manager::instance.get(); }

    // The colouring screen's skip button: colouring ends and the brush is readied.
    void skipColouring() {
        pointer.tap(at(styling().SkipButton));
        w.seconds(1.0);
    }
    // Style buttons are found by name, and the name is the style number; the colour grid works the
    // same way.
    Ref<SceneObject> styleButton(int style) { return salon().StyleGrid->findChild(std::to_string(style)); }
    Ref<SceneObject> colourButton(int colour) { return styling().ColorGrid1->findChild(std::to_string(colour)); }
    void chooseStyle(int style) {
        pointer.tap(at(styleButton(style)));
        w.seconds(1.2);  // the comb has bounced in
    }
    // Presses the comb and visits the centres of the first `count` pieces, one after another.
    void comb(int count, const std::function<void(int)>& afterEach = {}) {
        Level1B& s = styling();
        pointer.press(at(s.comb));
        for (int i = 0; i < count; ++i) {
            pointer.moveTo(at(s.maskParent2->childAt(i)));
            // Holding for a few frames gives the drag time to meet the piece before the pointer
            // moves on.
            pointer.hold(3);
            // An empty function tests false, so callers that don't look at the steps can leave the
            // callback out.
            if (afterEach) afterEach(i + 1);
        }
        pointer.release();
        w.seconds(0.6);
    }
    // Drags one bottle, numbered from 0, on to "machine0" and lets go there. The next bottle can
    // follow at once; the machine appears some time after the third.
    void pourBottle(int bottle) {
        Level1B& s = styling();
        pointer.press(at(s.Bottles.at(static_cast<std::size_t>(bottle))));
        pointer.moveTo(Vec2(w.get("machine0").position()));
        pointer.hold(3);
        pointer.release();
        w.step();
    }
    void pourAllAndWaitForTheMachine() {
        for (int b = 0; b < 3; ++b) pourBottle(b);
        // The machine button comes about 3 s after the third bottle touches the jug, so this wait
        // ends just past its arrival.
        w.seconds(3.1);
        ASSERT_TRUE(styling().MachineButton->shownSelf());
    }
    void openStyleBox() {
        skipColouring();
        pointer.tap(at(salon().Box2Lid));
        // The style tools come out by 2.85 s after the lid is tapped, so they can be picked up
        // when this returns.
        w.seconds(3.0);
    }

    // The pointer driver is built from the world, and members are initialised in declaration
    // order, so the world must stay declared first.
    TestWorld w;
    PointerDriver pointer{w};
};

// ---- the style-tool pass -----------------------------------------------------------------

TEST_F(StylingScene, TheStyleBoxOpensOnItsTimelineAndTheFlaskShakes) {
    Level1B& s = styling();
    EXPECT_FALSE(s.GirlMakeuP->shownSelf());  // the box comes out when the colouring is done
    skipColouring();
    ASSERT_TRUE(s.GirlMakeuP->shownSelf());
    // Taken before the lid is tapped, because the list slides away from this place and the later
    // checks compare with it.
    const Vec3 firstListHome = s.FirstScroller->localPosition();
    pointer.tap(at(salon().Box2Lid));  // taken in at the release frame
    EXPECT_FALSE(salon().Box2Lid->shownSelf());
    EXPECT_FALSE(salon().Box2Lid->find<PunchRotation>()->enabled());
    EXPECT_TRUE(s.StyleMaskParent->parent()->shownSelf());
    // The flask takes no pointer while the boxes change places; it becomes a target again when the
    // tools come out at 2.85 s.
    EXPECT_FALSE(s.ColorButton->pointerTarget);

    // At 0.45 s the list has not begun to move. The waits here add up from the tap, so changing
    // one shifts the moment of the checks after it.
    w.seconds(0.45);
    expectNear(s.FirstScroller->localPosition(), firstListHome);
    w.seconds(0.3);  // 0.75 s: the list slides down into its box
    EXPECT_LT(s.FirstScroller->localPosition().y, firstListHome.y);
    EXPECT_TRUE(s.FirstScroller->shownSelf());
    w.seconds(0.3);  // 1.05 s: the list is put away and its holder shrinks
    EXPECT_FALSE(s.FirstScroller->shownSelf());
    EXPECT_FALSE(s.Clothes->shownSelf());
    EXPECT_LT(s.FirstScrollerParent->localScale().x, 1.0f);
    EXPECT_FALSE(s.FirstBox->find<UiPicture>()->enabled());
    w.seconds(0.5);  // 1.55 s: the first box is closed
    EXPECT_TRUE(s.FirstBox->find<UiPicture>()->enabled());
    EXPECT_FALSE(s.FirstBox->childAt(0)->shownSelf());
    // The waiting box rests at 0.47 of full size. In the swap the two boxes exchange scale as well
    // as place, so Box1 ends at 0.47 where Box2 was.
    EXPECT_NEAR(s.Box2->localScale().x, 0.47f, kNear);
    w.seconds(0.6);  // 2.15 s: swapped
    expectNear(s.Box2->localPosition(), Vec3(0.0f));
    expectNear(s.Box2->localScale(), Vec3(1.0f));
    expectNear(s.Box1->localScale(), Vec3(0.47f));
    expectNear(s.Box1->localPosition(), s.Box2Pos->localPosition());
    EXPECT_FALSE(s.SecondBox->find<UiPicture>()->enabled());
    EXPECT_TRUE(s.SecondBox->childAt(0)->shownSelf());
    w.seconds(0.6);  // 2.75 s
    EXPECT_FALSE(s.SecondScroller->shownSelf());
    // Checked 0.1 s before the tools appear, so together with the next group this pins the moment
    // between 2.75 s and 2.85 s.
    EXPECT_FALSE(s.ColorButton->pointerTarget);
    w.seconds(0.1);  // 2.85 s: the style tools are out
    EXPECT_TRUE(s.SecondScroller->shownSelf());
    EXPECT_TRUE(s.ColorButton->pointerTarget);
    EXPECT_TRUE(s.StyleMaskParent->shownSelf());
    EXPECT_TRUE(s.AccessoryImage->shownSelf());
    EXPECT_FALSE(s.Box1->shownSelf());
    EXPECT_TRUE(s.CurrentGirl->find<MotionMachine>()->enabled());
    EXPECT_TRUE(s.UniCornHairs.at(0)->find<RotateHelper>()->active());

    // The flask shakes 3 s after the lid and every 5 s after that.
    Tweener& tweens = w.game().system<Tweener>();
    const Ref<SceneObject> flask = s.ColorButton->objectRef();
    // A running shake shows up as one tween on the flask. None at 2.85 s and one at 3.05 s put the
    // first shake at about 3 s.
    EXPECT_EQ(tweens.tweenCount(flask), 0);
    w.seconds(0.2);  // 3.05 s
    EXPECT_EQ(tweens.tweenCount(flask), 1);
    // By 4.05 s the first shake has run out, so a tween seen later must belong to a new one.
    w.seconds(1.0);
    EXPECT_EQ(tweens.tweenCount(flask), 0);
    w.seconds(3.85);  // 7.9 s
    EXPECT_EQ(tweens.tweenCount(flask), 0);
    w.seconds(0.15);  // 8.05 s: five seconds after the first
    EXPECT_EQ(tweens.tweenCount(flask), 1);
}

TEST_F(StylingScene, AStyleToolLaysItsStyleAndCompletesFivePiecesShort) {
    openStyleBox();
    Level1B& s = styling();
    SceneObject& pieces = s.StyleMaskParent.get();
    // The numbers below depend on eight pieces: with five left untouched the pass completes at the
    // third.
    ASSERT_EQ(pieces.childTotal(), 8);
    const Ref<SceneObject> tool = w.object("staitner");
    pointer.press(at(tool));
    EXPECT_EQ(salon().dragged->name(), "staitner");
    EXPECT_TRUE(s.UpperLayer->object().shownSelf());
    EXPECT_FALSE(s.UpperLayer2->object().shownSelf());
    // A tool drag is not a comb pass: it works on UpperLayer and leaves this flag off, whereas
    // choosing a style button sets it.
    EXPECT_FALSE(s.isStyling);
    for (int i = 0; i < 2; ++i) {
        pointer.moveTo(at(pieces.childAt(i)));
        pointer.hold(3);
        EXPECT_EQ(s.StyleMaskCounter, i + 1);
        EXPECT_EQ(masksOn(pieces), i + 1);
        EXPECT_NEAR(s.statusSlider->value(), (i + 1) / 8.0f, kNear);
        // The pony's own hair fades as the new style fills in: after two of eight pieces the bar
        // reads 0.25 and the hair's alpha is 0.75.
        EXPECT_NEAR(s.UniCornHairs.at(0)->find<PictureView>()->tintColor.a, 1.0f - (i + 1) / 8.0f, kNear);
    }
    EXPECT_FALSE(s.isBack);
    pointer.moveTo(at(pieces.childAt(2)));  // the third of eight: five left untouched
    pointer.hold(3);
    pointer.release();

    EXPECT_TRUE(s.isBack);
    // Completion puts the counter, the bar, the hit boxes and the masks back to their starting
    // state, so the same pieces can serve the next tool.
    EXPECT_EQ(s.StyleMaskCounter, 0);
    EXPECT_FALSE(s.statusSlider->object().shownSelf());
    EXPECT_EQ(piecesTouched(pieces), 0);
    EXPECT_EQ(masksOn(pieces), 0);
    // The finished style moves to the lower layer, body and tail alike. The upper layer's masks
    // are off again, so the style would vanish if it were not laid here.
    EXPECT_EQ(s.LowerLayer->picture.name(), "StyleToolWaves");
    EXPECT_EQ(s.LowerLayer->object().childAt(0)->find<PictureView>()->picture.name(), "StyleToolWavesTail");
    for (const auto& hair : s.UniCornHairs) EXPECT_FALSE(hair->shownSelf());
    EXPECT_FALSE(s.Dragged->find<HitBox>()->enabled());
    // The turning hint passes from the tool just used to the next one.
    EXPECT_FALSE(s.StaitnerTool->find<RotateHelper>()->enabled());
    EXPECT_TRUE(s.WavyTool->find<RotateHelper>()->enabled());
}

// The drag row switches the piece's box off and hands it over; the pass counts pieces.
struct PassCase {
    int pieces;
    // The touch, counted from 1, that completes the pass: pieces minus five, but at least 1. For
    // example 20 pieces complete at 15, while 6, 5 and 1 complete at the first touch.
    int completesAt;
};
class StyleToolPass : public StylingScene, public ::testing::WithParamInterface<PassCase> {};

// Trims children from the end or adds new ones until the parent has the wanted number. The parent
// must start with at least one piece, since the first one's tag is copied.
void setPieceCount(TestWorld& w, SceneObject& parent, int count) {
    while (parent.childTotal() > count) {
        w.game().destroy(parent.childAt(parent.childTotal() - 1));
        // A frame runs before the children are counted again, so a removal that waits for the
        // frame to end is seen by the loop condition.
        w.step();
    }
    while (parent.childTotal() < count) {
        Ref<SceneObject> piece = w.game().create("Extra", parent.ref());
        // Extra pieces take the tag of the existing ones so that they can stand for the same kind
        // of piece.
        piece->setTag(parent.childAt(0)->tag());
        piece->add<HitBox>();
        // A new piece starts untouched: hit box on, mask off. That is the state piecesTouched and
        // masksOn both count as zero.
        piece->add<RevealMask>().setEnabled(false);
    }
}

TEST_P(StyleToolPass, CompletesWithFivePiecesUntouched) {
    const PassCase c = GetParam();
    Level1B& s = styling();
    SceneObject& pieces = s.StyleMaskParent.get();
    setPieceCount(w, pieces, c.pieces);
    s.SelectWavyTool();
    for (int i = 0; i < c.completesAt; ++i) {
        // Checked before each touch, so completing one touch early fails just as completing late
        // does.
        EXPECT_FALSE(s.isBack) << "touch " << i + 1;
        const Ref<SceneObject> piece = pieces.childAt(i);
        // The handler is called without a drag, so the test does the part of the drag that marks
        // the piece as touched.
        piece->find<HitBox>()->setEnabled(false);
        s.StyleMaskCollider(piece);
    }
    EXPECT_TRUE(s.isBack);
    EXPECT_EQ(s.StyleMaskCounter, 0);
}

// Covers counts above, just above, at and below the five-piece allowance; at or below it, the
// first touch must already complete the pass.
INSTANTIATE_TEST_SUITE_P(Pieces, StyleToolPass,
                         ::testing::Values(PassCase{20, 15}, PassCase{8, 3}, PassCase{6, 1}, PassCase{5, 1},
                                           PassCase{1, 1}));

TEST_F(StylingScene, AStyleToolFadesTheOldLayersByOnePieceEach) {
    Level1B& s = styling();
    const int n = s.StyleMaskParent->childTotal();
    // A starting alpha other than 1 tells subtracting from setting: with eight pieces one touch
    // must give 0.5 - 0.125 = 0.375, where writing the common value would give 0.875. The uneven
    // colour shows that the tint is not overwritten.
    s.LowerLayer2->tintColor = Rgba{0.2f, 0.4f, 0.6f, 0.5f};
    s.SelectWavyTool();
    const Ref<SceneObject> piece = s.StyleMaskParent->childAt(0);
    piece->find<HitBox>()->setEnabled(false);
    s.StyleMaskCollider(piece);
    const float step = 1.0f / static_cast<float>(n);
    EXPECT_NEAR(s.statusSlider->value(), step, kNear);
    EXPECT_NEAR(s.LowerLayer->tintColor.a, 1.0f - step, kNear);
    // The body layer fades from its own alpha and keeps its colour.
    EXPECT_NEAR(s.LowerLayer2->tintColor.a, 0.5f - step, kNear);
    EXPECT_NEAR(s.LowerLayer2->tintColor.g, 0.4f, kNear);
    // This child starts fully opaque, so unlike its parent it ends at 1 - step.
    EXPECT_NEAR(s.LowerLayer2->object().childAt(1)->find<PictureView>()->tintColor.a, 1.0f - step, kNear);
}

// ---- the comb and brush passes ------------------------------------------------------------

TEST_F(StylingScene, TheCombLaysTheChosenStyleAndCompletesAtTheSeventhOfTwelve) {
    skipColouring();
    Level1B& s = styling();
    chooseStyle(3);
    EXPECT_TRUE(s.isStyling);
    EXPECT_EQ(s.CurrentHairStyle, 3);
    EXPECT_EQ(s.comb->find<PictureView>()->picture.name(), "StyleComb");
    expectNear(s.comb->position(), Vec3(3.74f, 0.14f, 0.0f));
    EXPECT_EQ(s.UpperLayer2->picture.name(), "StyleBody3");
    // Twelve pieces with five left untouched complete at the seventh.
    ASSERT_EQ(s.maskParent2->childTotal(), 12);

    comb(7, [&](int touched) {
        // The seventh touch completes the pass and resets the counter, so the running values hold
        // for the first six touches only.
        if (touched < 7) {
            EXPECT_EQ(s.StyleMaskCounter, touched);
            EXPECT_NEAR(s.statusSlider->value(), touched / 12.0f, kNear);
            EXPECT_FALSE(s.done2->shownSelf());
        }
    });
    EXPECT_TRUE(s.done2->shownSelf());
    // Two done buttons serve the same kind of pass: done2 ends a plain style, ColorDoneButton a
    // coloured one. Showing the wrong one would send the player down the wrong path.
    EXPECT_FALSE(s.ColorDoneButton->shownSelf());
    EXPECT_EQ(s.StyleMaskCounter, 0);
    EXPECT_EQ(s.LowerLayer2->picture.name(), "StyleBody3");
    EXPECT_EQ(piecesTouched(s.maskParent2.get()), 0);
    for (const auto& hair : s.UniCornHairs) EXPECT_FALSE(hair->shownSelf());
    EXPECT_FALSE(s.Tail->shownSelf());
    // Put away below the view and locked.
    EXPECT_FALSE(s.comb->find<HitBox>()->enabled());
    EXPECT_TRUE(s.comb->find<Drag>()->isStop);
    expectNear(s.comb->localPosition(), Vec3(-3.83f, -7.19f, 0.0f));
}

class CombPass : public StylingScene, public ::testing::WithParamInterface<PassCase> {};

TEST_P(CombPass, CompletesWithFivePiecesUntouched) {
    const PassCase c = GetParam();
    Level1B& s = styling();
    setPieceCount(w, s.maskParent2.get(), c.pieces);
    // SelectStyle takes the style number from the name of the pressed object, so the selection has
    // to be set before the direct call.
    w.game().system<UiSelection>().pressed = styleButton(2);
    s.SelectStyle();
    for (int i = 0; i < c.completesAt; ++i) {
        EXPECT_FALSE(s.done2->shownSelf()) << "touch " << i + 1;
        // The hit boxes are left on here, unlike in the tool pass, so the completion point follows
        // from the number of handler calls.
        s.StyleMaskCollider2(s.maskParent2->childAt(i));
    }
    EXPECT_TRUE(s.done2->shownSelf());
    // The limit holds the full number of pieces, not the touch at which the pass completes.
    EXPECT_EQ(s.limit, c.pieces);
}

INSTANTIATE_TEST_SUITE_P(Pieces, CombPass,
                         ::testing::Values(PassCase{12, 7}, PassCase{20, 15}, PassCase{5, 1}, PassCase{3, 1}));

TEST_F(StylingScene, InTheHeadActivityTheBarCountsBodyPiecesAndTheHeadCompletes) {
    Level1B& s = styling();
    Level1Manager& m = salon();
    // These two flags choose between body and head; with the second one on, the pictures come from
    // the "StyleHead" set and the pieces from maskParent3.
    m.isFirstActivity = false;
    m.isSecondActivity = true;
    setPieceCount(w, s.maskParent3.get(), 8);  // completes at the third; the bar steps by 1/12
    w.game().system<UiSelection>().pressed = styleButton(4);
    s.SelectStyle();
    EXPECT_TRUE(s.maskParent3->shownSelf());
    EXPECT_EQ(s.UpperLayer->picture.name(), "StyleHead4");
    for (int i = 0; i < 2; ++i) s.StyleMaskCollider2(s.maskParent3->childAt(i));
    // Two touches read 2/12, about 0.167. With the eight head pieces as divisor it would be 0.25,
    // so the different counts show which parent the bar follows.
    EXPECT_NEAR(s.statusSlider->value(), 2.0f / 12.0f, kNear);
    EXPECT_FALSE(s.done2->shownSelf());
    s.StyleMaskCollider2(s.maskParent3->childAt(2));
    EXPECT_TRUE(s.done2->shownSelf());
    EXPECT_EQ(s.limit, 8);
    EXPECT_EQ(s.LowerLayer->picture.name(), "StyleHead4");
}

TEST_F(StylingScene, ASecondStyleDuringAPassStartsItAgain) {
    skipColouring();
    Level1B& s = styling();
    chooseStyle(1);
    // Three of twelve is short of the seventh, so the pass is still open when the next style is
    // chosen.
    comb(3);
    EXPECT_EQ(s.StyleMaskCounter, 3);
    EXPECT_EQ(masksOn(s.maskParent2.get()), 3);
    chooseStyle(5);
    // The progress of the first style must not carry over: left at 3, the counter would complete
    // the new style after four touches instead of seven.
    EXPECT_EQ(s.StyleMaskCounter, 0);
    EXPECT_FALSE(s.statusSlider->object().shownSelf());
    EXPECT_EQ(piecesTouched(s.maskParent2.get()), 0);
    EXPECT_EQ(masksOn(s.maskParent2.get()), 0);
    EXPECT_EQ(s.UpperLayer2->picture.name(), "StyleBody5");
}

TEST_F(StylingScene, AStyleButtonSwellsAndRestsForOnePointTwoSeconds) {
    skipColouring();
    const Ref<SceneObject> button = styleButton(6);
    const Vec3 size = button->localScale();
    pointer.tap(at(button));
    UiButton& click = button->find<UiButton>().get();
    // The button refuses clicks from the tap until it is back at its own size, so a quick second
    // tap cannot start the swelling from an already enlarged scale.
    EXPECT_FALSE(click.clickable);
    w.seconds(0.55);
    expectNear(button->localScale(), size + Vec3(0.1f));
    // 1.15 s after the tap: shrinking, yet still at rest.
    w.seconds(0.6);  // shrinks from 0.6 s
    EXPECT_LT(button->localScale().x, size.x + 0.1f);
    EXPECT_FALSE(click.clickable);
    w.seconds(0.1);  // 1.25 s
    expectNear(button->localScale(), size);
    EXPECT_TRUE(click.clickable);
}

// ---- the colour grid -----------------------------------------------------------------------

struct GridCase {
    int style;
    // True picks the head pictures and the second activity, false the body pictures and the first.
    bool head;
    int list;  // the style whose pictures fill the grid
};
class ColourGridTable : public StylingScene, public ::testing::WithParamInterface<GridCase> {};

TEST_P(ColourGridTable, TheChosenStyleFillsTheGridInEachColour) {
    const GridCase c = GetParam();
    Level1B& s = styling();
    salon().isFirstActivity = !c.head;
    salon().isSecondActivity = c.head;
    s.CurrentHairStyle = c.style;
    // Shown by hand so that StyleDone has something to hide; otherwise the check below would pass
    // without it.
    s.done2->setShown(true);
    s.StyleDone();
    EXPECT_TRUE(s.isColorDone);
    EXPECT_FALSE(s.done2->shownSelf());
    // Fatal, because the loop uses the same index for the expected colour names.
    ASSERT_EQ(s.ColorImages.size(), std::size(kColours));
    for (std::size_t i = 0; i < s.ColorImages.size(); ++i) {
        // For a body case with list 2 and colour index 4 the expected name is "StyleBody2Gold".
        const std::string expected = std::string(c.head ? "StyleHead" : "StyleBody") + std::to_string(c.list) + kColours[i];
        EXPECT_EQ(s.ColorImages[i]->find<UiPicture>()->picture.name(), expected) << "colour " << i;
        EXPECT_TRUE(s.ColorImages[i]->shownSelf());
    }
    w.seconds(0.6);
    expectNear(s.ColorGrid1->localPosition(), salon().StyleGridPos->localPosition());
    // The two grids trade places: the colour grid takes the style grid's place and the style grid
    // waits 500 units to its left.
    expectNear(salon().StyleGrid->localPosition(), salon().StyleGridPos->localPosition() + Vec3(-500.0f, 0, 0));
}

// Styles 0 to 14 have pictures of their own. The cases outside that range, 15, -1 and 99, must
// fall back to style 0 rather than leave the grid as it was.
INSTANTIATE_TEST_SUITE_P(
    StyleByColour, ColourGridTable,
    ::testing::Values(GridCase{0, false, 0}, GridCase{1, false, 1}, GridCase{2, false, 2}, GridCase{9, false, 9},
                      GridCase{13, false, 13}, GridCase{14, false, 14}, GridCase{15, false, 0},
                      GridCase{-1, false, 0}, GridCase{0, true, 0}, GridCase{1, true, 1}, GridCase{7, true, 7},
                      GridCase{14, true, 14}, GridCase{99, true, 0}));

TEST_F(StylingScene, AColourButtonBrushesTheStyleInItsColourAndShowsTheOtherDone) {
    skipColouring();
    Level1B& s = styling();
    chooseStyle(8);
    comb(7);
    pointer.tap(at(s.done2));
    // The colour grid has to finish sliding in, because the next tap reads the button's position
    // once.
    w.seconds(0.6);
    pointer.tap(at(colourButton(4)));
    w.seconds(1.2);
    EXPECT_EQ(s.comb->find<PictureView>()->picture.name(), "StyleBrush");
    expectNear(s.comb->localScale(), Vec3(0.6f));
    EXPECT_EQ(s.UpperLayer2->picture.name(), "StyleBody8Gold");
    // The second pass uses the same twelve pieces, which works because completing the first one
    // re-armed them.
    comb(7);
    EXPECT_TRUE(s.ColorDoneButton->shownSelf());
    EXPECT_FALSE(s.done2->shownSelf());
    EXPECT_EQ(s.LowerLayer2->picture.name(), "StyleBody8Gold");
    EXPECT_FALSE(s.isBack);
}

// ---- the colour bar ---------------------------------------------------------------------------

TEST_F(StylingScene, TheColourBarButtonAlternates) {
    Level1B& s = styling();
    Level1Manager& m = salon();
    // The selection is set once and serves the three calls below. They go in, out and in again,
    // the last time with the styling flag on, so the other bar comes.
    w.game().system<UiSelection>().pressed = s.ColorButton->objectRef();
    m.ShowColorBar();
    w.seconds(1.1);
    expectNear(m.ColorBar->localPosition(), Vec3(-101.0f, -34.0f, 0.0f));
    expectNear(m.ColorBar->localScale(), Vec3(1.0f));
    EXPECT_NEAR(m.ColorBar2->localScale().x, 0.0f, kNear);
    m.ShowColorBar();
    w.seconds(1.1);
    expectNear(m.ColorBar->localPosition(), Vec3(-400.0f, 0.0f, 0.0f));
    expectNear(m.ColorBar2->localPosition(), Vec3(-400.0f, 0.0f, 0.0f));
    // While a style is being worked on, the styling bar comes in.
    s.isStyling = true;
    m.ShowColorBar();
    w.seconds(1.1);
    expectNear(m.ColorBar2->localPosition(), Vec3(-101.0f, -34.0f, 0.0f));
    expectNear(m.ColorBar2->localScale(), Vec3(1.0f));
    EXPECT_TRUE(m.isColorBar);
}

TEST_F(StylingScene, AColourSwatchReadiesTheBrushAndRearmsTheStylePieces) {
    Level1B& s = styling();
    // One piece is marked as touched beforehand so that re-arming has a visible effect.
    s.StyleMaskParent->childAt(0)->find<HitBox>()->setEnabled(false);
    const Ref<SceneObject> swatch = salon().ColorBar->findChild("3");
    w.game().system<UiSelection>().pressed = swatch;
    s.SelectColor();
    // The colour number is the swatch's name.
    EXPECT_EQ(s.CurrentColor, 3);
    EXPECT_EQ(s.comb->find<PictureView>()->picture.name(), "StyleBrush");
    expectNear(s.Needle->position(), swatch->position());
    EXPECT_EQ(piecesTouched(s.StyleMaskParent.get()), 0);
}

// ---- bottles and the colour machine -----------------------------------------------------------

TEST_F(StylingScene, EachPouredBottleStaysAndFillsTheJugAndTheThirdBringsTheMachine) {
    Level1B& s = styling();
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        const Ref<SceneObject> bottle = s.Bottles.at(static_cast<std::size_t>(b));
        pointer.press(at(bottle));
        EXPECT_TRUE(s.BottleHand->shownSelf());
        pointer.moveTo(Vec2(w.get("machine0").position()));
        // The bottle is taken while the pointer still holds it over the jug; the checks up to the
        // release show that pouring does not wait for the drop.
        pointer.hold(3);
        EXPECT_EQ(s.bottleCounter, b + 1);
        EXPECT_FALSE(bottle->find<HitBox>()->enabled());
        EXPECT_TRUE(bottle->find<Drag>()->isStop);
        EXPECT_TRUE(bottle->find<ClipPlayer>()->playing());
        EXPECT_EQ(s.Juglayers.at(static_cast<std::size_t>(b))->find<PictureView>()->drawOrder, 35);
        pointer.release();
        EXPECT_FALSE(s.BottleHand->shownSelf());
        const Vec3 left = bottle->position();
        w.seconds(0.5);
        expectNear(bottle->position(), left);  // it does not glide home
    }
    // Looking at about 2.9 s and again 0.25 s later brackets the button's arrival at 3 s from both
    // sides.
    w.seconds(2.3);  // 2.9 s after the third touched the jug
    EXPECT_FALSE(s.MachineButton->shownSelf());
    w.seconds(0.25);
    EXPECT_TRUE(s.MachineButton->shownSelf());
    EXPECT_TRUE(s.MachineHand->shownSelf());
    for (const auto& layer : s.Juglayers) {
        expectNear(layer->localScale(), Vec3(1.0f));
        // The layer poured last keeps draw order 35, and the earlier ones have stepped back to 34.
        EXPECT_EQ(layer->find<PictureView>()->drawOrder, layer == s.Juglayers.back() ? 35 : 34);
    }
}

TEST_F(StylingScene, HoldingTheMachineCompletesAtTheNinetySixthTick) {
    pourAllAndWaitForTheMachine();
    Level1B& s = styling();
    UiSlider& bar = s.SatusSlider.get();
    // The machine vibrates once a tick, so the difference from this value counts ticks even if
    // something vibrated earlier.
    const int vibrationsBefore = w.app().vibrations();
    pointer.press(at(s.MachineButton));
    EXPECT_TRUE(s.isMachine);
    EXPECT_TRUE(s.steamParticles->shownSelf());
    EXPECT_FALSE(s.MachineHand->shownSelf());
    EXPECT_TRUE(s.ColorBrush->find<ClipPlayer>()->enabled());
    pointer.hold(95 * kTickFrames);
    EXPECT_EQ(w.app().vibrations() - vibrationsBefore, 95);
    // A tick adds 0.01. Ninety-five of them make 0.95 on paper, but the float sum stays just below
    // it, so the machine needs one tick more.
    EXPECT_LT(bar.value(), 0.95f);
    EXPECT_TRUE(s.isMachine);
    EXPECT_TRUE(s.MachineButton->shownSelf());

    pointer.hold(kTickFrames);  // the 96th tick, 4.8 s after the press
    EXPECT_EQ(w.app().vibrations() - vibrationsBefore, 96);
    EXPECT_FALSE(s.isMachine);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    EXPECT_FALSE(bar.object().shownSelf());
    EXPECT_FALSE(s.MachineButton->shownSelf());
    EXPECT_FALSE(s.MachineHand->shownSelf());
    EXPECT_FALSE(s.steamParticles->shownSelf());
    EXPECT_FALSE(s.SkipButton->shownSelf());
    EXPECT_TRUE(s.GirlMakeuP->shownSelf());
    EXPECT_TRUE(s.isColor);
    EXPECT_TRUE(s.isColor2);
    EXPECT_EQ(s.CurrentColor, 0);  // the hold button's name
    // The brush is ready beside the pony, with the comb's picture.
    EXPECT_TRUE(s.comb->find<HitBox>()->enabled());
    EXPECT_FALSE(s.comb->find<Drag>()->isStop);
    pointer.release();
    // Two more tick lengths pass to show that no tick was left waiting after completion.
    pointer.hold(2 * kTickFrames);
    EXPECT_EQ(w.app().vibrations() - vibrationsBefore, 96);
    w.seconds(1.0);
    expectNear(s.comb->localPosition(), Vec3(4.35f, -0.52f, 0.0f));
    expectNear(s.comb->localScale(), Vec3(0.49f));
    EXPECT_EQ(s.comb->find<PictureView>()->picture.name(), "StyleComb");
    // The colouring screen parts to both sides: the book goes left and the table goes right,
    // taking the machine with it.
    expectNear(s.ColorBook->localPosition(), Vec3(-10.0f, 0.24f, 0.0f));
    expectNear(s.ColorTable->localPosition(), Vec3(10.0f, 0.0f, 0.0f));
}

// The machine shakes while it mixes; once done it leaves with its table and
// stays off the screen, not over the pony's head.
TEST_F(StylingScene, TheMachineLeavesWithItsTableWhenTheColouringEnds) {
    pourAllAndWaitForTheMachine();
    Level1B& s = styling();
    // A position local to the table: the table's slide does not change it, so a sideways
    // difference could come only from the machine itself.
    const Vec3 machineOnTable = s.ColorMachine->localPosition();
    pointer.press(at(s.MachineButton));
    while (s.MachineButton->shownSelf()) pointer.hold(1);
    pointer.release();
    // Waits well past the table's slide, so the check is about where the machine stays and not
    // where it passes.
    w.seconds(3.0);
    expectNear(s.ColorTable->localPosition(), Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_NEAR(s.ColorMachine->localPosition().x, machineOnTable.x, kNear);  // the shakes move it up and down only
    // Its left edge is right of the screen's.
    Viewport& view = w.game().system<Viewport>();
    const float machineLeft = s.ColorMachine->position().x - s.ColorMachine->find<PictureView>()->drawSize().x / 2;
    EXPECT_GT(view.worldToScreen(Vec3(machineLeft, 0.0f, 0.0f)).x, static_cast<float>(view.width()));
}

TEST_F(StylingScene, ReleasingPausesTheBarAfterOneMoreTick) {
    pourAllAndWaitForTheMachine();
    Level1B& s = styling();
    UiSlider& bar = s.SatusSlider.get();
    pointer.press(at(s.MachineButton));
    pointer.hold(3 * kTickFrames);  // three ticks
    pointer.release();              // the fourth is pending and still comes
    EXPECT_FALSE(s.isMachine);
    EXPECT_TRUE(s.MachineHand->shownSelf());
    EXPECT_FALSE(s.steamParticles->shownSelf());
    // A whole second is twenty tick lengths, so a sequence that kept running after the release
    // would show clearly in the bar.
    w.step(kSecond);
    // Three ticks while held and the pending one make 0.04.
    EXPECT_NEAR(bar.value(), 0.04f, kNear);
    pointer.press(at(s.MachineButton));
    pointer.hold(2 * kTickFrames);
    // The bar goes on from where it paused: 0.04 plus two ticks is 0.06.
    EXPECT_NEAR(bar.value(), 0.06f, kNear);
}

TEST_F(StylingScene, PressingAgainWithinOneTickRunsTwoTickSequences) {
    pourAllAndWaitForTheMachine();
    Level1B& s = styling();
    UiSlider& bar = s.SatusSlider.get();
    pointer.press(at(s.MachineButton));
    pointer.hold(kTickFrames);  // the first tick
    pointer.release();
    // The machine is running again before the first sequence's wait ends, so that sequence carries
    // on beside the new one.
    pointer.press(at(s.MachineButton));  // the first sequence's next wait has not ended
    pointer.hold(kTickFrames);
    // Measured after the second press has had a tick length to get going, so the next one holds
    // one tick from each sequence, 0.01 + 0.01.
    const float before = bar.value();
    pointer.hold(kTickFrames);
    EXPECT_NEAR(bar.value() - before, 0.02f, kNear);
}

TEST_F(StylingScene, WhenOneOfTwoTickSequencesCompletesTheOtherEndsWithoutATick) {
    pourAllAndWaitForTheMachine();
    Level1B& s = styling();
    UiSlider& bar = s.SatusSlider.get();
    pointer.press(at(s.MachineButton));
    pointer.hold(kTickFrames);
    pointer.release();
    pointer.press(at(s.MachineButton));
    while (s.MachineButton->shownSelf()) pointer.hold(1);
    const int vibrations = w.app().vibrations();
    // The pointer stays down, so it is the completion and not a release that must stop the other
    // sequence. A late tick would vibrate and lift the bar off zero.
    pointer.hold(2 * kTickFrames);
    EXPECT_EQ(w.app().vibrations(), vibrations);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    EXPECT_FALSE(bar.object().shownSelf());
    pointer.release();
}

// The machine reads the hold button's name as the colour: a name that is no
// number faults that tick's completion only, and the colouring then stays locked.
TEST_F(StylingScene, AHoldButtonWithoutANumberNameFaultsOnlyTheMachine) {
    pourAllAndWaitForTheMachine();
    Level1B& s = styling();
    s.MachineButton->setName("Hold");
    pointer.press(at(s.MachineButton));
    // Reaches the tick on which the completion reads the name; the earlier ticks don't need it and
    // run as usual.
    pointer.hold(96 * kTickFrames);
    EXPECT_TRUE(w.log().containsPart("ScriptFault in Level1B.VibrateOn2"));
    // The fault comes before the steps that bring out the style box and unlock the comb, so
    // neither has happened.
    EXPECT_FALSE(s.GirlMakeuP->shownSelf());
    EXPECT_FALSE(s.comb->find<HitBox>()->enabled());
    pointer.release();
    w.step(kSecond);
    // The rest of the scene goes on.
    pointer.tap(at(styleButton(2)));
    EXPECT_EQ(s.CurrentHairStyle, 2);
    // The fault was expected; left in the log it would fail the check in TearDown.
    w.log().clear();
}

TEST_F(StylingScene, BackToStyleClearsTheColouringAndBringsTheGridBackIn) {
    Level1B& s = styling();
    pointer.tap(at(s.BackButton));
    EXPECT_FALSE(s.BackButton->shownSelf());
    EXPECT_FALSE(s.SkipButton->shownSelf());
    w.seconds(0.6);
    expectNear(s.ColorBook->localPosition(), Vec3(-10.0f, 0.24f, 0.0f));
    expectNear(salon().StyleGrid->localPosition(), salon().StyleGridPos->localPosition());
    // Going back is not the same as skipping: the skip button brings this box out, the back button
    // leaves it hidden.
    EXPECT_FALSE(s.GirlMakeuP->shownSelf());
}

// ---- back to the styles -----------------------------------------------------------------------

// Both styling scenes: "Level1B", and the hub opened for styling only.
struct StylingStart {
    const char* scene;
    // Written to the "GMakeup" setting before the scene opens.
    int gMakeup;
};
// GoogleTest finds this by the argument's type and prints the scene name for a case instead of its
// raw bytes.
void PrintTo(const StylingStart& c, std::ostream* os) { *os << c.scene; }

// Builds its own world instead of using the styling fixture, since the scene name and the setting
// vary with the case. The fault check is therefore repeated at the end of the test.
class BackToTheStyles : public ::testing::TestWithParam<StylingStart> {};

// Once a style is combed in, its colour grid has a button back to the styles
// (showStyle): the colour grid goes past the screen's edge and the style grid
// comes back to its place in view.
TEST_P(BackToTheStyles, TheColourGridsButtonBringsTheStylesBack) {
    const StylingStart c = GetParam();
    TestWorld w;
    useDataScenes(w);
    PointerDriver pointer(w);
    w.settings().writeInt("GMakeup", c.gMakeup);
    w.open(c.scene);
    ASSERT_EQ(w.sceneName(), c.scene);
    w.seconds(1.0);
    Level1B& s = Level1B::instance.get();
    Level1Manager& m = Level1Manager::instance.get();
    // The reference is empty in a scene without this button, and the step is then left out.
    if (s.SkipButton) {  // the styling scene's colouring screen comes first
        pointer.tap(at(s.SkipButton));
        w.seconds(1.0);
    }
    pointer.tap(at(m.StyleGrid->findChild("4")));
    w.seconds(1.2);
    pointer.press(at(s.comb));
    // Stops as soon as the done button shows, so the test does not depend on the number of pieces
    // that complete a pass.
    for (int i = 0; i < s.maskParent2->childTotal() && !s.done2->shownSelf(); ++i) {
        pointer.moveTo(at(s.maskParent2->childAt(i)));
        pointer.hold(3);
    }
    pointer.release();
    ASSERT_TRUE(s.done2->shownSelf());
    pointer.tap(at(s.done2));
    w.seconds(0.6);
    // Confirms the starting point, colour grid in view and style grid out, so the checks after the
    // tap can't pass on a scene that did not move.
    ASSERT_FALSE(offScreen(w.game(), s.ColorGrid1.get()));
    ASSERT_TRUE(offScreen(w.game(), m.StyleGrid.get()));

    pointer.tap(at(s.ColorGrid1->findChild("StylesButton")));
    w.seconds(1.1);
    EXPECT_TRUE(offScreen(w.game(), s.ColorGrid1.get()));
    expectNear(m.StyleGrid->position(), m.StyleGridPos->position());
    EXPECT_FALSE(offScreen(w.game(), m.StyleGrid.get()));
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}
INSTANTIATE_TEST_SUITE_P(Scenes, BackToTheStyles,
                         ::testing::Values(StylingStart{"Level1B", 0}, StylingStart{"Level1", 1}));

// ---- accessories ---------------------------------------------------------------------------------

class AccessoryScene : public StylingScene {
protected:
    void SetUp() override {
        // This override replaces the fixture's own SetUp, so the scene has to be opened from here
        // first.
        StylingScene::SetUp();
        skipColouring();
        // Shown by hand to reach the accessories without playing the comb and brush passes.
        styling().ColorDoneButton->setShown(true);
        pointer.tap(at(styling().ColorDoneButton));
        w.seconds(1.1);
        // Many objects share these two names, so they are gathered by walking the scene. Their
        // index is their place in scene order.
        for (SceneObject* o : w.game().sceneOrder()) {
            if (o->name() == "accessory") spots.push_back(o->ref());
            if (o->name() == "Ac") icons.push_back(o->ref());
        }
        ASSERT_GE(spots.size(), 2u);
        ASSERT_GE(icons.size(), 2u);
    }
    // Carries one icon over the given spots within a single press, holding a few frames at each so
    // the drag can meet it.
    void carry(const Ref<SceneObject>& icon, std::initializer_list<Ref<SceneObject>> through) {
        pointer.press(at(icon));
        for (const auto& spot : through) {
            pointer.moveTo(at(spot));
            pointer.hold(3);
        }
        pointer.release();
        w.step();
    }
    std::vector<Ref<SceneObject>> spots, icons;
};

// The colour done button brings the accessories in (showAccessory2) and puts
// the comb and the colour grids away (showAccessory): the colour grid's place
// of showAccessory, started after, wins.
TEST_F(AccessoryScene, TheAccessoryPanelComesInAndTheGridsAndTheCombLeave) {
    Level1B& s = styling();
    EXPECT_FALSE(s.ColorDoneButton->shownSelf());
    expectNear(s.Acess1->localPosition(), salon().StyleGridPos->localPosition());
    // Farther out than the 500 units it moves when a style is done: this stage puts the style grid
    // at -1200.
    expectNear(salon().StyleGrid->localPosition(), Vec3(-1200.0f, 0.0f, 0.0f));
    expectNear(s.ColorGrid1->localPosition(), Vec3(-400.0f, 0.0f, 0.0f));
    EXPECT_TRUE(offScreen(w.game(), s.ColorGrid1.get()));
    expectNear(s.ColorGrid2->localPosition(), Vec3(-400.0f, 0.0f, 0.0f));
    expectNear(s.comb->localPosition(), Vec3(-3.7f, -6.0f, 0.0f));
    EXPECT_FALSE(offScreen(w.game(), s.Acess1.get()));
}

TEST_F(AccessoryScene, ADroppedAccessoryFillsItsSpot) {
    const Ref<SceneObject>& spot = spots.at(0);
    PictureView& view = spot->find<PictureView>().get();
    EXPECT_FALSE(view.visible());
    // Kept before the drag so the spot is compared with what the icon showed when it was picked
    // up.
    const Picture worn = icons.at(0)->find<UiPicture>()->picture;
    carry(icons.at(0), {spot});
    EXPECT_TRUE(view.visible());
    EXPECT_EQ(view.picture, worn);
    // The picture that follows the pointer must be gone after the drop, or it would stay on top of
    // the worn accessory.
    EXPECT_FALSE(salon().dragged->find<PictureView>()->visible());

    // A second one on the same spot takes its place.
    const Picture second = icons.at(1)->find<UiPicture>()->picture;
    carry(icons.at(1), {spot});
    EXPECT_EQ(view.picture, second);
}

TEST_F(AccessoryScene, OneAccessoryCarriedOverTwoSpotsFillsBoth) {
    const Picture worn = icons.at(2)->find<UiPicture>()->picture;
    // Both spots lie within one press, so filling the first must not use up the dragged accessory.
    carry(icons.at(2), {spots.at(0), spots.at(1)});
    EXPECT_EQ(spots.at(0)->find<PictureView>()->picture, worn);
    EXPECT_EQ(spots.at(1)->find<PictureView>()->picture, worn);
    EXPECT_TRUE(spots.at(1)->find<PictureView>()->visible());
}

// ---- the two scenes ---------------------------------------------------------------------------------

// The styling scene's file opened under the hub's name: the code's scene branches
// are all that differ.
class AsHub : public SceneProvider {
public:
    explicit AsHub(std::shared_ptr<SceneLoader> files) : files_(std::move(files)) {}
    // The hub's name is claimed here, and any other name is answered by the file loader.
    bool has(const std::string& name) const override { return name == "Level1" || files_->has(name); }
    bool build(const std::string& name, Game& game) override {
        // Swaps the name only for finding the file. The world still reports "Level1", and that is
        // what the level code branches on.
        return files_->build(name == "Level1" ? "Level1B" : name, game);
    }

private:
    std::shared_ptr<SceneLoader> files_;
};

TEST(StylingSceneBranches, OutsideTheStylingSceneTheBrushShowsItselfBesideThePony) {
    TestWorld w;
    // The provider must be set before the scene is opened, since opening is what asks it to build.
    w.useProvider(std::make_shared<AsHub>(std::make_shared<SceneLoader>(w.game().options().dataDir)));
    w.settings().writeInt("GMakeup", 1);
    w.open("Level1");
    ASSERT_EQ(w.sceneName(), "Level1");
    w.step();
    Level1B& s = Level1B::instance.get();
    EXPECT_FALSE(s.StylesGrandParent->shownSelf());
    // Outside the styling scene SelectColor2 takes the current hair style's number as the colour,
    // so 7 must come back as CurrentColor.
    s.CurrentHairStyle = 7;
    s.SelectColor2();
    EXPECT_EQ(s.CurrentColor, 7);
    EXPECT_FALSE(s.isColor2);
    EXPECT_EQ(s.comb->find<PictureView>()->picture.name(), "StyleBrush");
    s.comb->setShown(true);
    w.seconds(1.1);
    // A different resting place from the styling scene's, where the comb ends at (4.35, -0.52);
    // this is the branch being tested.
    expectNear(s.comb->localPosition(), Vec3(-3.3f, -1.35f, 0.0f));
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST_F(StylingScene, TheStylingSceneShowsTheBodyLayersAndThePonysOwnHair) {
    Level1B& s = styling();
    EXPECT_TRUE(s.StylesGrandParent->shownSelf());
    for (const auto& hair : s.UniCornHairs) EXPECT_TRUE(hair->shownSelf());
    EXPECT_TRUE(salon().isFirstActivity);
    EXPECT_FALSE(salon().isSecondActivity);
}

TEST_F(StylingScene, ReplayOpensTheSameSceneAgain) {
    styling().bottleCounter = 2;  // as if two bottles were poured
    styling().Replay();
    // The reopened scene is in place after one frame; the level is then looked up anew, because
    // the earlier one belonged to the old scene.
    w.step();
    EXPECT_EQ(w.sceneName(), "Level1B");
    EXPECT_EQ(styling().bottleCounter, 0);  // a fresh companion
}

}  // namespace
