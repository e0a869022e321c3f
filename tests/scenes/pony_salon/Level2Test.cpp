/*
 * Plays the hoof care of Level2 from its scene file: old nails, shoe, dust, stones, germs, filing,
 * the new shoe with its nails, the hammer and the design. HoofScene opens the scene and starts
 * Level2Manager, whose workingCounter, limit and counter say which stage runs, how many items it
 * needs and how many are binned. Pickers carry items to the bin, and the last item of a stage runs
 * that stage's row and starts the next. Later stages are reached by writing those counters or
 * positions directly, so a test need not play everything before them. Waits after an action give
 * the tools time to move.
 */
#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <string>
#include <vector>

#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Drag2.h"
#include "scenes/pony_salon/Level1B.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "scenes/pony_salon/Level2Drag.h"
#include "scenes/pony_salon/Level2Manager.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

// Where the new nails sit on the work area, slot 1 to 6.
const std::array<Vec3, 6> kNailSlotPlaces{{
    {1.522f, 0.553f, 0.0f},
    {1.558f, -0.292f, 0.0f},
    {1.286f, -1.055f, 0.0f},
    {-1.471f, 0.535f, 0.0f},
    {-1.497f, -0.337f, 0.0f},
    {-1.177f, -1.098f, 0.0f},
}};

constexpr float kNear = 1e-3f;
constexpr int kPhysicsFrame = 1;  // frames of 0.02 s: one physics step each
// Frame length given to a second pointer driver in the germ tests, so that one frame makes one
// physics step and fades can be counted exactly.
constexpr double kStepSeconds = 0.02;
constexpr const char* kCompletionClip = "SalonCompletion";

// Compares x and y only; a difference in z goes unnoticed.
void expectAt(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

// The object must carry a HitBox, as the result of the lookup is used unchecked. The same goes for
// Level2Drag in stopped().
bool boxOn(const Ref<SceneObject>& o) { return o->find<HitBox>()->enabled(); }
bool stopped(const Ref<SceneObject>& o) { return o->find<Level2Drag>()->isStop; }
bool allArmed(const Ref<SceneObject>& parent) {
    for (int i = 0; i < parent->childTotal(); ++i)
        if (!boxOn(parent->childAt(i))) return false;
    // A parent without children is not armed; otherwise an emptied list would pass as ready.
    return parent->childTotal() > 0;
}
// Searches every sound played so far, so it cannot tell when or how often. A test that cares has
// to check for false first.
bool played(Game& g, const std::string& clip) {
    for (const std::string& s : soundsPlayed(g))
        if (s == clip) return true;
    return false;
}

// "Level2" from its scene file. The scene keeps the hoof care switched off
// (stage 0: the poo opens it); these cases start it as a switched-on manager
// would at its first frame, and are a second into stage 1.
class HoofScene : public ::testing::Test {
protected:
    void SetUp() override {
        useGameScenes(w, {"BrushLevel"});
        w.open("Level2");
        ASSERT_EQ(w.sceneName(), "Level2");
        w.step();
        // Called directly because the manager is switched off in the scene file and would not
        // start by itself.
        if (startHoofCare) hoof().StartGame();
        w.seconds(1.0);
    }
    // Read in SetUp(), so a derived fixture has to change it in its constructor, which runs
    // earlier.
    bool startHoofCare = true;
    Level2Manager& hoof() { return Level2Manager::instance.get(); }
    Vec2 at(const Ref<SceneObject>& o) { return Vec2(o->position()); }
    // Presses the tool, drags it through the points and lets go.
    void dragThrough(const Ref<SceneObject>& tool, const std::vector<Vec2>& path) {
        pointer.press(at(tool));
        pointer.dragAlong(path, 4);
        pointer.release();
        // Two frames after the release bring a piece that is free to glide back to its place.
        w.step(2);
    }
    void pickAndBin(const Ref<SceneObject>& picker, const Ref<SceneObject>& item) {
        // Both positions are read before the drag begins. That matters for the item, which is gone
        // once it has been picked.
        dragThrough(picker, {at(item), at(hoof().DustBin)});
    }
    // The first item of parent still in play with its box on.
    Ref<SceneObject> armedItem(const Ref<SceneObject>& parent) {
        // Picked items are destroyed, so a child reference is tested before its box is read. The
        // result is empty if nothing armed is left.
        for (int i = 0; i < parent->childTotal(); ++i)
            if (Ref<SceneObject> c = parent->childAt(i); c.tryGet() && boxOn(c)) return c;
        return {};
    }
    // A running total, so tests note it first and compare the difference.
    int plays(const Ref<EffectEmitter>& e) { return e->plays(); }
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    TestWorld w;
    PointerDriver pointer{w};
};

class HoofSceneAsLoaded : public HoofScene {
protected:
    HoofSceneAsLoaded() { startHoofCare = false; }
};

TEST_F(HoofSceneAsLoaded, TheHoofCareWaitsInStageZeroWithNothingArmed) {
    Level2Manager& m = hoof();
    EXPECT_FALSE(m.enabled());
    EXPECT_EQ(m.workingCounter, 0);
    EXPECT_EQ(m.limit, 3);
    // The limit of stage 0 equals the number of pieces under the poo parent.
    EXPECT_EQ(m.PooParent->childTotal(), m.limit);
    EXPECT_FALSE(boxOn(m.nailparent->childAt(0)));
    // Parked outside the picture until StartGame brings it in.
    EXPECT_GT(m.NailPlucker->localPosition().x, 10.0f);  // off the right edge
    EXPECT_FALSE(m.PooParent->shownSelf());
    expectNoFault();
}

TEST_F(HoofScene, StartGameBringsTheHoofAndTheNailPluckerInAndArmsTheOldNails) {
    Level2Manager& m = hoof();
    EXPECT_EQ(m.workingCounter, 1);
    EXPECT_EQ(m.limit, 6);
    EXPECT_EQ(m.counter, 0);
    expectAt(m.FootParent->localPosition(), Vec3(0.0f));
    expectAt(m.NailPlucker->localPosition(), Vec3(3.23f, -0.23f, 0.0f));
    // The old nails are the only items armed at this point, which keeps the player to the order of
    // the stages.
    EXPECT_TRUE(allArmed(m.nailparent));
    // Everything later waits with its box off.
    EXPECT_FALSE(boxOn(m.ironPart));
    EXPECT_FALSE(boxOn(m.DustParent->childAt(0)));
    EXPECT_FALSE(boxOn(m.RubbingDustParent->childAt(0)));
    EXPECT_FALSE(m.ScratchCollider->shownSelf());
    expectNoFault();
}

// ---- picking and binning ------------------------------------------------------------

TEST_F(HoofScene, APickerThatPicksCarriesTheItemAndPicksNothingMoreUntilItIsBinned) {
    Level2Manager& m = hoof();
    const Ref<SceneObject> picker = m.NailPlucker;
    const Ref<SceneObject> first = m.nailparent->childAt(0);
    const Ref<SceneObject> second = m.nailparent->childAt(3);
    // Read now, because the nail no longer exists when the picture is compared.
    const std::string nailPicture = first->find<PictureView>()->picture.name();
    // The tag holds the picker's state: "sp" is empty and ready, "done" is carrying. Picking sets
    // "done" and the bin sets "sp" again.
    ASSERT_EQ(picker->tag(), "sp");

    pointer.press(at(picker));
    pointer.dragAlong({at(first)}, 4);
    // Picked, not binned: tagged "done" before the bin's row is looked at.
    EXPECT_FALSE(first.tryGet());
    EXPECT_EQ(picker->tag(), "done");
    EXPECT_EQ(m.counter, 0);
    const Ref<SceneObject> carried = picker->childAt(0);
    EXPECT_TRUE(carried->shownSelf());
    EXPECT_EQ(carried->find<PictureView>()->picture.name(), nailPicture);
    EXPECT_TRUE(Level1Manager::instance->DustBinHand->shownSelf());

    // A full picker passes over another nail and leaves it.
    pointer.dragAlong({at(second)}, 4);
    EXPECT_TRUE(second.tryGet());
    EXPECT_TRUE(boxOn(second));

    pointer.dragAlong({at(m.DustBin)}, 4);
    pointer.release();
    // Only the bin raises the count; picking alone left it at 0.
    EXPECT_EQ(m.counter, 1);
    EXPECT_EQ(picker->tag(), "sp");
    EXPECT_FALSE(carried->shownSelf());
    EXPECT_FALSE(Level1Manager::instance->DustBinHand->shownSelf());
    // The bin shows the same picture again on its own child, which plays the fall.
    const Ref<SceneObject> falling = m.DustBin->childAt(2);
    EXPECT_EQ(falling->find<PictureView>()->picture.name(), nailPicture);
    EXPECT_TRUE(falling->find<ClipPlayer>()->playing());
    w.seconds(0.5);
    expectAt(picker->localPosition(), Vec3(3.23f, -0.23f, 0.0f));  // home again
    expectNoFault();
}

// One row of the bin's stage table: binning the last item of the stage.
struct StageCase {
    // The stage to begin in, written straight into workingCounter.
    int stage;
    int limit;
    int nextStage;
    int nextLimit;
    // Checks what is particular to the row, called 0.6 s after the last item so that the tools
    // have arrived.
    void (*expect)(Level2Manager& m);
};
void PrintTo(const StageCase& c, std::ostream* os) { *os << "stage " << c.stage; }

// The used tool is switched off, stopped and moved down to y = -10. The plucker comes to another
// spot here than the one StartGame uses.
void pooDone(Level2Manager& m) {
    EXPECT_FALSE(boxOn(m.PooTool));
    EXPECT_TRUE(stopped(m.PooTool));
    expectAt(m.PooTool->localPosition(), Vec3(0.0f, -10.0f, 0.0f));
    expectAt(m.FootParent->localPosition(), Vec3(0.0f));
    expectAt(m.NailPlucker->localPosition(), Vec3(2.77f, -1.86f, 0.0f));
    for (int i = 1; i < m.nailparent->childTotal(); ++i) EXPECT_TRUE(boxOn(m.nailparent->childAt(i)));
}
// The plucker leaves and the old shoe is armed with its hint and hand, as it is the next thing to
// drag.
void oldNailsDone(Level2Manager& m) {
    EXPECT_FALSE(boxOn(m.NailPlucker));
    EXPECT_TRUE(stopped(m.NailPlucker));
    expectAt(m.NailPlucker->localPosition(), Vec3(0.0f, -10.0f, 0.0f));
    EXPECT_TRUE(boxOn(m.ironPart));
    EXPECT_TRUE(m.ironPart->find<ScaleHelper2>()->enabled());
    EXPECT_TRUE(m.ironHand->shownSelf());
}
void oldShoeDone(Level2Manager& m) {
    EXPECT_TRUE(allArmed(m.DustParent));
    expectAt(m.DustPicker->localPosition(), Vec3(2.89f, 0.12f, 0.0f));
    // Dust and stones are armed one after the other; the stones stay off until the dust is binned.
    EXPECT_FALSE(boxOn(m.StoneParent->childAt(0)));
}
void dustDone(Level2Manager& m) {
    EXPECT_TRUE(stopped(m.DustPicker));
    EXPECT_FALSE(boxOn(m.DustPicker));
    expectAt(m.DustPicker->localPosition(), Vec3(3.0f, -10.0f, 0.0f));
    // Child 0 is the picture of the carried item, which must not leave the scene with the picker
    // still visible.
    EXPECT_FALSE(m.DustPicker->childAt(0)->shownSelf());
    EXPECT_TRUE(allArmed(m.StoneParent));
    expectAt(m.StonePicker->localPosition(), Vec3(2.89f, 0.12f, 0.0f));
}
void stonesDone(Level2Manager& m) {
    EXPECT_TRUE(stopped(m.StonePicker));
    expectAt(m.StonePicker->localPosition(), Vec3(3.0f, -10.0f, 0.0f));
    EXPECT_FALSE(m.StonePicker->childAt(0)->shownSelf());
    expectAt(m.RubbingTool->localPosition(), Vec3(2.89f, 0.12f, 0.0f));
    EXPECT_TRUE(allArmed(m.RubbingDustParent));
    // The germs are rubbed away and not binned, so the bin goes with the stones.
    EXPECT_FALSE(m.DustBin->shownSelf());
}
void nothingMore(Level2Manager& m) {
    // Only the effects: no tool moves, nothing is armed.
    EXPECT_GT(m.RubbingTool->localPosition().x, 10.0f);
    EXPECT_FALSE(boxOn(m.RubbingDustParent->childAt(0)));
    EXPECT_TRUE(m.DustBin->shownSelf());
}

class BinStage : public HoofScene, public ::testing::WithParamInterface<StageCase> {};

TEST_P(BinStage, TheLastItemOfTheStageRunsItsRowAndStartsTheNext) {
    const StageCase c = GetParam();
    Level2Manager& m = hoof();
    // The bin counts whatever is dropped into it for the running stage, so the nail plucker and
    // its nails can finish any row.
    m.workingCounter = c.stage;
    m.limit = c.limit;
    // Holds for a limit of 1, where a single item ends the stage. For larger limits the block
    // below starts one lower.
    m.counter = c.limit - 1;
    const int effects = plays(m.FullScreenEffect);
    if (c.limit > 1) {
        // One short of the limit nothing happens but the count.
        m.counter = c.limit - 2;
        // For stage 3 with its limit of 18: the counter starts at 16, this nail makes it 17 and
        // the stage stays; the next makes 18, which resets the counter to 0 and starts stage 4
        // with a limit of 6.
        pickAndBin(m.NailPlucker, armedItem(m.nailparent));
        EXPECT_EQ(m.counter, c.limit - 1);
        EXPECT_EQ(m.workingCounter, c.stage);
        // Shows that the sound has not been played yet, so finding it after the next item means
        // that the row played it.
        EXPECT_FALSE(played(w.game(), kCompletionClip));
    }

    pickAndBin(m.NailPlucker, armedItem(m.nailparent));
    EXPECT_EQ(m.counter, 0);
    EXPECT_EQ(m.workingCounter, c.nextStage);
    EXPECT_EQ(m.limit, c.nextLimit);
    EXPECT_EQ(plays(m.FullScreenEffect), effects + 1);
    EXPECT_TRUE(played(w.game(), kCompletionClip));
    w.seconds(0.6);
    c.expect(m);
    expectNoFault();
}

// Each row's next stage and limit match the start of the row after it. Stage 5 is the end: it
// stays at 5 with a limit of 6 and runs only the effects.
INSTANTIATE_TEST_SUITE_P(Stages, BinStage,
                         ::testing::Values(StageCase{0, 3, 1, 6, &pooDone}, StageCase{1, 6, 2, 1, &oldNailsDone},
                                           StageCase{2, 1, 3, 18, &oldShoeDone}, StageCase{3, 18, 4, 6, &dustDone},
                                           StageCase{4, 6, 5, 6, &stonesDone}, StageCase{5, 6, 5, 6, &nothingMore}));

TEST_F(HoofScene, TheOldShoeIsDraggedToTheBinItselfAndDisappears) {
    Level2Manager& m = hoof();
    m.workingCounter = 1;
    // Five of the six are taken as done, so one nail is enough to reach the shoe's stage.
    m.counter = 5;
    pickAndBin(m.NailPlucker, armedItem(m.nailparent));
    ASSERT_EQ(m.workingCounter, 2);
    // The shoe is both the tool and the item, so the path has the bin as its only point.
    dragThrough(m.ironPart, {at(m.DustBin)});
    EXPECT_FALSE(m.ironPart->shownSelf());
    EXPECT_FALSE(m.ironHand->shownSelf());
    EXPECT_EQ(m.workingCounter, 3);
    // The bin drops a smaller picture of the shoe, not the one the shoe itself wears.
    EXPECT_EQ(m.DustBin->childAt(2)->find<PictureView>()->picture.name(), "HoofOldShoeSmall");
    EXPECT_TRUE(allArmed(m.DustParent));
    expectNoFault();
}

// ---- the door and the poo ---------------------------------------------------------------

TEST_F(HoofScene, TheDoorComesAndGoesThenThePooCountsAsAnItemOfTheRunningStage) {
    Level2Manager& m = hoof();
    Level1Manager& salon = Level1Manager::instance.get();
    // Noted beforehand because the list moves relative to where it was, by 400 to the left.
    const Vec3 list = salon.toolGrid->localPosition();
    m.DoorCome();
    w.seconds(0.6);
    expectAt(salon.toolGrid->localPosition(), list + Vec3(-400.0f, 0.0f, 0.0f));
    expectAt(m.door->localPosition(), Vec3(-1.47f, -1.15f, 0.0f));
    expectAt(m.clock->localPosition(), Vec3(5.28f, -0.28f, 0.0f));
    // At 0.6 s the door and the clock are in place but the poo is not there yet; at 5.6 s both
    // have left and the poo and its tool are in.
    EXPECT_FALSE(m.PooParent->shownSelf());
    w.seconds(5.0);
    expectAt(m.door->localPosition(), Vec3(-11.63f, -1.15f, 0.0f));
    expectAt(m.clock->localPosition(), Vec3(14.11f, -0.28f, 0.0f));
    EXPECT_TRUE(m.PooParent->shownSelf());
    expectAt(m.PooTool->localPosition(), Vec3(2.52f, -1.0f, 0.0f));
    EXPECT_TRUE(m.Poohand->shownSelf());

    // The poo is binned while the old nails are plucked: it is one of the six.
    pickAndBin(m.PooTool, m.PooParent->childAt(0));
    EXPECT_FALSE(m.Poohand->shownSelf());
    EXPECT_EQ(m.counter, 1);
    // One poo and five nails make the six of stage 1, so one of the six old nails is never
    // plucked.
    for (int i = 0; i < 5; ++i) pickAndBin(m.NailPlucker, armedItem(m.nailparent));
    EXPECT_EQ(m.workingCounter, 2);
    // The nail left over keeps its box; a later picker bins it for the stage then running.
    const Ref<SceneObject> leftOver = armedItem(m.nailparent);
    ASSERT_TRUE(leftOver);
    dragThrough(m.ironPart, {at(m.DustBin)});
    ASSERT_EQ(m.workingCounter, 3);
    // Gives the dust picker time to arrive before it is pressed.
    w.seconds(0.6);
    m.DustParent->setShown(false);  // the dust would be picked first where it lies near the nail
    pickAndBin(m.DustPicker, leftOver);
    EXPECT_FALSE(leftOver.tryGet());
    // The old nail counts as the first item of stage 3, although it belongs to stage 1.
    EXPECT_EQ(m.counter, 1);
    EXPECT_EQ(m.workingCounter, 3);
    expectNoFault();
}

TEST_F(HoofScene, OnceTheBinIsGoneAPickedItemStaysOnItsPicker) {
    Level2Manager& m = hoof();
    m.workingCounter = 4;
    // With the sixth item of stage 4 the bin is hidden, which is the state this test needs.
    m.counter = 5;
    pickAndBin(m.NailPlucker, armedItem(m.nailparent));
    ASSERT_FALSE(m.DustBin->shownSelf());
    m.DoorCome();
    w.seconds(6.0);
    pickAndBin(m.PooTool, m.PooParent->childAt(1));
    // The tag goes back to "sp" only at the bin, so the tool keeps its item and can pick no other.
    EXPECT_EQ(m.PooTool->tag(), "done");
    EXPECT_TRUE(m.PooTool->childAt(0)->shownSelf());
    EXPECT_EQ(m.counter, 0);
    expectNoFault();
}

// ---- germs ----------------------------------------------------------------------------------

struct GermCase {
    float alpha;  // at the start
    // Includes the step in which it vanishes: the first that takes the alpha below 0.2.
    int steps;    // physics steps of contact until it vanishes
};
void PrintTo(const GermCase& c, std::ostream* os) { *os << "alpha " << c.alpha; }

class GermScene : public HoofScene {
protected:
    // The stones are binned: the rubber is in and the germs are armed.
    void armGerms() {
        // Ends stage 4 with one nail instead of picking six stones; that row brings the rubbing
        // tool in and arms the germs.
        Level2Manager& m = hoof();
        m.workingCounter = 4;
        m.counter = 5;
        pickAndBin(m.NailPlucker, armedItem(m.nailparent));
        w.seconds(0.6);
    }
    // Only this germ is left to rub.
    Ref<SceneObject> lastGerm(int index, float alpha) {
        const Ref<SceneObject> germs = hoof().RubbingDustParent;
        // The others are hidden so that the rubber cannot touch them on its way and change the
        // counts.
        for (int i = 0; i < germs->childTotal(); ++i) germs->childAt(i)->setShown(i == index);
        const Ref<SceneObject> germ = germs->childAt(index);
        germ->find<PictureView>()->tintColor.a = alpha;
        return germ;
    }
};

class GermFade : public GermScene, public ::testing::WithParamInterface<GermCase> {};

TEST_P(GermFade, AGermFadesBy0007APhysicsStepAndVanishesBelow02) {
    const GermCase c = GetParam();
    armGerms();
    Level2Manager& m = hoof();
    const Ref<SceneObject> germ = lastGerm(2, c.alpha);
    const int hits = plays(m.HitEffect);

    // A second driver on the same world with frames of 0.02 s; the fixture's own pointer would not
    // give one physics step per frame.
    PointerDriver physicsSteps(w, kStepSeconds);
    physicsSteps.press(at(m.RubbingTool));
    physicsSteps.moveTo(at(germ));  // the rubber lands after this frame's physics
    // One step fewer than needed, so the germ is still there. From 1.0, 114 steps leave 1 - 0.798
    // = 0.202, and the 115th gives 0.195. A case with a single step skips the loop.
    for (int step = 1; step < c.steps; ++step) physicsSteps.hold(kPhysicsFrame);
    EXPECT_TRUE(germ->shownSelf());
    EXPECT_NEAR(germ->find<PictureView>()->tintColor.a, c.alpha - 0.007f * static_cast<float>(c.steps - 1), 1e-4f);
    EXPECT_EQ(m.DustCounter, 0);
    physicsSteps.hold(kPhysicsFrame);
    EXPECT_FALSE(germ->shownSelf());
    EXPECT_EQ(m.DustCounter, 1);
    EXPECT_EQ(plays(m.HitEffect), hits + 1);
    // The one effect is moved to the germ before it plays.
    expectAt(m.HitEffect->object().position(), germ->position());
    EXPECT_EQ(m.cl.a, germ->find<PictureView>()->tintColor.a);
    physicsSteps.release();
    expectNoFault();
}

// The counts follow from the fade: 0.5 is at 0.206 after 42 steps and 0.199 after 43, and 0.25 is
// at 0.201 after 7 and 0.194 after 8. A germ at exactly 0.2 still takes one step, down to 0.193.
INSTANTIATE_TEST_SUITE_P(StartingAlphas, GermFade,
                         ::testing::Values(GermCase{1.0f, 115}, GermCase{0.5f, 43}, GermCase{0.25f, 8},
                                           GermCase{0.2f, 1}));

TEST_F(GermScene, TheSixthVanishedGermBringsTheFileAndTheWorkArea) {
    armGerms();
    Level2Manager& m = hoof();
    m.DustCounter = 5;
    // Two steps of contact from the end: 0.21 goes to 0.203 and then to 0.196. This lets the test
    // see the moment before the sixth germ vanishes.
    const Ref<SceneObject> germ = lastGerm(5, 0.21f);
    const int effects = plays(m.FullScreenEffect);
    pointer.press(at(m.RubbingTool));
    pointer.dragAlong({at(germ)}, 1);
    EXPECT_FALSE(m.ScratchCollider->shownSelf());
    // Stays on the germ for more frames, enough for the second physics step.
    pointer.dragAlong({at(germ)}, 6);
    pointer.release();
    EXPECT_EQ(m.DustCounter, 6);
    EXPECT_EQ(plays(m.FullScreenEffect), effects + 1);
    EXPECT_FALSE(boxOn(m.RubbingTool));
    EXPECT_TRUE(stopped(m.RubbingTool));
    EXPECT_TRUE(m.ScratchCollider->shownSelf());
    w.seconds(0.6);
    expectAt(m.ScratchTool->localPosition(), Vec3(3.0f, -1.71f, 0.0f));
    expectAt(m.RubbingTool->localPosition(), Vec3(3.0f, -10.0f, 0.0f));
    expectNoFault();
}

// ---- file, shoe, nails and hammer --------------------------------------------------------------

class HoofShoeing : public HoofScene {
protected:
    // The germs are gone: the file waits beside the hoof.
    void germsGone() {
        // Puts in place by hand what the sixth germ brings, without stage, counters or effects.
        Level2Manager& m = hoof();
        m.ScratchCollider->setShown(true);
        m.ScratchTool->setLocalPosition(Vec3(3.0f, -1.71f, 0.0f));
    }
    void fileAndShoe() {
        Level2Manager& m = hoof();
        germsGone();
        dragThrough(m.ScratchTool, {at(m.ScratchCollider)});
        // Six seconds of filing and then 0.6 s for the new shoe to slide in.
        w.seconds(6.6);
        dragThrough(m.NewIron, {at(m.ScratchCollider)});
        w.seconds(0.6);
    }
};

TEST_F(HoofShoeing, TheFileWorksSixSecondsThenTheNewShoeComesIn) {
    Level2Manager& m = hoof();
    germsGone();
    pointer.press(at(m.ScratchTool));
    pointer.dragAlong({at(m.ScratchCollider)}, 4);
    const Vec3 filedAt = m.ScratchTool->position();
    // The drag goes on after the file has touched the hoof; since the tool is stopped by then, it
    // must not follow.
    pointer.dragAlong({Vec2(5.0f, 3.0f)}, 4);
    pointer.release();
    // The area's box is off while the file works, so nothing else can land there. It comes back on
    // for the shoe.
    EXPECT_FALSE(boxOn(m.ScratchCollider));
    EXPECT_FALSE(boxOn(m.ScratchTool));
    EXPECT_TRUE(stopped(m.ScratchTool));
    EXPECT_TRUE(m.ScratchTool->find<ClipPlayer>()->playing());
    expectAt(m.ScratchTool->position(), filedAt);  // it stays where it files
    w.seconds(5.8);
    // 5.8 s after the release the area is still closed, and at 6.1 s it is open, which brackets
    // the six seconds.
    EXPECT_FALSE(boxOn(m.ScratchCollider));
    w.seconds(0.3);
    EXPECT_TRUE(boxOn(m.ScratchCollider));
    w.seconds(0.6);
    expectAt(m.NewIron->localPosition(), Vec3(3.8f, -1.15f, 0.0f));

    dragThrough(m.NewIron, {at(m.ScratchCollider)});
    // The shoe becomes a child of the work area, so its target of zero below is measured from
    // there.
    EXPECT_EQ(m.NewIron->parent().get().name(), "scrachCollider");
    EXPECT_TRUE(stopped(m.NewIron));
    EXPECT_FALSE(boxOn(m.NewIron));
    // The shoe itself is not counted; the counter has to be 0 for the first nail to take slot 1.
    EXPECT_EQ(m.counter, 0);
    w.seconds(0.6);
    expectAt(m.NewIron->localPosition(), Vec3(0.0f));
    expectAt(m.NailPlate->localPosition(), Vec3(3.11f, -2.21f, 0.0f));
    expectNoFault();
}

TEST_F(HoofShoeing, NewNailsSnapIntoTheSlotsInArrivalOrderAndAreHammeredInPlateOrder) {
    Level2Manager& m = hoof();
    fileAndShoe();
    // A copy of the list in plate order, so the indexes below stay valid while the nails change
    // parents.
    const std::vector<Ref<SceneObject>> plate = m.PlateNailss;
    ASSERT_EQ(plate.size(), 6u);
    // A mixed order, to tell arrival from plate position: plate nail 3 comes first and takes slot
    // 1, plate nail 0 comes second and takes slot 2.
    const int order[] = {3, 0, 5, 1, 4, 2};
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        const Ref<SceneObject> nail = plate.at(static_cast<std::size_t>(order[slot]));
        dragThrough(nail, {at(m.ScratchCollider)});
        EXPECT_EQ(nail->parent().get().name(), "scrachCollider");
        EXPECT_FALSE(boxOn(nail));
        EXPECT_TRUE(stopped(nail));
        EXPECT_TRUE(nail->find<PictureView>()->mirrorX);
        w.seconds(0.6);
        expectAt(nail->localPosition(), kNailSlotPlaces.at(static_cast<std::size_t>(slot)));
        // Counts 1 to 5 and goes back to 0 with the sixth, so that the hammering can use the same
        // counter.
        EXPECT_EQ(m.counter, slot < 5 ? slot + 1 : 0);
    }
    EXPECT_FALSE(boxOn(m.ScratchCollider));
    EXPECT_FALSE(m.NailPlate->shownSelf());
    expectAt(m.Hammer->localPosition(), Vec3(3.28f, -2.1f, 0.0f));
    // Plate nail 0 is the first to be armed although it sits in slot 2: hammering follows the
    // plate, not the slots.
    EXPECT_TRUE(boxOn(plate.at(0)));
    EXPECT_TRUE(plate.at(0)->childAt(0)->shownSelf());
    for (std::size_t i = 1; i < plate.size(); ++i) EXPECT_FALSE(boxOn(plate.at(i)));

    // A nail that is not armed takes no blow.
    dragThrough(m.Hammer, {at(plate.at(1))});
    // Had the blow counted, the next nail would be armed too early.
    EXPECT_EQ(m.counter, 0);
    EXPECT_FALSE(m.Hammer->find<ClipPlayer>()->playing());

    for (std::size_t i = 0; i < plate.size(); ++i) {
        SCOPED_TRACE(i);
        const Ref<SceneObject> nail = plate.at(i);
        ASSERT_TRUE(boxOn(nail));
        dragThrough(m.Hammer, {at(nail)});
        EXPECT_FALSE(boxOn(nail));
        EXPECT_FALSE(nail->childAt(0)->shownSelf());
        EXPECT_FALSE(boxOn(m.Hammer));
        EXPECT_TRUE(stopped(m.Hammer));
        EXPECT_TRUE(m.Hammer->find<ClipPlayer>()->playing());
        // The hammer is set 0.7 to the right of the nail so that it strikes from beside it.
        expectAt(m.Hammer->position(), nail->position() + Vec3(0.7f, 0.0f, 0.0f));
        // From the blow (a few frames ago): 2.8 s, 3.1 s, 3.3 s and 3.6 s.
        w.seconds(2.7);
        // Just before the blows end the nail still has its old picture; the next check, 0.3 s
        // later, finds the nail head and a hammer at rest.
        EXPECT_NE(nail->find<PictureView>()->picture.name(), "HoofNailHead");
        EXPECT_TRUE(m.Hammer->find<ClipPlayer>()->playing());
        w.seconds(0.3);
        EXPECT_EQ(nail->find<PictureView>()->picture.name(), "HoofNailHead");
        EXPECT_FALSE(m.Hammer->find<ClipPlayer>()->playing());
        // The hammer is back and draggable, but hits again only after 3.5 s.
        EXPECT_FALSE(stopped(m.Hammer));
        w.seconds(0.2);
        expectAt(m.Hammer->localPosition(), Vec3(3.28f, -2.1f, 0.0f));
        // The hammer is already home but its box stays off, and the next nail is unarmed too, so a
        // quick second blow has nothing to hit.
        EXPECT_FALSE(boxOn(m.Hammer));
        // The last nail has no successor, so there is nothing to look at.
        if (i + 1 < plate.size()) {
            EXPECT_FALSE(boxOn(plate.at(i + 1)));
        }
        w.seconds(0.3);
        // After the sixth nail this is 6; unlike the nails snapping in, the last blow does not
        // reset it.
        EXPECT_EQ(m.counter, static_cast<int>(i) + 1);
        if (i + 1 < plate.size()) {
            EXPECT_TRUE(boxOn(m.Hammer));
            EXPECT_TRUE(boxOn(plate.at(i + 1)));
            EXPECT_TRUE(plate.at(i + 1)->childAt(0)->shownSelf());
        }
    }
    EXPECT_TRUE(played(w.game(), "HoofBang"));
    // After the last nail the hammer is retired instead of armed again, and the design grid slides
    // in.
    EXPECT_FALSE(boxOn(m.Hammer));
    EXPECT_TRUE(stopped(m.Hammer));
    EXPECT_FALSE(m.Hammer->find<ScaleHelper2>()->enabled());
    w.seconds(0.6);
    expectAt(m.NailGrid->localPosition(), m.NailGridPos->localPosition());
    expectAt(m.Hammer->localPosition(), Vec3(0.0f, -10.0f, 0.0f));
    expectNoFault();
}

// ---- the design ---------------------------------------------------------------------------------

TEST_F(HoofScene, EveryDesignPressShowsTheDoneButtonAgainAndTheDoneButtonLeavesTheEffect) {
    Level2Manager& m = hoof();
    // Jumps to the last stage by placing the design grid where the final nail would bring it.
    m.NailGrid->setLocalPosition(m.NailGridPos->localPosition());
    w.step();
    const int effects = plays(m.FullScreenEffect);
    struct Press {
        const char* button;
        const char* design;
    };
    // Two rounds with different designs: the second shows that the done button comes back after it
    // has been hidden.
    for (const Press p : {Press{"Design2", "HoofDesignRainbow"}, Press{"Design0", "HoofDesignHearts"}}) {
        SCOPED_TRACE(p.button);
        pointer.tapObject(p.button);
        EXPECT_TRUE(m.NailDone->shownSelf());
        EXPECT_EQ(m.NewNails->find<PictureView>()->picture.name(), p.design);
        // Choosing a design also sends a temporary copy flying; it exists right after the tap and
        // is gone 0.45 s later.
        const Ref<SceneObject> copy = w.object("FlyingDeco");
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->find<PictureView>()->picture.name(), p.design);
        w.seconds(0.45);
        EXPECT_FALSE(copy.tryGet());
        pointer.tapObject("NailDone");
        EXPECT_FALSE(m.NailDone->shownSelf());
    }
    // Two rounds, two plays of the effect.
    EXPECT_EQ(plays(m.FullScreenEffect), effects + 2);
    pointer.tapObject("SalonButton");
    // The scene changes at the step after the tap, not during it.
    w.step();
    EXPECT_EQ(w.sceneName(), "Level1");
    expectNoFault();
}

// A style tool in a salon scene without the styling companion: the style
// handling is left alone and the rest of the press runs.
TEST_F(HoofScene, AStyleToolWithoutTheStylingCompanionIsCarriedLikeAnyTool) {
    // The case makes sense only while no styling companion exists, so the test stops if one does.
    ASSERT_FALSE(Level1B::instance);
    Level1Manager& salon = Level1Manager::instance.get();
    Game& g = w.game();
    // The name marks it as a style tool, which is what would lead the press to the companion.
    Ref<SceneObject> curl = g.create("curl");
    curl->setTag("tool");
    curl->setPosition(Vec3(-6.0f, 2.0f, 0.0f));
    curl->add<HitBox>();
    curl->add<UiPicture>().picture = g.system<PictureLibrary>().get("Star");
    // Wired by hand because this tool is made here and does not come from the scene file; the
    // press dresses this shared proxy up as the tool.
    curl->add<Drag2>().dragged = salon.dragged;
    w.step();
    SceneObject& proxy = salon.dragged.get();
    pointer.press(at(curl));
    // The proxy takes over the name and the picture of the tool, and its box is switched on for
    // the carrying.
    EXPECT_EQ(proxy.name(), "curl");
    EXPECT_EQ(salon.CurrentTool, curl);
    EXPECT_TRUE(proxy.find<HitBox>()->enabled());
    EXPECT_EQ(proxy.find<PictureView>()->picture.name(), "Star");
    pointer.dragAlong({{-5.0f, 1.0f}, {-4.0f, 0.0f}});
    pointer.release();
    expectNoFault();
}

}  // namespace
