#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/RotateHelper.h"
#include "shell/ScaleHelper2.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"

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

// From the home screen through the chooser into the salon, the way a child plays.
TEST(SalonWalkthroughTest, AChosenPonyReachesTheSalonAndStartsTheBath) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    ASSERT_EQ(w.sceneName(), "MainMenu");
    w.seconds(1.0);
    pointer.tapObject("PlayButton");
    w.step(kSecond + 1);
    ASSERT_EQ(w.sceneName(), "selection");

    // Lilac (pony 1) is chosen once the cards have scrolled in.
    w.step(2 * kSecond);
    pointer.tap(Vec2(w.get(cardName(1)).position()));
    ASSERT_EQ(w.settings().readInt("currentPony"), 1);
    w.log().clear();
    w.step(kSecond + 1);
    ASSERT_EQ(w.sceneName(), "Level1") << ::testing::PrintToString(w.log().lines());

    // The salon asks for a full-screen ad as it opens, and wears her colours.
    EXPECT_TRUE(adRequested(w.log())) << ::testing::PrintToString(w.log().lines());
    EXPECT_EQ(w.get("Body").find<PictureView>()->picture.name(), "PonyBody1");

    // The intro grows the activity buttons; the bath is chosen.
    w.seconds(1.5);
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

// Rubs the icon's tool over every piece of the step parent, piece by piece,
// lets go and waits until the proxy is back and the next tool armed.
void rubOver(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& icon, const Ref<SceneObject>& pieces) {
    pointer.press(Vec2(icon->position()));
    std::vector<Vec2> path;
    for (int i = 0; i < pieces->childTotal(); ++i) path.emplace_back(pieces->childAt(i)->position());
    pointer.dragAlong(path, 4);
    pointer.release();
    w.seconds(1.0);
}

// The bath from the first foam to the dry coat, dragged the way a child does.
TEST(SalonWalkthroughTest, TheBathRunsFromShampooToTowelAndArmsTheDryer) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    w.settings().writeInt("currentPony", 2);
    w.game().scenes().load("Level1");
    w.step();
    ASSERT_EQ(w.sceneName(), "Level1");
    w.seconds(1.5);
    pointer.tapObject("BodyActivityButton");
    w.seconds(2.5);  // the set-up has been made twice and the list is out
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

// The hair care runs the same chain on the head, and the towel hands over to the oil.
TEST(SalonWalkthroughTest, TheHairCareRunsTheSameChainAndArmsTheOil) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    w.game().scenes().load("Level1");
    w.step();
    w.seconds(1.5);
    pointer.tapObject("HeadActivityButton");
    w.seconds(2.5);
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
TEST(SalonWalkthroughTest, AReplayOffersTheChoiceAgainAndTheHairCareStarts) {
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w);
    w.game().start();
    w.step();
    w.settings().writeInt("currentPony", 4);
    w.game().scenes().load("Level1");
    w.step();
    ASSERT_EQ(w.sceneName(), "Level1");
    EXPECT_TRUE(adRequested(w.log())) << ::testing::PrintToString(w.log().lines());
    w.seconds(1.5);
    pointer.tapObject("ReplayButton");
    w.log().clear();
    w.step();
    ASSERT_EQ(w.sceneName(), "Level1");
    EXPECT_TRUE(adRequested(w.log())) << ::testing::PrintToString(w.log().lines());

    w.seconds(1.5);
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
