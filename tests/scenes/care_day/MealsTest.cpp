#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceBinding.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/care_day/MealsPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr double kEps = 0.02;  // a frame or so either side of a due time
constexpr double kClap = 0.1;

// One meal: how the child gets the food to the mouth, its eating time, the
// wait from the claps' end to the re-arming, whether the end opens the food
// list, and whether it plays the completion sound.
struct MealRow {
    const char* food;
    std::function<Ref<SceneObject>(Meals&)> serve;
    double eatTime;
    double restWait;
    bool opensList;
    bool completion;
};

class MealTiming : public Meals, public ::testing::WithParamInterface<MealRow> {
public:
    Ref<SceneObject> listFood(const std::string& name) { return reach(name); }
    Ref<SceneObject> drinkingFeeder() {
        // The zoom takes it when the milk is made; the scene leaves it out of
        // reach, so the test brings it out.
        const Ref<SceneObject> f = milk().DrinkingFeeder;
        f->setShown(true);
        f->find<HitBox>()->setEnabled(true);
        drag(f).isStop = false;
        return f;
    }
};

const MealRow kMeals[] = {
    {"shake", [](Meals& m) { return static_cast<MealTiming&>(m).listFood("shake"); }, 5.0, 0.5, true, true},
    {"choclate", [](Meals& m) { return static_cast<MealTiming&>(m).listFood("choclate"); }, 4.9, 0.1, true, false},
    {"GridPastery", [](Meals& m) { return static_cast<MealTiming&>(m).listFood("GridPastery"); }, 5.0, 0.5, true, false},
    {"GridCookei", [](Meals& m) { return static_cast<MealTiming&>(m).listFood("GridCookei"); }, 4.5, 0.5, true, true},
    {"GridPopCorn", [](Meals& m) { return static_cast<MealTiming&>(m).listFood("GridPopCorn"); }, 5.0, 0.5, true, true},
    {"GridTea", [](Meals& m) { return static_cast<MealTiming&>(m).listFood("GridTea"); }, 5.0, 0.5, true, true},
    {"IceCreamEat", [](Meals& m) { return static_cast<MealTiming&>(m).makeIceCream(); }, 2.9, 0.1, true, false},
    {"cake", [](Meals& m) { return static_cast<MealTiming&>(m).makeCake(); }, 2.2, 0.1, true, true},
    {"TableDonut", [](Meals& m) { return static_cast<MealTiming&>(m).makeDonut(); }, 3.0, 0.1, true, true},
    {"tableBurger", [](Meals& m) { return static_cast<MealTiming&>(m).makeBurger(); }, 3.0, 0.1, false, false},
    {"tablePizza", [](Meals& m) { return static_cast<MealTiming&>(m).makePizza(); }, 4.0, 0.1, false, true},
    {"TableFish", [](Meals& m) { return static_cast<MealTiming&>(m).makeFish(); }, 5.0, 0.1, false, false},
    {"TableCandies", [](Meals& m) { return static_cast<MealTiming&>(m).fillPlate(); }, 5.0, 0.1, true, false},
    {"tableFeeder", [](Meals& m) { return static_cast<MealTiming&>(m).makeMilk(); }, 3.4, 0.1, true, true},
    {"Feeder", [](Meals& m) { return static_cast<MealTiming&>(m).drinkingFeeder(); }, 3.0, 0.3, true, false},
};

// Every meal: frozen at the bite, the flourish and claps after its eating
// time, re-armed after the rest wait, the list as its end leaves it.
TEST_P(MealTiming, FlourishClapsAndRearmingComeOnTime) {
    const MealRow& row = GetParam();
    const Ref<SceneObject> item = row.serve(*this);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->name(), row.food);
    ASSERT_TRUE(item->shown()) << "the dish is not out";
    const double bite = biteWith(item);
    EXPECT_TRUE(drag(item).isStop);
    // Locked here, so that a finish that leaves the list alone shows it.
    feeding().DisabelTool();
    const int fanfares = played("Fanfare");

    until(bite + row.eatTime - kEps);
    EXPECT_FALSE(clapping());
    until(bite + row.eatTime + kEps);
    EXPECT_TRUE(clapping());
    EXPECT_EQ(played("Fanfare") - fanfares, row.completion ? 1 : 0);
    until(bite + row.eatTime + kClap + kEps);
    EXPECT_FALSE(clapping());
    until(bite + row.eatTime + kClap + row.restWait - kEps);
    EXPECT_FALSE(hitBoxOn(item));
    until(bite + row.eatTime + kClap + row.restWait + kEps);
    EXPECT_TRUE(hitBoxOn(item));
    EXPECT_EQ(feeding().listLocked(), !row.opensList);
    // The drinking and the chewing end with the meal.
    EXPECT_FALSE(SoundsManagerr::instance->DryerSound->playing());
    EXPECT_FALSE(SoundsManagerr::instance->ShowerSound->playing());
}

INSTANTIATE_TEST_SUITE_P(EveryFood, MealTiming, ::testing::ValuesIn(kMeals),
                         [](const ::testing::TestParamInfo<MealRow>& info) { return std::string(info.param.food); });

// ---- the lips ---------------------------------------------------------------------

TEST_F(Meals, TheLipsCloseThirtyOneTimesInSixPointTwoSecondsAndStayOpen) {
    const Ref<SceneObject> lips = feeding().CloseLips;
    const double start = now();
    startByName(&feeding(), "lipsAnim");
    int closings = lips->shownSelf() ? 1 : 0;
    bool was = lips->shownSelf();
    double lastChange = start;
    while (now() < start + 7.0) {
        w.step();
        if (lips->shownSelf() != was) {
            was = lips->shownSelf();
            closings += was ? 1 : 0;
            lastChange = now();
        }
    }
    EXPECT_EQ(closings, 31);
    EXPECT_FALSE(lips->shownSelf());
    // The 31st closing opens at 6.1 s; the loop ends, lips open, at 6.2 s.
    EXPECT_NEAR(lastChange - start, 6.1, kEps);
}

// ---- two meals at once ------------------------------------------------------------------

// A candy eaten, then the pastry while it is chewed: the candy's end opens the
// list but leaves the pastry, still being eaten, frozen and out of reach; the
// lips move until the pastry is done, not only until the candy is.
TEST_F(Meals, AMealEndingDuringAnotherLeavesTheOtherFoodAndItsLipsAlone) {
    const Ref<SceneObject> first = fillPlate();
    const double firstBite = biteWith(first);
    until(firstBite + 5.3);  // the first candy's end opened the list
    ASSERT_FALSE(feeding().listLocked());

    const double candyBite = biteWith(feeding().tableCandy->childAt(1));
    w.seconds(0.3);
    const Ref<SceneObject> pastry = reach("GridPastery");
    const double pastryBite = biteWith(pastry);
    ASSERT_TRUE(feeding().DummyPastery->shownSelf());

    until(candyBite + 5.0 + kClap + 0.1 + kEps);  // the candy's end calls EnableTool
    EXPECT_FALSE(feeding().listLocked());
    EXPECT_FALSE(hitBoxOn(pastry)) << "the pastry could be bitten again";
    EXPECT_TRUE(drag(pastry).isStop);
    EXPECT_TRUE(hitBoxOn(reach("shake")));

    // The lips still move after the candy's end...
    const Ref<SceneObject> lips = feeding().CloseLips;
    int changes = 0;
    bool was = lips->shownSelf();
    while (now() < pastryBite + 5.5) {
        w.step();
        changes += lips->shownSelf() != was;
        was = lips->shownSelf();
    }
    EXPECT_GT(changes, 4);
    // ...and stop with the pastry's.
    until(pastryBite + 5.0 + kClap + 0.5 + kEps);
    const bool settled = lips->shownSelf();
    w.seconds(1.0);
    EXPECT_EQ(lips->shownSelf(), settled);
    EXPECT_TRUE(hitBoxOn(pastry));
    EXPECT_TRUE(pastry->find<UiPicture>()->enabled());
}

// ---- the list foods' own looks ---------------------------------------------------------

TEST_F(Meals, TheShakeFliesHomeItsDrinkShrinksAndTheListWaitsForTheMealsEnd) {
    const Ref<SceneObject> shake = reach("shake");
    const Vec3 slot = shake->parent()->position();
    const double bite = biteWith(shake);
    w.seconds(0.35);
    EXPECT_NEAR(shake->position().x, slot.x, 1e-3);
    EXPECT_NEAR(shake->position().y, slot.y, 1e-3);
    const Ref<SceneObject> drink = feeding().dummyJoice->childAt(0);
    EXPECT_TRUE(feeding().dummyJoice->shownSelf());
    until(bite + 2.5);
    EXPECT_NEAR(drink->localScale().x, 0.5f, 0.02f);
    // The release after the bite does not let the locked list scroll.
    EXPECT_FALSE(feeding().ToolScroller->scrollVertical);
    until(bite + 5.0 + kEps);
    EXPECT_FALSE(feeding().dummyJoice->shownSelf());
    until(bite + 5.6 + kEps);
    EXPECT_FALSE(drag(shake).isStop);
    EXPECT_TRUE(feeding().ToolScroller->scrollVertical);
}

TEST_F(Meals, ThePastryIconStaysEmptyThenGlidesHomeAndComesBackWhole) {
    const Ref<SceneObject> pastry = reach("GridPastery");
    const Vec3 slot = pastry->parent()->position();
    const double bite = biteWith(pastry);
    EXPECT_FALSE(pastry->find<UiPicture>()->enabled());
    const Vec3 dropped = pastry->position();
    until(bite + 4.9);
    EXPECT_NEAR(pastry->position().x, dropped.x, 1e-3);
    until(bite + 5.0 + 0.5 + kEps);
    EXPECT_NEAR(pastry->position().x, slot.x, 1e-3);
    EXPECT_NEAR(pastry->position().y, slot.y, 1e-3);
    EXPECT_FALSE(pastry->find<UiPicture>()->enabled());
    until(bite + 5.6 + kEps);
    EXPECT_TRUE(pastry->find<UiPicture>()->enabled());
    EXPECT_NEAR(pastry->localScale().x, 1.0f, 1e-6f);
    // The dummy is put away ready for its next showing.
    EXPECT_FALSE(feeding().DummyPastery->shownSelf());
    EXPECT_NEAR(feeding().DummyPastery->localScale().x, 0.4f, 1e-6f);
}

// ---- the candy plate -------------------------------------------------------------------

TEST_F(Meals, TheFifthCandyEmptiesThePlateAndTheIconFillsItAgain) {
    fillPlate();
    const Ref<SceneObject> plate = feeding().tableCandy;
    ASSERT_EQ(plate->childTotal(), 5);
    EXPECT_FALSE(hitBoxOn(plate));
    std::vector<Vec3> spots;
    for (int i = 0; i < 5; ++i) spots.push_back(plate->childAt(i)->localPosition());
    for (int i = 0; i < 4; ++i) {
        biteWith(plate->childAt(i));
        w.seconds(0.2);
    }
    EXPECT_EQ(feeding().candyCounter, 4);
    EXPECT_TRUE(plate->childAt(4)->shownSelf());
    const int fanfares = played("Fanfare");
    biteWith(plate->childAt(4));
    // At the fifth bite itself: the completion, and the plate empty and ready.
    EXPECT_EQ(played("Fanfare") - fanfares, 1);
    EXPECT_EQ(feeding().candyCounter, 0);
    EXPECT_TRUE(hitBoxOn(plate));
    EXPECT_EQ(plate->tag(), "Finish");
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(plate->childAt(i)->shownSelf());

    w.seconds(5.5);  // every candy's meal is over, the list open
    ASSERT_FALSE(feeding().listLocked());
    fillPlate();
    w.step(3);
    for (int i = 0; i < 5; ++i) {
        const Ref<SceneObject> candy = plate->childAt(i);
        EXPECT_TRUE(candy->shownSelf());
        EXPECT_NEAR(candy->localPosition().x, spots[i].x, 1e-3) << i;
        // Whole again, and pulsing as a hint to eat it.
        EXPECT_GE(candy->localScale().x, 1.0f - 1e-6f) << i;
        EXPECT_LE(candy->localScale().x, 1.15f + 1e-6f) << i;
        EXPECT_TRUE(candy->find<ScaleHelper2>()->enabled());
        EXPECT_TRUE(hitBoxOn(candy));
    }
}

TEST_F(Meals, APlateOfFourResetsAtItsLastCandyAndTheIconOnACandyFillsNothing) {
    const Ref<SceneObject> plate = feeding().tableCandy;
    w.game().destroy(plate->childAt(4));
    w.step(2);
    ASSERT_EQ(plate->childTotal(), 4);
    fillPlate();
    biteWith(plate->childAt(0));
    w.seconds(5.4);
    ASSERT_FALSE(feeding().listLocked());
    // The icon dropped on a candy of the full plate leaves that candy eatable.
    dragOnto(pointer, reach("GridCandy"), plate->childAt(1));
    EXPECT_TRUE(hitBoxOn(plate->childAt(1)));
    EXPECT_FALSE(feeding().listLocked());
    w.seconds(1.0);  // the icon is back in the list
    for (int i = 1; i < 4; ++i) biteWith(plate->childAt(i));
    EXPECT_TRUE(hitBoxOn(plate));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(plate->childAt(i)->shownSelf());
}

// ---- the cake --------------------------------------------------------------------------

TEST_F(Meals, TheCandlesAreBlownOutOneByOneThenTheCakeIsFedAndTakesThemAlong) {
    const Ref<SceneObject> cake = feeding().EatingCake;
    dragOnto(pointer, reach("GridCake"), cake);
    const double touched = now();
    EXPECT_EQ(reach("GridCake")->tag(), "done");
    EXPECT_TRUE(cake->shownSelf());
    EXPECT_TRUE(cake->find<PictureView>()->visible());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(cake->childAt(i)->shownSelf());
    EXPECT_TRUE(feeding().listLocked());
    const Picture& round = feeding().CircleMouth;
    int blows = 0;
    bool blowing = false;
    while (now() < touched + 1.85) {
        w.step();
        const bool b = feeding().mouth->picture.name() == round.name();
        blows += b && !blowing;
        blowing = b;
    }
    EXPECT_EQ(blows, 3);
    for (const Ref<SceneObject>& smoke : feeding().candleEffect) EXPECT_TRUE(smoke->shownSelf());
    EXPECT_FALSE(drag(cake).isStop);
    EXPECT_TRUE(cake->find<ScaleHelper2>()->enabled());

    const double bite = biteWith(cake);
    until(bite + 2.2 + kEps);
    EXPECT_FALSE(cake->shownSelf());
    until(bite + 2.4 + kEps);
    EXPECT_FALSE(feeding().listLocked());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(cake->childAt(i)->shownSelf());
    // The eaten cake does not follow a finger; the icon brings the next one.
    EXPECT_TRUE(drag(cake).isStop);
    dragOnto(pointer, reach("GridCake"), cake);
    EXPECT_TRUE(cake->find<PictureView>()->visible());
    w.seconds(2.0);
    EXPECT_FALSE(drag(cake).isStop);
}

}  // namespace
