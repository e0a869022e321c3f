// The tailoring level from its scene file: its start, the hand tools' drag,
// and the showering and ironing counted per physics step of contact.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Game.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/ui/UiWidgets.h"
#include "shell/motion/Rotate.h"
#include "tests/scenes/girl_tailoring/TailoringPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr double kStep = 0.02;  // one physics step a frame

// Steps of contact until the progress first reaches 0.9, closing `rate` of
// the gap each step, in the game's float arithmetic.
int stepsToDone(float rate) {
    float fill = 0.0f;
    int steps = 0;
    while (fill < 0.9f) {
        fill = fill + (1.0f - fill) * rate;
        ++steps;
    }
    return steps;
}

float fillAfter(float rate, int steps) {
    float fill = 0.0f;
    for (int i = 0; i < steps; ++i) fill = fill + (1.0f - fill) * rate;
    return fill;
}

float alphaOf(const Ref<SceneObject>& o) { return o->find<PictureView>()->tintColor.a; }

class TailoringWash : public ::testing::Test {
protected:
    void SetUp() override { openTailoring(w); }
    // The tool pressed where it rests and carried onto the cloth: contact from the next frame on.
    void carryOntoCloth(const Ref<SceneObject>& tool) {
        stepper.press(at(tool));
        stepper.moveTo(at(tailoring().clothwithoutPress));
    }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
    PointerDriver stepper{w, kStep};
};

TEST(TailoringStart, TheShowerAloneIsArmedATenthOfASecondInAndTheGameRunsAtNormalSpeed) {
    TestWorld w;
    useDataScenes(w);
    w.game().time().speedFactor = 0.5f;
    w.open("level4");
    ASSERT_EQ(w.sceneName(), "level4") << ::testing::PrintToString(w.log().lines());
    w.step(3);
    ASSERT_TRUE(level4::instance);
    level4& m = tailoring();
    EXPECT_EQ(w.game().time().speedFactor, 1.0f);
    EXPECT_FALSE(boxOn(m.shower));
    w.seconds(0.1);
    EXPECT_TRUE(armed(m.shower));
    for (const Ref<SceneObject>& tool : {m.iron, m.chowk, m.scissor}) {
        EXPECT_FALSE(boxOn(tool)) << tool->name();
        EXPECT_FALSE(tool->find<RotateHelper>()->enabled()) << tool->name();
    }
    EXPECT_FALSE(m.handIndi->shownSelf());
    EXPECT_FALSE(m.statusSlider->object().shownSelf());
    EXPECT_FLOAT_EQ(alphaOf(m.dropsParent), 0.0f);
    EXPECT_TRUE(m.bgSound->playing());  // the girl music
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(TailoringWash, TheShowerEndsAtThe230thStepOfContactAndALiftKeepsItsProgress) {
    level4& m = tailoring();
    ASSERT_EQ(stepsToDone(0.01f), 230);
    carryOntoCloth(m.shower);
    // Pressed: the working size, the hint off, the hand pointing at the cloth.
    EXPECT_EQ(m.shower->localScale(), Vec3(0.8f, 0.8f, 1.0f));
    EXPECT_FALSE(m.shower->find<RotateHelper>()->enabled());
    EXPECT_TRUE(boxOn(m.clothwithoutPress));
    EXPECT_TRUE(m.handIndi->shown());
    stepper.hold(99);
    EXPECT_FALSE(m.handIndi->shownSelf());  // hidden at the first touch
    EXPECT_TRUE(m.showerPart->playing());
    EXPECT_TRUE(m.spraySound->playing());
    stepper.release();  // its frame's step is the hundredth
    EXPECT_FLOAT_EQ(m.fillValue, fillAfter(0.01f, 100));
    EXPECT_FLOAT_EQ(m.statusSlider->value(), m.fillValue);
    EXPECT_FLOAT_EQ(alphaOf(m.dropsParent), m.fillValue);
    // Let go: small again, the hint back, the spray and its sound stopped, the cloth closed.
    EXPECT_EQ(m.shower->localScale(), Vec3(0.38f, 0.38f, 1.0f));
    EXPECT_TRUE(m.shower->find<RotateHelper>()->enabled());
    EXPECT_FALSE(m.showerPart->playing());
    EXPECT_FALSE(m.spraySound->playing());
    EXPECT_FALSE(boxOn(m.clothwithoutPress));
    EXPECT_TRUE(m.statusSlider->object().shown());
    w.seconds(1.2);  // home again

    carryOntoCloth(m.shower);
    const int held = holdUntil(stepper, [&] { return !boxOn(m.shower); }, 400);
    EXPECT_EQ(100 + held, 230);
    EXPECT_FLOAT_EQ(m.fillValue, 0.0f);
    EXPECT_FLOAT_EQ(m.statusSlider->value(), 0.0f);
    EXPECT_FALSE(m.statusSlider->object().shownSelf());
    EXPECT_TRUE(stopped(m.shower));
    EXPECT_FALSE(m.shower->find<RotateHelper>()->enabled());
    EXPECT_FALSE(boxOn(m.clothwithoutPress));
    EXPECT_EQ(playsOf(w, "Complete"), 1);
    EXPECT_EQ(m.fullScreenEffect->plays(), 1);
    EXPECT_FALSE(m.showerPart->playing());
    EXPECT_FALSE(m.spraySound->playing());
    // It bounces to its rest spot though the finger is still down, and the
    // release changes nothing.
    stepper.hold(30);
    stepper.release();
    EXPECT_EQ(m.shower->position(), Vec3(4.39f, 0.47f, 0.0f));
    EXPECT_EQ(m.shower->localScale(), Vec3(0.27f, 0.27f, 1.0f));
    EXPECT_FALSE(m.shower->find<level4DragTool>()->isDone);
    // The iron is armed half a second after the end, without a hint.
    EXPECT_TRUE(boxOn(m.iron));
    EXPECT_FALSE(m.iron->find<RotateHelper>()->enabled());
    w.seconds(3.0);
    EXPECT_EQ(m.shower->position(), Vec3(4.39f, 0.47f, 0.0f));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(TailoringWash, TheIronEndsAtThe767thStepFadingTheWrinklesAndItsSteamRunsOutByItself) {
    level4& m = tailoring();
    ASSERT_EQ(stepsToDone(0.003f), 767);
    contactPass(w, pointer, m.shower, kIronArmed);
    ASSERT_TRUE(boxOn(m.iron));
    const float wetDrops = alphaOf(m.dropsParent);
    EXPECT_GE(wetDrops, 0.9f);

    // A first drag, let go early: the steam stops with it.
    carryOntoCloth(m.iron);
    EXPECT_EQ(m.iron->localScale(), Vec3(1.0f, 1.0f, 1.0f));
    stepper.hold(1);
    // The first step fades by the progress before it: the drops are back at full.
    EXPECT_FLOAT_EQ(alphaOf(m.dropsParent), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(m.clothwithoutPress), 1.0f);
    stepper.hold(48);
    EXPECT_TRUE(m.steam->playing());
    EXPECT_TRUE(m.ironSound->playing());
    stepper.release();  // 50 steps
    EXPECT_FLOAT_EQ(alphaOf(m.clothwithoutPress), 1.0f - fillAfter(0.003f, 49));
    EXPECT_FALSE(m.steam->playing());
    EXPECT_EQ(m.iron->localScale(), Vec3(0.44f, 0.44f, 1.0f));
    w.seconds(1.5);

    carryOntoCloth(m.iron);
    const int held = holdUntil(stepper, [&] { return !boxOn(m.iron); }, 1000);
    EXPECT_EQ(50 + held, 767);
    EXPECT_TRUE(stopped(m.iron));
    EXPECT_EQ(m.iron->localScale(), Vec3(0.32f, 0.32f, 1.0f));
    EXPECT_FALSE(m.ironSound->playing());
    EXPECT_EQ(m.explosion->plays(), 1);
    EXPECT_TRUE(m.whitesketchParent->shown());
    EXPECT_FALSE(m.dropsParent->shownSelf());
    EXPECT_FALSE(m.clothwithoutPress->shownSelf());
    EXPECT_TRUE(m.clothPressed->shown());
    // The step's end leaves the steam alone; held on, it runs out by itself
    // while the iron bounces to its rest spot.
    EXPECT_TRUE(m.steam->playing());
    stepper.hold(26);
    EXPECT_EQ(m.iron->position(), Vec3(4.4f, -0.62f, 0.0f));
    stepper.hold(30);
    EXPECT_FALSE(m.steam->playing());
    stepper.release();
    EXPECT_EQ(m.iron->localScale(), Vec3(0.32f, 0.32f, 1.0f));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(TailoringWash, ALetGoToolGlidesHomeInTheWorldAtSevenUnitsASecondAndLandsOnItsHome) {
    level4& m = tailoring();
    const Vec3 home = m.shower->position();
    pointer.press(at(m.shower));
    pointer.moveTo(Vec2(home) + Vec2(-3.5f, 0.0f));
    pointer.release();
    EXPECT_TRUE(m.shower->find<level4DragTool>()->isDone);
    const float before = glm::distance(m.shower->position(), home);
    w.step(15, kFrame);
    EXPECT_NEAR(before - glm::distance(m.shower->position(), home), 7.0f * 0.25f, 1e-3f);
    w.seconds(0.5);
    EXPECT_EQ(m.shower->position(), home);
    EXPECT_FALSE(m.shower->find<level4DragTool>()->isDone);

    // Pressed during the glide, the point of the press is the new home.
    pointer.press(at(m.shower));
    pointer.moveTo(Vec2(home) + Vec2(-3.0f, -1.0f));
    pointer.release();
    w.step(12, kFrame);
    const Vec3 caught = m.shower->position();
    pointer.press(Vec2(caught));
    EXPECT_EQ(m.shower->find<level4DragTool>()->startPos, caught);
    pointer.release();
    w.seconds(0.5);
    EXPECT_EQ(m.shower->position(), caught);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// Each press plays the click; the hand indicator circles the cloth for the
// shower (its spin runs on until a chalk or scissors press).
TEST_F(TailoringWash, APressClicksAndTheHandIndicatorCirclesUntilItTouches) {
    level4& m = tailoring();
    pointer.press(at(m.shower));
    EXPECT_EQ(playsOf(w, "Click"), 1);
    EXPECT_TRUE(m.handIndi->shown());
    EXPECT_TRUE(m.handIndi->find<Rotate>()->enabled());
    const float turn = m.handIndi->localRotation().z;
    pointer.hold(6);
    EXPECT_NE(m.handIndi->localRotation().z, turn);
    pointer.release();
    EXPECT_FALSE(m.handIndi->shownSelf());
    // The iron, not armed yet, takes no press.
    pointer.tap(at(m.iron));
    EXPECT_EQ(playsOf(w, "Click"), 1);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
