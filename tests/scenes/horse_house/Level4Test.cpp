#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSelection.h"
#include "scenes/horse_house/Level4Drag.h"
#include "scenes/horse_house/Level4Manager.h"
#include "shell/motion/Rotate.h"
#include "tests/scenes/horse_house/HousePlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-3f;
constexpr const char* kCompletionClip = "Fanfare";

void expectAt(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}
int completions(Game& g) {
    int n = 0;
    for (const std::string& s : soundsPlayed(g)) n += s == kCompletionClip;
    return n;
}
bool turning(const Ref<SceneObject>& tyre) { return tyre->find<Rotate>()->enabled(); }

// "Level4" from its scene file, the crane parked.
class HouseScene : public ::testing::Test {
protected:
    void SetUp() override {
        useGameScenes(w);
        w.open("Level4");
        ASSERT_EQ(w.sceneName(), "Level4");
        w.seconds(HousePlay::kDriveIn);
    }
    Level4Manager& m() { return house(); }
    Ref<SceneObject> part(int i) { return w.object("PartsContent")->childAt(i); }
    Ref<SceneObject> nail(int i) { return w.object("NailContent")->childAt(i); }
    Ref<SceneObject> slot(int i) { return m().Shadows2.at(static_cast<std::size_t>(i)); }
    // The crane leaves by the skip button and the part list is in.
    void skipTheCrane() {
        pointer.tapObject("Skip");
        w.seconds(0.6);
    }
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    TestWorld w;
    PointerDriver pointer{w};
    HousePlay play{w, pointer};
};

TEST_F(HouseScene, TheTruckDrivesInAndItsWheelsStopAfterFiveSeconds) {
    expectAt(m().Crain->localPosition(), Vec3(-2.04f, 0.0f, 0.0f));
    EXPECT_FALSE(turning(m().RearTyre));
    EXPECT_FALSE(turning(m().FrontTyre));
    EXPECT_TRUE(m().truckSound->playing());
    EXPECT_FALSE(m().Crain->find<MotionMachine>()->enabled());
    expectNoFault();
}

TEST_F(HouseScene, AnArrowTurnsTheArmWhileHeldAndStopsItWhenLetGo) {
    pointer.press(pointer.whereIs("ArmDown"));
    pointer.hold(60);  // one second of four
    pointer.release();
    const float arm = m().Arm1->localRotation().z;
    EXPECT_NEAR(arm, 20.0f, 1.0f);
    EXPECT_NEAR(m().CrainHand->localRotation().z, -15.0f + 95.0f / 4.0f, 1.0f);
    w.seconds(1.0);
    EXPECT_FLOAT_EQ(m().Arm1->localRotation().z, arm);
    // The other arrow turns it back up, the hand to -15.
    pointer.press(pointer.whereIs("ArmUp"));
    pointer.hold(300);
    pointer.release();
    EXPECT_NEAR(m().Arm1->localRotation().z, 0.0f, kNear);
    EXPECT_NEAR(m().CrainHand->localRotation().z, -15.0f, kNear);
    EXPECT_EQ(m().counter, 0);
    expectNoFault();
}

TEST_F(HouseScene, TheBucketOnTheGroundDigsThreeTimesAndTheCraneLeaves) {
    Level4Manager& h = m();
    play.holdArmDownUntilTheDig();
    EXPECT_EQ(h.Crain->find<MotionMachine>()->state(), "DiggingAnimation");
    for (const Ref<UiButton>& b : h.ControlButtons) EXPECT_FALSE(b->clickable);
    const Ref<SceneObject> hand = w.object("hand");
    EXPECT_FALSE(boxOn(hand));
    EXPECT_FALSE(boxOn(w.object("DigCollider")));

    // Each dig counts once and grows the hole; the pose after a dig touches the ground again.
    const float holes[] = {0.3f, 0.6f, 1.0f};
    for (int dig = 1; dig <= 3; ++dig) {
        SCOPED_TRACE(dig);
        w.seconds(1.1);
        EXPECT_NEAR(h.Dig->localScale().x, holes[dig - 1], kNear);
        w.seconds(2.75);
        EXPECT_EQ(h.counter, dig == 3 ? 0 : dig);
        if (dig < 3) {
            EXPECT_TRUE(play.digging());  // the next dig began at once
        }
    }
    // The third dig sends the crane away and brings the part list.
    EXPECT_FALSE(h.Dig->shownSelf());
    EXPECT_TRUE(h.Dig2->shownSelf());
    EXPECT_FALSE(h.truckSound->playing());
    EXPECT_FALSE(h.truckSound->object().shownSelf());
    EXPECT_TRUE(turning(h.RearTyre));
    for (const Ref<UiButton>& b : h.ControlButtons) EXPECT_FALSE(b->object().shownSelf());
    EXPECT_EQ(completions(w.game()), 1);
    w.seconds(0.6);
    expectAt(h.partsGrid->localPosition(), h.LeftPos->localPosition());
    w.seconds(5.0);
    expectAt(h.Crain->localPosition(), Vec3(-20.0f, 0.0f, 0.0f));
    EXPECT_FALSE(play.digging());
    expectNoFault();
}

TEST_F(HouseScene, SkippingDuringADigEndsTheDigUncountedAndEightPartsAreStillNeeded) {
    Level4Manager& h = m();
    play.holdArmDownUntilTheDig();
    w.seconds(1.0);
    // The skip button, one of the crane's controls, takes no click while the crane digs.
    pointer.tapObject("Skip");
    w.step();
    EXPECT_TRUE(w.object("Skip")->shownSelf());
    EXPECT_GT(h.Crain->localPosition().x, -2.1f);
    // Skipped all the same, as another binding could.
    w.game().system<UiSelection>().pressed = w.object("Skip");
    h.SkipCrain();
    w.seconds(0.6);
    EXPECT_FALSE(w.object("Skip")->shownSelf());
    EXPECT_EQ(h.counter, 0);
    const int effects = h.hitEffect->plays();
    w.seconds(3.0);  // past the dig's end
    EXPECT_EQ(h.counter, 0);
    EXPECT_EQ(h.hitEffect->plays(), effects);
    EXPECT_FALSE(play.digging());
    EXPECT_FALSE(boxOn(w.object("hand")));
    for (const Ref<UiButton>& b : h.ControlButtons) EXPECT_FALSE(b->clickable);

    // Seven parts do not finish the house; the eighth does.
    for (int i = 0; i < 7; ++i) {
        play.dragThrough(part(i), {play.houseMiddle()});
        w.seconds(HousePlay::kSettle);
    }
    EXPECT_EQ(h.counter, 7);
    EXPECT_FALSE(h.NailParent->shownSelf());
    play.dragThrough(part(7), {play.houseMiddle()});
    w.seconds(HousePlay::kSettle);
    EXPECT_EQ(h.counter, 0);
    EXPECT_TRUE(h.NailParent->shownSelf());
    EXPECT_FALSE(h.partsGrid->shownSelf());
    expectNoFault();
}

TEST_F(HouseScene, ASkipPressedTwiceLeavesOnce) {
    skipTheCrane();
    m().SkipCrain();  // as a second binding would
    EXPECT_EQ(completions(w.game()), 1);
    expectNoFault();
}

TEST_F(HouseScene, APartFliesToItsOwnPlaceWhereverItTouchesTheHouse) {
    Level4Manager& h = m();
    skipTheCrane();
    const Ref<SceneObject> door = part(7);
    const Ref<SceneObject> place = h.Shadows.at(7);
    EXPECT_FALSE(place->shownSelf());
    // Held, the part shows its outline and the list does not scroll.
    pointer.press(at(door));
    EXPECT_TRUE(place->shownSelf());
    EXPECT_FALSE(h.sr->scrollVertical);
    // It touches the house at the floor's place, far from its own.
    pointer.dragAlong({at(h.Shadows.at(0))}, HousePlay::kFramesPerPoint);
    EXPECT_FALSE(boxOn(door));
    EXPECT_TRUE(door->find<Level4Drag>()->isStop);
    EXPECT_EQ(place->tag(), "done");
    pointer.release();
    EXPECT_TRUE(place->shownSelf());  // a placed part's outline stays
    EXPECT_TRUE(h.sr->scrollVertical);
    const Vec3 home = place->position();
    w.seconds(0.4);
    EXPECT_NEAR(door->position().x, home.x, 0.05f);
    EXPECT_NEAR(door->position().y, home.y, 0.05f);
    EXPECT_EQ(h.counter, 0);
    w.seconds(0.1);
    EXPECT_FALSE(door->shownSelf());
    EXPECT_EQ(place->find<PictureView>()->tintColor, Rgba(1.0f, 1.0f, 1.0f, 1.0f));
    // It bumps up and back down onto its place.
    w.seconds(0.15);
    EXPECT_GT(place->position().y, home.y + 0.8f);
    w.seconds(0.3);
    EXPECT_NEAR(place->position().x, home.x, kNear);
    EXPECT_NEAR(place->position().y, home.y, 0.02f);
    EXPECT_EQ(h.counter, 1);
    expectNoFault();
}

// Let go on the house before the next physics step has seen the touch: the
// release hides the outline, and the placement a moment later shows it again.
TEST_F(HouseScene, APartLetGoTheMomentItReachesTheHouseStillShowsInItsPlace) {
    Level4Manager& h = m();
    skipTheCrane();
    const Ref<SceneObject> lintel = part(3);
    PointerDriver quick(w, 0.004);  // five frames to a physics step
    quick.press(at(lintel));
    // The leaving truck's wheels turn once per physics step: wait for a step, then
    // touch and let go within the next two frames.
    const float turned = h.RearTyre->localRotation().z;
    for (int frame = 0; frame < 6 && h.RearTyre->localRotation().z == turned; ++frame) quick.hold();
    ASSERT_NE(h.RearTyre->localRotation().z, turned);
    quick.moveTo(play.houseMiddle());
    quick.release();
    ASSERT_FALSE(lintel->find<Level4Drag>()->isStop) << "the touch was seen before the release";
    EXPECT_FALSE(h.Shadows.at(3)->shownSelf());
    w.seconds(1.0);
    EXPECT_TRUE(lintel->find<Level4Drag>()->isStop);
    EXPECT_EQ(h.counter, 1);
    EXPECT_TRUE(h.Shadows.at(3)->shownSelf());
    expectNoFault();
}

TEST_F(HouseScene, APartLetGoAwayFromTheHouseGoesBackAndHidesItsOutline) {
    Level4Manager& h = m();
    skipTheCrane();
    const Ref<SceneObject> wall = part(1);
    const Vec3 home = wall->localPosition();
    play.dragThrough(wall, {Vec2(3.0f, 2.5f)});
    EXPECT_FALSE(h.Shadows.at(1)->shownSelf());
    EXPECT_TRUE(h.sr->scrollVertical);
    w.seconds(1.0);
    expectAt(wall->localPosition(), home);
    EXPECT_TRUE(boxOn(wall));
    EXPECT_EQ(h.counter, 0);
    expectNoFault();
}

TEST_F(HouseScene, ANailHeldShowsOnlyItsOwnSlotAndFliesIntoIt) {
    Level4Manager& h = m();
    skipTheCrane();
    play.placeEveryPart();
    w.seconds(0.6);
    expectAt(h.NailGrid->localPosition(), h.LeftPos->localPosition());
    pointer.press(at(nail(2)));
    EXPECT_TRUE(slot(2)->shownSelf());
    EXPECT_FALSE(slot(3)->shownSelf());
    EXPECT_FALSE(h.sr2->scrollVertical);
    pointer.dragAlong({at(slot(3)), at(slot(2))}, HousePlay::kFramesPerPoint);
    pointer.release();
    EXPECT_EQ(slot(2)->tag(), "done");
    EXPECT_EQ(slot(3)->tag(), "tool");
    EXPECT_TRUE(h.sr2->scrollVertical);
    w.seconds(HousePlay::kSettle);
    EXPECT_FALSE(nail(2)->shownSelf());
    EXPECT_TRUE(slot(2)->shownSelf());
    EXPECT_EQ(h.counter, 1);
    expectNoFault();
}

TEST_F(HouseScene, TheEighthNailBringsTheHammerAndArmsTheSlots) {
    Level4Manager& h = m();
    skipTheCrane();
    play.placeEveryPart();
    play.placeEveryNail();
    EXPECT_EQ(h.counter, 0);
    for (const Ref<SceneObject>& s : h.Shadows2) EXPECT_TRUE(boxOn(s));
    EXPECT_FALSE(h.NailGrid->shownSelf());
    EXPECT_FALSE(h.LowerButton->shownSelf());
    EXPECT_TRUE(h.UpperButton->shownSelf());
    w.seconds(0.6);
    expectAt(h.Hammer->localPosition(), Vec3(1.14f, -2.13f, 0.0f));
    EXPECT_EQ(completions(w.game()), 3);
    expectNoFault();
}

class HammerScene : public HouseScene {
protected:
    void SetUp() override {
        HouseScene::SetUp();
        skipTheCrane();
        play.placeEveryPart();
        play.placeEveryNail();
        w.seconds(0.6);
    }
};

TEST_F(HammerScene, EveryNailTakesThreeBlowsOfItsOwn) {
    Level4Manager& h = m();
    const float top = slot(0)->localPosition().y;
    play.hammer(slot(0), 2);
    play.hammer(slot(1), 1);
    // Two blows on one nail and one on another drive neither in.
    EXPECT_EQ(h.counter2, 0);
    EXPECT_TRUE(boxOn(slot(0)));
    EXPECT_TRUE(boxOn(slot(1)));
    EXPECT_NEAR(slot(0)->localPosition().y, top - 0.14f, kNear);
    EXPECT_EQ(slot(0)->find<PictureView>()->picture.name(), "HouseNail");
    // The third blow on the first nail drives it in.
    play.hammer(slot(0), 1);
    EXPECT_EQ(h.counter2, 1);
    EXPECT_FALSE(boxOn(slot(0)));
    EXPECT_EQ(slot(0)->find<PictureView>()->picture.name(), "HouseNailIn");
    EXPECT_NEAR(slot(0)->localPosition().y, top - 0.21f, kNear);
    // A driven nail takes no more blows.
    play.hammer(slot(0), 2);
    EXPECT_NEAR(slot(0)->localPosition().y, top - 0.21f, kNear);
    EXPECT_EQ(h.counter2, 1);
    expectNoFault();
}

TEST_F(HammerScene, TheEighthDrivenNailSendsTheHammerAwayAndBringsTheColours) {
    Level4Manager& h = m();
    const int before = completions(w.game());
    play.hammerEveryNail();
    EXPECT_EQ(h.counter2, 0);
    EXPECT_EQ(h.counter, 0);
    EXPECT_FALSE(boxOn(h.Hammer));
    EXPECT_TRUE(h.Hammer->find<Level4Drag>()->isStop);
    expectAt(h.Hammer->localPosition(), Vec3(1.14f, -20.0f, 0.0f));
    expectAt(h.colorGrid->localPosition(), h.LeftPos->localPosition());
    EXPECT_TRUE(h.PaintMaskParent->shownSelf());
    EXPECT_TRUE(h.PartsNumbers->shownSelf());
    EXPECT_EQ(completions(w.game()), before + 1);
    for (const Ref<SceneObject>& s : h.Shadows2)
        EXPECT_EQ(s->find<PictureView>()->picture.name(), "HouseNailIn");
    expectNoFault();
}

TEST_F(HouseScene, APartNamedByNoNumberStopsWhereItTouched) {
    Level4Manager& h = m();
    skipTheCrane();
    const Ref<SceneObject> wall = part(1);
    wall->setName("wall");
    play.dragThrough(wall, {play.houseMiddle()});
    EXPECT_FALSE(boxOn(wall));
    EXPECT_TRUE(wall->find<Level4Drag>()->isStop);
    EXPECT_EQ(h.counter, 0);
    w.seconds(1.0);
    EXPECT_TRUE(wall->shownSelf());
    EXPECT_TRUE(w.log().containsPart("ScriptFault"));
}

TEST_F(HouseScene, HomeLeavesForTheChooser) {
    useGameScenes(w);
    pointer.tapObject("LowerButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "selection");
}

}  // namespace
