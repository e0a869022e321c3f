#include <gtest/gtest.h>

#include "tests/scenes/care_day/MealsPlay.h"
#include "tests/support/DataScenes.h"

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
    ASSERT_TRUE(reaches(w, "EatingLevel"));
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
    EXPECT_TRUE(reaches(w, "selection"));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// A whole feeding as a child plays it: every food of the list and every
// dish and machine fed once, in the list's order, then the next button.
class FeedingEverything : public Meals {
protected:
    int meals = 0;
    // Feeds it and waits until the kitten is done with it.
    void feed(const Ref<SceneObject>& item, double eatTime) {
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->shown()) << item->name() << " is not out";
        const double bite = biteWith(item);
        until(bite + eatTime + 0.7);
        ++meals;
    }
};

TEST_F(FeedingEverything, EveryFoodAndMachineIsFedOnceThenNextAsksForTheBath) {
    feed(makeMilk(), 3.4);
    for (const char* name : {"shake", "choclate", "GridPastery", "GridCookei", "GridPopCorn", "GridTea"}) feed(reach(name), 5.0);
    feed(makeIceCream(), 2.9);
    feed(makeDonut("Pink"), 3.0);
    feed(makePizza({"0", "1", "2", "3"}), 4.0);
    feed(makeBurger(), 3.0);
    feed(makeFish(), 5.0);
    feed(makeCake(), 2.2);
    fillPlate();
    for (int i = 0; i < 5; ++i) feed(feeding().tableCandy->childAt(i), 0.3);
    w.seconds(5.5);
    EXPECT_EQ(meals, 18);
    EXPECT_FALSE(feeding().listLocked());
    for (const Ref<SceneObject>& f : feeding().ToolButtons) EXPECT_TRUE(hitBoxOn(f)) << f->name();
    EXPECT_TRUE(hitBoxOn(feeding().tableCandy));

    // On to the bath.
    pointer.tap(Vec2(w.get("NextButton").position()));
    EXPECT_TRUE(reaches(w, "WashroomSpa"));
    EXPECT_FALSE(w.object("StandIn"));
}

}  // namespace
