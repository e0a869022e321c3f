/*
 * Checks the feeding scene's food list: scrolling by arrow and by finger, locking and re-arming
 * its foods, and the buttons that leave the scene. The scroll position is read from the vertical
 * scrollbar, where 1 is the top and 0 the bottom. The scrolling tests rest on one arrow step, 0.1
 * of the bar, matching one food slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "tests/scenes/care_day/FeedingPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kSlotHeight = 1.5f;  // world units between two foods of the list

class FoodList : public FeedingScene {
protected:
    UiScrollbar& bar() { return feeding().ToolScroller->verticalScrollbar.get(); }
    Vec2 up() { return Vec2(w.get("UpArrow").position()); }
    Vec2 down() { return Vec2(w.get("DownArrow").position()); }
};

// A step is 0.1 of the bar, clamped to its range: 0.05 down would give -0.05 and ends at 0.
TEST_F(FoodList, TheArrowsStepTheListByOneFoodAndStopAtItsEnds) {
    struct Case {
        float from;
        bool upArrow;
        float to;
    };
    const std::vector<Case> cases = {
        {0.95f, true, 1.0f},   // not 1.05
        {0.05f, false, 0.0f},
        {1.0f, true, 1.0f},
        {0.0f, false, 0.0f},
        {0.5f, true, 0.6f},
        {0.5f, false, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.upArrow ? " up" : " down"));
        bar().setValue(c.from);
        w.step();
        pointer.tap(c.upArrow ? up() : down());
        EXPECT_FLOAT_EQ(bar().value(), c.to);
    }

    // The content follows: one step down moves the foods up by one slot.
    bar().setValue(1.0f);
    w.step();
    const float before = food("milk")->position().y;
    pointer.tap(down());
    w.step();
    // Going from 1.0 to 0.9 moves the foods 1.5 units, so the whole travel is 15 units, or ten
    // slots. A different travel would break this match between step and slot.
    EXPECT_NEAR(food("milk")->position().y - before, kSlotHeight, 1e-3f);
}

TEST_F(FoodList, DisabelToolLocksEveryFoodAndEnableToolReArmsThem) {
    const Ref<SceneObject> shake = food("shake");
    // Puts one food into the stopped state first, with its glide under way, so the later checks
    // can tell what DisabelTool leaves alone and what EnableTool clears. No frame is stepped in
    // this test, so each check sees the immediate effect of the call.
    feeding().ResetTool(shake);
    EXPECT_FALSE(hitBoxOn(shake));
    EXPECT_TRUE(drag(shake).isStop);
    EXPECT_GT(w.game().system<Tweener>().tweenCount(shake), 0);
    feeding().DisabelTool();
    for (const Ref<SceneObject>& f : feeding().ToolButtons) EXPECT_FALSE(hitBoxOn(f)) << f->name();
    EXPECT_FALSE(feeding().ToolScroller->scrollVertical);
    EXPECT_TRUE(drag(shake).isStop);  // kept
    feeding().EnableTool();
    for (const Ref<SceneObject>& f : feeding().ToolButtons) {
        EXPECT_TRUE(hitBoxOn(f)) << f->name();
        EXPECT_FALSE(drag(f).isStop) << f->name();
    }
    EXPECT_TRUE(feeding().ToolScroller->scrollVertical);
}

// A finger on the list scrolls it; on an armed food it drags the food instead.
TEST_F(FoodList, AFingerScrollsTheListUnlessItHoldsAFood) {
    // Half a slot below the milk, 0.75 of 1.5 units, lies in the gap, so the press does not pick
    // up a food.
    const Vec2 between(7.65f, food("milk")->position().y - 0.75f);  // between two foods
    pointer.press(between);
    pointer.dragAlong(pathFrom(between, between + Vec2(0.0f, 1.5f)), 2);
    pointer.release();
    // Dragging up by 1.5 units is one slot, the same 0.1 that an arrow tap gives, down from the
    // top at 1.0.
    EXPECT_NEAR(bar().value(), 0.9f, 1e-3f);

    const float scrolled = bar().value();
    const Ref<SceneObject> chocolate = food("choclate");
    // The same upward drag as before, but begun on a food, must leave the bar where it was.
    dragOnto(pointer, chocolate, centreOf(chocolate) + Vec2(0.0f, 1.5f));
    EXPECT_FLOAT_EQ(bar().value(), scrolled);
}

TEST_F(FoodList, TheButtonsLeadHomeOnAndBack) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{"NextButton", "WashroomSpa"}, Case{"HomeButton", "MainMenu"},
                          Case{"BackButton", "PlayGround"}}) {
        SCOPED_TRACE(c.button);
        // Each tap leaves "EatingLevel", so every button gets a fresh world. The fixture's pointer
        // is tied to its own world, hence the separate driver below.
        TestWorld world;
        useFeedingScenes(world);
        world.open("EatingLevel");
        world.step();
        PointerDriver p(world);
        p.tap(Vec2(world.get(c.button).position()));
        world.step();
        EXPECT_EQ(world.sceneName(), c.scene);
    }
}

}  // namespace
