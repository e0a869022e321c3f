// The tailoring level's sewing, from its scene file: the machine and the
// thread coming in, the thread put on the machine, the button held and let
// go against the stitching clip, and the skip that ends the cutting at once.
#include <gtest/gtest.h>

#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/services/MathUtil.h"
#include "platform/ui/UiWidgets.h"
#include "tests/scenes/girl_tailoring/TailoringPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

const Vec3 kMachinePlace{0.71f, -2.29f, 0.0f};
const Vec3 kThreadPlace{3.65f, -0.44f, 0.0f};

int stitchesShown() {
    const Ref<SceneObject>& stitches = tailoring().maskParent;
    int shown = 0;
    for (int i = 0; i < stitches->childTotal(); ++i) shown += stitches->childAt(i)->shownSelf() ? 1 : 0;
    return shown;
}

const std::string& buttonPicture() { return tailoring().machineBtn->find<UiPicture>()->picture.name(); }

class TailoringSewing : public ::testing::Test {
protected:
    void SetUp() override {
        openTailoring(w);
        washAndIron(w, pointer);
        chalkAll(w, pointer);
    }
    // The eight segments cut, up to the frame of the last one's end.
    void cutToTheEnd() {
        level4& m = tailoring();
        for (int s = 1; s < kSegments; ++s) alongSegment(w, pointer, m.scissor, s, kScissorsRearmed);
        pointer.press(at(m.scissor));
        for (const Vec2& piece : piecesOf(segmentParent(kSegments))) {
            pointer.moveTo(piece);
            if (m.cuttedCloth->shownSelf()) break;
            pointer.hold(1);
            if (m.cuttedCloth->shownSelf()) break;
        }
        ASSERT_TRUE(m.cuttedCloth->shownSelf());
        pointer.release();
    }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_F(TailoringSewing, AfterTheCutTheBackgroundsChangeThenTheMachineAndTheThreadComeIn) {
    level4& m = tailoring();
    cutToTheEnd();
    ASSERT_FALSE(HasFatalFailure());
    const int flourishes = m.fullScreenEffect->plays();
    EXPECT_FALSE(m.machineBtn->shownSelf());
    w.seconds(1.4);
    EXPECT_TRUE(m.bg->shownSelf());
    w.seconds(0.15);
    EXPECT_FALSE(m.bg->shownSelf());
    EXPECT_TRUE(m.bg1->shown());
    EXPECT_FALSE(m.whitesketchParent->shownSelf());
    EXPECT_EQ(m.fullScreenEffect->plays(), flourishes + 1);
    EXPECT_FALSE(m.maskParent->shownSelf());
    w.seconds(0.8);  // 2.37 s: the machine on its way
    EXPECT_TRUE(m.maskParent->shown());
    EXPECT_TRUE(m.whitestich->shown());
    EXPECT_TRUE(m.bgN->shownSelf());
    w.seconds(0.2);  // 2.57 s
    EXPECT_EQ(m.machine->position(), kMachinePlace);
    EXPECT_FALSE(m.bgN->shownSelf());
    w.seconds(1.5);  // 4.07 s
    EXPECT_EQ(m.thread->position(), kThreadPlace);
    EXPECT_FALSE(m.machineBtn->shownSelf());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(TailoringSewing, TheThreadStopsTheMomentItTouchesTheMachineAndShowsTheButton) {
    level4& m = tailoring();
    cutAll(w, pointer);
    w.seconds(kThreadIn);
    // Let go away from the machine, it goes back at once.
    const Vec3 home = m.thread->position();
    pointer.press(at(m.thread));
    pointer.moveTo(at(m.thread) + Vec2(0.0f, 1.5f));
    pointer.release();
    w.step(2, kFrame);
    EXPECT_EQ(m.thread->position(), home);
    EXPECT_FALSE(m.machineBtn->shownSelf());

    const Vec2 pin = Vec2(spoolPin()->find<HitBox>()->worldBounds().centre());
    pointer.press(at(m.thread));
    pointer.dragAlong({0.5f * (at(m.thread) + pin), pin}, 3);
    EXPECT_TRUE(m.thread->find<Drag2N>()->isStop);
    EXPECT_TRUE(w.log().contains("work"));
    EXPECT_TRUE(m.machineBtn->shown());
    EXPECT_TRUE(m.thread->find<ClipPlayer>()->playing());
    const Vec3 stopped = m.thread->position();
    pointer.moveTo(pin + Vec2(-2.0f, 1.0f));
    pointer.release();
    w.seconds(0.5);
    EXPECT_EQ(m.thread->position(), stopped);
    // Later presses only click.
    const int clicks = playsOf(w, "Click");
    pointer.press(Vec2(stopped));
    pointer.moveTo(Vec2(stopped) + Vec2(1.0f, 0.0f));
    pointer.release();
    EXPECT_EQ(playsOf(w, "Click"), clicks + 1);
    EXPECT_EQ(m.thread->position(), stopped);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// Held, the stitching runs; let go, it freezes where it is; it is done only
// when its clip reaches its end event, however the holding was split.
TEST_F(TailoringSewing, HoldingTheButtonRunsTheStitchingReleasingFreezesItAndOnlyItsEndIsDone) {
    level4& m = tailoring();
    cutAll(w, pointer);
    w.seconds(kThreadIn);
    threadTheMachine(w, pointer);
    ASSERT_TRUE(m.machineBtn->shown());
    EXPECT_EQ(buttonPicture(), "GirlTailorMachineOff");

    pointer.press(centreOf(m.machineBtn));
    EXPECT_TRUE(m.stichCloth->enabled());
    EXPECT_TRUE(m.stichCloth->flag("isMachine"));
    EXPECT_EQ(buttonPicture(), "GirlTailorMachineOn");
    EXPECT_EQ(m.machine->localScale(), Vec3(1.15f, 1.15f, 1.15f));
    EXPECT_TRUE(m.machine->find<ClipPlayer>()->playing());
    EXPECT_EQ(m.machine->find<ClipPlayer>()->clipName(), "machine");
    pointer.hold(60);
    EXPECT_EQ(m.stichCloth->state(), "Stitch");
    const int shownAfterASecond = stitchesShown();
    EXPECT_GT(shownAfterASecond, 0);
    pointer.release();
    EXPECT_EQ(buttonPicture(), "GirlTailorMachineOff");
    EXPECT_FALSE(m.stichCloth->enabled());
    EXPECT_FALSE(m.machine->find<ClipPlayer>()->playing());
    const double frozenAt = m.stichCloth->stateTime();
    w.seconds(3.0);
    EXPECT_EQ(m.stichCloth->stateTime(), frozenAt);
    EXPECT_EQ(stitchesShown(), shownAfterASecond);
    EXPECT_EQ(m.machine->localScale(), Vec3(1.15f, 1.15f, 1.15f));
    EXPECT_TRUE(m.stichCloth->flag("isMachine"));
    EXPECT_TRUE(m.machineBtn->shown());

    // A second hold goes on from there; short of the end nothing is done.
    const Vec3 rowBefore = panel().ButtonGrid->localPosition();
    pointer.press(centreOf(m.machineBtn));
    pointer.hold(100);
    pointer.release();
    EXPECT_TRUE(m.machineBtn->shown());
    EXPECT_TRUE(m.machine->shown());
    w.seconds(0.6);
    EXPECT_EQ(panel().ButtonGrid->localPosition(), rowBefore);

    // The third reaches the end event.
    pointer.press(centreOf(m.machineBtn));
    const int held = holdUntil(pointer, [&] { return !m.machineBtn->shownSelf(); }, kLongestStitching);
    EXPECT_LT(held, 30);
    pointer.release();
    EXPECT_FALSE(m.machine->shownSelf());
    EXPECT_FALSE(m.whitestich->shownSelf());
    EXPECT_FALSE(m.stichCloth->enabled());
    EXPECT_EQ(stitchesShown(), m.maskParent->childTotal());
    EXPECT_TRUE(panel().skipButton->shown());
    EXPECT_TRUE(panel().captureButton->shown());
    w.seconds(0.6);
    EXPECT_EQ(panel().ButtonGrid->localPosition(), panel().LeftPos->localPosition());
    EXPECT_NE(rowBefore, panel().LeftPos->localPosition());
    EXPECT_TRUE(MathUtil::nearlyEqual(m.cuttedCloth->position(), Vec3(-0.21f, -0.11f, 0.0f)));
    EXPECT_EQ(m.cuttedCloth->localScale(), Vec3(0.95f, 0.95f, 0.0f));
    EXPECT_EQ(m.thread->position(), Vec3(0.0f, 12.0f, 0.0f));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

class TailoringSkip : public ::testing::Test {
protected:
    void SetUp() override {
        openTailoring(w);
        washAndIron(w, pointer);
    }
    Ref<SceneObject> skipButton() { return tailoring().sceen2Grid->findChild("SkipButton"); }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

// Skipped in the middle of the chalking: the cut ends at once, the sewing
// starts once, and what was left of the chalk and the cut goes with the
// skip, so that nothing of it can end later and start the sewing again.
TEST_F(TailoringSkip, TheSkipEndsTheCuttingAtOnceAndStartsTheSewingOnce) {
    level4& m = tailoring();
    alongSegment(w, pointer, m.chowk, 1, kChalkRearmed);
    alongSegment(w, pointer, m.chowk, 2, kChalkRearmed);
    ASSERT_EQ(m.counter, 2);
    ASSERT_TRUE(skipButton()->shown());
    const int flourishes = m.fullScreenEffect->plays();
    tapWidget(pointer, skipButton());
    EXPECT_FALSE(skipButton()->shownSelf());
    for (const Ref<SceneObject>& hidden : m.PPPPPop) EXPECT_FALSE(hidden->shownSelf()) << hidden->name();
    EXPECT_TRUE(m.cuttedCloth->shown());
    EXPECT_FALSE(m.clothCutting->shownSelf());
    EXPECT_TRUE(stopped(m.scissor));
    EXPECT_FALSE(boxOn(m.scissor));
    EXPECT_EQ(m.scissor->localScale(), Vec3(0.34f, 0.34f, 1.0f));
    EXPECT_FALSE(m.counting->childAt(0)->shownSelf());
    EXPECT_EQ(m.counter, 2);  // left as it was
    EXPECT_EQ(m.fullScreenEffect->plays(), flourishes + 1);
    // No piece of the line takes part any more.
    for (const Ref<SceneObject>& segment : m.segmentParents())
        for (int i = 0; i < segment->childTotal(); ++i) EXPECT_FALSE(segment->childAt(i)->find<HitBox>()->takesPart());

    w.seconds(kThreadIn);
    EXPECT_EQ(w.sceneName(), "level4");
    EXPECT_EQ(m.sceen2Grid->position(), m.backPos->position());
    EXPECT_EQ(m.machine->position(), kMachinePlace);
    EXPECT_EQ(m.thread->position(), kThreadPlace);
    EXPECT_EQ(m.fullScreenEffect->plays(), flourishes + 2);
    w.seconds(5.0);
    EXPECT_EQ(m.fullScreenEffect->plays(), flourishes + 2);  // the sewing came once

    threadAndSew(w, pointer);
    EXPECT_TRUE(panel().captureButton->shown());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
