#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Level1B.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "tests/shell/PonyScenes.h"
#include "tests/scenes/pony_salon/SalonPlay.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kSecond = 60;  // frames of 1/60 s

Vec2 at(const Ref<SceneObject>& o) { return Vec2(o->position()); }

// Presses the comb (or brush) and rubs it over the pieces one after another
// until the pass is done, the way a child goes over the mane.
void rubUntil(PointerDriver& pointer, TestWorld& w, Level1B& styling, const Ref<SceneObject>& doneButton) {
    pointer.press(at(styling.comb));
    SceneObject& pieces = styling.maskParent2.get();
    for (int i = 0; i < pieces.childTotal() && !doneButton->shownSelf(); ++i) {
        pointer.moveTo(at(pieces.childAt(i)));
        pointer.hold(3);
    }
    pointer.release();
    w.seconds(0.6);
}

// From the salon hub into styling, a style combed in, coloured, an accessory
// worn, and on to the dress-up. The hub's care steps lead here too; the way in
// taken here is the hub's make-up button, which opens the styling scene.
TEST(StylingWalkthroughTest, FromTheSalonThroughStylingToTheDressUp) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    openSalonFromGame(w, 3);
    ASSERT_EQ(w.sceneName(), "Level1");
    ASSERT_TRUE(activityButtonsGrown(w));
    pointer.tapObject("MakeUpButton");
    w.step();
    ASSERT_EQ(w.sceneName(), "Level1B") << ::testing::PrintToString(w.log().lines());
    w.seconds(1.0);
    Level1B& styling = Level1B::instance.get();
    Level1Manager& salon = Level1Manager::instance.get();
    EXPECT_EQ(w.get("Body").find<PictureView>()->picture.name(), "PonyBody3");

    // The colouring screen first: three bottles into the jug, then the machine held to the end.
    for (const Ref<SceneObject>& bottle : styling.Bottles) {
        pointer.press(at(bottle));
        pointer.moveTo(Vec2(w.get("machine0").position()));
        pointer.hold(3);
        pointer.release();
    }
    w.seconds(3.2);
    ASSERT_TRUE(styling.MachineButton->shownSelf());
    pointer.press(at(styling.MachineButton));
    pointer.hold(5 * kSecond);
    pointer.release();
    EXPECT_TRUE(styling.GirlMakeuP->shownSelf());
    w.seconds(1.0);

    // A style from the grid, combed in.
    pointer.tap(at(salon.StyleGrid->findChild("9")));
    w.seconds(1.2);
    rubUntil(pointer, w, styling, styling.done2);
    ASSERT_TRUE(styling.done2->shownSelf());
    EXPECT_EQ(styling.LowerLayer2->picture.name(), "StyleBody9");

    // Its colours come in; the mint one is brushed in.
    pointer.tap(at(styling.done2));
    w.seconds(0.6);
    pointer.tap(at(styling.ColorGrid1->findChild("3")));
    w.seconds(1.2);
    rubUntil(pointer, w, styling, styling.ColorDoneButton);
    ASSERT_TRUE(styling.ColorDoneButton->shownSelf());
    EXPECT_EQ(styling.LowerLayer2->picture.name(), "StyleBody9Mint");

    // The accessories: a crown on the spot on her head.
    pointer.tap(at(styling.ColorDoneButton));
    w.seconds(1.1);
    std::vector<Ref<SceneObject>> spots, icons;
    for (SceneObject* o : w.game().sceneOrder()) {
        if (o->name() == "accessory") spots.push_back(o->ref());
        if (o->name() == "Ac") icons.push_back(o->ref());
    }
    ASSERT_FALSE(spots.empty());
    ASSERT_GE(icons.size(), 2u);
    const Picture crown = icons.at(1)->find<UiPicture>()->picture;
    pointer.press(at(icons.at(1)));
    pointer.moveTo(at(spots.at(0)));
    pointer.hold(3);
    pointer.release();
    PictureView& worn = spots.at(0)->find<PictureView>().get();
    EXPECT_TRUE(worn.visible());
    EXPECT_EQ(worn.picture, crown);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());

    // Next: the dress-up.
    pointer.tapObject("NextButton");
    EXPECT_EQ(w.game().scenes().pending(), "DressUp");
    w.step();
    EXPECT_EQ(w.sceneName(), "DressUp");
}


// The hub's own road: the hair care from the shampoo to the spa-done button,
// then styling on the head, an accessory, and on to the dress-up.
TEST(StylingWalkthroughTest, TheHairCareEndsInStylingAndTheDressUp) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    openSalonFromGame(w);
    ASSERT_EQ(w.sceneName(), "Level1");
    ASSERT_TRUE(chooseActivity(w, pointer, "HeadActivityButton"));
    Level1Manager& salon = Level1Manager::instance.get();
    Level1B& styling = Level1B::instance.get();
    rubOver(w, pointer, salon.ShampoTool2, salon.ShamoDropParent2);
    rubOver(w, pointer, salon.SpongeTool2, salon.spongeDropParent2);
    rubOver(w, pointer, salon.showerTool2, salon.waterDropParent2);
    rubOver(w, pointer, salon.TowelTool2, salon.waterDropParent2);
    rubOver(w, pointer, salon.OilBottle, salon.OilDropParent);
    const Vec2 head = w.get("HeadDrops").findChild("DummyCollider")->find<HitBox>()->worldBounds().centre();
    pointer.press(pointer.whereIs("MassageHand"));
    pointer.dragAlong({head}, 10);
    for (int i = 0; i < 5 * kSecond; ++i) pointer.moveTo(head + Vec2(i % 2 == 0 ? 0.15f : -0.15f, 0.0f));
    pointer.release();
    w.seconds(1.0);
    pointer.tapObject("SteamerButten");
    w.seconds(5.5);
    ASSERT_TRUE(salon.SpaDoneButten->shown());
    pointer.tapObject("SpaDoneButten");
    w.seconds(1.0);
    ASSERT_TRUE(salon.StyleGrid2->shown());

    // A hair style from the head's grid, combed in over the head's pieces.
    pointer.tap(at(salon.StyleGrid2->findChild("6")));
    w.seconds(1.2);
    EXPECT_TRUE(styling.maskParent3->shown());
    pointer.press(at(styling.comb));
    SceneObject& pieces = styling.maskParent3.get();
    for (int i = 0; i < pieces.childTotal() && !styling.done2->shownSelf(); ++i) {
        pointer.moveTo(at(pieces.childAt(i)));
        pointer.hold(3);
    }
    pointer.release();
    w.seconds(0.6);
    ASSERT_TRUE(styling.done2->shownSelf());
    EXPECT_EQ(styling.LowerLayer->picture.name(), "StyleHead6");

    // The style's colours: the blue one, brushed in.
    pointer.tap(at(styling.done2));
    w.seconds(0.6);
    EXPECT_EQ(styling.ColorImages.at(2)->find<UiPicture>()->picture.name(), "StyleHead6Blue");
    pointer.tap(at(styling.ColorGrid1->findChild("2")));
    w.seconds(1.2);
    pointer.press(at(styling.comb));
    for (int i = 0; i < pieces.childTotal() && !styling.ColorDoneButton->shownSelf(); ++i) {
        pointer.moveTo(at(pieces.childAt(i)));
        pointer.hold(3);
    }
    pointer.release();
    w.seconds(0.6);
    ASSERT_TRUE(styling.ColorDoneButton->shownSelf());
    EXPECT_EQ(styling.LowerLayer->picture.name(), "StyleHead6Blue");

    // The head's accessories: a flower on her head.
    pointer.tap(at(styling.ColorDoneButton));
    w.seconds(1.1);
    Ref<SceneObject> spot;
    for (SceneObject* o : w.game().sceneOrder())
        if (o->name() == "accessory" && !spot) spot = o->ref();
    ASSERT_TRUE(spot);
    const Ref<SceneObject> flower = styling.Acess2->findChild("AccessoryContent")->childAt(2);
    const Picture worn = flower->find<UiPicture>()->picture;
    pointer.press(at(flower));
    pointer.moveTo(at(spot));
    pointer.hold(3);
    pointer.release();
    w.seconds(1.0);
    EXPECT_TRUE(spot->find<PictureView>()->visible());
    EXPECT_EQ(spot->find<PictureView>()->picture, worn);
    // In the hub the proxy flies back and the icon is in its list again.
    EXPECT_TRUE(flower->find<UiPicture>()->enabled());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());

    pointer.tapObject("NextButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "DressUp");
}

}  // namespace
