#include <gtest/gtest.h>

#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "scenes/dress_up/PonyDressUpManager.h"
#include "scenes/dress_up/MakeUpManager.h"
#include "tests/scenes/dress_up/DressUpScenes.h"
#include "tests/support/DataScenes.h"
#include "tests/support/Waits.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kFramesOnAPiece = 3;  // a frame of 1/60 s may run no physics step

// The make-up's ways to wait: what a child sees settle before the next tap.
[[nodiscard]] ::testing::AssertionResult toolsPoppedUp(TestWorld& w) {
    return w.stepUntil([&] { return still(w, MakeUpManager::instance->ToolSelection->childAt(0)); }, 1.0,
                       "the tool pop-up is open");
}
[[nodiscard]] ::testing::AssertionResult coloursReady(TestWorld& w) {
    return w.stepUntil(
        [&] {
            MakeUpManager& m = MakeUpManager::instance.get();
            for (const Ref<SceneObject>& panel : m.DecoGrid)  // a hidden one's slide stands still
                if (panel->shown() && !still(w, panel)) return false;
            return over(w, m, "waittt") && still(w, m.object().ref());
        },
        2.0, "the colour panel is in and its list has run through");
}

// Picks up the armed tool, waits out the zoom and rubs the colour in, piece by
// piece, until the step completes.
void paintIn(TestWorld& w, PointerDriver& pointer) {
    MakeUpManager& m = MakeUpManager::instance.get();
    Ref<SceneObject> tool = m.CurrentTool;
    Ref<SceneObject> pieces = m.CurrentMaskParent;
    pointer.press(Vec2(tool->position()));
    pointer.hold(2 * kSecond + 10);
    const int flourishes = m.FullScreenEffect->plays();
    for (int i = 0; i < pieces->childTotal() && m.FullScreenEffect->plays() == flourishes; ++i) {
        const Vec3 tipOffset = tool->childAt(0)->position() - tool->position();
        pointer.moveTo(Vec2(pieces->childAt(i)->position() - tipOffset));
        pointer.hold(kFramesOnAPiece);
    }
    pointer.release();
    w.step();
}

// The game's scenes and a pointer to play them.
class DressUpWalkthroughTest : public ::testing::Test {
protected:
    void SetUp() override { useGameScenes(w); }
    TestWorld w;
    PointerDriver pointer{w};
};

// From the dress-up scene through the make-up chooser into the pony make-up,
// and home to the pony chooser, the way a child plays it.
TEST_F(DressUpWalkthroughTest, FromTheSalonThroughDressUpAndTheChooserToMakeUpAndHome) {
    // The salon's next button leads on to the dress-up.
    w.open("Level1");
    w.step(kSecond);
    pointer.tapObject("NextButton");
    ASSERT_TRUE(reaches(w, "DressUp"));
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
    ASSERT_TRUE(toolsPoppedUp(w));
    tapWidget(pointer, childByPath(w.get("Canvas"), "ToolSelection/CategoryPanel/1"));
    ASSERT_TRUE(coloursReady(w));
    tapWidget(pointer, childByPath(w.get("Canvas"), "Panel1/View/List/3"));
    EXPECT_EQ(MakeUpManager::instance->CurrentColor, 3);
    w.seconds(0.6);
    paintIn(w, pointer);
    Ref<PictureView> kept = MakeUpManager::instance->UpperLayers.at(1)->childAt(0)->find<PictureView>();
    EXPECT_TRUE(kept->visible());
    EXPECT_EQ(kept->picture, MakeUpManager::instance->LipsStickSprites.at(3));
    EXPECT_EQ(w.settings().readInt("addd"), 0);
    pointer.tapObject("HomeButton");
    EXPECT_EQ(w.settings().readInt("addd"), 1);
    w.step();
    ASSERT_EQ(w.sceneName(), "selection");
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The dress-up's next button leads straight into the pony make-up; the girl
// make-up's balloons burst with the manager's effect.
TEST_F(DressUpWalkthroughTest, NextLeadsToMakeUpAndTheGirlsBalloonsBurst) {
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

// From the make-up, a colour painted in, on to the princess's accessories: a
// cap on her head, then home, asking the chooser for an ad.
TEST_F(DressUpWalkthroughTest, MakeUpPaintedThenThePrincessDressedAndHome) {
    w.open("MakeUp");
    w.step(kSecond);
    pointer.tapObject("MakeUpButton");
    ASSERT_TRUE(toolsPoppedUp(w));
    tapWidget(pointer, childByPath(w.get("Canvas"), "ToolSelection/CategoryPanel/0"));
    ASSERT_TRUE(coloursReady(w));
    tapWidget(pointer, childByPath(w.get("Canvas"), "Panel0/View/List/4"));
    w.seconds(0.6);
    paintIn(w, pointer);
    EXPECT_TRUE(MakeUpManager::instance->UpperLayers.at(0)->childAt(0)->find<PictureView>()->visible());
    pointer.tapObject("NextButton");
    w.step();
    ASSERT_EQ(w.sceneName(), "PrincessDressUp");

    w.seconds(1.1);
    PonyDressUpManager& m = PonyDressUpManager::instance.get();
    tapWidget(pointer, childByPath(w.get("Canvas"), "ButtonGrid/0"));
    w.seconds(0.6);
    Ref<SceneObject> item = m.decogrids.at(0)->childAt(0)->childAt(0)->childAt(2);
    pointer.press(Vec2(item->position()));
    pointer.hold(kSecond + 5);
    Ref<SceneObject> cap = childByPath(m.CurrentPony.get(), "Rig/Cap");
    pointer.moveTo(Vec2(cap->position()));
    pointer.hold(kFramesOnAPiece);
    pointer.release();
    EXPECT_TRUE(cap->find<PictureView>()->visible());
    EXPECT_EQ(cap->find<PictureView>()->picture, m.CapSprites.at(2));
    w.seconds(1.1);

    EXPECT_EQ(w.settings().readInt("addd"), 0);
    pointer.tapObject("HomeButton");
    EXPECT_EQ(w.settings().readInt("addd"), 1);
    w.step();
    EXPECT_EQ(w.sceneName(), "selection");
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
