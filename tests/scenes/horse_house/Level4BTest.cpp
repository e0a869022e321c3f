/*
 * Plays the "Level4B" scene with a simulated pointer and checks the managers' counters, shown
 * flags, boxes and positions after each stage. The stages build on one another: the chalk marks
 * the mask cells, the saw then cuts those same cells, the cut brings the part list, and the
 * finished shed brings the colours. Tests let simulated seconds pass between strokes because tools
 * and panels take time to slide into place. The horse's departure is reached directly, by showing
 * the button that starts it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "scenes/horse_house/Level4BManager.h"
#include "scenes/horse_house/Level4Drag.h"
#include "scenes/horse_house/Level4Manager.h"
#include "tests/scenes/horse_house/HousePlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-3f;
const Vec3 kFallen{-2.1f, -7.81f, 0.0f};

bool chalked(const Ref<SceneObject>& cell) { return cell->find<RevealMask>()->enabled(); }
// Height alone decides: the x of kFallen is not compared, so a piece counts as down wherever it
// lies sideways.
bool fallen(const Ref<SceneObject>& piece) { return std::abs(piece->localPosition().y - kFallen.y) < kNear; }

// "Level4B" from its scene file, the chalk in.
class WoodScene : public ::testing::Test {
protected:
    void SetUp() override {
        useGameScenes(w, {"selection"});
        w.open("Level4B");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test plays on in a
        // scene that did not open.
        ASSERT_EQ(w.sceneName(), "Level4B");
        w.seconds(0.6);
    }
    Level4BManager& wood() { return Level4BManager::instance.get(); }
    Ref<SceneObject> cell(int i) { return wood().designMaskParent->childAt(i); }
    // Read afresh at each call, so the number follows cells destroyed during a test.
    int cells() { return wood().designMaskParent->childTotal(); }
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    // Members are built in declaration order, and pointer and play are constructed from w, so w
    // has to stay first.
    TestWorld w;
    PointerDriver pointer{w};
    HousePlay play{w, pointer};
};

TEST_F(WoodScene, ThePanelIsShownAndTheChalkSlidesIn) {
    EXPECT_TRUE(wood().WoodPopUp->shownSelf());
    EXPECT_NEAR(house().chokTool->localPosition().x, 3.26f, kNear);
    EXPECT_NEAR(house().chokTool->localPosition().y, -1.0f, kNear);
    EXPECT_TRUE(wood().DesignIndi->shownSelf());
    EXPECT_EQ(cells(), 30);
    expectNoFault();
}

TEST_F(WoodScene, TheChalkCompletesOnlyWithEveryCellThenTheSawTakesOver) {
    Level4BManager& m = wood();
    // The hint goes at the first chalked cell, whichever it is.
    pointer.press(at(house().chokTool));
    pointer.dragAlong({at(cell(17))}, HousePlay::kFramesPerPoint);
    pointer.release();
    EXPECT_FALSE(m.DesignIndi->shownSelf());
    EXPECT_TRUE(chalked(cell(17)));
    EXPECT_FALSE(boxOn(cell(17)));
    // Cell 17 lost its box when it was chalked, so this pass does not count it twice: the counter
    // stands at 29 of 30, one short of completion.
    play.drawOver(house().chokTool, cells() - 1);
    EXPECT_EQ(m.counter, cells() - 1);
    EXPECT_FALSE(m.WoodDesign->shownSelf());

    play.drawOver(house().chokTool);
    EXPECT_EQ(m.counter, 0);
    EXPECT_TRUE(m.WoodDesign->shownSelf());
    EXPECT_FALSE(boxOn(house().chokTool));
    EXPECT_TRUE(house().chokTool->find<Level4Drag>()->isStop);
    // Chalking switched the boxes off; they must be on again for the saw to meet the same cells.
    for (int i = 0; i < cells(); ++i) EXPECT_TRUE(boxOn(cell(i)));
    w.seconds(0.6);
    EXPECT_NEAR(m.Saw->localPosition().x, 3.26f, kNear);
    EXPECT_NEAR(m.Saw->localPosition().y, -1.0f, kNear);
    EXPECT_NEAR(house().chokTool->localPosition().y, -7.92f, kNear);
    expectNoFault();
}

TEST_F(WoodScene, ACellSawnBeforeTheSecondArmingStaysCut) {
    Level4BManager& m = wood();
    play.drawOver(house().chokTool);
    w.seconds(0.6);
    play.drawOver(m.Saw, 2);
    EXPECT_EQ(m.SawCounter, 2);
    EXPECT_FALSE(chalked(cell(0)));
    w.seconds(0.6);  // past the second arming, a second after the chalk
    // Cell 0 was cut before the second arming and has to stay off, while the uncut cell 5 is on.
    // Were cell 0 armed again, the repeated pass below would push SawCounter past 2.
    EXPECT_FALSE(boxOn(cell(0)));
    EXPECT_TRUE(boxOn(cell(5)));
    play.drawOver(m.Saw, 2);  // back over the same two cells
    EXPECT_EQ(m.SawCounter, 2);
    expectNoFault();
}

TEST_F(WoodScene, TheSawEndsWithAllButThreeCellsAndBringsThePartList) {
    Level4BManager& m = wood();
    play.drawOver(house().chokTool);
    // Long enough for the second arming to be over before the first cut.
    w.seconds(1.1);
    // With 30 cells, 26 cuts leave the panel where it is; the pass after this one adds the 27th,
    // which completes the cut and sets SawCounter back to 0.
    play.drawOver(m.Saw, cells() - 4);
    EXPECT_EQ(m.SawCounter, cells() - 4);
    EXPECT_TRUE(m.WoodPopUp->localPosition().x > -5.0f);
    play.drawOver(m.Saw, cells() - 3);
    EXPECT_EQ(m.SawCounter, 0);
    EXPECT_FALSE(boxOn(m.Saw));
    EXPECT_TRUE(m.Saw->find<Level4Drag>()->isStop);
    // The three cells that were not needed for completion lose their chalk as well.
    for (int i = 0; i < cells(); ++i) EXPECT_FALSE(chalked(cell(i)));
    w.seconds(0.6);
    EXPECT_NEAR(m.WoodPopUp->localPosition().x, -10.0f, kNear);
    EXPECT_NEAR(house().partsGrid->localPosition().x, house().LeftPos->localPosition().x, kNear);
    for (const Ref<SceneObject>& piece : m.parts) EXPECT_TRUE(fallen(piece));
    expectNoFault();
}

// With N cells the saw completes at N - 3 cut cells; piece k falls at the
// 4(k + 1)-th, the piece due on the completing cell included.
struct PieceCase {
    int cells;
    int fallen;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter instead of
// its raw bytes.
void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.cells << " cells"; }

// WoodScene already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PieceSchedule : public WoodScene, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(PieceSchedule, OnePieceFallsForEveryFourCellsCut) {
    const PieceCase c = GetParam();
    Level4BManager& m = wood();
    // The loop relies on the child count holding still until the step below. If each destroy took
    // effect at once, going from 30 to 27 would remove cells 27 and 28, then stop with 28 left.
    for (int i = c.cells; i < cells(); ++i) w.game().destroy(cell(i));
    w.step();
    ASSERT_EQ(cells(), c.cells);
    play.drawOver(house().chokTool);
    w.seconds(1.1);
    play.drawOver(m.Saw);
    w.seconds(0.6);
    int down = 0;
    for (std::size_t k = 0; k < m.parts.size(); ++k) {
        // Compares two truth values, so it checks the order too: pieces below c.fallen are down
        // and later ones still hang.
        EXPECT_EQ(fallen(m.parts.at(k)), static_cast<int>(k) < c.fallen) << "piece " << k;
        down += fallen(m.parts.at(k));
    }
    // Catches a parts list shorter than c.fallen, which the loop alone would let pass.
    EXPECT_EQ(down, c.fallen);
    EXPECT_NEAR(m.WoodPopUp->localPosition().x, -10.0f, kNear);
    expectNoFault();
}

// The values sit around the multiples of four: 27 cells complete at 24 cuts, and 24 / 4 = 6
// pieces; 26 cells complete at 23, which gives 5; 6 cells complete at 3, before any piece is due.
INSTANTIATE_TEST_SUITE_P(Cells, PieceSchedule,
                         ::testing::Values(PieceCase{30, 6}, PieceCase{27, 6}, PieceCase{26, 5}, PieceCase{15, 3},
                                           PieceCase{11, 2}, PieceCase{7, 1}, PieceCase{6, 0}));

TEST_F(WoodScene, FivePartsBuildTheShedAndBringTheColoursWithTheDoneButton) {
    play.cutTheWood();
    w.seconds(0.6);
    Level4Manager& h = house();
    for (int i = 0; i < 4; ++i) {
        play.dragThrough(w.object("PartsContent")->childAt(i), {play.houseMiddle()});
        w.seconds(HousePlay::kSettle);
    }
    EXPECT_EQ(h.counter, 4);
    EXPECT_FALSE(h.PaintMaskParent->shownSelf());
    play.dragThrough(w.object("PartsContent")->childAt(4), {play.houseMiddle()});
    // The extra 0.6 s covers the slide of the colour panel, which starts only once the fifth part
    // has settled.
    w.seconds(HousePlay::kSettle + 0.6);
    EXPECT_EQ(h.counter, 0);
    EXPECT_TRUE(h.PaintMaskParent->shownSelf());
    EXPECT_TRUE(h.PartsNumbers->shownSelf());
    EXPECT_TRUE(h.doneButton->shownSelf());
    EXPECT_NEAR(h.colorGrid->localPosition().x, h.LeftPos->localPosition().x, kNear);
    expectNoFault();
}

TEST_F(WoodScene, TheHorseComesAndLeavesWithBothCartsAndTheDecorationIsCleared) {
    Level4Manager& h = house();
    h.done5->setShown(true);
    // Two spots are shown beforehand so that the clearing has something visible to hide.
    h.Deco1Image->object().setShown(true);
    h.Deco4Image->object().setShown(true);
    play.tapUi(h.done5);
    EXPECT_FALSE(h.done5->shownSelf());
    for (const Ref<SceneObject>& panel : {h.colorGrid, h.ButtonGrid, h.NailGrid, h.partsGrid, h.PaintTool})
        EXPECT_FALSE(panel->shownSelf()) << panel->name();
    for (const Ref<PictureView>& spot : {h.Deco1Image, h.Deco2Image, h.Deco3Image, h.Deco4Image})
        EXPECT_FALSE(spot->object().shownSelf()) << spot->object().name();
    const Vec3 buggy = h.Buggy->localPosition();
    w.seconds(3.0);
    EXPECT_NEAR(h.Horse->localPosition().x, 3.0f, kNear);
    EXPECT_NEAR(h.Horse->localPosition().y, -0.56f, kNear);
    w.seconds(1.9);
    // 4.9 s after the tap the buggy has not moved; by 7.1 s horse and carts have reached their
    // final places.
    EXPECT_NEAR(h.Buggy->localPosition().x, buggy.x, kNear);  // the carts wait for the horse
    w.seconds(2.2);
    EXPECT_NEAR(h.Horse->localPosition().x, 13.0f, kNear);
    EXPECT_NEAR(h.Buggy->localPosition().x, 13.0f, kNear);
    EXPECT_NEAR(h.Buggy2->localPosition().x, 12.67f, kNear);
    EXPECT_NEAR(h.Buggy2->localPosition().y, -6.02f, kNear);
    // The scene stays on its last picture until a button leaves it.
    w.seconds(5.0);
    EXPECT_EQ(w.sceneName(), "Level4B");
    pointer.tapObject("ReplayButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "Level4");
    expectNoFault();
}

}  // namespace
