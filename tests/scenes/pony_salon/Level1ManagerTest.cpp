/*
 * Loads the Level1 scene into a test world, plays it through waits and pointer taps, and reads the
 * outcome from Level1Manager and from objects found by name. SalonHub holds the world, the pointer
 * and an open() that stores GMakeup before the scene loads, because that setting decides between
 * styling only and the full spa. ActivitySetUp and Navigation extend it with tables of cases for
 * the activity buttons and the ways out. Checks placed between two waits pin down what has
 * happened by that moment. A script fault ends up in the log instead of stopping the run, which is
 * why many tests finish by searching it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/hints/RotateHelper.h"
#include "tests/scenes/pony_salon/SalonPlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kSecond = 60;  // frames of 1/60 s
constexpr float kNear = 1e-4f;

void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

// A tool counts as armed when its box is on and its hint is both enabled and active. Both
// components are used without a check, so pass only icons that carry a HitBox and a RotateHelper.
bool armed(const Ref<SceneObject>& icon) {
    const Ref<RotateHelper> hint = icon->find<RotateHelper>();
    return icon->find<HitBox>()->enabled() && hint->enabled() && hint->active();
}

// One playing emitter is enough; an empty list gives false.
bool anyPlaying(const std::vector<Ref<EffectEmitter>>& effects) {
    for (const auto& e : effects)
        if (e->playing()) return true;
    return false;
}

// The real "Level1" scene file, with the stored "GMakeup" it opens with.
class SalonHub : public ::testing::Test {
protected:
    // The setting has to be written before the scene opens, since the scene picks its mode from it
    // while starting. A failed ASSERT leaves only this helper, not the test that called it.
    void open(int gMakeup) {
        useDataScenes(w);
        w.settings().writeInt("GMakeup", gMakeup);
        w.open("Level1");
        ASSERT_EQ(w.sceneName(), "Level1") << ::testing::PrintToString(w.log().lines());
    }
    // Looks the instance up on every call, so use it after a scene with a manager has been opened.
    Level1Manager& manager() { return Level1Manager::instance.get(); }
    // Child paths of the rig.
    SceneObject& bodyDrops() { return w.get("BodyDrops"); }
    SceneObject& headDrops() { return w.get("HeadDrops"); }

    // Declared before the pointer, which is built from it; members are initialised in the order of
    // their declaration.
    TestWorld w;
    PointerDriver pointer{w};
};

// The chosen pony's mane and tail, every pony of the chooser.
TEST_F(SalonHub, ThePonyWearsTheChosenPonysHair) {
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // Stored before open() for the same reason as GMakeup: k = 3 must already be there when
        // the scene dresses the pony in PonyMane3 and PonyTail3.
        w.settings().writeInt("currentPony", k);
        open(0);
        w.step();
        EXPECT_EQ(w.get("Mane").find<PictureView>()->picture.name(), "PonyMane" + std::to_string(k));
        EXPECT_EQ(w.get("Tail").find<PictureView>()->picture.name(), "PonyTail" + std::to_string(k));
    }
}

TEST_F(SalonHub, StoredStylingOnlyGoesStraightToStyling) {
    open(1);
    Level1Manager& m = manager();
    // These checks come straight after opening, before the test lets any time pass: styling mode
    // is set up at the start, not after an animation.
    EXPECT_TRUE(m.StyleGrid->shownSelf());
    EXPECT_TRUE(anyPlaying(m.FullScreenEffects));
    EXPECT_TRUE(m.HitEffect->playing());
    EXPECT_TRUE(m.StyleGrid->find<UiScrollView>()->scrollVertical);
    for (const auto& hair : m.DamagedHairs) EXPECT_FALSE(hair->shownSelf());
    EXPECT_FALSE(m.Tub->shownSelf());

    // One second lets the two grids finish moving, the tools out to the left and the styles onto
    // their marker.
    w.seconds(1.0);
    expectNear(m.ToolsGrid->localPosition(), Vec3(-1200.0f, -72.0f, 0.0f));
    expectNear(m.StyleGrid->localPosition(), m.StyleGridPos->localPosition());
    // No intro: the activity buttons never grow in.
    for (const auto& button : m.SelectionButtons) expectNear(button->localScale(), Vec3(0.0f));
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST_F(SalonHub, TheFullSpaOpensWithTheIntroAndTheActivityChoice) {
    open(0);
    Level1Manager& m = manager();
    EXPECT_FALSE(m.StyleGrid->shownSelf());
    EXPECT_FALSE(anyPlaying(m.FullScreenEffects));
    EXPECT_EQ(m.CurrentPony, m.Ponies.at(0));
    // The rig's step parents are found by their places in the rig.
    EXPECT_EQ(m.ShamoDropParent.tryGet(), bodyDrops().childAt(1).tryGet());
    EXPECT_EQ(m.waterDropParent2.tryGet(), headDrops().childAt(3).tryGet());
    EXPECT_EQ(m.OilDropParent.tryGet(), headDrops().childAt(4).tryGet());
    EXPECT_EQ(m.DryerHairs->name(), "DryerHairs");

    // The buttons grow one after the other.
    w.seconds(0.75);
    // At 0.75 s the first button is full size and the second still growing; at 1.25 s the second
    // is full size too. Buttons growing together would fail the check between the waits.
    expectNear(m.SelectionButtons.at(0)->localScale(), Vec3(1.0f));
    EXPECT_LT(m.SelectionButtons.at(1)->localScale().x, 1.0f);
    w.seconds(0.5);
    expectNear(m.SelectionButtons.at(1)->localScale(), Vec3(1.0f));
    expectNear(m.CurrentPony->localPosition(), Vec3(0.51f, -0.98f, 0.0f));
    EXPECT_TRUE(bodyDrops().shownSelf());
    EXPECT_FALSE(headDrops().shownSelf());
    EXPECT_TRUE(w.get("Fringe").shownSelf());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// What pressing one activity button sets up.
struct ActivityCase {
    // Name of the scene object to tap; it also labels the case in the test output.
    const char* button;
    // True for the body activity, false for the head. Most expectations of the set-up are this
    // flag or its opposite.
    bool body;
    Vec3 ponyPosition;
    float ponyScale;
};
// GoogleTest finds this overload through the namespace of the struct, so it has to stay beside it.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ActivityCase& c, std::ostream* os) { *os << c.button; }

class ActivitySetUp : public SalonHub, public ::testing::WithParamInterface<ActivityCase> {
protected:
    // The set-up as the button leaves it; also what the repeat restores.
    void expectSetUp(const ActivityCase& c) {
        Level1Manager& m = manager();
        EXPECT_EQ(m.isFirstActivity, c.body);
        EXPECT_EQ(m.isSecondActivity, !c.body);
        for (const auto& button : m.SelectionButtons) EXPECT_FALSE(button->shownSelf());
        EXPECT_EQ(m.Tub->shownSelf(), c.body);
        EXPECT_TRUE((c.body ? m.toolGrid : m.toolGrid2)->shownSelf());
        expectNear(m.CurrentPony->localPosition(), c.ponyPosition);
        expectNear(m.CurrentPony->localScale(), Vec3(c.ponyScale));
        EXPECT_EQ(bodyDrops().shownSelf(), c.body);
        EXPECT_EQ(headDrops().shownSelf(), !c.body);
        EXPECT_EQ(w.get("Fringe").shownSelf(), !c.body);
        EXPECT_EQ(w.get("Bow").shownSelf(), !c.body);

        // The two activities have separate tools and foam parents, so the flag picks the set that
        // the checks below look at.
        const Ref<SceneObject> plucker = c.body ? m.PluckerTool : m.PluckerTool2;
        const Ref<SceneObject> shampoo = c.body ? m.ShampoTool : m.ShampoTool2;
        const Ref<SceneObject> foam = c.body ? m.ShamoDropParent : m.ShamoDropParent2;
        EXPECT_FALSE(plucker->shownSelf());
        // The plucker starts out hidden and tagged as finished, so the shampoo is the first tool
        // that can be used.
        EXPECT_EQ(plucker->tag(), "done");
        EXPECT_FALSE(plucker->find<HitBox>()->enabled());
        EXPECT_FALSE(plucker->find<RotateHelper>()->enabled());
        EXPECT_TRUE(armed(shampoo));
        EXPECT_EQ(shampoo->tag(), "tool");
        EXPECT_TRUE(foam->shownSelf());
        EXPECT_FALSE(m.dragged->find<PictureView>()->visible());
        EXPECT_FALSE(m.dragged->childAt(3)->shownSelf());
    }
    void pressActivity(const ActivityCase& c) {
        // The buttons start at scale zero, so they must have grown before a tap is aimed at one.
        ASSERT_TRUE(activityButtonsGrown(w));
        pointer.tapObject(c.button);
        w.seconds(1.8);  // the poses have ended and the tool list is out of its box
    }
};

TEST_P(ActivitySetUp, TheButtonPosesThePonyAndArmsTheShampoo) {
    const ActivityCase c = GetParam();
    open(0);
    pressActivity(c);
    expectSetUp(c);
    if (c.body) {
        // The oil and scissors parents move to the body.
        EXPECT_EQ(manager().OilDropParent.tryGet(), bodyDrops().childAt(4).tryGet());
        EXPECT_EQ(manager().ScessorMaskParent.tryGet(), bodyDrops().childAt(5).tryGet());
    }
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST_P(ActivitySetUp, TheSetUpIsAppliedAgainTwoSecondsLater) {
    const ActivityCase c = GetParam();
    open(0);
    ASSERT_TRUE(activityButtonsGrown(w));
    pointer.tapObject(c.button);
    // Game time is noted here so that the wait below is measured from the press, whatever was
    // stepped in between.
    const double pressedAt = w.game().time().time;
    w.seconds(0.6);

    // Whatever happens meanwhile...
    Level1Manager& m = manager();
    const Ref<SceneObject> shampoo = c.body ? m.ShampoTool : m.ShampoTool2;
    // Each of the four changes from here on breaks something expectSetUp checks: the pony's place,
    // the hidden buttons, the armed shampoo and the shown tool list. The final call can therefore
    // pass only if all four have been put back.
    m.CurrentPony->setLocalPosition(Vec3(3.0f, 3.0f, 0.0f));
    m.SelectionButtons.at(0)->setShown(true);
    shampoo->find<HitBox>()->setEnabled(false);
    (c.body ? m.toolGrid : m.toolGrid2)->setShown(false);

    // ...stands until 2 s after the press...
    while (w.game().time().time < pressedAt + 1.95) w.step();
    // The loop stops at the first frame at or after 1.95 s. With frames of 1/60 s that is at most
    // about 1.97 s, still short of the repeat.
    EXPECT_TRUE(m.SelectionButtons.at(0)->shownSelf());
    EXPECT_FALSE(shampoo->find<HitBox>()->enabled());

    // ...when the same set-up is made once more.
    w.seconds(0.6);
    expectSetUp(c);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(BothActivities, ActivitySetUp,
                         ::testing::Values(ActivityCase{"BodyActivityButton", true, {0.51f, -0.98f, 0.0f}, 1.0f},
                                           ActivityCase{"HeadActivityButton", false, {-0.96f, 0.96f, 0.0f}, 1.4f}));

// The body button also opens the tool box: the list grows out of it and slides up.
TEST_F(SalonHub, TheBodyActivityOpensTheToolBox) {
    open(0);
    Level1Manager& m = manager();
    EXPECT_FALSE(m.ToolScroller->object().shownSelf());
    ASSERT_TRUE(activityButtonsGrown(w));
    pointer.tapObject("BodyActivityButton");
    // Checked right after the tap: the lid changes at once, while the list takes its time.
    EXPECT_FALSE(m.BoxLid->find<UiPicture>()->enabled());
    EXPECT_TRUE(m.BoxLid->childAt(0)->shownSelf());
    // At 1.1 s the parent has reached full size but the scroller is still hidden; at 1.8 s it is
    // shown and rests on its marker. The two checks keep growing and sliding apart as separate
    // phases.
    w.seconds(1.1);
    expectNear(m.ToolScrollerParent->localScale(), Vec3(1.0f));
    EXPECT_FALSE(m.ToolScroller->object().shownSelf());
    w.seconds(0.7);
    EXPECT_TRUE(m.ToolScroller->object().shownSelf());
    EXPECT_TRUE(m.BackShine->shownSelf());
    expectNear(m.ToolScroller->object().localPosition(), m.pos->localPosition());
}

// Each way out: the button, the scene it leads to and the setting it stores first.
struct WayOut {
    const char* button;
    const char* scene;
    // Null when the button stores nothing; the value is then ignored.
    const char* key;
    int value;
};
void PrintTo(const WayOut& c, std::ostream* os) { *os << c.button; }

class Navigation : public SalonHub, public ::testing::WithParamInterface<WayOut> {};

TEST_P(Navigation, EachButtonLeadsToItsScene) {
    const WayOut c = GetParam();
    useGameScenes(w, {"DressUp", "Level1B", "BrushLevel", "Level2"});
    // "GMakeup" starts on the other value, so a write shows.
    const int before = c.key ? 1 - c.value : 0;
    if (c.key) w.settings().writeInt(c.key, before);
    // Opened directly and not through open(), which would write GMakeup itself and overwrite the
    // starting value.
    w.open("Level1");
    ASSERT_TRUE(activityButtonsGrown(w));
    pointer.tapObject(c.button);
    if (c.key) {
        EXPECT_EQ(w.settings().readInt(c.key), c.value);
    }
    // The tap only requests the scene; the change comes with the next step. For the buttons that
    // lead back to Level1 this is the telling check, as the scene name is the same before and
    // after.
    EXPECT_EQ(w.game().scenes().pending(), c.scene);
    w.step();
    EXPECT_EQ(w.sceneName(), c.scene);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(Level1, Navigation,
                         ::testing::Values(WayOut{"HomeButton", "selection", "addd", 1},
                                           WayOut{"NextButton", "DressUp", nullptr, 0},
                                           WayOut{"ReplayButton", "Level1", nullptr, 0},
                                           WayOut{"FullSpaButton", "Level1", "GMakeup", 0},
                                           WayOut{"StyleOnlyButton", "Level1", "GMakeup", 1},
                                           WayOut{"MakeUpButton", "Level1B", nullptr, 0},
                                           WayOut{"TeethButton", "BrushLevel", nullptr, 0},
                                           WayOut{"HoofButton", "Level2", nullptr, 0}));

TEST_F(SalonHub, TheGenericLoaderLoadsTheBoundName) {
    useGameScenes(w, {"Level2C"});
    w.open("Level1");
    // The component and its method are given by name, together with the argument, in the way a
    // binding stored in a scene would call them.
    BoundCall call{manager().objectRef(), "Level1Manager", "LLLLLoadLevel", std::string("Level2C")};
    EXPECT_TRUE(call.invoke(w.game()));
    w.step();
    EXPECT_EQ(w.sceneName(), "Level2C");
}

TEST_F(SalonHub, TheDryerProxyIsMirroredOnTheLeftHalfAndAtTheMiddle) {
    open(0);
    SceneObject& proxy = manager().dragged.get();
    // The sign of x decides: 2 keeps the scale at +0.75, while 0 and -2 both give -0.75, so the
    // middle belongs to the left half. Only the x scale changes sign.
    const struct {
        float x;
        float scaleX;
    } cases[] = {{2.0f, 0.75f}, {0.0f, -0.75f}, {-2.0f, -0.75f}};
    // The name is what marks the proxy as the dryer.
    proxy.setName("Dryer");
    for (const auto& c : cases) {
        proxy.setPosition(Vec3(c.x, 0.0f, 0.0f));
        w.step();
        expectNear(proxy.localScale(), Vec3(c.scaleX, 0.75f, 0.75f));
    }
    // Another tool is left as it is.
    proxy.setName("towel");
    // The proxy still stands at x = -2 from the last case, where a dryer would be mirrored, so an
    // unchanged scale shows that the name matters.
    proxy.setLocalScale(Vec3(1.0f));
    w.step();
    expectNear(proxy.localScale(), Vec3(1.0f));
}

// With no full-screen effect to play, the shampoo step still completes: its
// completion goes on past the effect and arms the sponge.
TEST_F(SalonHub, AStepCompletesWithoutAnEffectWhenThereIsNone) {
    open(0);
    ASSERT_TRUE(chooseActivity(w, pointer, "BodyActivityButton"));
    Level1Manager& m = manager();
    // Emptied after the activity has been chosen and before the rub, so that the step's completion
    // is what meets the empty list.
    m.FullScreenEffects.clear();
    ASSERT_TRUE(armed(m.ShampoTool));
    // Without this check the sponge could have been armed from the start and the test would prove
    // nothing.
    ASSERT_FALSE(armed(m.SpongeTool));
    rubOver(w, pointer, m.ShampoTool, m.ShamoDropParent);
    EXPECT_EQ(m.ShampoTool->tag(), "done");
    EXPECT_TRUE(armed(m.SpongeTool));
    EXPECT_EQ(m.counter, 0);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The proxy's return at the end of a step: 0.1 s, then a 0.3 s flight onto the
// current tool, and 0.4 s later it hides and the tool's picture is back.
TEST_F(SalonHub, TheProxyReturnsOntoTheCurrentTool) {
    open(0);
    ASSERT_TRUE(chooseActivity(w, pointer, "BodyActivityButton"));
    Level1Manager& m = manager();
    SceneObject& proxy = m.dragged.get();
    // From here to the start of the routine the state is set by hand as a drag in progress would
    // have it: the tool's picture hidden, and the proxy visible, touchable and away from the tool.
    m.CurrentTool = m.ShampoTool;
    m.ShampoTool->find<UiPicture>()->setEnabled(false);
    proxy.find<PictureView>()->setVisible(true);
    proxy.find<HitBox>()->setEnabled(true);
    m.StatusSlider->object().setShown(true);
    proxy.setPosition(Vec3(1.0f, 1.0f, 0.0f));

    startByName(&m, "dummyReposition");
    // Set as soon as the routine starts, before its first wait is over, and cleared at its end.
    EXPECT_TRUE(m.isLeave);
    // Just past the 0.1 s wait: the slider and the proxy's box are off, and the flight has begun.
    w.seconds(0.12);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_FALSE(proxy.find<HitBox>()->enabled());
    // Now at 0.44 s. The flight ended at 0.1 + 0.3 = 0.4 s, so the proxy lies on the tool but is
    // still visible.
    w.seconds(0.32);
    expectNear(proxy.position(), m.ShampoTool->position());
    EXPECT_TRUE(proxy.find<PictureView>()->visible());
    // Now at 0.54 s, past 0.1 + 0.4 = 0.5 s: the 0.4 s count from the start of the flight, not
    // from its end.
    w.seconds(0.1);
    EXPECT_FALSE(proxy.find<PictureView>()->visible());
    EXPECT_TRUE(m.ShampoTool->find<UiPicture>()->enabled());
    // The tool gets its picture back but not its hint.
    EXPECT_FALSE(m.ShampoTool->find<RotateHelper>()->enabled());
    EXPECT_FALSE(m.isLeave);
}

}  // namespace
