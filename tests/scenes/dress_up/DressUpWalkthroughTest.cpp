#include <gtest/gtest.h>

#include "platform/media/EffectEmitter.h"
#include "scenes/dress_up/MakeUpManager.h"
#include "tests/scenes/dress_up/DressUpScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

// From the dress-up scene through the make-up chooser into the pony make-up,
// and home to the pony chooser, the way a child plays it.
TEST(DressUpWalkthroughTest, FromTheSalonThroughDressUpAndTheChooserToMakeUpAndHome) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    // The salon's next button leads on to the dress-up.
    w.open("Level1");
    w.step(kSecond);
    pointer.tapObject("NextButton");
    w.step(kSecond);
    ASSERT_EQ(w.sceneName(), "DressUp");
    w.step(kSecond);
    tapWidget(pointer, childByPath(w.get("Canvas"), "DressButtons/1"));
    w.seconds(1.0);

    pointer.tapObject("ChooserButton");
    w.step();
    ASSERT_EQ(w.sceneName(), "MakeUpChooser");
    w.step(kSecond);
    pointer.tapObject("PonyMakeUpButton");
    w.step();
    ASSERT_EQ(w.sceneName(), "MakeUp");

    // A colour on the pony, then home.
    w.step(kSecond);
    pointer.tapObject("MakeUpButton");
    w.seconds(0.6);
    tapWidget(pointer, childByPath(w.get("Canvas"), "ToolSelection/CategoryPanel/1"));
    w.seconds(1.2);
    tapWidget(pointer, childByPath(w.get("Canvas"), "Panel1/View/List/3"));
    EXPECT_EQ(MakeUpManager::instance->CurrentColor, 3);
    EXPECT_EQ(w.settings().readInt("addd"), 0);
    pointer.tapObject("HomeButton");
    EXPECT_EQ(w.settings().readInt("addd"), 1);
    w.step();
    ASSERT_EQ(w.sceneName(), "selection");
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The dress-up's next button leads straight into the pony make-up; the girl
// make-up's balloons burst with the manager's effect.
TEST(DressUpWalkthroughTest, NextLeadsToMakeUpAndTheGirlsBalloonsBurst) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.open("DressUp");
    w.step();
    pointer.tapObject("NextButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "MakeUp");

    w.open("MakeUp2");
    w.seconds(1.5);
    auto balloons = balloonsInPlay(w.game());
    ASSERT_FALSE(balloons.empty());
    Ref<EffectEmitter> burst = MakeUpManager::instance->BlastParticle->find<EffectEmitter>();
    const int before = burst->plays();
    const Vec3 at = balloons.front()->position();
    pointer.tap(Vec2(at));
    EXPECT_EQ(burst->plays(), before + 1);
    EXPECT_TRUE(near(burst->object().position(), at, 0.05f));
}

}  // namespace
