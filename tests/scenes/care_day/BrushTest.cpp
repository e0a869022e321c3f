#include <gtest/gtest.h>

#include <algorithm>

#include "platform/media/MotionMachine.h"
#include "scenes/care_day/BrushLevel.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/scenes/care_day/BathPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

// "BrushLevel" from its scene file, past the tools' slides.
class BrushScene : public ::testing::Test {
protected:
    void SetUp() override {
        useGameScenes(w);
        w.open("BrushLevel");
        ASSERT_EQ(w.sceneName(), "BrushLevel") << ::testing::PrintToString(w.log().lines());
        w.step();
        ASSERT_TRUE(BrushLevel::instance);
        w.seconds(0.6);
    }
    void TearDown() override { EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines()); }

    BrushLevel& brushing() { return BrushLevel::instance.get(); }
    SpaDrag& drag(const Ref<SceneObject>& o) { return o->find<SpaDrag>().get(); }
    Ref<SceneObject> mouth() { return w.object("MouthCollider"); }
    std::vector<Ref<SceneObject>> drops() { return childrenOf(brushing().waterSplash); }
    float bar() { return brushing().StatusSlider->value(); }

    void pasteOn() {
        dragOnto(pointer, brushing().past, brushing().Brush);
        w.seconds(3.6);
    }
    // The brush held at the mouth for that many physics steps, one a frame
    // (the release frame's step still sees it there).
    void brushFor(int physicsSteps) {
        PointerDriver steps(w, 0.02);
        steps.press(centreOf(brushing().Brush));
        steps.moveTo(holdFor(brushing().Brush, centreOf(mouth())));
        steps.hold(physicsSteps - 1);
        steps.release();
    }
    void rinse() {
        dragOnto(pointer, brushing().Glass, mouth());
        w.seconds(5.6);
    }

    TestWorld w;
    PointerDriver pointer{w};
};

// Paste, 140 steps of brushing, the rinse with its gargle picture, six drops
// dried in 115 steps each, then on to the toilet.
TEST_F(BrushScene, PasteBrushingRinseAndDryingRunInTheirStepCountsAndLeadOnToTheToilet) {
    BrushLevel& m = brushing();
    EXPECT_EQ(m.Brush->localPosition(), Vec3(1.84f, -1.95f, 0.0f));
    EXPECT_EQ(m.past->localPosition(), Vec3(-1.57f, -1.82f, 0.0f));
    // The brush waits for its paste.
    EXPECT_TRUE(drag(m.Brush).isStop);

    dragOnto(pointer, m.past, m.Brush);
    EXPECT_TRUE(drag(m.past).isStop);
    EXPECT_FALSE(boxOn(m.past));
    EXPECT_TRUE(m.past->find<MotionMachine>()->enabled());
    EXPECT_TRUE(m.Brush->childAt(0)->shown());
    w.seconds(2.9);
    EXPECT_TRUE(drag(m.Brush).isStop);
    w.seconds(0.7);
    EXPECT_FALSE(drag(m.Brush).isStop);
    EXPECT_TRUE(m.Brush->find<ScaleHelper2>()->enabled());
    EXPECT_FALSE(m.past->shown());
    EXPECT_TRUE(m.OpenMouth->shown());

    // Brushing: the bar keeps its value while the brush is away.
    brushFor(70);
    EXPECT_NEAR(bar(), 0.49f, 1e-4);
    EXPECT_TRUE(m.StatusSlider->object().shown());
    w.seconds(0.5);
    EXPECT_NEAR(bar(), 0.49f, 1e-4);
    brushFor(69);
    EXPECT_TRUE(m.OpenMouth->shown());
    EXPECT_LT(bar(), 0.98f);
    brushFor(1);  // the 140th step of contact
    EXPECT_FALSE(m.OpenMouth->shown());
    EXPECT_FALSE(m.StatusSlider->object().shown());
    EXPECT_FLOAT_EQ(bar(), 0.0f);
    EXPECT_TRUE(drag(m.Brush).isStop);
    EXPECT_FALSE(boxOn(m.Brush));
    w.seconds(0.6);
    EXPECT_EQ(m.Brush->localPosition(), Vec3(-3.68f, -5.93f, 0.0f));
    EXPECT_EQ(m.Glass->localPosition(), Vec3(0.0f, -1.95f, 0.0f));

    // The rinse.
    dragOnto(pointer, m.Glass, mouth());
    EXPECT_TRUE(drag(m.Glass).isStop);
    EXPECT_TRUE(m.Glass->find<MotionMachine>()->enabled());
    w.seconds(3.6);
    EXPECT_FALSE(m.Glass->shown());
    EXPECT_TRUE(m.Guggles.at(0)->shown());
    EXPECT_FALSE(m.Guggles.at(1)->shown());
    EXPECT_FALSE(m.DoneButton->shown());
    w.seconds(2.0);
    EXPECT_FALSE(m.Guggles.at(0)->shown());
    EXPECT_TRUE(m.waterSplash->shown());
    // The child may leave before drying.
    EXPECT_TRUE(m.DoneButton->shown());
    EXPECT_EQ(m.Towel->localPosition(), Vec3(3.65f, -1.72f, 0.0f));

    // Drying: each drop vanishes at its 115th step; the bar shows the current drop.
    PointerDriver steps(w, 0.02);
    const std::vector<Ref<SceneObject>> all = drops();
    ASSERT_EQ(all.size(), 6u);
    steps.press(centreOf(m.Towel));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        steps.moveTo(holdFor(m.Towel, centreOf(all[i])));
        steps.hold(114);
        EXPECT_TRUE(all[i]->shown());
        EXPECT_NEAR(bar(), 114 * 0.007f, 1e-3);
        steps.hold(1);
        EXPECT_FALSE(all[i]->shown());
        EXPECT_FLOAT_EQ(bar(), 0.0f);
    }
    steps.release();
    EXPECT_FALSE(boxOn(m.Towel));
    EXPECT_FALSE(m.StatusSlider->object().shown());
    EXPECT_TRUE(m.DoneButton->shown());

    pointer.tap(Vec2(m.DoneButton->position()));
    w.step();
    EXPECT_EQ(w.sceneName(), "comotLevel");
}

// A towel taken from one drop to the next leaves the first half faded; the
// bar goes on from its value.
TEST_F(BrushScene, ATowelMovedOnLeavesTheDropHalfFadedAndTheBarGoesOn) {
    BrushLevel& m = brushing();
    m.waterSplash->setShown(true);
    m.Towel->setLocalPosition(Vec3(3.65f, -1.72f, 0.0f));
    w.step();
    const std::vector<Ref<SceneObject>> all = drops();
    PointerDriver steps(w, 0.02);
    steps.press(centreOf(m.Towel));
    steps.moveTo(holdFor(m.Towel, centreOf(all[0])));
    steps.hold(50);
    steps.moveTo(holdFor(m.Towel, centreOf(all[1])));
    steps.hold(20);
    steps.release();
    // The frames that move on and let go still see the towel where it was.
    EXPECT_NEAR(alphaOf(all[0]), 1.0f - 51 * 0.007f, 1e-3);
    EXPECT_NEAR(alphaOf(all[1]), 1.0f - 21 * 0.007f, 1e-3);
    EXPECT_NEAR(bar(), 72 * 0.007f, 1e-3);
    EXPECT_TRUE(all[0]->shown());
}

// The gargle picture for every stored "CurrentKitty": its own entry, and
// the first one for a number outside the list (the rinse then goes on).
TEST_F(BrushScene, TheGarglePictureFollowsTheStoredPetAndFallsBackToTheFirst) {
    struct Case {
        int stored;
        int shown;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{-1, 0}, Case{99, 0}}) {
        SCOPED_TRACE(c.stored);
        w.settings().writeInt("CurrentKitty", c.stored);
        w.open("BrushLevel");
        w.seconds(0.6);
        BrushLevel& m = brushing();
        m.Glass->setLocalPosition(Vec3(0.0f, -1.95f, 0.0f));
        w.step();
        dragOnto(pointer, m.Glass, mouth());
        w.seconds(3.6);
        for (int i = 0; i < static_cast<int>(m.Guggles.size()); ++i)
            EXPECT_EQ(m.Guggles.at(static_cast<std::size_t>(i))->shown(), i == c.shown) << i;
        w.seconds(2.0);
        EXPECT_FALSE(m.Guggles.at(static_cast<std::size_t>(c.shown))->shown());
        EXPECT_TRUE(m.waterSplash->shown());
        EXPECT_TRUE(m.DoneButton->shown());
        EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
    }
}

TEST_F(BrushScene, BackLeadsToTheSalonAndHomeToTheMenu) {
    useGameScenes(w, {"Level1"});
    pointer.tapObject("BackButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "Level1");
    w.open("BrushLevel");
    w.seconds(0.6);
    pointer.tapObject("HomeButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "MainMenu");
}

}  // namespace
