// The hair salon's drag script on the scene file: the proxy takes each tool's
// picture, size and tilt, follows the finger and goes away at the release;
// the icon follows too and glides back exactly home.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/girl_salon/level1.h"
#include "scenes/girl_salon/level1Drag.h"
#include "tests/scenes/girl_salon/HairSalonPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-3f;  // the pointer goes through pixels
// A spot with nothing of the mermaid, the plate or the list under it.
const Vec2 kFreeSpot{-6.5f, -1.5f};
// From there the icon glides back across the screen (70 world units a
// second): back in its cell before a child reaches for it again.
constexpr double kGlideAcross = 0.3;

::testing::AssertionResult near(const Vec3& actual, const Vec3& expected) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > kNear)
            return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                                 << ") is not (" << expected.x << ", " << expected.y << ", "
                                                 << expected.z << ")";
    return ::testing::AssertionSuccess();
}

struct ToolLook {
    Ref<SceneObject> level1::*icon;
    float scale;
    float tilt;  // degrees about z
    bool blades;
};

// In this order: the tool after the oil starts upright again.
const ToolLook kLooks[] = {
    {&level1::oilTool, 1.0f, 40.0f, false},  {&level1::shampooTool, 1.0f, 0.0f, false},
    {&level1::growTool, 0.3f, 0.0f, false},  {&level1::brushTool, 0.6f, 0.0f, false},
    {&level1::combTool, 0.6f, 0.0f, false},  {&level1::scisor, 1.0f, 0.0f, true},
    {&level1::pickerTool, 1.0f, 0.0f, false},
};

class HairSalonDrag : public ::testing::Test {
protected:
    void SetUp() override { openSalon(w); }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_F(HairSalonDrag, TheProxyCarriesEachToolsPictureSizeAndTiltAndTheIconGlidesHome) {
    level1& m = salon();
    SceneObject& proxy = m.dragged.get();
    SceneObject& tip = proxy.childAt(0).get();
    SceneObject& blades = proxy.childAt(1).get();
    for (const ToolLook& look : kLooks) {
        const Ref<SceneObject> icon = m.*look.icon;
        SCOPED_TRACE(icon->name());
        icon->find<HitBox>()->setEnabled(true);  // armed for the test
        const Vec3 home = icon->localPosition();

        pressTool(pointer, icon);
        EXPECT_TRUE(proxy.find<PictureView>()->visible());
        EXPECT_EQ(proxy.find<PictureView>()->picture, icon->find<UiPicture>()->picture);
        EXPECT_TRUE(near(proxy.localScale(), Vec3(look.scale, look.scale, 1.0f)));
        EXPECT_NEAR(proxy.localRotation().z, look.tilt, kNear);
        EXPECT_EQ(blades.shownSelf(), look.blades);
        EXPECT_EQ(proxy.tag(), "dummy");
        EXPECT_EQ(tip.tag(), "Player");
        EXPECT_TRUE(tip.shownSelf());
        EXPECT_TRUE(tip.find<HitBox>()->enabled());
        EXPECT_TRUE(proxy.find<HitBox>()->enabled());
        EXPECT_FALSE(m.scroller->scrollVertical);

        // Proxy and icon follow the finger; the proxy lies at depth 0.
        pointer.moveTo(kFreeSpot);
        pointer.hold(2);
        EXPECT_TRUE(near(proxy.position(), Vec3(kFreeSpot, 0.0f)));
        EXPECT_NEAR(icon->position().x, kFreeSpot.x, kNear);
        EXPECT_NEAR(icon->position().y, kFreeSpot.y, kNear);

        pointer.release();
        EXPECT_FALSE(proxy.find<PictureView>()->visible());
        EXPECT_FALSE(proxy.find<HitBox>()->enabled());
        EXPECT_FALSE(tip.shownSelf());
        EXPECT_FALSE(tip.find<HitBox>()->enabled());
        EXPECT_FALSE(blades.shownSelf());
        EXPECT_NEAR(proxy.localRotation().z, 0.0f, kNear);
        EXPECT_TRUE(m.scroller->scrollVertical);
        EXPECT_FALSE(m.handIndi->shownSelf());
        EXPECT_TRUE(icon->find<level1Drag>()->isDone);
        w.seconds(kGlideAcross);
        EXPECT_EQ(icon->localPosition(), home);  // exactly home, however far it went
        EXPECT_FALSE(icon->find<level1Drag>()->isDone);
    }
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// Held without a tool, the pointer drags the proxy along unseen and harmless.
TEST_F(HairSalonDrag, TheProxyFollowsAnyHeldPointerButStaysOutOfPlayUntilAToolIsPressed) {
    level1& m = salon();
    SceneObject& proxy = m.dragged.get();
    pointer.press(kFreeSpot);
    pointer.moveTo(at(m.hairTool.at(0)));
    pointer.hold(kTouchFrames);
    EXPECT_TRUE(near(proxy.position(), Vec3(at(m.hairTool.at(0)), 0.0f)));
    EXPECT_FALSE(proxy.find<PictureView>()->visible());
    EXPECT_FALSE(proxy.find<HitBox>()->enabled());
    EXPECT_TRUE(m.hairTool.at(0)->shownSelf());  // nothing was picked
    pointer.release();
    EXPECT_TRUE(m.handIndi->shownSelf());  // only a tool's release or touch hides the hand
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// The hand indicator goes at the first matching touch, even before any release.
TEST_F(HairSalonDrag, TheFirstTouchOfAPieceHidesTheHandIndicator) {
    level1& m = salon();
    pressTool(pointer, m.pickerTool);
    EXPECT_TRUE(m.handIndi->shownSelf());
    carryTo(pointer, at(m.hairTool.at(1)), tipOffset());
    EXPECT_FALSE(m.handIndi->shownSelf());
    pointer.release();
}

}  // namespace
