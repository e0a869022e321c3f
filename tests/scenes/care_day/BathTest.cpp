#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/MotionMachine.h"
#include "platform/media/SoundSource.h"
#include "platform/services/AppServices.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/care_day/BathPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

// ---- the whole bath --------------------------------------------------------------

TEST_F(BathScene, TheThirteenStepsRunFromTheShowerToTheMachineAndTheDoneButtonLeadsToBrushing) {
    TubManager& m = bath();
    EXPECT_FLOAT_EQ(cameraZoom(w), 3.6f);
    EXPECT_EQ(cameraAt(w), Vec3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(m.shower->localPosition(), Vec3(-5.65f, -2.2f, 0.0f));
    EXPECT_EQ(m.waterLayer->localScale(), Vec3(0.0f));

    // 1: the shower fills the tub.
    const Vec2 showerAt = centreOf(m.shower);
    pointer.press(showerAt);
    EXPECT_TRUE(m.IndicationHand->shown());
    pointer.dragAlong(pathFrom(showerAt, centreOf(tubFront())), kFramesPerDragPoint);
    EXPECT_TRUE(drag(m.shower).isStop);
    EXPECT_FALSE(boxOn(m.shower));
    EXPECT_FALSE(m.IndicationHand->shown());
    pointer.release();
    EXPECT_FALSE(drag(m.shower).isDone);  // used in place: it stays
    w.seconds(4.6);
    EXPECT_EQ(m.waterLayer->localScale(), Vec3(1.0f));
    EXPECT_EQ(m.foamLiquid->localPosition(), Vec3(-5.65f, -2.2f, 0.0f));

    // 2: the foam; the pet sinks into it and the tool list slides in.
    pourTheFoam();
    EXPECT_FALSE(m.foamLiquid->shown());
    EXPECT_EQ(m.Kitty1->localPosition(), Vec3(0.0f, -1.1f, 0.0f));
    EXPECT_EQ(m.GridParent->localPosition(), m.GridPos->localPosition());
    EXPECT_TRUE(m.SoapBubbleParent->shown());

    // 3-5: the body soaped, rinsed and dried.
    rubOver(pointer, m.SoapTool, childrenOf(m.SoapBubbleParent));
    EXPECT_TRUE(m.WaterDropParent->shown());
    EXPECT_FALSE(boxOn(m.SoapTool));
    EXPECT_TRUE(boxOn(m.ShowerTool));
    EXPECT_EQ(m.counter, 0);
    EXPECT_FALSE(m.StatusSlider->object().shown());
    w.seconds(0.5);
    rubOver(pointer, m.ShowerTool, childrenOf(m.WaterDropParent));
    EXPECT_FALSE(m.SoapBubbleParent->shown());
    EXPECT_TRUE(boxOn(m.TowelTool));
    w.seconds(0.5);
    rubOver(pointer, m.TowelTool, childrenOf(m.WaterDropParent));
    for (const Ref<SceneObject>& drop : childrenOf(m.WaterDropParent)) EXPECT_FALSE(pictureOn(drop));
    w.seconds(0.7);
    EXPECT_FALSE(m.WaterDropParent->shown());
    EXPECT_TRUE(m.HornSoapParent->shown());
    EXPECT_TRUE(m.HOrnHand->shown());
    EXPECT_EQ(cameraAt(w), Vec3(0.0f, 1.67f, -10.0f));
    EXPECT_FLOAT_EQ(cameraZoom(w), 2.2f);
    EXPECT_EQ(m.HornLiquid->localPosition(), Vec3(2.79f, 0.8f, 0.0f));

    // 6-9: the horn.
    dragOnto(pointer, m.HornLiquid, w.object("horn"));
    EXPECT_TRUE(m.isSecond);
    EXPECT_FALSE(m.HOrnHand->shown());
    EXPECT_TRUE(m.HornLiquid->find<MotionMachine>()->enabled());
    w.seconds(5.7);
    EXPECT_FALSE(m.HornLiquid->shown());
    EXPECT_TRUE(boxOn(m.SoapTool));
    rubOver(pointer, m.SoapTool, childrenOf(m.HornSoapParent));
    EXPECT_TRUE(m.HornWaterDropParent->shown());
    w.seconds(0.5);
    rubOver(pointer, m.ShowerTool, childrenOf(m.HornWaterDropParent));
    EXPECT_FALSE(m.HornSoapParent->shown());
    w.seconds(0.5);
    rubOver(pointer, m.TowelTool, childrenOf(m.HornWaterDropParent));
    w.seconds(2.7);
    EXPECT_EQ(cameraAt(w), Vec3(0.0f, 0.11f, -10.0f));
    EXPECT_FLOAT_EQ(cameraZoom(w), 1.45f);
    EXPECT_TRUE(m.Wrinkles->shown());
    EXPECT_TRUE(m.Wrinkles2->shown());
    EXPECT_TRUE(boxOn(m.ShowerTool));

    // 10: the wrinkles washed off; 11: the oil.
    washTheWrinkles();
    EXPECT_EQ(m.WrinkleCouner, 2);
    EXPECT_FALSE(boxOn(m.ShowerTool));
    EXPECT_TRUE(boxOn(m.wrinkleN1));
    EXPECT_TRUE(boxOn(m.wrinkleN2));
    EXPECT_EQ(m.OilBottle->localPosition(), Vec3(2.4f, -0.13f, 0.0f));
    oilTheFace();
    EXPECT_FALSE(m.OilBottle->shown());
    EXPECT_EQ(cameraAt(w), Vec3(0.0f, 0.85f, -10.0f));
    EXPECT_FLOAT_EQ(cameraZoom(w), 1.45f);
    EXPECT_TRUE(m.earButton->shown());
    EXPECT_EQ(m.HOrnHand->localPosition(), Vec3(0.87f, 1.08f, 0.0f));

    // 12: the ear close-up and its six germs.
    pointer.tap(Vec2(m.earButton->position()));
    EXPECT_FALSE(m.earButton->shown());
    EXPECT_TRUE(m.EarZoom->shown());
    w.seconds(0.7);
    EXPECT_EQ(m.GridParent->localPosition(), Vec3(-1212.0f, 0.0f, 0.0f));
    EXPECT_EQ(m.EarTool->localPosition(), Vec3(2.33f, 0.78f, 0.0f));
    rubOver(pointer, m.EarTool, germs(), 90);
    EXPECT_EQ(m.counter, 6);
    EXPECT_FALSE(m.EarTool->shown());
    w.seconds(1.0);
    EXPECT_EQ(m.EarZoom->localScale(), Vec3(0.0f));
    EXPECT_FALSE(m.machine->shown());
    w.seconds(2.1);
    EXPECT_TRUE(m.machine->shown());
    EXPECT_TRUE(m.machineButton->shown());
    EXPECT_TRUE(m.doneButton->shown());
    EXPECT_FALSE(m.tub->shown());
    w.seconds(0.6);
    EXPECT_EQ(cameraAt(w), Vec3(0.0f, 0.0f, -10.0f));
    EXPECT_FLOAT_EQ(cameraZoom(w), 3.6f);
    EXPECT_EQ(m.Kitty1->localPosition(), Vec3(0.84f, -1.98f, 0.0f));

    // 13: the machine held until its bar is full.
    const int vibrations = w.app().vibrations();
    pointer.press(Vec2(m.machineButton->position()));
    EXPECT_TRUE(m.machine->childAt(2)->shown());
    EXPECT_TRUE(m.machine->childAt(3)->shown());
    pointer.hold(96 * 3);
    EXPECT_FALSE(m.machineButton->shown());
    EXPECT_FALSE(m.isMachine);
    EXPECT_EQ(w.app().vibrations() - vibrations, 96);
    EXPECT_FALSE(m.machine->childAt(2)->shown());
    EXPECT_FALSE(SoundsManagerr::instance->MachineSound->playing());
    pointer.release();

    pointer.tap(Vec2(m.doneButton->position()));
    w.step();
    EXPECT_EQ(w.sceneName(), "BrushLevel");
}

// ---- the zooms ---------------------------------------------------------------------

// Every zoom as the camera sees it frame by frame: smooth, from where it
// stands (the machine's too, which would otherwise jump from 1.45 to 2.2).
TEST_F(BathScene, TheZoomsGoSmoothlyFromStepToStepAndTheMachineDoesNotJump) {
    bath().tweenOnUpdateCallBack1(1.45f);
    EXPECT_FLOAT_EQ(cameraZoom(w), 1.45f);
    std::vector<float> zooms;
    startSequence(&bath(), &TubManager::StartMachineWorking);
    w.seconds(3.0);
    for (int i = 0; i < 40; ++i) {
        w.step();
        zooms.push_back(cameraZoom(w));
    }
    ASSERT_FALSE(zooms.empty());
    float last = 1.45f;
    for (float z : zooms) {
        EXPECT_GE(z, last);
        EXPECT_LE(z - last, (3.6f - 1.45f) / 25.0f);  // 0.5 s of 1/60 frames: no step bigger than a frame's
        last = z;
    }
    EXPECT_FLOAT_EQ(last, 3.6f);
}

// ---- the wash family -----------------------------------------------------------------

// The body steps end when all but two pieces are touched, the horn's only
// when every piece is; with n pieces whatever n is.
TEST_F(BathScene, TheBodySoapEndsTwoPiecesShortOfAllAndTheHornSoapNeedsThemAll) {
    struct Case {
        int n;
        bool body;
    };
    for (const Case& c : {Case{8, true}, Case{6, true}, Case{4, true}, Case{3, true}, Case{3, false}, Case{2, false}}) {
        SCOPED_TRACE(::testing::Message() << "n " << c.n << (c.body ? " body" : " horn"));
        w.open("WashroomSpa");
        w.step();
        TubManager& m = bath();
        const Ref<SceneObject> parent = c.body ? m.SoapBubbleParent : m.HornSoapParent;
        // Fewer pieces: the same parent with some taken away.
        while (parent->childTotal() > c.n) {
            w.game().destroy(parent->childAt(parent->childTotal() - 1));
            w.step();
        }
        ASSERT_EQ(parent->childTotal(), c.n);
        parent->setShown(true);
        const int goal = c.body ? c.n - 2 : c.n;
        const Ref<SceneObject> next = c.body ? m.WaterDropParent : m.HornWaterDropParent;
        for (int touched = 1; touched <= goal; ++touched) {
            const Ref<SceneObject> piece = parent->childAt(touched - 1);
            if (c.body)
                m.SoapDropCollider(m.SoapTool, piece);
            else
                m.HornSoapDropCollider(m.SoapTool, piece);
            EXPECT_TRUE(pictureOn(piece));
            if (touched < goal) {
                EXPECT_FALSE(boxOn(piece));
                EXPECT_FALSE(next->shownSelf()) << touched;
                EXPECT_NEAR(m.StatusSlider->value(), static_cast<float>(touched) / static_cast<float>(c.n), 1e-6);
                EXPECT_EQ(m.counter, touched);
            }
        }
        EXPECT_TRUE(next->shownSelf());
        EXPECT_EQ(m.counter, 0);
        EXPECT_FLOAT_EQ(m.StatusSlider->value(), 0.0f);
        EXPECT_FALSE(boxOn(m.SoapTool));
        EXPECT_TRUE(boxOn(m.ShowerTool));
        // The soap pieces take the rinse's sweep again.
        for (const Ref<SceneObject>& piece : childrenOf(parent)) EXPECT_TRUE(boxOn(piece));
    }
}

// The hand shower hides the soap bubbles it sweeps over and counts only the
// drops it touches.
TEST_F(BathScene, TheRinseWashesTheSoapAwayAndCountsOnlyTheDrops) {
    fillTheTub();
    pourTheFoam();
    TubManager& m = bath();
    rubOver(pointer, m.SoapTool, childrenOf(m.SoapBubbleParent));
    w.seconds(0.5);
    const std::vector<Ref<SceneObject>> drops = childrenOf(m.WaterDropParent);
    rubOver(pointer, m.ShowerTool, {drops.at(0), drops.at(1)});
    int touched = 0;
    for (const Ref<SceneObject>& drop : drops) touched += boxOn(drop) ? 0 : 1;
    int washedAway = 0;
    for (const Ref<SceneObject>& bubble : childrenOf(m.SoapBubbleParent)) washedAway += bubble->shownSelf() ? 0 : 1;
    ASSERT_GT(touched, 0);
    ASSERT_LT(touched, 6);
    EXPECT_EQ(m.counter, touched);
    EXPECT_GT(washedAway, 0);
}

// ---- the steps held in place: wrinkles and germs ------------------------------------------

// One stay call per physics step of contact, however long the frames: a
// wrinkle fades by 0.01 a step and is gone at the 81st, a germ at the 71st.
TEST_F(BathScene, AWrinkleFadesByPhysicsStepsAndIsGoneAtThe81st) {
    TubManager& m = bath();
    m.ShowerTool->find<HitBox>()->setEnabled(true);
    m.GridParent->setLocalPosition(m.GridPos->localPosition());
    m.Wrinkles->setShown(true);
    m.Wrinkles2->setShown(true);
    w.step();
    const Ref<SceneObject> wrinkle = m.wrinkleN1;
    // Frames of 1/60 s: 60 frames are 50 physics steps.
    pointer.press(centreOf(m.ShowerTool));
    pointer.moveTo(centreOf(wrinkle));
    pointer.hold(60);
    EXPECT_NEAR(alphaOf(wrinkle), 0.5f, 1e-4);
    // Then physics steps one by one: 30 more steps to 0.2 (still there), the 31st ends it.
    PointerDriver steps(w, 0.02);
    steps.hold(30);
    EXPECT_TRUE(pictureOn(wrinkle)) << alphaOf(wrinkle);
    EXPECT_EQ(m.WrinkleCouner, 0);
    steps.hold(1);
    EXPECT_FALSE(pictureOn(wrinkle));
    EXPECT_FALSE(boxOn(wrinkle));
    EXPECT_FALSE(wrinkle->childAt(0)->shown());
    EXPECT_EQ(m.WrinkleCouner, 1);

    // From full: 81 steps for the other one.
    const Ref<SceneObject> other = m.wrinkleN2;
    steps.moveTo(centreOf(other));
    steps.hold(80);
    EXPECT_TRUE(pictureOn(other)) << alphaOf(other);
    steps.hold(1);
    EXPECT_FALSE(pictureOn(other));
    EXPECT_EQ(m.WrinkleCouner, 2);
    EXPECT_FALSE(boxOn(m.ShowerTool));
    EXPECT_TRUE(boxOn(m.wrinkleN1));  // now the oil's targets
    steps.release();
}

class BathEar : public BathScene {
protected:
    void openTheEar() {
        bath().earButton->setShown(true);
        pointer.tap(Vec2(bath().earButton->position()));
        w.seconds(0.7);
    }
};

TEST_F(BathEar, AGermIsCleanAfter71StepsAndTheSixthEndsTheStep) {
    openTheEar();
    TubManager& m = bath();
    ASSERT_TRUE(m.EarZoom->shown());
    const std::vector<Ref<SceneObject>> all = germs();
    ASSERT_EQ(all.size(), 6u);
    PointerDriver steps(w, 0.02);
    const Vec2 tip = centreOf(m.EarTool) - Vec2(m.EarTool->position());
    steps.press(centreOf(m.EarTool));
    steps.moveTo(centreOf(all.at(0)) - tip);
    steps.hold(70);
    EXPECT_TRUE(boxOn(all.at(0))) << alphaOf(all.at(0));
    steps.hold(1);
    EXPECT_FALSE(boxOn(all.at(0)));
    EXPECT_EQ(m.counter, 1);
    for (std::size_t i = 1; i < 5; ++i) {
        steps.moveTo(centreOf(all.at(i)) - tip);
        steps.hold(72);
    }
    EXPECT_EQ(m.counter, 5);
    EXPECT_TRUE(m.EarTool->shown());
    steps.moveTo(centreOf(all.at(5)) - tip);
    steps.hold(72);
    EXPECT_EQ(m.counter, 6);
    EXPECT_FALSE(m.EarTool->shown());
    steps.release();
    w.seconds(3.1);
    EXPECT_TRUE(m.machine->shown());
}

// A close-up with fewer than six germs ends when every one of them is clean.
TEST_F(BathEar, ACloseUpWithFourGermsEndsWhenTheFourAreClean) {
    TubManager& m = bath();
    std::vector<Ref<SceneObject>> all = germs();
    w.game().destroy(all.at(4));
    w.game().destroy(all.at(5));
    w.step();
    openTheEar();
    rubOver(pointer, m.EarTool, germs(), 90);
    EXPECT_EQ(m.counter, 4);
    EXPECT_FALSE(m.EarTool->shown());
    w.seconds(3.1);
    EXPECT_TRUE(m.machine->shown());
}

// ---- the machine -----------------------------------------------------------------------

class BathMachine : public BathScene {
protected:
    void SetUp() override {
        BathScene::SetUp();
        startSequence(&bath(), &TubManager::StartMachineWorking);
        w.seconds(3.7);
        ASSERT_TRUE(bath().machineButton->shown());
    }
    Vec2 button() { return Vec2(bath().machineButton->position()); }
    float bar() { return bath().SatusSlider->value(); }
};

TEST_F(BathMachine, TheDoneButtonStandsBesideTheMachineAndTheBarKeepsItsValueBetweenHolds) {
    EXPECT_TRUE(bath().doneButton->shown());
    pointer.press(button());
    pointer.hold(30 * 3);
    pointer.release();
    w.seconds(0.2);
    const float kept = bar();
    EXPECT_NEAR(kept, 0.31f, 1e-4);  // the tick waiting at the release runs once more
    EXPECT_FALSE(bath().isMachine);
    EXPECT_FALSE(bath().machine->childAt(2)->shown());
    pointer.press(button());
    pointer.hold(65 * 3);
    pointer.release();
    EXPECT_FALSE(bath().machineButton->shown());
    EXPECT_FLOAT_EQ(bar(), 0.0f);
    EXPECT_FALSE(bath().SatusSlider->object().shown());
    EXPECT_TRUE(bath().doneButton->shown());
}

// A quick release and press while a tick waits keeps one tick loop: the bar
// fills at one step a tick, not two.
TEST_F(BathMachine, AQuickReleaseAndPressKeepsOneTickLoop) {
    pointer.press(button());
    pointer.hold(3 * 10 - 1);
    pointer.release();
    pointer.press(button());
    const int before = w.app().vibrations();
    pointer.hold(60);  // one second: twenty ticks
    EXPECT_NEAR(w.app().vibrations() - before, 20, 1);
    EXPECT_NEAR(bar(), 0.01f * static_cast<float>(w.app().vibrations()), 1e-4);
    pointer.release();
}

// ---- the growing tools ------------------------------------------------------------------

TEST_F(BathScene, AToolTaggedBiggerIs1Point2WhileHeldAndPoint64AfterEveryRelease) {
    TubManager& m = bath();
    m.GridParent->setLocalPosition(m.GridPos->localPosition());
    // Its hint pulses the soap's scale while it waits.
    m.SoapTool->find<ScaleHelper2>()->setEnabled(true);
    w.seconds(0.3);
    EXPECT_NE(m.SoapTool->localScale(), Vec3(0.64f));
    for (int round = 0; round < 2; ++round) {
        const Vec2 at = centreOf(m.SoapTool);
        pointer.press(at);
        EXPECT_EQ(m.SoapTool->localScale(), Vec3(1.2f));
        pointer.dragAlong(pathFrom(at, at + Vec2(-2.0f, 0.5f), 4), 2);
        EXPECT_EQ(m.SoapTool->localScale(), Vec3(1.2f));
        pointer.release();
        EXPECT_EQ(m.SoapTool->localScale(), Vec3(0.64f));
        w.seconds(1.0);
        EXPECT_EQ(m.SoapTool->localScale(), Vec3(0.64f));
        EXPECT_FALSE(drag(m.SoapTool).isDone);  // home again
    }
    // Once the horn step is on, the horn's hint hand shows while one is held.
    m.isSecond = true;
    m.TowelTool->find<HitBox>()->setEnabled(true);
    pointer.press(centreOf(m.TowelTool));
    EXPECT_TRUE(m.HOrnHand->shown());
    EXPECT_TRUE(m.TowelTool->childAt(0)->shown());
    EXPECT_FALSE(m.TowelTool->find<UiPicture>()->enabled());
    pointer.release();
    EXPECT_FALSE(m.HOrnHand->shown());
    EXPECT_TRUE(m.TowelTool->find<UiPicture>()->enabled());
}

// ---- ways out ----------------------------------------------------------------------------

TEST_F(BathScene, BackStartsTheBathOverAndHomeLeadsToTheMenu) {
    fillTheTub();
    pointer.tapObject("BackButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "WashroomSpa");
    w.seconds(0.6);
    EXPECT_EQ(bath().waterLayer->localScale(), Vec3(0.0f));
    EXPECT_FALSE(drag(bath().shower).isStop);
    pointer.tapObject("HomeButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "MainMenu");
}

}  // namespace
