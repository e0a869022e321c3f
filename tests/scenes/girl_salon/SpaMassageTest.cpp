// The spa's oil and massage on the scene files: the oil step ends a drop
// short, each massage pass takes 197 physics steps of contact, the second
// takes its own target away, and "leve3B" loads 1.5 s after the last pass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "scenes/pony_salon/Drag.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/girl_salon/SpaPlay.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::girlspa;

namespace {

float alphaOf(const Ref<SceneObject>& o) { return o->find<PictureView>()->tintColor.a; }

class SpaMassage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        useDataScenes(w);
        w.open(GetParam());
        ASSERT_EQ(w.sceneName(), GetParam());
        spa().StartSecondPart();
        w.seconds(1.1);
        spa().StartMassageWorking();  // as either road ends
        w.step(1, kFrame);
    }
    // The hand held on the target until `steps` physics steps of contact have passed.
    int holdOn(const Ref<SceneObject>& target, int steps) {
        level3Manager& m = spa();
        pointer.press(boxCentre(m.MassageHand.get()));
        pointer.moveTo(boxCentre(target.get()));
        const float start = m.StatusSlider->value();
        int seen = 0;
        while (target->shownSelf() && seen < steps) {
            pointer.hold(1);
            seen = static_cast<int>(std::lround((m.StatusSlider->value() - start) / 0.005f));
        }
        return seen;
    }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_P(SpaMassage, OilEndsADropShortThenTwoPassesFadeTheirLayersAndTheSceneLeaves) {
    level3Manager& m = spa();
    const int drops = m.OilDropParent->childTotal();
    ASSERT_EQ(drops, 12);
    EXPECT_TRUE(armed(m.oilTool));
    rubOver(w, pointer, m.oilTool, childrenOf(m.OilDropParent, 0, drops - 2));
    EXPECT_EQ(m.secondCounter(), drops - 2);
    EXPECT_TRUE(SoundsManagerr::instance->DropSound->playing());
    EXPECT_FALSE(m.OilDropParent->childAt(drops - 1)->find<PictureView>()->visible());
    rubOver(w, pointer, m.oilTool, childrenOf(m.OilDropParent, drops - 2, 1));
    EXPECT_EQ(m.oilTool->tag(), "done");
    EXPECT_FALSE(armed(m.oilTool));
    EXPECT_FALSE(m.ShowerTool->childAt(0)->shownSelf());
    for (const Ref<SceneObject>& drop : childrenOf(m.OilDropParent)) {
        EXPECT_TRUE(drop->find<PictureView>()->visible());  // the untouched one too
        EXPECT_FALSE(boxOn(drop));
    }
    EXPECT_TRUE(m.DummyCollider->shownSelf());
    EXPECT_FALSE(armed(m.MassageHand));
    w.seconds(0.25);
    EXPECT_TRUE(armed(m.MassageHand));

    // First pass: 196 steps stay short of 0.98, the 197th ends it.
    EXPECT_EQ(holdOn(m.DummyCollider, 196), 196);
    EXPECT_TRUE(m.DummyCollider->shownSelf());
    const float v = m.StatusSlider->value();
    EXPECT_LT(v, 0.98f);
    EXPECT_NEAR(alphaOf(m.OilDropParent->childAt(0)), 1.0f - v, 1e-5f);
    EXPECT_NEAR(m.WrinkleLayer->tintColor.a, 1.0f - v, 1e-5f);
    EXPECT_NEAR(m.OilLayer->tintColor.a, v, 1e-5f);
    EXPECT_NEAR(m.WrinkleLayer2->object().childAt(0)->find<PictureView>()->tintColor.a, 1.0f - v, 1e-5f);
    EXPECT_EQ(alphaOf(m.OilDropParent->childAt(11)), 1.0f);  // the second pass's drop
    pointer.hold(2);
    pointer.release();
    EXPECT_FALSE(m.DummyCollider->shownSelf());
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_EQ(m.counter, 1);
    const float firstPassDrop = alphaOf(m.OilDropParent->childAt(0));
    EXPECT_NEAR(firstPassDrop, 0.015f, 0.002f);
    EXPECT_TRUE(m.DummyCollider1->shownSelf());
    w.seconds(0.25);

    // Second pass: drop 11 fades; the others keep what the first pass left.
    EXPECT_EQ(holdOn(m.DummyCollider1, 196), 196);
    EXPECT_LT(alphaOf(m.OilDropParent->childAt(11)), 0.05f);
    EXPECT_EQ(alphaOf(m.OilDropParent->childAt(0)), firstPassDrop);
    pointer.hold(2);
    EXPECT_FALSE(m.DummyCollider1->shownSelf());  // its own target goes
    EXPECT_FALSE(boxOn(m.MassageHand));
    EXPECT_TRUE(m.MassageHand->find<Drag>()->isStop);
    EXPECT_EQ(m.MassageHand->tag(), "done");
    EXPECT_FALSE(m.WrinkleLayer->object().shownSelf());
    EXPECT_FALSE(m.WrinkleLayer2->object().shownSelf());
    EXPECT_FALSE(m.OilDropParent->shownSelf());
    pointer.release();
    // 1.5 s later the closing scene.
    w.seconds(1.45);
    EXPECT_EQ(w.sceneName(), GetParam());
    w.seconds(0.1);
    EXPECT_EQ(w.sceneName(), "leve3B");
}

INSTANTIATE_TEST_SUITE_P(BothSpas, SpaMassage, ::testing::Values("level3", "Level3"));

// The count, exactly: 197 calls end a pass.
TEST(SpaMassageCount, OneHundredNinetySevenCallsEndAPass) {
    TestWorld w;
    openSpa(w, "Level3");
    level3Manager& m = spa();
    m.StartSecondPart();
    w.seconds(1.1);
    m.DummyCollider->setShown(true);
    for (int i = 0; i < 196; ++i) m.MassageHandCollider(m.MassageHand, m.DummyCollider);
    EXPECT_EQ(m.counter, 0);
    EXPECT_TRUE(m.DummyCollider->shownSelf());
    m.MassageHandCollider(m.MassageHand, m.DummyCollider);
    EXPECT_EQ(m.counter, 1);
    EXPECT_FALSE(m.DummyCollider->shownSelf());
}

}  // namespace
