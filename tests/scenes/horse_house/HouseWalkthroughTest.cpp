#include <gtest/gtest.h>

#include <string>

#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "scenes/horse_house/Level4Manager.h"
#include "tests/scenes/horse_house/HousePlay.h"
#include "tests/scenes/horse_house/StablePlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/DataScenes.h"
#include "tests/support/Waits.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kSecond = 60;  // frames of 1/60 s

// The horse house as a child plays it, from the home screen's house button.
TEST(HouseWalkthrough, FromTheHomeScreenTheHouseIsBuiltPaintedAndDecoratedThenTheShedAndTheHorse) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    HousePlay play(w, pointer);
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    pointer.tapObject("HorseHouseButton");
    ASSERT_TRUE(reaches(w, "Level4")) << ::testing::PrintToString(w.log().lines());

    // The truck drives in; the arm goes down until the bucket reaches the ground,
    // and the crane digs three times by itself.
    Level4Manager& m = house();
    ASSERT_TRUE(w.stepUntil([&] { return still(w, m.Crain) && over(w, m, "StopeTyre"); }, HousePlay::kDriveIn,
                            "the truck has parked"));
    play.holdArmDownUntilTheDig();
    ASSERT_TRUE(w.stepUntil([&] { return m.Dig2->shownSelf(); }, 3 * HousePlay::kDigWait, "the crane has dug three times"));
    EXPECT_FALSE(w.object("Skip")->shownSelf());
    ASSERT_TRUE(w.stepUntil([&] { return still(w, m.partsGrid); }, 1.0, "the house parts are in"));

    // Eight parts, eight nails, twenty-four blows.
    play.placeEveryPart();
    ASSERT_TRUE(m.NailParent->shownSelf());
    for (const Ref<SceneObject>& place : m.Shadows) EXPECT_EQ(place->tag(), "done");
    play.placeEveryNail();
    w.seconds(0.6);
    ASSERT_FALSE(m.NailGrid->shownSelf());
    play.hammerEveryNail();
    EXPECT_EQ(m.counter2, 0);
    EXPECT_FALSE(boxOn(m.Hammer));

    // The colour panel is in, the house ready for painting.
    EXPECT_NEAR(m.colorGrid->localPosition().x, m.LeftPos->localPosition().x, 1e-3f);
    EXPECT_TRUE(m.PaintMaskParent->shownSelf());

    // Every colour painted, then the decoration: one item of each category.
    play.paintEverything();
    for (const Ref<SceneObject>& colours : m.ColorParts)
        for (int i = 0; i < colours->childTotal(); ++i) EXPECT_TRUE(colours->childAt(i)->find<RevealMask>()->enabled());
    play.tapUi(m.doneButton);
    w.seconds(0.6);
    for (int k = 0; k < 4; ++k) play.decorate(k, k);
    EXPECT_TRUE(m.Deco4Image->object().shownSelf());
    ASSERT_TRUE(m.done2->shownSelf());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());

    // On to the wood design.
    play.tapUi(m.done2);
    w.step();
    ASSERT_EQ(w.sceneName(), "Level4B");
    w.seconds(0.6);
    Level4Manager& shed = house();
    play.cutTheWood();
    w.seconds(0.6);
    EXPECT_NEAR(shed.partsGrid->localPosition().x, shed.LeftPos->localPosition().x, 1e-3f);
    play.placeEveryPart();
    w.seconds(0.6);
    ASSERT_TRUE(shed.doneButton->shownSelf());
    play.paintEverything();
    play.tapUi(shed.doneButton);
    w.seconds(0.6);
    for (int k = 0; k < 4; ++k) play.decorate(k, 3 - k);
    ASSERT_TRUE(shed.done5->shownSelf());

    // The horse comes and leaves with both carts.
    play.tapUi(shed.done5);
    w.seconds(3.0);
    EXPECT_NEAR(shed.Horse->localPosition().x, 3.0f, 1e-3f);
    w.seconds(4.1);
    EXPECT_NEAR(shed.Horse->localPosition().x, 13.0f, 1e-3f);
    EXPECT_NEAR(shed.Buggy2->localPosition().x, 12.67f, 1e-3f);
    EXPECT_EQ(w.sceneName(), "Level4B");
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The stable from the home screen's stable button: the stable cleaned, then
// the yard, each chain ending in the decoration bar; then decorated and the horse fed.
TEST(HouseWalkthrough, FromTheHomeScreenTheStableAndTheYardAreCleanedTheStableDecoratedAndTheHorseFed) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    StablePlay play(w, pointer);
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    pointer.tapObject("StableButton");
    ASSERT_TRUE(reaches(w, "Level5")) << ::testing::PrintToString(w.log().lines());

    play.cleanTheStable();
    Level5Manager& m = stable();
    ASSERT_TRUE(m.dcobuton->shownSelf());
    EXPECT_FALSE(m.BeesParent->shownSelf());

    play.cleanTheYard(w.object("Dung"));
    EXPECT_FALSE(m.oldBin->shownSelf());
    EXPECT_TRUE(m.dcobuton->shownSelf());
    EXPECT_NEAR(m.BlueBin->position().x, 5.631f, 1e-3f);
    EXPECT_EQ(w.sceneName(), "Level5");
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());

    // Two spots decorated, the garland hung, once the categories have slid
    // onto the screen.
    w.seconds(0.6);
    play.tapUi(w.object("Categories")->childAt(0));
    w.seconds(0.6);
    play.tapUi(m.decogrids.at(0)->findChild("Items")->childAt(1));
    play.tapUi(w.object("DecoButton"));
    w.seconds(0.6);
    play.tapUi(w.object("Categories")->childAt(5));
    w.seconds(0.6);
    play.tapUi(m.decogrids.at(5)->findChild("Items")->childAt(0));
    play.tapUi(w.object("DecoButton"));
    w.seconds(0.6);
    play.tapUi(w.object("GarlandButtons")->childAt(2));
    EXPECT_TRUE(m.FirstImage0->shownSelf());
    EXPECT_TRUE(m.FirstImage05->shownSelf());
    EXPECT_TRUE(m.FirstImage2->object().shownSelf());

    // The horse comes to the table and eats an apple, then a carrot.
    play.tapUi(w.object("FoodButton"));
    w.seconds(1.1);
    play.tapUi(w.object("FoodContent")->childAt(0));
    play.tapUi(w.object("FoodContent")->childAt(1));
    w.seconds(0.6);
    for (int meal = 0; meal < 2; ++meal) {
        ASSERT_TRUE(m.EatenFood->shownSelf());
        play.grab(m.EatenFood);
        play.over(boxCentre(w.object("Mouthcollider")), 3);
        play.letGo();
        EXPECT_TRUE(m.isEating);
        w.seconds(5.1);
    }
    EXPECT_FALSE(m.EatenFood->shownSelf());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());

    // Home again.
    play.tapUi(w.object("HomeButton"));
    EXPECT_TRUE(reaches(w, "MainMenu"));
}

}  // namespace
