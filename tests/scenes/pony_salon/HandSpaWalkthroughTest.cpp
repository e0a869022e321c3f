#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "scenes/pony_salon/Level2C.h"
#include "scenes/pony_salon/Level2Drag.h"
#include "shell/hints/RotateHelper.h"
#include "tests/scenes/pony_salon/SalonPlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/DataScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

// Where the strips sit on the hand's drop zone, slot 1 to 6.
const std::array<Vec3, 6> kStripSlotPlaces{{
    {-1.318f, 0.53f, 0.0f},
    {-1.0f, 0.0f, 0.0f},
    {-0.95f, -0.66f, 0.0f},
    {1.43f, 0.55f, 0.0f},
    {1.0f, 0.186f, 0.0f},
    {0.925f, -0.458f, 0.0f},
}};

constexpr float kNear = 1e-3f;
constexpr int kStrips = 6;
const Vec3 kTrayIn{-3.12f, -2.21f, 0.0f};

void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

bool armed(const Ref<SceneObject>& icon) { return icon->tag() == "tool" && icon->find<HitBox>()->enabled(); }

// "Level2C" from its scene file, opened by name as the tailoring panel does.
class HandSpaScene : public ::testing::Test {
protected:
    void SetUp() override {
        useGameScenes(w, {"selection"});
        w.open("Level2C");
        ASSERT_EQ(w.sceneName(), "Level2C") << ::testing::PrintToString(w.log().lines());
        w.step();
    }
    Level1Manager& salon() { return Level1Manager::instance.get(); }
    Level2C& spa() { return Level2C::instance.get(); }
    Ref<SceneObject> strip(int i) { return spa().PlateNailss.at(static_cast<std::size_t>(i)); }
    SceneObject& zone() { return w.get("handCollider"); }
    bool noFault() { return !w.log().containsPart("ScriptFault"); }

    // Takes the icon's tool over every piece, lets go, and waits for the proxy's return.
    void rubOver(const Ref<SceneObject>& icon, const Ref<SceneObject>& pieces) {
        test::rubOver(w, pointer, icon, pieces);
    }
    void wash() {
        Level1Manager& m = salon();
        rubOver(m.ShampoTool, m.ShamoDropParent);
        rubOver(m.SpongeTool, m.spongeDropParent);
        rubOver(m.showerTool, m.waterDropParent);
        rubOver(m.TowelTool, m.waterDropParent);
    }
    void maskOn() {
        rubOver(salon().MaskTool, salon().Masklayer->childAt(0));
        w.seconds(0.2);  // the tray finishes coming in
    }
    // Picks the strip up on the tray and lays it on the middle of the hands.
    void layOnHand(int i) {
        const Vec2 from(strip(i)->position());
        const Vec2 hands(zone().position());
        pointer.press(from);
        pointer.dragAlong({from + Vec2(0.5f, 0.6f), 0.5f * (from + hands), hands}, 3);
        pointer.release();
        w.seconds(0.6);
    }

    TestWorld w;
    PointerDriver pointer{w};
};

// What the tailoring level relies on: the scene opens by its name, its
// manager publishes itself, the game runs at normal speed, and it waits for
// the child with the first tool armed.
TEST_F(HandSpaScene, OpensByNameAndWaitsForTheChildWithTheShampooArmed) {
    w.game().time().speedFactor = 0.5f;
    w.game().scenes().load("Level2C");
    w.step(2);
    ASSERT_TRUE(Level2C::instance);
    EXPECT_EQ(Level2C::instance->object().name(), "Level2C");
    EXPECT_EQ(w.game().time().speedFactor, 1.0f);
    Level1Manager& m = salon();
    EXPECT_TRUE(m.isFirstActivity);
    EXPECT_FALSE(m.isSecondActivity);
    EXPECT_TRUE(armed(m.ShampoTool));
    EXPECT_TRUE(m.ShampoTool->find<RotateHelper>()->active());
    EXPECT_TRUE(m.ShamoDropParent->shown());
    for (const Ref<SceneObject>& icon : {m.SpongeTool, m.showerTool, m.TowelTool, m.MaskTool})
        EXPECT_FALSE(icon->find<HitBox>()->enabled()) << icon->name();
    // The wash parents come from the scene data, not from the pony's rig.
    EXPECT_TRUE(m.ShamoDropParent->isDescendantOf(w.get("Hands")));
    EXPECT_TRUE(reaches(w, "Level2C", 6.0));
    EXPECT_FALSE(zone().shownSelf());
    EXPECT_LT(spa().NailPlate->position().y, -5.0f);  // the tray waits out of sight
    EXPECT_TRUE(noFault()) << ::testing::PrintToString(w.log().lines());
}

// Opened from the running game, where the advertising controller lives, the
// salon asks for a full-screen ad.
TEST(HandSpaSceneFromTheGame, AsksForAFullScreenAdAsItOpens) {
    TestWorld w;
    useGameScenes(w);
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    w.seconds(1.0);
    w.log().clear();
    w.game().scenes().load("Level2C");
    w.step();
    ASSERT_EQ(w.sceneName(), "Level2C");
    EXPECT_TRUE(w.log().contains("Interstitial ad is not ready yet.") || w.log().contains("Interstitial ad is shown"))
        << ::testing::PrintToString(w.log().lines());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The whole hand spa, as a child plays it: wash, mask, the six strips on and
// off, then a tattoo, a bracelet and a nail colour.
TEST_F(HandSpaScene, TheWashAndMaskLeadToTheStripsAndTheirPeelToTheDecorations) {
    Level1Manager& m = salon();
    wash();
    EXPECT_EQ(m.TowelTool->tag(), "done");
    EXPECT_TRUE(armed(m.MaskTool));
    EXPECT_TRUE(m.Masklayer->shownSelf());
    ASSERT_TRUE(noFault()) << ::testing::PrintToString(w.log().lines());

    maskOn();
    EXPECT_TRUE(m.isSecond);
    EXPECT_EQ(m.MaskTool->tag(), "done");
    EXPECT_FALSE(m.toolGrid->shownSelf());
    EXPECT_TRUE(zone().shown());
    EXPECT_TRUE(zone().find<HitBox>()->enabled());
    expectNear(spa().NailPlate->position(), kTrayIn);
    // The whole hand is masked now.
    const Ref<SceneObject> maskPieces = m.Masklayer->childAt(0);
    for (int i = 0; i < maskPieces->childTotal(); ++i) EXPECT_TRUE(maskPieces->childAt(i)->find<RevealMask>()->enabled());
    ASSERT_TRUE(noFault()) << ::testing::PrintToString(w.log().lines());

    // The strips go on, in the tray's order, each into the next slot.
    for (int i = 0; i < kStrips; ++i) {
        SCOPED_TRACE("strip " + std::to_string(i + 1));
        layOnHand(i);
        EXPECT_TRUE(strip(i)->parent() == zone().ref());
        EXPECT_TRUE(strip(i)->find<Level2Drag>()->isStop);
        expectNear(strip(i)->localPosition(), kStripSlotPlaces.at(static_cast<std::size_t>(i)));
    }
    EXPECT_TRUE(spa().applied);
    EXPECT_FALSE(spa().NailPlate->shownSelf());
    for (int i = 0; i < kStrips; ++i) EXPECT_TRUE(strip(i)->shown());

    // Each tap peels a strip; the last one takes the mask with it.
    for (int i = 0; i < kStrips; ++i) {
        pointer.tap(Vec2(strip(i)->position()));
        EXPECT_FALSE(strip(i)->find<HitBox>()->enabled()) << i;
        w.seconds(0.3);
    }
    w.seconds(1.0);
    EXPECT_EQ(spa().counter, kStrips);
    EXPECT_FALSE(spa().maskLayer->shown());
    EXPECT_TRUE(spa().decoButons->shown());
    w.seconds(1.0);
    for (int i = 0; i < kStrips; ++i) EXPECT_GT(strip(i)->position().x, 20.0f) << i;

    // Decorating: a panel comes in, and its buttons dress both hands.
    struct Pick {
        const char* panel;
        const char* item;
        Ref<PictureView> Level2C::*image;
    };
    const Pick picks[] = {{"0", "StarTattoo", &Level2C::TattoImage}, {"1", "GoldBracelet", &Level2C::BracletImage}};
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.item);
        pointer.tapObject(p.panel);
        w.seconds(0.6);
        pointer.tapObject(p.item);
        PictureView& image = (spa().*p.image).get();
        EXPECT_TRUE(image.object().shown());
        EXPECT_EQ(image.picture, w.get(p.item).find<UiPicture>()->picture);
        EXPECT_EQ(image.object().childAt(0)->find<PictureView>()->picture, image.picture);
    }
    pointer.tapObject("2");
    w.seconds(0.6);
    pointer.tapObject("PinkNails");
    for (const Ref<PictureView>& nail : spa().NailImage)
        EXPECT_EQ(nail->picture, w.get("PinkNails").find<UiPicture>()->picture);
    EXPECT_EQ(w.sceneName(), "Level2C");  // nothing here leaves on its own
    EXPECT_TRUE(noFault()) << ::testing::PrintToString(w.log().lines());
}

// The home button leaves for the chooser; "Again" opens the hand spa afresh.
TEST_F(HandSpaScene, HomeLeavesForTheChooserAndAgainStartsAfresh) {
    wash();
    pointer.tapObject("AgainButton");
    w.step();
    ASSERT_EQ(w.sceneName(), "Level2C");
    EXPECT_TRUE(armed(salon().ShampoTool));
    EXPECT_FALSE(salon().isSecond);
    EXPECT_FALSE(spa().applied);
    pointer.tapObject("HomeButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "selection");
    EXPECT_TRUE(noFault()) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
