#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/pony_salon/SalonPlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/DataScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kSecond = 60;  // frames of 1/60 s

bool adRequested(const DebugLog& log) {
    return log.contains("Interstitial ad is not ready yet.") || log.contains("Interstitial ad is shown");
}

// Armed: tagged "tool", its box on and its hint (a turn or, on the towel, a pulse) running.
bool armedWithHint(const Ref<SceneObject>& icon) {
    const Ref<RotateHelper> turn = icon->find<RotateHelper>();
    const bool hint = turn ? turn->active() : icon->find<ScaleHelper2>()->active();
    return icon->tag() == "tool" && icon->find<HitBox>()->enabled() && hint;
}

// The game's scenes, a pointer, and the world they play in.
class SalonWalkthroughTest : public ::testing::Test {
protected:
    void SetUp() override { useGameScenes(w); }
    TestWorld w;
    PointerDriver pointer{w};
};

// From the home screen through the chooser into the salon, the way a child plays.
TEST_F(SalonWalkthroughTest, AChosenPonyReachesTheSalonAndStartsTheBath) {
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    w.seconds(1.0);
    pointer.tapObject("PlayButton");
    ASSERT_TRUE(reaches(w, "selection"));

    // Lilac (pony 1) is chosen once the cards have scrolled in.
    w.step(2 * kSecond);
    pointer.tap(Vec2(w.get(cardName(1)).position()));
    ASSERT_EQ(w.settings().readInt("currentPony"), 1);
    w.log().clear();
    ASSERT_TRUE(reaches(w, "Level1")) << ::testing::PrintToString(w.log().lines());

    // The salon asks for a full-screen ad as it opens, and wears her colours.
    EXPECT_TRUE(adRequested(w.log())) << ::testing::PrintToString(w.log().lines());
    EXPECT_EQ(w.get("Body").find<PictureView>()->picture.name(), "PonyBody1");

    // The intro grows the activity buttons; the bath is chosen.
    ASSERT_TRUE(activityButtonsGrown(w));
    pointer.tapObject("BodyActivityButton");
    w.seconds(2.0);
    Level1Manager& salon = Level1Manager::instance.get();
    EXPECT_TRUE(salon.isFirstActivity);
    EXPECT_TRUE(salon.Tub->shown());
    EXPECT_TRUE(salon.ToolScroller->object().shown());
    EXPECT_TRUE(armedWithHint(salon.ShampoTool));
    EXPECT_FALSE(salon.PluckerTool->shown());
    EXPECT_TRUE(salon.ShamoDropParent->shown());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}


// The bath from the first foam to the dry coat, dragged the way a child does.
TEST_F(SalonWalkthroughTest, TheBathRunsFromShampooToTowelAndArmsTheDryer) {
    openSalonFromGame(w, 2);
    ASSERT_EQ(w.sceneName(), "Level1");
    ASSERT_TRUE(chooseActivity(w, pointer, "BodyActivityButton"));
    Level1Manager& salon = Level1Manager::instance.get();
    SceneObject& proxy = salon.dragged.get();

    struct Step {
        Ref<SceneObject> icon;
        Ref<SceneObject> pieces;
        Ref<SceneObject> next;
    };
    const Step steps[] = {
        {salon.ShampoTool, salon.ShamoDropParent, salon.SpongeTool},
        {salon.SpongeTool, salon.spongeDropParent, salon.showerTool},
        {salon.showerTool, salon.waterDropParent, salon.TowelTool},
        {salon.TowelTool, salon.waterDropParent, salon.DryerTool},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.icon->name());
        ASSERT_TRUE(armedWithHint(s.icon));
        rubOver(w, pointer, s.icon, s.pieces);
        EXPECT_EQ(s.icon->tag(), "done");
        EXPECT_FALSE(s.icon->find<HitBox>()->enabled());
        EXPECT_EQ(salon.counter, 0);
        EXPECT_FALSE(salon.StatusSlider->object().shownSelf());
        // The proxy is back, hidden, and the icon in its list again.
        EXPECT_FALSE(proxy.find<PictureView>()->visible());
        EXPECT_FALSE(proxy.find<HitBox>()->enabled());
        EXPECT_TRUE(s.icon->find<UiPicture>()->enabled());
        EXPECT_TRUE(armedWithHint(s.next));
    }
    EXPECT_TRUE(armedWithHint(salon.DryerTool));
    // The towel has dried every drop, and the foam and suds are gone.
    for (int i = 0; i < salon.waterDropParent->childTotal(); ++i)
        EXPECT_FALSE(salon.waterDropParent->childAt(i)->find<PictureView>()->visible());
    EXPECT_FALSE(salon.ShamoDropParent->shownSelf());
    EXPECT_FALSE(salon.spongeDropParent->shownSelf());
    EXPECT_FALSE(salon.isLeave);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The icon shows in its list's view, so a child can see what to pick.
::testing::AssertionResult inView(TestWorld& w, const char* list, const Ref<SceneObject>& icon) {
    if (w.get(list).find<UiScrollView>()->contains(Vec2(icon->position()))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << icon->name() << " is out of the view of " << list;
}

// Holds the pointer where it is, wiggling a little so the tool keeps rubbing.
void rubFor(PointerDriver& pointer, Vec2 at, double seconds) {
    constexpr float kWiggle = 0.15f;
    const int frames = static_cast<int>(seconds * kSecond);
    for (int i = 0; i < frames; ++i) pointer.moveTo(at + Vec2(i % 2 == 0 ? kWiggle : -kWiggle, 0.0f));
}


// After the bath the spa goes on: dryer, oil, massage, steamer, scissors and
// growth, and the spa-done button starts styling.
TEST_F(SalonWalkthroughTest, TheBathGoesOnThroughTheCareStepsToStyling) {
    openSalonFromGame(w);
    ASSERT_TRUE(chooseActivity(w, pointer, "BodyActivityButton"));
    Level1Manager& salon = Level1Manager::instance.get();
    SceneObject& proxy = salon.dragged.get();
    rubOver(w, pointer, salon.ShampoTool, salon.ShamoDropParent);
    rubOver(w, pointer, salon.SpongeTool, salon.spongeDropParent);
    rubOver(w, pointer, salon.showerTool, salon.waterDropParent);
    rubOver(w, pointer, salon.TowelTool, salon.waterDropParent);
    ASSERT_TRUE(armedWithHint(salon.DryerTool));
    EXPECT_TRUE(inView(w, "ToolList", salon.DryerTool));
    // The body's rubbing zone (the head has one of its own).
    const Vec2 coat = w.get("Body").findChild("DummyCollider")->find<HitBox>()->worldBounds().centre();

    // The dryer blows over the coat until the bar is nearly full.
    pointer.press(Vec2(salon.DryerTool->position()));
    pointer.dragAlong({coat}, 10);
    EXPECT_TRUE(salon.DryerHairs->shown());
    rubFor(pointer, coat, 7.0);
    pointer.release();
    w.seconds(2.0);  // the dryer hums on for 2 s after it is done
    EXPECT_FALSE(SoundsManagerr::instance->DryerSound->playing());
    EXPECT_EQ(salon.DryerTool->tag(), "done");
    EXPECT_FALSE(salon.DryerTool->find<HitBox>()->enabled());
    EXPECT_FALSE(salon.DryerHairs->shown());
    EXPECT_FALSE(salon.StatusSlider->object().shownSelf());
    EXPECT_TRUE(salon.OilDropParent->shown());
    ASSERT_TRUE(armedWithHint(salon.OilBottle2));
    EXPECT_TRUE(inView(w, "ToolList", salon.OilBottle2));

    // The oil drops go on one by one; the frizz shrinks and the hand comes in.
    rubOver(w, pointer, salon.OilBottle2, salon.OilDropParent);
    EXPECT_EQ(salon.OilBottle->tag(), "done");
    EXPECT_FALSE(salon.OilBottle2->find<HitBox>()->enabled());
    EXPECT_TRUE(salon.RubText->shown());
    EXPECT_LT(w.get("BodyDrops").childAt(0)->localScale().x, 1.0f);  // the body's frizz
    SceneObject& hand = w.get("MassageHand");
    EXPECT_TRUE(hand.find<HitBox>()->enabled());

    // The hand rubs the oil in.
    pointer.press(pointer.whereIs("MassageHand"));
    pointer.dragAlong({coat}, 10);
    rubFor(pointer, coat, 4.5);
    pointer.release();
    w.seconds(1.0);
    EXPECT_EQ(hand.tag(), "done");
    EXPECT_FALSE(hand.find<HitBox>()->enabled());
    EXPECT_FALSE(salon.RubText->shown());
    EXPECT_FALSE(salon.OilDropParent->shown());
    EXPECT_TRUE(salon.SteamerButten2->find<ScaleHelper2>()->active());

    // The steamer comes for five seconds; then the scissors and the growth tool are out.
    pointer.tapObject("SteamerButten2");
    EXPECT_TRUE(salon.Steamer->shown());
    EXPECT_FALSE(salon.SteamerButten2->find<UiPicture>()->pointerTarget);
    w.seconds(4.5);
    EXPECT_FALSE(salon.ScessorMaskParent->shown());
    w.seconds(1.0);
    EXPECT_TRUE(salon.ScessorMaskParent->shown());
    EXPECT_FALSE(salon.SteamerButten2->shown());
    EXPECT_TRUE(salon.SpaDoneButten->shown());
    ASSERT_TRUE(armedWithHint(salon.ScessorTool));
    ASSERT_TRUE(armedWithHint(salon.GrowthTool));
    EXPECT_TRUE(inView(w, "ToolList", salon.ScessorTool));
    EXPECT_TRUE(inView(w, "ToolList", salon.GrowthTool));
    w.seconds(1.0);

    // The scissors cut every long hair with the tip of their blades.
    const Ref<SceneObject> hairs = salon.ScessorMaskParent;
    pointer.press(Vec2(salon.ScessorTool->position()));
    pointer.hold(40);  // the scissors turn open
    const Vec2 blades = Vec2(w.get("scessorCollider").position()) - Vec2(proxy.position());
    pointer.dragAlong(positionsOf(hairs, -blades), 6);
    pointer.release();
    w.seconds(1.0);
    // Every cut counts, also a second one on the same hair.
    EXPECT_GE(salon.MaskCouner, hairs->childTotal());
    for (int i = 0; i < hairs->childTotal(); ++i) {
        EXPECT_TRUE(hairs->childAt(i)->find<RevealMask>()->enabled());
        EXPECT_TRUE(hairs->childAt(i)->childAt(0)->find<RevealMask>()->enabled());
    }

    // The growth tool brings the first hair back, all but its tip.
    const Ref<SceneObject> first = hairs->childAt(0);
    pointer.press(Vec2(salon.GrowthTool->position()));
    pointer.dragAlong({Vec2(first->position())}, 6);
    pointer.release();
    w.seconds(1.0);
    EXPECT_FALSE(first->find<RevealMask>()->enabled());
    EXPECT_TRUE(first->childAt(0)->find<RevealMask>()->enabled());

    // Spa done: the tools slide out and the styles come in.
    pointer.tapObject("SpaDoneButten");
    EXPECT_FALSE(salon.SpaDoneButten->shown());
    EXPECT_TRUE(salon.StyleGrid->shown());
    w.seconds(1.0);
    EXPECT_NEAR(salon.ToolsGrid->localPosition().x, -1200.0f, 1e-3f);
    EXPECT_NEAR(salon.StyleGrid->localPosition().x, salon.StyleGridPos->localPosition().x, 1e-3f);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The hair care after its wash: oil on the head, a massage, the steamer beside
// the head, then the spa-done button starts the head's styling.
TEST_F(SalonWalkthroughTest, TheHairCareGoesOnFromTheOilToStyling) {
    openSalonFromGame(w);
    ASSERT_TRUE(chooseActivity(w, pointer, "HeadActivityButton"));
    Level1Manager& salon = Level1Manager::instance.get();
    rubOver(w, pointer, salon.ShampoTool2, salon.ShamoDropParent2);
    rubOver(w, pointer, salon.SpongeTool2, salon.spongeDropParent2);
    rubOver(w, pointer, salon.showerTool2, salon.waterDropParent2);
    rubOver(w, pointer, salon.TowelTool2, salon.waterDropParent2);
    ASSERT_TRUE(armedWithHint(salon.OilBottle));
    EXPECT_TRUE(inView(w, "HeadToolList", salon.OilBottle));

    rubOver(w, pointer, salon.OilBottle, salon.OilDropParent);
    EXPECT_EQ(salon.OilBottle->tag(), "done");
    EXPECT_TRUE(salon.RubText->shown());

    // The head has its own rubbing zone.
    const Vec2 head = w.get("HeadDrops").findChild("DummyCollider")->find<HitBox>()->worldBounds().centre();
    pointer.press(pointer.whereIs("MassageHand"));
    pointer.dragAlong({head}, 10);
    rubFor(pointer, head, 4.5);
    pointer.release();
    w.seconds(1.0);
    EXPECT_EQ(w.get("MassageHand").tag(), "done");
    EXPECT_FALSE(salon.OilDropParent->shown());

    pointer.tapObject("SteamerButten");
    EXPECT_TRUE(salon.Steamer->shown());
    w.seconds(5.5);
    EXPECT_TRUE(salon.SpaDoneButten->shown());
    // The body's tools stay put away.
    EXPECT_FALSE(salon.ScessorTool->find<HitBox>()->enabled());

    pointer.tapObject("SpaDoneButten");
    EXPECT_TRUE(salon.StyleGrid2->shown());
    EXPECT_FALSE(salon.StyleGrid->shown());
    w.seconds(1.0);
    EXPECT_NEAR(salon.toolGrid2->localPosition().x, -1200.0f, 1e-3f);
    EXPECT_NEAR(salon.StyleGrid2->localPosition().x, salon.StyleGridPos->localPosition().x, 1e-3f);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The hair care runs the same chain on the head, and the towel hands over to the oil.
TEST_F(SalonWalkthroughTest, TheHairCareRunsTheSameChainAndArmsTheOil) {
    openSalonFromGame(w);
    ASSERT_TRUE(chooseActivity(w, pointer, "HeadActivityButton"));
    Level1Manager& salon = Level1Manager::instance.get();
    const Ref<SceneObject> icons[] = {salon.ShampoTool2, salon.SpongeTool2, salon.showerTool2, salon.TowelTool2};
    const Ref<SceneObject> pieces[] = {salon.ShamoDropParent2, salon.spongeDropParent2, salon.waterDropParent2,
                                       salon.waterDropParent2};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(icons[i]->name());
        ASSERT_TRUE(armedWithHint(icons[i]));
        rubOver(w, pointer, icons[i], pieces[i]);
        EXPECT_EQ(icons[i]->tag(), "done");
    }
    EXPECT_TRUE(salon.OilDropParent->shownSelf());
    EXPECT_TRUE(salon.OilBottle->find<HitBox>()->enabled());
    EXPECT_TRUE(salon.OilBottle->find<RotateHelper>()->active());
    // The body's dryer stays put away.
    EXPECT_FALSE(salon.DryerTool->find<HitBox>()->enabled());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// Played again from the salon's replay button, this time the hair care.
TEST_F(SalonWalkthroughTest, AReplayOffersTheChoiceAgainAndTheHairCareStarts) {
    openSalonFromGame(w, 4);
    ASSERT_EQ(w.sceneName(), "Level1");
    EXPECT_TRUE(adRequested(w.log())) << ::testing::PrintToString(w.log().lines());
    ASSERT_TRUE(activityButtonsGrown(w));
    pointer.tapObject("ReplayButton");
    w.log().clear();
    w.step();
    ASSERT_EQ(w.sceneName(), "Level1");
    EXPECT_TRUE(adRequested(w.log())) << ::testing::PrintToString(w.log().lines());

    ASSERT_TRUE(activityButtonsGrown(w));
    pointer.tapObject("HeadActivityButton");
    w.seconds(0.6);
    Level1Manager& salon = Level1Manager::instance.get();
    EXPECT_TRUE(salon.isSecondActivity);
    EXPECT_FALSE(salon.Tub->shown());
    EXPECT_TRUE(salon.toolGrid2->shown());
    EXPECT_TRUE(armedWithHint(salon.ShampoTool2));
    EXPECT_TRUE(salon.ShamoDropParent2->shown());
    EXPECT_EQ(w.get("Body").find<PictureView>()->picture.name(), "PonyBody4");
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
