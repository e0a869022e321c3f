/*
 * Drives the ice-cream, donut, pizza, burger and fish panels with a simulated pointer and checks
 * what the player would see, hear and feel. The Meals fixture supplies the world, the pointer and
 * the helpers that open a panel or make a whole dish; results are read back from feeding() and
 * milk(). The machines advance in ticks of kFramesPerTick frames while a button is held, so the
 * tests count frames rather than seconds there. Sound and vibration counters run on from earlier
 * steps, which is why they are read before an action and compared as differences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/care_day/MealsPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

// Tolerance for poses that come out of float arithmetic or a finished tween.
constexpr float kNear = 1e-4f;

// The fill is the vertical scale of the picture inside the flavour's second child: 0 is empty, 1
// is full.
float fillY(const Ref<SceneObject>& flavour) { return flavour->childAt(1)->childAt(0)->localScale().y; }

// ---- the machines' tick counts -------------------------------------------------------

// A machine held from an empty bar for so many ticks, and what it shows then.
struct TickRow {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* what;
    int ticks;
    int celebrations;  // completion effects of the machine so far
    bool running;      // still ticking while held
    // Its sign also picks the machine: zero or more runs the ice cream, a negative value the fish.
    float fill;        // the held flavour's fill (ice cream), -1 for none
};

// Adds the row to the Meals fixture, which stays usable by the plain tests below.
class MachineTicks : public Meals, public ::testing::WithParamInterface<TickRow> {};

// The rows stand on both sides of tick 96 and of its double, 192. The ice cream goes on and
// celebrates again at 192; the fish stops at 96, so 120 ticks still give one celebration.
const TickRow kTicks[] = {
    {"IceCream95", 95, 0, true, 0.95f},
    {"IceCream96", 96, 1, true, 0.96f},
    {"IceCream100", 100, 1, true, 1.0f},  // just below: 100 float steps of 0.01
    {"IceCream101", 101, 1, true, 1.0f},
    {"IceCream191", 191, 1, true, 1.0f},
    {"IceCream192", 192, 2, true, 1.0f},
    {"Fish95", 95, 0, true, -1.0f},
    {"Fish96", 96, 1, false, -1.0f},
    {"Fish120", 120, 1, false, -1.0f},
};

TEST_P(MachineTicks, CelebrateAtTheNinetySixthTick) {
    const TickRow& row = GetParam();
    const bool ice = row.fill >= 0.0f;
    int effects = 0;
    Ref<SceneObject> cup;
    if (ice) {
        openWith("iceCream");
        cup = flavour("Vanilla");
        pointer.press(centreOf(cup));
    } else {
        openWith("GridFish");
        pointer.press(Vec2(fishButton()->position()));
    }
    // Both machines have an effect and a bar of the same types, so one loop can watch either.
    EffectEmitter& effect = ice ? feeding().FullScreenEffect.get() : milk().FullScreenEffect.get();
    UiSlider& bar = ice ? feeding().SatusSlider.get() : milk().SatusSlider.get();
    const int fanfares = played("Fanfare");
    const int vibrationsBefore = w.app().vibrations();
    // One frame per pass: the effect is looked at before and after each frame, and a larger step
    // could miss its start.
    for (int i = 0; i < row.ticks * kFramesPerTick; ++i) {
        const bool was = effect.playing();
        pointer.hold();
        // Counts only the change from still to playing. The effect of tick 96 must therefore have
        // ended before tick 192 for that row to reach 2.
        effects += effect.playing() && !was;
    }
    EXPECT_EQ(effects, row.celebrations);
    // Only the ice-cream machine cheers with the completion sound.
    EXPECT_EQ(played("Fanfare") - fanfares, ice ? row.celebrations : 0);
    // One vibration per tick. A fish held for 120 ticks gives 96, because its machine stopped
    // there.
    EXPECT_EQ(w.app().vibrations() - vibrationsBefore, row.running ? row.ticks : 96);
    if (ice) {
        EXPECT_TRUE(feeding().isMachine);
        // The tolerance is half a tick's 0.01, so a fill that is one tick off fails.
        EXPECT_NEAR(fillY(cup), row.fill, 0.005f);
        if (row.ticks == 100) {
            EXPECT_LT(fillY(cup), 1.0f);
        }
        // Exact on purpose: by tick 101 the fill has been set to full size on all three axes, not
        // left at a rounded sum or grown past 1.
        if (row.ticks == 101) {
            EXPECT_EQ(cup->childAt(1)->childAt(0)->localScale(), Vec3(1.0f));
        }
        // The first celebration hides the ice-cream bar for good: at 191 ticks the machine still
        // runs and the bar is hidden. The fish bar goes when its machine stops.
        EXPECT_EQ(bar.object().shownSelf(), row.celebrations == 0);
    } else {
        EXPECT_EQ(milk().isMachine2, row.running);
        EXPECT_EQ(bar.object().shownSelf(), row.running);
        EXPECT_FALSE(milk().isMachine) << "the fish hold ran the milk machine";
    }
    pointer.release();
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineTicks, ::testing::ValuesIn(kTicks),
                         [](const ::testing::TestParamInfo<TickRow>& info) { return std::string(info.param.what); });

// ---- the ice-cream machine ------------------------------------------------------------

// One bar for every flavour: the celebration comes at the 96th tick of all
// holds together; each flavour fills only while it is held.
TEST_F(Meals, TheIceCreamBarCountsTheTicksOfEveryFlavourTogether) {
    openWith("iceCream");
    const Ref<SceneObject> first = flavour("Strawberry");
    const Ref<SceneObject> second = flavour("Mint");
    pointer.press(centreOf(first));
    EXPECT_TRUE(first->childAt(2)->shownSelf());
    // The list must not scroll under the pointer while a flavour is held; the release gives
    // scrolling back.
    EXPECT_FALSE(feeding().IceCreamScroller->scrollHorizontal);
    pointer.hold(50 * kFramesPerTick);
    pointer.release();
    EXPECT_FALSE(first->childAt(2)->shownSelf());
    EXPECT_TRUE(feeding().IceCreamScroller->scrollHorizontal);
    w.seconds(0.2);
    // Adding 0.5 rounds to the nearest tick: a float sum of 0.4999 would otherwise be cut to 49
    // instead of 50.
    const int firstTicks = static_cast<int>(fillY(first) * 100.0f + 0.5f);
    EXPECT_GE(firstTicks, 50);
    EXPECT_LE(firstTicks, 51);  // a tick whose wait had begun runs after the release
    EXPECT_NEAR(feeding().SatusSlider->value(), firstTicks * 0.01f, 0.001f);

    const int fanfares = played("Fanfare");
    pointer.press(centreOf(second));
    int held = 0;
    // The limit of 100 ticks ends the loop if no fanfare comes, so the check below fails instead
    // of the test hanging.
    while (played("Fanfare") == fanfares && held < 100 * kFramesPerTick) {
        pointer.hold();
        ++held;
    }
    // The second flavour only needs what the first left over: 46 ticks after 50, or 45 after 51.
    // The division drops a tick that was not completed.
    EXPECT_EQ(held / kFramesPerTick, 96 - firstTicks);
    EXPECT_NEAR(fillY(second), (96 - firstTicks) * 0.01f, 0.002f);
    EXPECT_NEAR(fillY(first), firstTicks * 0.01f, 0.002f);
    pointer.release();
    // The finished ice cream takes the picture of the flavour pressed last.
    EXPECT_EQ(feeding().IceCreamEating->childAt(0)->find<PictureView>()->picture.name(),
              second->childAt(1)->childAt(0)->find<UiPicture>()->picture.name());
}

TEST_F(Meals, TheIceCreamTickClosesThePanelAndTheListWaitsForTheIceCreamToBeEaten) {
    const Ref<SceneObject> ice = makeIceCream();
    EXPECT_TRUE(ice->shownSelf());
    // The panel closes by shrinking to nothing and its object stays shown, so the shown flag alone
    // cannot tell whether it is open.
    EXPECT_NEAR(feeding().IceCreamZoom->localScale().x, 0.0f, kNear);
    EXPECT_TRUE(feeding().IceCreamZoom->shownSelf());
    EXPECT_TRUE(hitBoxOn(mouth()));
    EXPECT_TRUE(feeding().listLocked());
    // The lock reaches the foods in the list too: their drag is stopped until the ice cream is
    // eaten.
    EXPECT_TRUE(drag(food("iceCream")).isStop);
    dragOnto(pointer, ice, mouth());
    w.seconds(3.2);
    EXPECT_FALSE(feeding().listLocked());
    EXPECT_FALSE(ice->shownSelf());
}

// ---- donut, pizza and burger -----------------------------------------------------------

TEST_F(Meals, TheChosenButtonStandsOutAndItsSiblingsGoBackToTheirSize) {
    openWith("GridDonut");
    const Ref<SceneObject> glazes = panelChild(feeding().DonutZoom, "Glazes");
    const Ref<SceneObject> pink = glazes->findChild("Pink");
    const Ref<SceneObject> blue = glazes->findChild("Blue");
    tapAt(pink);
    EXPECT_NEAR(pink->localScale().x, 1.1f, kNear);
    tapAt(blue);
    EXPECT_NEAR(blue->localScale().x, 1.1f, kNear);
    EXPECT_NEAR(pink->localScale().x, 1.0f, kNear);
    const int bloops = played("Bloop");
    // Tapping the chosen button again still plays its sound but must not enlarge it twice, which
    // would give 1.21.
    tapAt(blue);
    EXPECT_NEAR(blue->localScale().x, 1.1f, kNear);
    EXPECT_EQ(played("Bloop") - bloops, 1);
    EXPECT_EQ(feeding().TableDonut->find<PictureView>()->picture.name(), "FeedingDonutBlue");
    tapAt(panelChild(feeding().DonutZoom, "DonutTick"));
    EXPECT_TRUE(feeding().TableDonut->shownSelf());
    // The donut's tick leaves the list locked, unlike the pizza, burger and fish.
    EXPECT_TRUE(feeding().listLocked());
}

TEST_F(Meals, ReopeningThePizzaClearsItsToppingsWhileTheBurgerKeepsItsLayers) {
    const Ref<SceneObject> pizza = makePizza({"0", "2"});
    const Ref<SceneObject> panelPizza = feeding().mainPizza;
    // Toppings 0 and 2 of the four were chosen, and the table's pizza must match the one in the
    // panel.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pizza->childAt(i)->shownSelf(), i == 0 || i == 2) << i;
        EXPECT_EQ(panelPizza->childAt(i)->shownSelf(), i == 0 || i == 2) << i;
    }
    EXPECT_FALSE(feeding().listLocked());  // the pizza is eaten with the list open
    // Opening the panel clears both pizzas at once, before any new topping is tapped.
    openWith("GridPizza");
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(pizza->childAt(i)->shownSelf()) << i;
        EXPECT_FALSE(panelPizza->childAt(i)->shownSelf()) << i;
    }
    tapAt(panelChild(feeding().PizzaZoom, "PizzaTick"));
    w.seconds(0.6);

    const Ref<SceneObject> burger = makeBurger({"1", "0"});
    const Ref<SceneObject> top = feeding().MainBurger->childAt(3);
    // The child after the three layers rides on top of them: 76 with two layers, 95 with the
    // third, so 19 for that layer.
    EXPECT_NEAR(top->localPosition().y, 76.0f, kNear);
    const Vec3 tableBun = burger->childAt(3)->localPosition();
    openWith("GridBurger");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(feeding().MainBurger->childAt(i)->shownSelf(), i < 2) << i;
        EXPECT_EQ(burger->childAt(i)->shownSelf(), i < 2) << i;
    }
    EXPECT_NEAR(top->localPosition().y, 76.0f, kNear);
    tapAt(inPanel(feeding().BurgerZoom, "Layers", "2"));
    EXPECT_NEAR(top->localPosition().y, 95.0f, kNear);
    // A layer added in the panel does not lift the table burger's top at that moment.
    EXPECT_EQ(burger->childAt(3)->localPosition(), tableBun);
    // The burger's tick plays its bloop and no voice.
    const int fanfares = played("Fanfare");
    tapAt(panelChild(feeding().BurgerZoom, "BurgerTick"));
    EXPECT_EQ(played("Fanfare"), fanfares);
    EXPECT_FALSE(feeding().listLocked());
}

// A dish left on the table behind an open panel cannot be taken through it.
TEST_F(Meals, APanelKeepsTheDishesBehindItOutOfReach) {
    const Ref<SceneObject> pizza = makePizza();
    const Vec3 at = pizza->position();
    openWith("GridBurger");
    pointer.press(Vec2(at));
    pointer.dragAlong(pathFrom(Vec2(at), centreOf(mouth())), kFramesPerDragPoint);
    pointer.release();
    w.seconds(0.2);
    // The pizza's box is on and its drag is not stopped, so it is the open panel that keeps the
    // press away, not a lock on the dish.
    EXPECT_TRUE(hitBoxOn(pizza));
    EXPECT_FALSE(drag(pizza).isStop);
    EXPECT_NEAR(pizza->position().x, at.x, kNear);
    EXPECT_NEAR(pizza->position().y, at.y, kNear);
}

// ---- the fish machine ----------------------------------------------------------------

TEST_F(Meals, TheFishMachineStopsSoonAfterTheReleaseAndLeavesTheFishWhereItWas) {
    openWith("GridFish");
    const Ref<SceneObject> fish = milk().fish;
    // Taken before the press, since the running machine wobbles the fish and must bring it back
    // here.
    const Vec3 rest = fish->localPosition();
    const Ref<SceneObject> button = fishButton();
    pointer.press(Vec2(button->position()));
    // The button swaps two children: the first is shown while held, the second when released.
    EXPECT_TRUE(button->childAt(0)->shownSelf());
    EXPECT_FALSE(button->childAt(1)->shownSelf());
    EXPECT_TRUE(feeding().FishZoom->childAt(3)->shownSelf());
    EXPECT_TRUE(SoundsManagerr::instance->TeethSound->playing());
    pointer.hold(60 * kFramesPerTick);
    pointer.release();
    EXPECT_FALSE(button->childAt(0)->shownSelf());
    EXPECT_TRUE(button->childAt(1)->shownSelf());
    EXPECT_FALSE(feeding().FishZoom->childAt(3)->shownSelf());
    EXPECT_FALSE(SoundsManagerr::instance->TeethSound->playing());
    const int vibrations = w.app().vibrations();
    w.seconds(0.5);
    // One more vibration is allowed, for a tick whose wait had begun before the release.
    EXPECT_LE(w.app().vibrations() - vibrations, 1);
    w.seconds(1.0);  // the last wobble has ended
    // With no tween left, the pose checked next is final and not a moment in mid-wobble.
    EXPECT_EQ(w.game().system<Tweener>().tweenCount(fish), 0);
    EXPECT_NEAR(fish->localPosition().x, rest.x, kNear);
    EXPECT_NEAR(fish->localPosition().y, rest.y, kNear);
    EXPECT_NEAR(fish->localRotation().z, 0.0f, kNear);
    // Pressing again goes on with the same bar.
    const float bar = milk().SatusSlider->value();
    // 60 ticks of 0.01 come to about 0.60; the bound leaves room for float rounding.
    EXPECT_GT(bar, 0.59f);
    pointer.press(Vec2(button->position()));
    pointer.hold(kFramesPerTick);
    pointer.release();
    EXPECT_GT(milk().SatusSlider->value(), bar);
    // The fish tick closes the panel, leaves the mouth alone and opens the list.
    w.seconds(0.2);
    // Switched off by hand first, so the check after the tick would notice if the tick turned the
    // mouth on.
    mouth()->find<HitBox>()->setEnabled(false);
    tapAt(panelChild(feeding().FishZoom, "FishTick"));
    EXPECT_FALSE(hitBoxOn(mouth()));
    EXPECT_TRUE(feeding().TableFish->shownSelf());
    EXPECT_FALSE(feeding().listLocked());
}

}  // namespace
