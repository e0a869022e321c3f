// The hair salon after the washing, from its scene file: the contact passes
// counted per physics step, the steamer's frame rule, the cuts that leave a
// piece, the turn, the finishing chain and the level end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/girl_salon/level1.h"
#include "scenes/girl_salon/level1Drag.h"
#include "tests/scenes/girl_salon/HairSalonPlay.h"
#include "tests/support/MediaHelpers.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr double kStep = 0.02;  // one physics step a frame
constexpr float kFillNear = 1e-4f;
// The fill after k steps of a contact pass from empty: 1 - 0.99^k.
constexpr float kFillAfter229 = 0.89989f;
constexpr float kFillAfter228 = 0.89888f;

int masksOn(const Ref<SceneObject>& pieces) {
    int on = 0;
    for (int i = 0; i < pieces->childTotal(); ++i) on += pieces->childAt(i)->find<RevealMask>()->enabled() ? 1 : 0;
    return on;
}

bool loopShownAt(level1& m, int child) { return m.sound->childAt(child)->shown(); }

float alphaOf(const Ref<SceneObject>& o) { return o->find<PictureView>()->tintColor.a; }

int plays(TestWorld& w, const std::string& clip) {
    const std::vector<std::string> played = soundsPlayed(w.game());
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

class HairSalonTreatments : public ::testing::Test {
protected:
    void SetUp() override {
        openSalon(w);
        pickAllItems(w, pointer);
        washAll(w, pointer);
        ASSERT_TRUE(armed(salon().dryerTool));
    }
    // The first cut and growth done: she has turned round.
    void toTheTurn() { treatAll(w, pointer); }
    // The comb done: the new hair waits for the scissors.
    void toTheNewHair() {
        toTheTurn();
        finishAll(w, pointer);
    }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
    PointerDriver stepper{w, kStep};
};

// ---- the dryer ------------------------------------------------------------------------

TEST_F(HairSalonTreatments, TheDryerEndsAtThe230thStepOfContactAndALiftKeepsTheFill) {
    level1& m = salon();
    pressTool(stepper, m.dryerTool);
    stepper.moveTo(boxCentre(m.headCollider));
    stepper.hold(99);
    EXPECT_TRUE(m.mermaid->flag("isMove"));
    EXPECT_GT(w.game().system<Tweener>().tweenCount(m.backhair), 0);  // the back hair shakes
    EXPECT_TRUE(loopShownAt(m, 6));
    stepper.release();  // its frame's step is the hundredth contact
    EXPECT_FALSE(m.mermaid->flag("isMove"));
    EXPECT_EQ(w.game().system<Tweener>().tweenCount(m.backhair), 0);
    const float afterHundred = m.fillValue;
    w.seconds(0.5);
    EXPECT_FLOAT_EQ(m.fillValue, afterHundred);

    pressTool(stepper, m.dryerTool);
    stepper.moveTo(boxCentre(m.headCollider));
    stepper.hold(129);
    EXPECT_NEAR(m.fillValue, kFillAfter229, kFillNear);
    EXPECT_TRUE(boxOn(m.dryerTool));
    stepper.hold(1);
    EXPECT_FALSE(boxOn(m.dryerTool));
    EXPECT_FLOAT_EQ(m.fillValue, 0.0f);
    EXPECT_FLOAT_EQ(m.StatusSlider->value(), 0.0f);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_FALSE(boxOn(m.headCollider));
    EXPECT_EQ(m.dragged->tag(), "done");
    EXPECT_FALSE(m.mermaid->flag("isMove"));
    // The steamer is offered in the list.
    EXPECT_TRUE(m.steamerTool->find<UiButton>()->enabled());
    EXPECT_TRUE(m.steamerTool->find<ScaleHelper2>()->active());
    stepper.release();
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// ---- the steamer -------------------------------------------------------------------------

TEST_F(HairSalonTreatments, TheSteamerFillsPerHeldFrameAndEndsInTheFrameAfterItPassesTheMark) {
    level1& m = salon();
    contactPass(w, pointer, m.dryerTool, m.headCollider);
    pointer.tap(m.steamerTool->find<UiWidget>()->worldCentre());
    EXPECT_TRUE(m.steamerBtn->shownSelf());
    w.seconds(0.6);
    EXPECT_NEAR(m.steamMachine->localPosition().y, 1.8f, 1e-4f);
    const Vec2 button = m.steamerBtn->find<UiWidget>()->worldCentre();

    // 100 frames held, let go: the fill waits.
    pointer.press(button);
    EXPECT_EQ(m.steamerBtn->find<UiPicture>()->picture, m.machineOnBtn);
    EXPECT_TRUE(m.steamPart->playing());
    pointer.hold(99);
    pointer.release();
    EXPECT_NEAR(m.StatusSlider->value(), 0.2f, kFillNear);
    EXPECT_FALSE(m.isSteamerWorking);
    EXPECT_FALSE(m.steamPart->playing());
    EXPECT_EQ(m.steamerBtn->find<UiPicture>()->picture, m.machineOffBtn);
    EXPECT_TRUE(m.steamerBtn->find<ScaleHelper2>()->active());
    w.seconds(0.5);
    EXPECT_NEAR(m.StatusSlider->value(), 0.2f, kFillNear);

    // 486 frames in all bring it to 0.972; the next held frame ends the pass.
    pointer.press(button);
    pointer.hold(385);
    EXPECT_NEAR(m.StatusSlider->value(), 0.972f, kFillNear);
    EXPECT_TRUE(m.isSteamerWorking);
    EXPECT_TRUE(m.steamerBtn->shownSelf());
    const int applied = m.applyEffect->plays();
    pointer.hold(1);
    EXPECT_FALSE(m.isSteamerWorking);
    EXPECT_FALSE(m.steamerBtn->shownSelf());
    EXPECT_EQ(m.applyEffect->plays(), applied + 1);
    EXPECT_NEAR(m.StatusSlider->value(), 0.972f, kFillNear);
    // Its release never comes: the steam runs on under the machine, which takes it away.
    pointer.release();
    EXPECT_TRUE(m.steamPart->playing());
    w.seconds(1.5);
    EXPECT_FLOAT_EQ(m.StatusSlider->value(), 0.0f);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_FALSE(m.steamerTool->find<UiButton>()->enabled());
    EXPECT_NEAR(m.steamMachine->localPosition().y, 20.0f, 1e-4f);
    EXPECT_GT(m.steamPart->object().position().y, 5.0f);  // out of view
    EXPECT_TRUE(armed(m.scisor));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(HairSalonTreatments, ABarAtExactlyTheMarkStillRises) {
    level1& m = salon();
    contactPass(w, pointer, m.dryerTool, m.headCollider);
    pointer.tap(m.steamerTool->find<UiWidget>()->worldCentre());
    w.seconds(0.6);
    pointer.press(m.steamerBtn->find<UiWidget>()->worldCentre());
    m.StatusSlider->setValue(0.97f);
    pointer.hold(1);
    EXPECT_NEAR(m.StatusSlider->value(), 0.972f, kFillNear);
    EXPECT_TRUE(m.isSteamerWorking);
    pointer.hold(1);
    EXPECT_FALSE(m.isSteamerWorking);
    pointer.release();
}

// ---- the first cut, its growth and the turn ---------------------------------------------

TEST_F(HairSalonTreatments, TheCutLeavesOnePieceAndAnyThreeGrowTheHairBackThenSheTurns) {
    level1& m = salon();
    contactPass(w, pointer, m.dryerTool, m.headCollider);
    steamPass(w, pointer);
    ASSERT_TRUE(m.hairParent->shown());
    for (const Ref<SceneObject>& picture : m.hair)
        EXPECT_EQ(picture->find<PictureView>()->maskMode, MaskMode::outsideMasks);

    const int n = m.hairParent->childTotal();
    cutPass(w, pointer, m.hairParent);
    EXPECT_EQ(masksOn(m.hairParent), n - 1);
    EXPECT_FALSE(boxOn(m.scisor));
    for (int i = 0; i < n; ++i) EXPECT_EQ(m.hairParent->childAt(i)->tag(), "apl");
    EXPECT_TRUE(armed(m.growTool));

    // The piece left uncut counts among the growth's n - 1.
    const std::vector<Vec2> spots = piecesOf(m.hairParent);
    pressTool(pointer, m.growTool);
    carryTo(pointer, spots.back());
    carryTo(pointer, spots.at(0));
    EXPECT_EQ(m.counter, 2);
    carryTo(pointer, spots.at(1));
    pointer.release();
    EXPECT_FALSE(m.hairParent->shownSelf());
    EXPECT_FALSE(boxOn(m.growTool));

    // 1 s later she swims over, mirrored, without her tail on the way.
    w.seconds(1.2);
    EXPECT_FALSE(m.tail->shownSelf());
    EXPECT_EQ(m.girl->localScale(), Vec3(-0.5f, 0.5f, 1.0f));
    w.seconds(0.6);
    EXPECT_TRUE(m.tail->shownSelf());
    EXPECT_NEAR(m.girl->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(m.girl->position().y, 1.14f, 1e-4f);
    EXPECT_EQ(m.growTurn, 1);
    EXPECT_EQ(m.pluckerturn, 1);
    EXPECT_EQ(m.counter, 0);
    for (const Ref<SceneObject>& item : m.hairTool) {
        EXPECT_TRUE(item->shownSelf());
        EXPECT_TRUE(boxOn(item));
        EXPECT_EQ(item->tag(), "Respawn");
    }
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(m.plate->childAt(slot)->find<PictureView>()->picture.empty());
    w.seconds(0.3);
    EXPECT_TRUE(armed(m.pickerTool));
    EXPECT_NEAR(m.plate->position().x, -3.23f, 1e-3f);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// ---- the finishing chain -----------------------------------------------------------------

TEST_F(HairSalonTreatments, TheSecondPickingLeadsToTheSprayTheOilAndTheMassage) {
    level1& m = salon();
    toTheTurn();
    pickAllItems(w, pointer);
    EXPECT_TRUE(boxOn(m.damagehair1));
    EXPECT_TRUE(armed(m.growTool));
    EXPECT_FALSE(m.shampoodrops->shownSelf());

    // The spray fades the split ends as it fills, over 230 steps.
    pressTool(stepper, m.growTool);
    stepper.moveTo(boxCentre(m.damagehair1));
    stepper.hold(229);
    EXPECT_TRUE(boxOn(m.growTool));
    EXPECT_NEAR(alphaOf(m.damagehair1), 1.0f - kFillAfter228, kFillNear);
    EXPECT_NEAR(alphaOf(m.damagehair2), 1.0f - kFillAfter228, kFillNear);
    stepper.hold(1);
    EXPECT_FALSE(boxOn(m.growTool));
    EXPECT_FALSE(m.damagehair1->shownSelf());
    EXPECT_FALSE(m.damagehair2->shownSelf());
    stepper.release();
    w.seconds(kBlinkOver);

    // Every drop of oil must be touched.
    ASSERT_TRUE(armed(m.oilTool));
    const std::vector<Vec2> drops = piecesOf(m.oilDropsParent);
    pressTool(pointer, m.oilTool);
    for (std::size_t i = 0; i + 1 < drops.size(); ++i) carryTo(pointer, drops.at(i));
    EXPECT_TRUE(boxOn(m.oilTool));
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());  // the oil shows no bar
    carryTo(pointer, drops.back());
    EXPECT_FALSE(boxOn(m.oilTool));
    pointer.release();
    w.seconds(0.5);
    EXPECT_NEAR(m.handmsg->position().x, -3.23f, 1e-3f);

    // Held on her head the hand rubs the oil in; then it is done for good.
    pointer.press(boxCentre(m.handmsg));
    EXPECT_TRUE(boxOn(m.headCollider));
    pointer.release();
    EXPECT_FALSE(boxOn(m.headCollider));  // only while the hand is held
    massagePass(w, pointer);
    EXPECT_TRUE(m.handmsg->find<level1Drag>()->isStop);
    EXPECT_FALSE(boxOn(m.handmsg));
    EXPECT_FALSE(m.oilDropsParent->shownSelf());
    EXPECT_LT(m.handmsg->position().x, -10.0f);
    EXPECT_TRUE(m.scroller->scrollVertical);
    EXPECT_EQ(m.brushTurn, 1);
    EXPECT_TRUE(m.maskpasteparent->shown());
    EXPECT_TRUE(armed(m.brushTool));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(HairSalonTreatments, TheCombEndsAt115StepsWithTheDryerRowRunningFirst) {
    level1& m = salon();
    toTheTurn();
    pickAllItems(w, pointer);
    contactPass(w, pointer, m.growTool, m.damagehair1);
    rubPass(w, pointer, m.oilTool, m.oilDropsParent);
    w.seconds(0.5);
    massagePass(w, pointer);
    // The paste and its rinse each end at n - 1 of n pieces.
    rubPass(w, pointer, m.brushTool, m.maskpasteparent);
    EXPECT_EQ(masksOn(m.maskpasteparent), m.maskpasteparent->childTotal() - 1);
    EXPECT_TRUE(m.water->shown());
    rubPass(w, pointer, m.showerTool, m.maskpasteparent);
    EXPECT_EQ(m.dryerTurn, 1);
    // The second dryer dries the wet hair away.
    contactPass(w, pointer, m.dryerTool, m.headCollider);
    EXPECT_FALSE(m.water->shownSelf());
    ASSERT_TRUE(armed(m.combTool));
    EXPECT_EQ(m.headCollider->tag(), "combing");

    pressTool(stepper, m.combTool);
    stepper.moveTo(boxCentre(m.headCollider));
    stepper.hold(114);
    EXPECT_TRUE(boxOn(m.combTool));
    EXPECT_NEAR(m.fillValue, kFillAfter228, kFillNear);
    EXPECT_NEAR(alphaOf(m.newHair), 0.8977f, 1e-3f);  // the fill before the step's comb
    EXPECT_GT(w.game().system<Tweener>().tweenCount(m.backhair), 0);  // the dryer's row shakes it
    EXPECT_FALSE(m.dragged->childAt(3)->shownSelf());  // the comb's row hides the dryer's air
    stepper.hold(1);
    EXPECT_FALSE(boxOn(m.combTool));
    EXPECT_FLOAT_EQ(alphaOf(m.newHair), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(m.backhair), 0.0f);
    EXPECT_EQ(m.newHair->find<PictureView>()->maskMode, MaskMode::outsideMasks);
    EXPECT_TRUE(m.newhairParent->shown());
    EXPECT_FALSE(m.maskpaste->shownSelf());
    EXPECT_EQ(m.scisorTurn, 1);
    stepper.release();
    w.seconds(0.5);
    // The dryer's end never ran: it would have armed the comb again.
    EXPECT_FALSE(boxOn(m.combTool));
    EXPECT_TRUE(armed(m.scisor));
    EXPECT_FALSE(m.hairParent->shownSelf());  // the first cut's pieces stay away
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// ---- cut and grow again, the done button and the level-up panel ------------------------------------

TEST_F(HairSalonTreatments, CutsAndGrowthsAlternateAndEachGrowthShowsTheDoneButton) {
    level1& m = salon();
    toTheNewHair();
    const int n = m.newhairParent->childTotal();
    EXPECT_FALSE(m.doneBtn->shownSelf());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        cutPass(w, pointer, m.newhairParent);
        EXPECT_EQ(masksOn(m.newhairParent), n - 1);
        for (int i = 0; i < n; ++i) EXPECT_EQ(m.newhairParent->childAt(i)->tag(), "endmask");
        EXPECT_TRUE(armed(m.growTool));
        rubPass(w, pointer, m.growTool, m.newhairParent, true);
        EXPECT_EQ(masksOn(m.newhairParent), 0);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(m.newhairParent->childAt(i)->tag(), "newcut");
            EXPECT_TRUE(boxOn(m.newhairParent->childAt(i)));
        }
        EXPECT_TRUE(m.doneBtn->shown());
        EXPECT_TRUE(armed(m.scisor));
    }

    const int cheers = plays(w, "GirlSalonCongratz");
    pointer.tap(m.doneBtn->find<UiWidget>()->worldCentre());
    EXPECT_FALSE(m.doneBtn->shownSelf());
    EXPECT_TRUE(m.levelUp->shown());
    EXPECT_EQ(plays(w, "GirlSalonCongratz"), cheers + 1);
    // The new hair can still be cut under the panel.
    cutPass(w, pointer, m.newhairParent);
    EXPECT_EQ(masksOn(m.newhairParent), n - 1);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(HairSalonTreatments, ThePanelsNextStaysAndItsRetryStartsAfresh) {
    level1& m = salon();
    toTheNewHair();
    cutAndGrowAgain(w, pointer);
    pointer.tap(m.doneBtn->find<UiWidget>()->worldCentre());
    ASSERT_TRUE(m.levelUp->shown());

    pointer.tapObject("NextButton");
    w.seconds(0.5);
    EXPECT_EQ(w.sceneName(), "level1");
    EXPECT_TRUE(m.levelUp->shown());

    pointer.tapObject("RetryButton");
    w.step(2);
    ASSERT_EQ(w.sceneName(), "level1");
    w.seconds(0.5);
    level1& fresh = salon();
    EXPECT_EQ(fresh.towelturn + fresh.dryerTurn + fresh.growTurn + fresh.scisorTurn + fresh.pluckerturn, 0);
    EXPECT_TRUE(armed(fresh.pickerTool));
    EXPECT_FALSE(fresh.levelUp->shownSelf());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// ---- the music switch --------------------------------------------------------------------------

TEST_F(HairSalonTreatments, TheMusicButtonStopsAndRestartsTheMusic) {
    level1& m = salon();
    EXPECT_TRUE(m.bgSound->playing());
    const Ref<UiPicture> button = w.get("MusicButton").find<UiPicture>();
    pointer.tapObject("MusicButton");
    EXPECT_FALSE(m.bgSound->playing());
    EXPECT_EQ(button->picture, m.SoundOff);
    const int starts = plays(w, "GirlSalonMusic");
    pointer.tapObject("MusicButton");
    EXPECT_TRUE(m.bgSound->playing());
    EXPECT_EQ(button->picture, m.SoundOn);
    EXPECT_EQ(plays(w, "GirlSalonMusic"), starts + 1);  // from its start
}

}  // namespace
