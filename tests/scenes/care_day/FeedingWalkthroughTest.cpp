#include <gtest/gtest.h>

#include "tests/scenes/care_day/FeedingPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

// The care day's feeding as a child plays it from the running game: the milk
// made by hand and set on the table, the scene's next button, and the table
// layout's way home through "Selection" to the pony chooser.
TEST(FeedingWalkthrough, TheMilkIsMadeByHandAndTheTableLayoutLeadsOnToThePonyChooser) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    // The playground's next button loads the feeding scene.
    w.game().scenes().load("EatingLevel");
    w.step(2);
    ASSERT_EQ(w.sceneName(), "EatingLevel");
    EatingManager& feeding = EatingManager::instance.get();
    EatingManagerOld& milk = EatingManagerOld::instance.get();

    Ref<SceneObject> milkIcon;
    for (const Ref<SceneObject>& f : feeding.ToolButtons)
        if (f->name() == "milk") milkIcon = f;
    ASSERT_TRUE(milkIcon);
    dragOnto(pointer, milkIcon, milk.MouthCollider);
    w.seconds(0.6);
    dragOnto(pointer, w.object("MilkBottle"), milk.MakingFeeder);
    w.seconds(6.7);
    dragOnto(pointer, milk.Sugar->childAt(0), milk.MakingFeeder);
    w.seconds(8.4);
    dragOnto(pointer, milk.MakingFeeder, milk.FeederMachine);
    w.seconds(1.4);
    ASSERT_TRUE(milk.MachineButton->shown());
    pointer.press(Vec2(milk.MachineButton->position()));
    pointer.hold(96 * 3);
    pointer.release();
    w.seconds(1.0);
    EXPECT_TRUE(milk.feederdone);
    EXPECT_TRUE(milk.TableFeeder->shown());
    EXPECT_TRUE(milk.MouthCollider->find<HitBox>()->enabled());

    // The next button leads into the bath (BathWalkthroughTest).

    // The family table, its home button, and on to the chooser.
    pointer.tap(Vec2(w.get("TableButton").position()));
    w.seconds(0.7);
    pointer.tap(Vec2(w.get("TableCanvas").findChild("HomeButton")->position()));
    w.step();
    ASSERT_EQ(w.sceneName(), "Selection");
    w.step();
    pointer.tap(Vec2(w.get("PonyButton").position()));
    w.step(2);
    EXPECT_EQ(w.sceneName(), "selection");
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
