/*
 * Plays the dress-up scene and the make-up chooser through taps and checks where panels, tools,
 * bottles and the cart end up. In the dress-up scene two managers are alive together, and a
 * category tapped in one can move the panels of the other, so the tests read both. Movements are
 * tweens, so a wait comes between a tap and the check of a resting place. The chooser tests build
 * a world of their own instead of using the fixture.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/dress_up/DressUpManager.h"
#include "scenes/dress_up/MakeUpManager.h"
#include "scenes/dress_up/MakeUpNew.h"
#include "tests/scenes/dress_up/DressUpScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

// Opens the dress-up scene and stops a test at once if either manager is absent, since the bodies
// use both instances without asking.
class DressUpScene : public ::testing::Test {
protected:
    void SetUp() override {
        useGameScenes(w);
        w.open("DressUp");
        w.step();
        ASSERT_TRUE(DressUpManager::instance);
        ASSERT_TRUE(MakeUpManager::instance);
    }
    DressUpManager& dressUp() { return DressUpManager::instance.get(); }
    // A bottle counts as jittering while it has at least one tween running.
    int bottlesJittering() {
        int n = 0;
        for (const Ref<SceneObject>& bottle : dressUp().Bottles) n += tweening(w.game(), bottle) ? 1 : 0;
        return n;
    }

    TestWorld w;
    // Must stay below the world: members are built in this order and the pointer is built from it.
    PointerDriver pointer{w};
};

// Each pass waits 0.2 + 0.6 + 2.2 = 3 s, so it keeps step with the rounds: the looks fall at about
// 3.1 s, 6.1 s and 9.1 s, when one bottle moves, and 0.6 s later, when it has stopped.
TEST_F(DressUpScene, OneBottleJittersEveryThreeSeconds) {
    // The scene opened one frame ago; the first round ends 3 s after its creation.
    w.seconds(2.9);
    EXPECT_EQ(bottlesJittering(), 0);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        w.seconds(0.2);
        EXPECT_EQ(bottlesJittering(), 1);
        w.seconds(0.6);
        EXPECT_EQ(bottlesJittering(), 0);
        for (const Ref<SceneObject>& bottle : dressUp().Bottles)
            EXPECT_TRUE(near(bottle->localRotation(), Vec3(0.0f)));  // a jitter ends where it began
        w.seconds(2.2);
    }
}

TEST_F(DressUpScene, ACategoryOpensItsPanelAndParksEveryOtherPanelAndTheTools) {
    DressUpManager& d = dressUp();
    MakeUpManager& m = MakeUpManager::instance.get();
    // A make-up panel is open first; the dress-up category sends it away.
    pointer.tapObject("MakeUpButton");
    w.seconds(0.6);
    tapWidget(pointer, childByPath(w.get("Canvas"), "ToolSelection/CategoryPanel/2"));
    w.seconds(1.2);
    // Without this panel in place, the later check that it was sent away would prove nothing.
    ASSERT_TRUE(near(m.DecoGrid.at(2)->localPosition(), m.pos->localPosition()));

    // A first category, a change to another, then the same one again, which must keep its panel
    // open and not close it.
    for (int n : {1, 3, 3}) {
        SCOPED_TRACE(n);
        // Shown by hand first, so that finding it hidden after the tap is the tap's doing.
        d.Hands.at(static_cast<std::size_t>(n))->setShown(true);
        tapWidget(pointer, childByPath(w.get("Canvas"), "DressButtons/" + std::to_string(n)));
        EXPECT_EQ(d.GridNumber, n);
        EXPECT_EQ(d.CurrentHand, d.Hands.at(static_cast<std::size_t>(n)));
        EXPECT_FALSE(d.CurrentHand->shown());
        EXPECT_TRUE(d.clickEffect->playing());
        EXPECT_TRUE(near(d.clickEffect->object().position(),
                         childByPath(w.get("Canvas"), "DressButtons/" + std::to_string(n))->position()));
        ASSERT_TRUE(d.CurrentGrid);
        // Compares addresses: the current grid must sit on that very panel object, not on one that
        // merely looks alike.
        EXPECT_EQ(&d.CurrentGrid->object(), &d.DecoGrid.at(static_cast<std::size_t>(n)).get());
        w.seconds(0.6);
        // Parked panels wait 500 units below the open place; the make-up panels are held to the
        // same spot.
        const Vec3 away = d.pos->localPosition() + Vec3(0, -500, 0);
        for (std::size_t i = 0; i < d.DecoGrid.size(); ++i)
            EXPECT_TRUE(near(d.DecoGrid[i]->localPosition(), static_cast<int>(i) == n ? d.pos->localPosition() : away)) << i;
        // Hidden panels stand still until they are shown; the one shown before goes away.
        for (const Ref<SceneObject>& panel : m.DecoGrid)
            if (panel->shown()) {
                EXPECT_TRUE(near(panel->localPosition(), away)) << panel->name();
            }
        // The tools are parked as well, at one common place given in other units and scaled by
        // kToolListUnits.
        for (const Ref<SceneObject>& tool : m.Tools) EXPECT_TRUE(near(tool->localPosition(), Vec3(-2.97f, -5.82f, 0) * MakeUpManager::kToolListUnits));
    }

    // The make-up manager's own category leaves this manager's panel where it stands.
    pointer.tapObject("MakeUpButton");
    w.seconds(0.6);
    tapWidget(pointer, childByPath(w.get("Canvas"), "ToolSelection/CategoryPanel/4"));
    w.seconds(1.2);
    // The sending away works in one direction only: panel 3 stays open here beside make-up panel
    // 4.
    EXPECT_TRUE(near(d.DecoGrid.at(3)->localPosition(), d.pos->localPosition()));
    EXPECT_TRUE(near(m.DecoGrid.at(4)->localPosition(), m.pos->localPosition()));
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST_F(DressUpScene, ArrowsStepTheOpenListAndStopAtTheEnds) {
    DressUpManager& d = dressUp();
    tapWidget(pointer, childByPath(w.get("Canvas"), "DressButtons/0"));
    w.seconds(0.6);
    // The scroll bar sits on the panel's third child.
    Ref<UiScrollbar> bar = d.DecoGrid.at(0)->childAt(2)->find<UiScrollbar>();
    struct Case {
        const char* arrow;
        float from;
        float to;
    };
    // A tap moves the bar by 0.1 and the result is held between 0 and 1: 0.95 up would be 1.05 and
    // gives 1, 0.05 down would be -0.05 and gives 0, and 0.5 down gives 0.4.
    for (const Case& c : {Case{"Up", 0.95f, 1.0f}, Case{"Down", 0.05f, 0.0f}, Case{"Down", 0.5f, 0.4f}}) {
        bar->setValue(c.from);
        tapWidget(pointer, d.DecoGrid.at(0)->findChild(c.arrow));
        EXPECT_FLOAT_EQ(bar->value(), c.to) << c.arrow << " from " << c.from;
    }
}

// The make-up chooser's cart alternates between its marks, whatever it was doing.
TEST(MakeUpChooserTest, TheCartRollsToTheOtherMarkAtEveryTap) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.open("MakeUpChooser");
    w.step();
    MakeUpNew& chooser = MakeUpNew::instance.get();
    SceneObject& cart = chooser.Cart.get();
    const Vec3 left = chooser.LeftPos->localPosition();
    const Vec3 right = chooser.RightPos->localPosition();

    pointer.tap(Vec2(cart.position()));
    w.seconds(3.0);
    EXPECT_TRUE(near(cart.localPosition(), right));
    pointer.tap(Vec2(cart.position()));
    // Shorter than a whole roll, so the cart is caught strictly between the two marks.
    w.seconds(1.0);
    const float halfway = cart.localPosition().x;
    EXPECT_LT(halfway, right.x);
    EXPECT_GT(halfway, left.x);

    // Tapped while rolling left: it turns round from where it stands.
    pointer.tap(Vec2(cart.position()));
    w.step();
    EXPECT_GT(cart.localPosition().x, halfway - 15.0f);  // one frame of the new roll, not a jump
    w.seconds(3.0);
    EXPECT_TRUE(near(cart.localPosition(), right));
    pointer.tap(Vec2(cart.position()));
    w.seconds(3.1);
    EXPECT_TRUE(near(cart.localPosition(), left));
}

TEST(MakeUpChooserTest, TheTwoChoicesOpenThePonyAndTheGirlMakeUp) {
    // Each choice gets a new world, because the first tap leaves the chooser.
    for (const auto& [button, scene] : {std::pair{"PonyMakeUpButton", "MakeUp"}, std::pair{"GirlMakeUpButton", "MakeUp2"}}) {
        TestWorld w;
        useGameScenes(w);
        PointerDriver pointer(w);
        w.open("MakeUpChooser");
        w.step();
        pointer.tapObject(button);
        // The scene changes in the frame after the tap, so its name is read only after this step.
        w.step();
        EXPECT_EQ(w.sceneName(), scene);
        EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
    }
}

}  // namespace
