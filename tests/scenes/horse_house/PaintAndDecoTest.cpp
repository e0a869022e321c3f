#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSelection.h"
#include "scenes/horse_house/Level4Manager.h"
#include "tests/scenes/horse_house/HousePlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-3f;

bool clickable(const Ref<SceneObject>& b) { return b->find<UiButton>()->clickable; }
bool painted(const Ref<SceneObject>& cell) { return cell->find<RevealMask>()->enabled(); }
int armedCells(const Ref<SceneObject>& parent) {
    int n = 0;
    for (int i = 0; i < parent->childTotal(); ++i) n += boxOn(parent->childAt(i));
    return n;
}
float scaleOf(const Ref<SceneObject>& o) { return o->localScale().x; }

// A house scene played up to its painting: "Level4" built by the child (the
// crane skipped), or "Level4B" with its wood design cut and its shed built.
class PaintScene : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        useGameScenes(w, {"selection"});
        open(GetParam());
    }
    void open(const std::string& scene) {
        w.open(scene);
        ASSERT_EQ(w.sceneName(), scene);
        w.step();
        if (scene == "Level4") {
            w.seconds(HousePlay::kDriveIn);
            pointer.tapObject("Skip");
            w.seconds(0.6);
            play.placeEveryPart();
            play.placeEveryNail();
            w.seconds(0.6);
            play.hammerEveryNail();
        } else {
            w.seconds(0.6);
            play.cutTheWood();
            w.seconds(0.6);
            play.placeEveryPart();
        }
        w.seconds(0.6);
        ASSERT_NEAR(house().colorGrid->localPosition().x, house().LeftPos->localPosition().x, kNear);
    }
    bool inBuildScene() { return std::string(GetParam()) == "Level4"; }
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    TestWorld w;
    PointerDriver pointer{w};
    HousePlay play{w, pointer};
};

TEST_P(PaintScene, ChoosingAColourArmsOnlyItsCellsShowsItsHandAndBringsTheBrush) {
    Level4Manager& m = house();
    EXPECT_EQ(m.doneButton->shownSelf(), !inBuildScene());  // "Level4B" may end the painting at once
    play.tapUi(play.colourButton(1));
    w.seconds(0.6);
    EXPECT_EQ(m.currentColor, 1);
    EXPECT_EQ(m.tempB, play.colourButton(1));
    EXPECT_EQ(armedCells(m.ColorParts.at(1)), m.ColorParts.at(1)->childTotal());
    EXPECT_EQ(armedCells(m.ColorParts.at(0)), 0);
    EXPECT_TRUE(m.PaintHands.at(1)->shownSelf());
    EXPECT_FALSE(m.PaintHands.at(0)->shownSelf());
    EXPECT_NEAR(m.PaintTool->localPosition().x, -4.3f, kNear);
    EXPECT_NEAR(m.PaintTool->localPosition().y, -2.44f, kNear);
    // Another colour disarms the first at once.
    play.tapUi(play.colourButton(0));
    EXPECT_EQ(armedCells(m.ColorParts.at(1)), 0);
    EXPECT_EQ(armedCells(m.ColorParts.at(0)), m.ColorParts.at(0)->childTotal());
    expectNoFault();
}

TEST_P(PaintScene, TheFirstPaintedCellShowsTheDoneButtonAndHidesTheHand) {
    Level4Manager& m = house();
    play.paint(0, 1);
    const Ref<SceneObject> cell = m.ColorParts.at(0)->childAt(0);
    EXPECT_TRUE(painted(cell));
    EXPECT_FALSE(boxOn(cell));
    EXPECT_FALSE(painted(m.ColorParts.at(0)->childAt(1)));
    EXPECT_EQ(m.coun, 1);
    EXPECT_TRUE(m.doneButton->shownSelf());
    for (const Ref<SceneObject>& hand : m.PaintHands) EXPECT_FALSE(hand->shownSelf());
    expectNoFault();
}

// Every colour of both houses: its button is disabled at the (N - 3)-th cell
// painted since its choice, at the first when N is 4 or less.
TEST_P(PaintScene, AColourOfNCellsIsFinishedWithAllButThreePainted) {
    Level4Manager& m = house();
    for (int c = 0; c < static_cast<int>(m.ColorParts.size()); ++c) {
        const int n = m.ColorParts.at(static_cast<std::size_t>(c))->childTotal();
        const int finishing = std::max(1, n - 3);
        SCOPED_TRACE("colour " + std::to_string(c) + " of " + std::to_string(n) + " cells");
        if (finishing > 1) {
            play.paint(c, finishing - 1);
            EXPECT_TRUE(clickable(play.colourButton(c)));
        }
        play.paint(c, finishing);  // chosen again: every cell again, the count from 0
        EXPECT_EQ(m.coun, finishing);
        EXPECT_FALSE(clickable(play.colourButton(c)));
    }
    expectNoFault();
}

TEST_P(PaintScene, ChoosingAColourAgainReArmsItsPaintedCellsAndCountsThemAgain) {
    Level4Manager& m = house();
    play.paint(0, 2);
    play.tapUi(play.colourButton(0));
    EXPECT_EQ(m.coun, 0);
    EXPECT_EQ(armedCells(m.ColorParts.at(0)), m.ColorParts.at(0)->childTotal());
    play.paint(0, 2);
    EXPECT_EQ(m.coun, 2);
    expectNoFault();
}

INSTANTIATE_TEST_SUITE_P(Houses, PaintScene, ::testing::Values("Level4", "Level4B"));

// ---- decoration ---------------------------------------------------------------------------

class DecoScene : public PaintScene {
protected:
    void SetUp() override {
        PaintScene::SetUp();
        play.paint(0, 1);
        play.tapUi(house().doneButton);
        w.seconds(0.6);
    }
};

TEST_P(DecoScene, TheDoneButtonEndsThePaintingAndBringsTheCategories) {
    Level4Manager& m = house();
    EXPECT_FALSE(m.doneButton->shownSelf());
    EXPECT_NEAR(m.ButtonGrid->localPosition().x, m.LeftPos->localPosition().x, kNear);
    if (inBuildScene()) {
        // ColorDone: the colours go, the brush slides away, the marks stay.
        EXPECT_FALSE(m.colorGrid->shownSelf());
        EXPECT_NEAR(m.PaintTool->localPosition().y, -20.0f, kNear);
        EXPECT_TRUE(m.PartsNumbers->shownSelf());
    } else {
        // ShowButtonGrid: the brush and the marks go, the colours stay under the categories.
        EXPECT_TRUE(m.colorGrid->shownSelf());
        EXPECT_FALSE(m.PaintTool->shownSelf());
        EXPECT_FALSE(m.PartsNumbers->shownSelf());
    }
    expectNoFault();
}

TEST_P(DecoScene, ACategoryBringsItsPanelAndSendsTheOthersAside) {
    Level4Manager& m = house();
    play.tapUi(play.categoryButton(2));
    w.seconds(0.6);
    const Vec3 rest = m.RightPos->localPosition();
    for (int k = 0; k < static_cast<int>(m.decogrids.size()); ++k)
        EXPECT_NEAR(m.decogrids.at(static_cast<std::size_t>(k))->localPosition().x, rest.x + (k == 2 ? 0.0f : 200.0f), kNear);
    EXPECT_TRUE((inBuildScene() ? m.done2 : m.done5)->shownSelf());
    // Category buttons grow when pressed in "Level4B" but not in "Level4".
    EXPECT_NEAR(scaleOf(play.categoryButton(2)), inBuildScene() ? 1.0f : 1.1f, kNear);
    play.tapUi(play.categoryButton(1));
    w.seconds(0.6);
    EXPECT_NEAR(m.decogrids.at(2)->localPosition().x, rest.x + 200.0f, kNear);
    EXPECT_NEAR(m.decogrids.at(1)->localPosition().x, rest.x, kNear);
    expectNoFault();
}

TEST_P(DecoScene, AnItemDressesItsSpotAndACopyFliesThereAndIsGoneAfterFourTenths) {
    Level4Manager& m = house();
    play.tapUi(play.categoryButton(0));
    w.seconds(0.6);
    const Ref<SceneObject> item = play.itemButton(0, 2);
    play.tapUi(item);
    const std::string picture = m.Deco1ImageSprites.at(2).name();
    EXPECT_EQ(m.Deco1Image->picture.name(), picture);
    EXPECT_TRUE(m.Deco1Image->object().shownSelf());
    // Category 1 dresses the spot's first child too.
    EXPECT_EQ(m.Deco1Image->object().childAt(0)->find<PictureView>()->picture.name(), picture);
    Ref<SceneObject> copy = w.object("FlyingDeco");
    ASSERT_TRUE(copy.present());
    EXPECT_EQ(copy->find<PictureView>()->picture.name(), picture);
    w.seconds(0.32);
    EXPECT_NEAR(copy->position().x, m.Deco1Image->object().position().x, kNear);
    w.seconds(0.1);
    EXPECT_FALSE(copy.present());

    // The other categories dress their spot alone; a later item replaces the earlier.
    play.decorate(1, 0);
    play.decorate(1, 3);
    EXPECT_EQ(m.Deco2Image->picture.name(), m.Deco2ImageSprites.at(3).name());
    play.decorate(3, 1);
    EXPECT_EQ(m.Deco4Image->picture.name(), m.Deco4ImageSprites.at(1).name());
    EXPECT_TRUE(m.Deco4Image->object().shownSelf());
    expectNoFault();
}

// tempSize is one value for the colour, category and item buttons: the
// pressed button stands out by 0.1, its siblings take its former size, and a
// second press on the enlarged button changes nothing.
TEST_P(DecoScene, TheChosenButtonStandsOutWithOneSizeSharedAcrossPanels) {
    Level4Manager& m = house();
    EXPECT_NEAR(scaleOf(play.colourButton(0)), 1.1f, kNear);  // chosen while painting
    play.decorate(0, 1);
    EXPECT_NEAR(scaleOf(play.itemButton(0, 1)), 1.1f, kNear);
    EXPECT_NEAR(m.tempSize.x, 1.1f, kNear);
    play.tapUi(play.itemButton(0, 1));
    EXPECT_NEAR(scaleOf(play.itemButton(0, 1)), 1.1f, kNear);
    play.tapUi(play.itemButton(0, 3));
    EXPECT_NEAR(scaleOf(play.itemButton(0, 3)), 1.1f, kNear);
    EXPECT_NEAR(scaleOf(play.itemButton(0, 1)), 1.0f, kNear);
    // Another panel's item starts from its own size.
    play.decorate(2, 0);
    EXPECT_NEAR(scaleOf(play.itemButton(2, 0)), 1.1f, kNear);
    EXPECT_NEAR(scaleOf(play.itemButton(0, 3)), 1.1f, kNear);  // left as it was
    expectNoFault();
}

TEST_P(DecoScene, AButtonNamedByNoNumberStopsTheItemAfterItsFlourish) {
    Level4Manager& m = house();
    play.tapUi(play.categoryButton(1));
    w.seconds(0.6);
    const Ref<SceneObject> item = play.itemButton(1, 0);
    item->setName("star");
    const int hits = m.hitEffect->plays();
    play.tapUi(item);
    EXPECT_EQ(m.hitEffect->plays(), hits + 1);
    EXPECT_FALSE(m.Deco2Image->object().shownSelf());
    EXPECT_TRUE(w.log().containsPart("ScriptFault"));
}

INSTANTIATE_TEST_SUITE_P(Houses, DecoScene, ::testing::Values("Level4", "Level4B"));

TEST(HouseDecoDone, TheDoneButtonOfTheHouseLeadsToTheWoodDesign) {
    TestWorld w;
    useGameScenes(w);
    w.open("Level4");
    w.step();
    house().done2->setShown(true);
    PointerDriver pointer(w);
    HousePlay(w, pointer).tapUi(house().done2);
    w.step();
    EXPECT_EQ(w.sceneName(), "Level4B");
}

}  // namespace
