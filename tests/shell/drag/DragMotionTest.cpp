/*
 * Checks what following the pointer does to a held object's position and its two hint scripts, and
 * that a list's vertical scrolling can be locked and released. SetUp builds the scene first and
 * presses the pointer second, so a test starts with the pointer already held at (-3, 2).
 */
#include <gtest/gtest.h>

#include "platform/input/PointerInput.h"
#include "platform/input/ViewCamera.h"
#include "platform/ui/UiScrollView.h"
#include "shell/drag/DragMotion.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/shell/ShellScene.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

// A held tool with both hints running, under a camera.
class DragMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        openBuilt(w, [](Game& g) {
            g.create("Camera")->add<ViewCamera>().zoom = 5.0f;
            Ref<SceneObject> tool = g.create("Tool");
            // Away from the press point in x and y, so a move shows, and at a depth other than 0,
            // so a lost z shows too.
            tool->setPosition(Vec3(1.0f, 1.0f, 2.0f));
            tool->add<ScaleHelper2>();
            tool->add<RotateHelper>();
            g.create("List")->add<UiScrollView>();
        });
        pointer.press(Vec2(-3.0f, 2.0f));
    }
    SceneObject& tool() { return w.get("Tool"); }
    // Declared ahead of the pointer, which is built from it.
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_F(DragMotionTest, TheHeldObjectTakesThePointerAndItsHintsGoOff) {
    DragMotion::followPointer(tool());
    EXPECT_NEAR(tool().position().x, -3.0f, 1e-3f);
    EXPECT_NEAR(tool().position().y, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(tool().position().z, 2.0f);  // its own depth kept
    EXPECT_FALSE(tool().find<ScaleHelper2>()->enabled());
    EXPECT_FALSE(tool().find<RotateHelper>()->enabled());
}

TEST_F(DragMotionTest, HoldingWithTheScaleHintOnlyLeavesTheTurnHintRunning) {
    // Without the second argument both hints go off; this value narrows that to the scale hint.
    DragMotion::followPointer(tool(), DragMotion::HeldHints::scaleOnly);
    EXPECT_FALSE(tool().find<ScaleHelper2>()->enabled());
    EXPECT_TRUE(tool().find<RotateHelper>()->enabled());
}

TEST_F(DragMotionTest, TheListLockIsSkippedWithoutAList) {
    Ref<UiScrollView> list = w.get("List").find<UiScrollView>();
    DragMotion::setVerticalScroll(list, false);
    EXPECT_FALSE(list->scrollVertical);
    DragMotion::setVerticalScroll(list, true);
    EXPECT_TRUE(list->scrollVertical);
    // An empty reference stands for a screen that has no list: the call has to return quietly.
    EXPECT_NO_THROW(DragMotion::setVerticalScroll(Ref<UiScrollView>(), false));
}

}  // namespace
