/*
 * Plays the scene "Level5" through presses and drags and checks what each step of its chain leaves
 * behind: the shared counter, tool flags, hit boxes, shown objects and resting places. The scene
 * holds one long chain in which finishing a step arms the next, so a test first plays the steps
 * that come before the one it checks. StableScene opens the scene and gives the tests a world, a
 * pointer and the StablePlay moves; YardScene adds a full cleaning of the stable. Places reached
 * by a slide are read only after a wait longer than the slide, while counts and flags are mostly
 * read at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "scenes/horse_house/Level5Drag.h"
#include "scenes/horse_house/Level5Manager.h"
#include "shell/motion/Fly.h"
#include "shell/motion/HeartBeatAnimationEffect.h"
#include "tests/scenes/horse_house/StablePlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

// Absolute tolerance for positions, scales and degrees alike; it is far below the smallest shift
// measured with it, the rake's push of 0.3.
constexpr float kNear = 1e-3f;
constexpr const char* kCompletionClip = "Fanfare";
// Local position where a used tool ends up: the net after the bees, and the stain tool by the time
// the bucket comes.
const Vec3 kParking{-5.63f, -7.76f, 0.0f};

// Compares x and y only. The z of an expected value is never checked, which also holds for the
// scales passed in here.
void expectAt(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}
// Counts over the sounds played so far, not over one step, so a test notes the number before a
// step and expects one more after it.
int completions(Game& g) {
    int n = 0;
    for (const std::string& s : soundsPlayed(g)) n += s == kCompletionClip;
    return n;
}
float alphaOf(const Ref<SceneObject>& o) { return o->find<PictureView>()->tintColor.a; }
bool stopped(const Ref<SceneObject>& o) { return o->find<Level5Drag>()->isStop; }

// "Level5" from its scene file.
class StableScene : public ::testing::Test {
protected:
    // The scenes have to be registered before one can be opened by name. The single step lets a
    // frame run before a test reads the scene's objects.
    void SetUp() override {
        useGameScenes(w);
        w.open("Level5");
        ASSERT_EQ(w.sceneName(), "Level5");
        w.step();
    }
    Level5Manager& m() { return stable(); }
    // Searches the world's log, so a script fault from an earlier step of the same test is found
    // here too; the log lines are printed on failure.
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    // The order of these three matters: members are built as declared, the pointer is built from
    // the world, and the player keeps references to both.
    TestWorld w;
    PointerDriver pointer{w};
    StablePlay play{w, pointer};
};

// Follows one bee from loose to caught. The Fly component is required first, because its absence
// later would otherwise prove nothing.
TEST_F(StableScene, TheNetComesInAndACaughtBeeRidesInItWanderingNoMore) {
    w.seconds(StablePlay::kSlideIn);
    expectAt(m().BeeTool->localPosition(), Vec3(-4.76f, -2.32f, 0.0f));
    const Ref<SceneObject> bee = m().BeesParent->childAt(0);
    ASSERT_TRUE(bee->find<Fly>());

    play.grab(m().BeeTool);
    // Returns when the bee's box goes off, so the checks below see the moment of the catch.
    play.workOn(bee);
    EXPECT_EQ(m().counter, 1);
    EXPECT_FALSE(boxOn(bee));
    EXPECT_FALSE(bee->find<Fly>());
    EXPECT_FALSE(bee->childAt(0)->shownSelf());
    EXPECT_FALSE(bee->childAt(1)->shownSelf());
    EXPECT_EQ(bee->parent(), m().BeeTool);
    // It slides to the net's middle and stays there while the net moves on.
    play.over(Vec2(2.0f, 0.0f), 40);
    // The bee's parent is now the net, so a local position of zero means the net's middle wherever
    // the net is.
    expectAt(bee->localPosition(), Vec3(0.0f));
    EXPECT_EQ(m().counter, 1);
    play.letGo();
    expectNoFault();
}

TEST_F(StableScene, ABeeTouchedByAnotherToolIsNotCounted) {
    w.seconds(StablePlay::kSlideIn);
    const Ref<SceneObject> bee = m().BeesParent->childAt(0);
    // The duster waits below the screen; brought to a bee it does nothing to it.
    m().WebTool->setPosition(Vec3(-2.0f, -2.0f, 0.0f));
    play.grab(m().WebTool);
    // A fixed 60 frames instead of workOn, which ends early only when a box goes off or the piece
    // is hidden, and neither should happen here.
    for (int frame = 0; frame < 60; ++frame) play.over(boxCentre(bee));
    play.letGo();
    EXPECT_EQ(m().counter, 0);
    EXPECT_TRUE(boxOn(bee));
    EXPECT_TRUE(bee->find<Fly>());
}

// The counter is back at 0 because the end of a step resets it; the clip and the stopped net are
// what show that the fifth bee counted.
TEST_F(StableScene, TheFifthBeeParksTheNetWithItsBeesAndArmsTheCobwebs) {
    const int before = completions(w.game());
    play.catchTheBees();
    EXPECT_EQ(completions(w.game()), before + 1);
    EXPECT_EQ(m().counter, 0);
    EXPECT_TRUE(stopped(m().BeeTool));
    EXPECT_FALSE(boxOn(m().BeeTool));
    EXPECT_FALSE(m().BeesParent->shownSelf());
    EXPECT_EQ(m().BeeTool->childTotal(), 3 + 5);  // its own three parts and the bees
    // Flags and counter change at once, but the net's way out and the duster's way in are slides,
    // so both places are read after this wait.
    w.seconds(StablePlay::kSlideIn);
    expectAt(m().BeeTool->localPosition(), kParking);
    expectAt(m().WebTool->localPosition(), Vec3(-4.76f, -2.32f, 0.0f));
    for (const Ref<SceneObject>& web : childrenOf(m().WebsParent)) {
        EXPECT_TRUE(boxOn(web));
        EXPECT_TRUE(web->childAt(1)->shownSelf());
    }
    expectNoFault();
}

// Each rubbing step: its tool, its pieces and how many finish it, in the chain's order.
struct RubStep {
    const char* name;
    // Pointers to members let the table name the manager's fields without holding objects; each is
    // looked up in the live manager when its step comes.
    Ref<SceneObject> Level5Manager::*tool;
    Ref<SceneObject> Level5Manager::*pieces;
    int count;
};

// Runs the three steps in one scene because each is armed by the end of the one before. Stopping
// one piece short shows that the step does not end early.
TEST_F(StableScene, EachRubbingStepEndsAtItsCountAndNotOnePieceEarlier) {
    const std::vector<RubStep> steps{
        {"cobwebs", &Level5Manager::WebTool, &Level5Manager::WebsParent, 5},
        {"wall dust", &Level5Manager::wallDustTool, &Level5Manager::wallDustParent, 9},
        {"water stains", &Level5Manager::watertool, &Level5Manager::waterParent, 8},
    };
    play.catchTheBees();
    for (const RubStep& step : steps) {
        SCOPED_TRACE(step.name);
        w.seconds(StablePlay::kSlideIn);
        const Ref<SceneObject> tool = m().*step.tool;
        const std::vector<Ref<SceneObject>> pieces = childrenOf(m().*step.pieces);
        // If the scene held another number of pieces, the last-but-one check below would test the
        // wrong moment.
        ASSERT_EQ(static_cast<int>(pieces.size()), step.count);
        for (const Ref<SceneObject>& piece : pieces) EXPECT_TRUE(boxOn(piece));
        const int sounds = completions(w.game());
        play.grab(tool);
        // Works count - 1 pieces: for the cobwebs indices 0 to 3, after which the counter reads 4
        // and the duster is still in use.
        for (int i = 0; i + 1 < step.count; ++i) play.workOn(pieces.at(static_cast<std::size_t>(i)));
        EXPECT_EQ(m().counter, step.count - 1);
        EXPECT_FALSE(stopped(tool));
        play.workOn(pieces.back());
        play.letGo();
        EXPECT_EQ(m().counter, 0);
        EXPECT_TRUE(stopped(tool));
        EXPECT_FALSE(boxOn(tool));
        EXPECT_EQ(completions(w.game()), sounds + 1);
    }
    // The litter comes next.
    EXPECT_TRUE(m().Bin->shownSelf());
    expectNoFault();
}

TEST_F(StableScene, APieceFinishesOnTheFirstStepBelowOneFifthAndKeepsItsFadeWhenLeft) {
    play.catchTheBees();
    w.seconds(StablePlay::kSlideIn);
    const Ref<SceneObject> web = m().WebsParent->childAt(0);
    // Rubbed half away, then left: the web keeps what it lost.
    play.grab(m().WebTool);
    // Ends on the first value at or below 0.5, with a frame limit in case the web never fades.
    for (int frame = 0; frame < 600 && alphaOf(web) > 0.5f; ++frame) play.over(boxCentre(web));
    play.over(Vec2(-4.0f, -2.0f), 30);
    const float left = alphaOf(web);
    EXPECT_LE(left, 0.5f);
    // The fade goes by 0.007 a step, so the web was left just above 0.493. Eight more steps while
    // the tool is away would take it below 0.45 and fail here.
    EXPECT_GT(left, 0.45f);
    EXPECT_TRUE(web->shownSelf());

    // Exactly 0.2 is not yet gone; the next step below it is.
    float a = 0.25f;
    while (a - 0.007f > 0.2f) a = std::nextafter(a, 0.0f);
    while (a - 0.007f < 0.2f) a = std::nextafter(a, 1.0f);
    // The loops above move one float at a time from 0.25 to about 0.207, until taking off 0.007
    // gives exactly 0.2f. The comparison is exact on purpose: a neighbouring float could land on
    // either side of the limit and change the number of steps.
    ASSERT_EQ(a - 0.007f, 0.2f);
    web->find<PictureView>()->tintColor.a = a;
    int steps = 0;
    // Counts changes of alpha, not frames. The first takes 0.207 to 0.2 and the web stays; the
    // second takes it to 0.193 and the web goes, hence 2. A limit that included 0.2 would give 1.
    while (web->shownSelf() && steps < 10) {
        const float seen = alphaOf(web);
        play.over(boxCentre(web));
        if (alphaOf(web) != seen) ++steps;
    }
    EXPECT_FALSE(web->shownSelf());
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(m().counter, 1);
    play.letGo();
    expectNoFault();
}

// Checks the delay between touching the bin and counting, then what happens to a count that
// arrives after its step has ended.
TEST_F(StableScene, LitterCountsASecondAfterItTouchesTheBinAndLitterStillInFlightCountsIntoTheBigItems) {
    play.catchTheBees();
    play.wipeTheWebs();
    play.wipeTheWalls();
    play.mopTheStains();
    ASSERT_TRUE(m().Bin->shownSelf());
    for (const Ref<SceneObject>& item : m().binItems) EXPECT_TRUE(boxOn(item));

    // A held piece of litter lights the bin up.
    const Ref<SceneObject> first = m().binItems.at(0);
    play.grab(first);
    EXPECT_TRUE(m().Bin->childAt(0)->shownSelf());
    play.over(boxCentre(m().Bin), 3);
    play.letGo();
    EXPECT_FALSE(m().Bin->childAt(0)->shownSelf());
    w.seconds(0.8);
    EXPECT_EQ(m().counter, 0);
    EXPECT_TRUE(first->shownSelf());
    // Makes 1.0 s of waiting in total; the frames spent over the bin and in letGo come on top, so
    // the second since the touch has passed.
    w.seconds(0.2);
    EXPECT_EQ(m().counter, 1);
    EXPECT_FALSE(first->shownSelf());

    // One piece more than the step takes: thrown last, still in flight when the fifth counts.
    const Ref<SceneObject> extra = w.game().spawn(m().binItems.at(1), Vec3(0.0f, -3.0f, 0.0f));
    for (std::size_t i = 1; i < m().binItems.size(); ++i) play.throwInto(m().binItems.at(i), m().Bin);
    // Half a second apart, the two throws straddle the end of the step: after the next 0.5 s the
    // regular litter has counted and the counter is reset, while the extra piece needs another 0.5
    // s and so adds to the new step's count.
    w.seconds(0.5);
    play.throwInto(extra, m().Bin);
    w.seconds(0.5);
    EXPECT_EQ(m().counter, 0);  // the fifth has counted: the step is over
    for (const Ref<SceneObject>& item : m().shadowItems) EXPECT_TRUE(boxOn(item));
    w.seconds(0.5);
    EXPECT_EQ(m().counter, 1);  // and the extra piece counts as a big item
    expectNoFault();
}

// Tries a miss before a hit with the same item, so it also shows that a missed item can be taken
// again.
TEST_F(StableScene, ABigItemShowsItsPlaceWhileHeldGlidesHomeWhenMissedAndSitsOnItsPlace) {
    play.catchTheBees();
    play.wipeTheWebs();
    play.wipeTheWalls();
    play.mopTheStains();
    play.throwTheLitter();
    const Ref<SceneObject> item = m().shadowItems.at(0);
    const Ref<SceneObject> place = m().shadows.at(0);
    const Vec3 home = item->localPosition();
    play.grab(item);
    EXPECT_TRUE(place->shownSelf());
    play.over(Vec2(0.0f, -4.5f), 3);
    play.letGo();
    EXPECT_FALSE(place->shownSelf());
    // No wait is given beyond the frames letGo runs, so the item must be home by then.
    expectAt(item->localPosition(), home);

    play.putBack(0);
    w.seconds(1.0);  // the pulse running when it was placed ends too
    // Uses position() and not localPosition(), so the check does not depend on the two having the
    // same parent.
    expectAt(item->position(), place->position());
    EXPECT_NEAR(item->localRotation().z, 0.0f, kNear);
    EXPECT_NEAR(item->localScale().x, place->localScale().x, kNear);
    EXPECT_TRUE(stopped(item));
    EXPECT_FALSE(item->find<HeartBeatAnimationEffect>()->enabled());
    EXPECT_EQ(m().counter, 1);
    expectNoFault();
}

// Unlike the rubbing steps, the last stable step leaves its count standing; the yard tests start
// from this 4.
TEST_F(StableScene, TheFourthBigItemOpensTheDecorationAndTheYardButton) {
    play.cleanTheStable();
    EXPECT_EQ(m().counter, 4);
    EXPECT_FALSE(m().Bin->shownSelf());
    EXPECT_TRUE(m().dcobuton->shownSelf());
    EXPECT_TRUE(m().yardButton->shown());
    expectAt(m().buttonGrid->localPosition(), m().Leftpos->localPosition());
    // The panels wait 500 units below the right-hand mark, while the button grid already stands on
    // its own mark.
    for (const Ref<SceneObject>& panel : m().decogrids)
        expectAt(panel->localPosition(), m().RightPos->localPosition() - Vec3(0.0f, 500.0f, 0.0f));
    for (const Ref<SceneObject>& gone : {m().waterParent, m().BeeTool, m().WebsParent, m().wallDustParent, m().BeesParent})
        EXPECT_FALSE(gone->shownSelf());
    expectNoFault();
}

// ---- the yard ----------------------------------------------------------------------------

class YardScene : public StableScene {
protected:
    // Plays the whole stable chain before each yard test, which therefore starts with the yard
    // button showing and the counter at 4.
    void SetUp() override {
        StableScene::SetUp();
        play.cleanTheStable();
    }
    // Looked up by its name in the scene; the parents of the other pieces come from the manager's
    // fields.
    Ref<SceneObject> dung() { return w.object("Dung"); }
};

TEST_F(YardScene, TheYardButtonOpensTheYardOnceWithTheCountAtZero) {
    // Makes sure the count is not 0 beforehand, so that the 0 below proves a reset on opening.
    ASSERT_EQ(m().counter, 4);
    play.openTheYard();
    EXPECT_EQ(m().counter, 0);
    EXPECT_FALSE(m().yardButton->shownSelf());
    EXPECT_FALSE(m().dcobuton->shownSelf());
    EXPECT_TRUE(m().Bin->shownSelf());
    expectAt(m().pooTool->localPosition(), Vec3(-1.15f, -1.74f, 0.0f));
    EXPECT_FALSE(stopped(m().pooTool));
    EXPECT_TRUE(m().pooHand->shownSelf());
    // The first dung piece counts from nothing.
    play.grab(m().pooTool);
    play.workOn(dung()->childAt(0));
    play.letGo();
    EXPECT_EQ(m().counter, 1);
    expectNoFault();
}

TEST_F(YardScene, TheSixthDungPieceEndsThePassAndEmptyingBringsTheRake) {
    play.openTheYard();
    // Listed before the shovel is used, because pieces taken up become the shovel's children and
    // would shift the indices under dung().
    const std::vector<Ref<SceneObject>> pieces = childrenOf(dung());
    ASSERT_EQ(pieces.size(), 6u);
    play.grab(m().pooTool);
    for (std::size_t i = 0; i < 5; ++i) play.workOn(pieces.at(i));
    EXPECT_EQ(m().counter, 5);
    EXPECT_FALSE(m().dustbinHand->shownSelf());
    play.workOn(pieces.at(5));
    play.letGo();
    EXPECT_EQ(m().counter, 6);  // not reset by the pass
    EXPECT_TRUE(m().dustbinHand->shownSelf());
    // The rake stays locked after the sixth piece; it is the emptying of the shovel that frees it.
    EXPECT_TRUE(stopped(m().pooTool2));
    EXPECT_EQ(m().pooTool->childTotal(), 6);

    play.emptyTheShovel();
    EXPECT_EQ(m().counter, 0);
    // Set by the first emptying. The first shows the bin's child 3 and brings the rake, the second
    // shows child 4 and brings the bucket.
    EXPECT_TRUE(m().isSecond);
    EXPECT_TRUE(w.log().contains("true"));
    EXPECT_EQ(m().pooTool->childTotal(), 0);
    EXPECT_TRUE(m().Bin->childAt(3)->shownSelf());
    EXPECT_TRUE(m().GrassHand->shownSelf());
    // The shovel is put back and locked, so it lies still while the rake pushes the grass into it.
    EXPECT_TRUE(stopped(m().pooTool));
    expectAt(m().pooTool->localPosition(), Vec3(-1.15f, -1.74f, 0.0f));
    expectAt(m().pooTool2->localPosition(), Vec3(3.74f, -0.41f, 0.0f));
    EXPECT_FALSE(stopped(m().pooTool2));
    for (const Ref<SceneObject>& piece : childrenOf(m().GrassParent)) EXPECT_TRUE(boxOn(piece));
    expectNoFault();
}

TEST_F(YardScene, AShovelWithFewerThanThreePiecesTipsNothingIntoTheBin) {
    play.openTheYard();
    play.grab(m().pooTool);
    play.workOn(dung()->childAt(0));
    // The first piece has moved under the shovel, so the index counts among those left; whichever
    // piece it names, it is a second one.
    play.workOn(dung()->childAt(1));
    // The same move as in emptyTheShovel, so the load of two pieces is what makes the difference;
    // the count, the load and isSecond must stay as they were.
    play.over(boxCentre(m().Bin), 3);
    play.letGo();
    EXPECT_EQ(m().counter, 2);
    EXPECT_FALSE(m().isSecond);
    EXPECT_EQ(m().pooTool->childTotal(), 2);
    expectNoFault();
}

TEST_F(YardScene, TheRakePushesAPieceOnEachNewTouchIntoTheParkedShovel) {
    play.openTheYard();
    play.shovelTheDung(dung());
    play.emptyTheShovel();
    const Ref<SceneObject> piece = m().GrassParent->childAt(2);
    const float x = piece->localPosition().x;
    play.grab(m().pooTool2);
    play.over(boxCentre(piece) + Vec2(0.5f, 0.0f), 2);
    // The rake comes from 0.5 to the right of the piece, and this new touch shifts the piece 0.3
    // to the left.
    play.over(boxCentre(piece) + Vec2(0.05f, 0.0f), 2);
    EXPECT_NEAR(piece->localPosition().x, x - 0.3f, kNear);
    // The box centre is read again, so the rake follows the piece to its new place and stays there
    // 10 frames. Another push needs a fresh touch, which is why StablePlay's rake backs off to 0.5
    // on each sweep.
    play.over(boxCentre(piece) + Vec2(0.05f, 0.0f), 10);  // staying on it pushes no further
    EXPECT_NEAR(piece->localPosition().x, x - 0.3f, kNear);
    play.letGo();

    // Takes hold of the rake itself, so the rake had to be let go first. The piece already pushed
    // is raked on from where it lies.
    play.rakeIntoTheShovel();
    EXPECT_EQ(m().counter, 6);
    // The locks have changed over: the shovel is free to be carried to the bin and the rake is
    // retired.
    EXPECT_FALSE(stopped(m().pooTool));
    EXPECT_TRUE(stopped(m().pooTool2));
    play.emptyTheShovel();
    // The second emptying ends the dung: both tools leave and the bucket comes.
    EXPECT_TRUE(m().Bin->childAt(4)->shownSelf());
    EXPECT_EQ(m().counter, 0);
    expectAt(m().bucket->localPosition(), Vec3(-2.38f, -2.56f, 0.0f));
    EXPECT_TRUE(m().DummyCollider->shownSelf());
    EXPECT_TRUE(m().grassHand->shownSelf());
    expectAt(m().watertool->localPosition(), kParking);
    expectNoFault();
}

// The width to reach is 0.57 as a scale, starting from 0.1 once the bucket has poured.
TEST_F(YardScene, TheGrassGrowsByOneHundredthPerStepAndTheStepEndsWhenItsWidthReaches57) {
    play.openTheYard();
    play.shovelTheDung(dung());
    play.emptyTheShovel();
    play.rakeIntoTheShovel();
    play.emptyTheShovel();
    w.seconds(StablePlay::kSlideIn);
    play.grab(m().bucket);
    play.over(boxCentre(m().DummyCollider), 3);
    play.letGo();
    EXPECT_FALSE(boxOn(m().bucket));
    w.seconds(4.1);
    expectAt(m().GrassLayer->localScale(), Vec3(0.1f, 0.3f, 1.0f));
    // Together with the wait above this makes 5.6 s: 5 s until the glove sets out, 0.5 s for its
    // slide and a little to spare.
    w.seconds(1.5);
    expectAt(m().MassageHand->localPosition(), Vec3(-4.05f, -2.75f, 0.0f));

    // The steps it takes, as the lawn grows them.
    float x = 0.1f;
    int expected = 0;
    // Repeats the growth in float instead of working out (0.57 - 0.1) / 0.01 = 47, because the
    // rounding of the repeated sums decides whether the limit is met on that step or one later.
    while (true) {
        if (x <= 0.57f) x += 0.01f;
        ++expected;
        if (x >= 0.57f) break;
    }
    play.grab(m().MassageHand);
    int steps = 0;
    float seen = m().GrassLayer->localScale().x;
    for (int frame = 0; frame < 600 && m().DummyCollider->shownSelf(); ++frame) {
        play.over(boxCentre(m().DummyCollider));
        // Counts a step only when the width has changed, so the result does not rest on the lawn
        // growing in each frame.
        if (m().GrassLayer->localScale().x != seen) {
            ++steps;
            seen = m().GrassLayer->localScale().x;
        }
    }
    play.letGo();
    EXPECT_EQ(steps, expected);
    EXPECT_GE(m().GrassLayer->localScale().x, 0.57f);
    EXPECT_GT(m().GrassLayer->localScale().y, 0.57f);
    // The height starts at 0.3. Gaining 0.01 on each of the 47 or so steps would bring it to about
    // 0.77, so this bound demands that it stops growing before the width does.
    EXPECT_LT(m().GrassLayer->localScale().y, 0.59f);
    EXPECT_FALSE(m().MassageHand->shownSelf());
    w.seconds(StablePlay::kSlideIn);
    expectAt(m().DustBinPopUp->localPosition(), Vec3(-2.88f, -0.55f, 0.0f));
    expectAt(m().spongeTool->localPosition(), Vec3(1.75f, -2.09f, 0.0f));
    expectNoFault();
}

TEST_F(YardScene, EachWashStepEndsOnePieceShortOfAllAndTheHammerMendsTheBinOnItsTimeline) {
    play.openTheYard();
    play.shovelTheDung(dung());
    play.emptyTheShovel();
    play.rakeIntoTheShovel();
    play.emptyTheShovel();
    play.sowAndGrowTheLawn();

    struct WashStep {
        const char* name;
        Ref<SceneObject> tool;
        Ref<SceneObject> pieces;
    };
    // The shower and the towel work on the same drops, so those pieces must still be usable after
    // the shower's step.
    const std::vector<WashStep> steps{{"sponge", m().spongeTool, m().spongParent},
                                      {"shower", m().shower, m().waterDropParent},
                                      {"towel", m().TowelTool, m().waterDropParent}};
    for (const WashStep& step : steps) {
        SCOPED_TRACE(step.name);
        const std::vector<Ref<SceneObject>> pieces = childrenOf(step.pieces);
        play.grab(step.tool);
        // Leaves out the last two pieces. With ten, indices 0 to 7 bring the counter to 8, index 8
        // ends the step and index 9 is never worked on.
        for (std::size_t i = 0; i + 2 < pieces.size(); ++i) play.workOn(pieces.at(i));
        EXPECT_EQ(m().counter, static_cast<int>(pieces.size()) - 2);
        EXPECT_FALSE(stopped(step.tool));
        play.workOn(pieces.at(pieces.size() - 2));
        play.letGo();
        EXPECT_EQ(m().counter, 0);
        EXPECT_TRUE(stopped(step.tool));
        // The next tool must have slid in before the loop grabs it at its box.
        w.seconds(StablePlay::kSlideIn);
    }
    EXPECT_FALSE(m().spongParent->shownSelf());
    EXPECT_TRUE(m().tyre->childAt(0)->shownSelf());
    expectAt(m().Hammer->localPosition(), Vec3(1.5f, -2.42f, 0.0f));

    play.hammerTheTyre();
    EXPECT_FALSE(m().tyre->childAt(0)->shownSelf());
    EXPECT_TRUE(stopped(m().Hammer));
    // From here the waits add up from the hammer blow: 2.9 s with the tyre still upright, 3.1 s
    // turned to 16 degrees, 5.9 s, then 6.5 s with the blue bin in its place, 8.1 s with the old
    // bin gone and 8.7 s with the decoration open.
    w.seconds(2.9);
    EXPECT_NEAR(m().tyre->localRotation().z, 0.0f, kNear);
    w.seconds(0.2);
    EXPECT_NEAR(m().tyre->localRotation().z, 16.0f, kNear);
    w.seconds(2.8);
    EXPECT_TRUE(m().BlueBin->parent());
    w.seconds(0.6);
    expectAt(m().BlueBin->localPosition(), Vec3(5.631f, -2.694f, 0.0f));
    expectAt(m().BlueBin->localScale(), Vec3(0.37f, 0.37f, 0.37f));
    EXPECT_TRUE(m().oldBin->shownSelf());
    EXPECT_FALSE(m().dcobuton->shownSelf());
    w.seconds(1.6);
    EXPECT_FALSE(m().oldBin->shownSelf());
    w.seconds(StablePlay::kSlideIn);
    EXPECT_TRUE(m().dcobuton->shownSelf());
    // The decoration opens a second time, but now without the way to the yard.
    EXPECT_FALSE(m().yardButton->shownSelf());
    expectAt(m().buttonGrid->localPosition(), m().Leftpos->localPosition());
    expectNoFault();
}

}  // namespace
