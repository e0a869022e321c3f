/*
 * Plays the pony salon's care steps one at a time and checks what a step leaves behind: tags, hit
 * boxes, sounds, bars and where things end up. SalonCare opens "Level1" with the body or the head
 * chosen, while SmallSalon builds a small scene in code for the scissors, growth, magnifier, toy
 * and mask steps. In the contact steps a test moves a tool or hand onto a zone or piece, runs
 * physics steps and reads the result from the Level1Manager singleton. A scene must therefore be
 * open before salon() is used. Earlier steps are mostly not played; the tests set by hand the
 * state those would have left.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/data/CatalogEntries.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Drag.h"
#include "scenes/pony_salon/Drag2.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/pony_salon/SalonPlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

// Counts of steps in these tests turn into time through this length: 30 steps are 0.6 s, and a
// gain per step is a rate per second times 0.02.
constexpr double kPhysicsStep = 0.02;  // one frame of this length runs exactly one physics step
constexpr float kNear = 1e-4f;
const Vec3 kAway{6.0f, 4.0f, 0.0f};  // nothing to touch there
// The box is small so that a tool placed on one drop, spot or hair piece does not reach its
// neighbours; the pieces built below stand 1 unit apart and this box is 0.05 wide.
const Vec2 kPinPoint{0.05f, 0.05f};

// Script faults are looked for in the world's log rather than thrown at the test, so a test asks
// this last and prints the log lines when it fails.
bool noFault(TestWorld& w) { return !w.log().containsPart("ScriptFault"); }

// Compares x and y within kNear and leaves z out, so a test that cares about depth has to check z
// itself.
void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

// An icon counts as armed when its box takes touches and its RotateHelper is active. With one of
// the two missing it is not armed, so a false result does not tell which one is off.
bool armed(const Ref<SceneObject>& icon) {
    return icon->find<HitBox>()->enabled() && icon->find<RotateHelper>()->active();
}

// ---- "Level1" from its scene file, one activity chosen ---------------------------------

struct ActivityCase {
    const char* button;
    bool body;
};
// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter, so a failing case shows the button's name instead of raw bytes.
void PrintTo(const ActivityCase& c, std::ostream* os) { *os << c.button; }
const ActivityCase kBody{"BodyActivityButton", true};
const ActivityCase kHead{"HeadActivityButton", false};

class SalonCare : public ::testing::Test {
protected:
    // The game scenes must be registered before "Level1" can be opened by name. A failed ASSERT
    // leaves this function but not the test that called it, so the first failure reported from
    // here is the one to look at.
    void choose(const ActivityCase& activity) {
        useGameScenes(w);
        w.open("Level1");
        ASSERT_EQ(w.sceneName(), "Level1");
        ASSERT_TRUE(chooseActivity(w, pointer, activity.button));
    }
    // Looks the singleton up at each call, so it gives the manager of the scene that is open now.
    // Call it after choose(), not before.
    Level1Manager& salon() { return Level1Manager::instance.get(); }
    SceneObject& proxy() { return salon().dragged.get(); }
    SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }
    // The rubbing zone of the body or of the head.
    Ref<SceneObject> zone(bool body) {
        return (body ? w.get("Body") : w.get("HeadDrops")).findChild("DummyCollider");
    }
    // The proxy carries the tool with a pin-point box, as a press leaves it.
    void carry(const char* tool) {
        // The proxy's name tells which tool is touching, so it is set before the box goes on. The
        // manager's CurrentTool is not touched here; a step that needs it sets it separately.
        proxy().setName(tool);
        proxy().find<HitBox>()->size = kPinPoint;
        proxy().find<HitBox>()->setEnabled(true);
    }
    void physicsSteps(int n) { w.step(n, kPhysicsStep); }

    TestWorld w;
    PointerDriver pointer{w};
};

// ---- dryer --------------------------------------------------------------------------------

class DryerBar : public SalonCare, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(DryerBar, ClosesAFixedShareOfTheGapEachStepAndCompletesNear98) {
    const ActivityCase c = GetParam();
    choose(c);
    Level1Manager& m = salon();
    carry("Dryer");
    m.CurrentTool = m.DryerTool;
    // Both cases blow at the body's zone, the head's too, which is why zone() gets true here and
    // not c.body.
    proxy().setPosition(Vec3(Vec2(zone(true)->position()), 0.0f));

    // Each step closes 0.6 x 0.02 of what is left to a full bar, so it slows down.
    constexpr float kShare = 0.6f * static_cast<float>(kPhysicsStep);
    // These two hold the bar and its gain from the step before. lastGain starts at 1, more than a
    // step can gain, so the first "slower than before" check passes.
    float before = 0.0f;
    float lastGain = 1.0f;
    int steps = 0;
    // The cap of 1000 ends the loop when the bar never completes; the check on the number of steps
    // then fails instead of the test hanging.
    while (m.DryerTool->tag() != "done" && steps < 1000) {
        physicsSteps(1);
        ++steps;
        // The completing step sets the body's bar back to zero, so its value must not be compared
        // with the one before. Leaving here also keeps in "before" the last value short of
        // completion.
        if (m.DryerTool->tag() == "done") break;
        const float now = m.StatusSlider->value();
        // Divides the gain by the gap that was left, which gives the same share at each step. The
        // first step goes from 0 to 0.012; the second adds 0.012 of the remaining 0.988 and
        // reaches 0.023856, again a share of 0.012.
        ASSERT_NEAR((now - before) / (1.0f - before), kShare, 1e-3f) << "step " << steps;
        ASSERT_LT(now - before, lastGain) << "step " << steps;
        ASSERT_LT(now, 0.98f);
        lastGain = now - before;
        before = now;
        ASSERT_TRUE(m.DryerHairs->shownSelf());
        ASSERT_TRUE(bank().DryerSound->playing());
    }
    // About 6.5 s of blowing: (1 - 0.012)^n falls below 0.02 after some 325 steps.
    EXPECT_GE(steps, 320);
    EXPECT_LE(steps, 330);
    // The last value below 0.98 cannot be far below it: a step leaves 0.988 of the gap, so the gap
    // before completion was at most 0.02 / 0.988 = 0.02024, which puts the bar at 0.97976 or more.
    EXPECT_GT(before, 0.979f);

    EXPECT_FALSE(m.DryerTool->find<HitBox>()->enabled());
    EXPECT_FALSE(m.DryerHairs->shownSelf());
    EXPECT_FALSE(bank().DryerSound->playing());
    EXPECT_TRUE(bank().CompletionSound->playing());
    EXPECT_EQ(m.counter, 0);
    // Only the body goes on to the oil.
    EXPECT_EQ(armed(m.OilBottle2), c.body);
    EXPECT_EQ(m.OilDropParent->shownSelf(), c.body);
    // The body's bar is emptied and hidden for the oil step, while the head's keeps its full
    // value. That difference decides what the next physics steps do as long as the proxy still
    // touches the zone.
    if (c.body) {
        EXPECT_FLOAT_EQ(m.sliderValue, 0.0f);
        EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    } else {
        EXPECT_GE(m.sliderValue, 0.98f);
    }

    // Until the return switches the proxy's box off, the steps go on: the body's
    // bar starts again and the dryer hums again; the head's full bar ends the
    // step once more at every step.
    physicsSteps(1);
    EXPECT_EQ(bank().DryerSound->playing(), c.body);
    EXPECT_EQ(m.DryerHairs->shownSelf(), c.body);
    if (c.body) {
        EXPECT_NEAR(m.StatusSlider->value(), kShare, kNear);
    }
    // Ten more steps are 0.2 s, long enough for the proxy's return to end and switch its box off.
    // With the 0.02 s before and the 1.9 s below, 2.12 s have passed at the last checks, just
    // beyond the 2 s.
    physicsSteps(10);
    EXPECT_FALSE(proxy().find<HitBox>()->enabled());
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    // 2 s after the end the dryer is quiet and the fluff gone.
    w.seconds(1.9);
    EXPECT_FALSE(bank().DryerSound->playing());
    EXPECT_FALSE(m.DryerHairs->shownSelf());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(Activities, DryerBar, ::testing::Values(kBody, kHead));

// ---- oil ------------------------------------------------------------------------------------

TEST_F(SalonCare, TheLastOilDropBringsTheHandAndTheBottlesAreSetStraightForSixSeconds) {
    choose(kBody);
    Level1Manager& m = salon();
    // The dryer step would have shown the drops; it is not played here, so they are shown by hand
    // before the bottle touches them.
    m.OilDropParent->setShown(true);
    carry("OilBottle");
    m.CurrentTool = m.OilBottle2;
    const Ref<SceneObject> drops = m.OilDropParent;
    for (int i = 0; i < drops->childTotal(); ++i) {
        // Asked before each drop is touched, so the rub text may not appear until the last one has
        // been hit. A drop needs a single physics step of contact.
        ASSERT_EQ(m.RubText->shownSelf(), false);
        proxy().setPosition(Vec3(Vec2(drops->childAt(i)->position()), 0.0f));
        physicsSteps(1);
        EXPECT_TRUE(drops->childAt(i)->find<PictureView>()->visible());
        expectNear(m.HitEffect->object().position(), drops->childAt(i)->position());
    }
    EXPECT_EQ(m.counter, 0);
    EXPECT_EQ(m.OilBottle->tag(), "done");
    EXPECT_EQ(m.ShampoTool->tag(), "done");
    EXPECT_FALSE(armed(m.OilBottle2));
    EXPECT_TRUE(m.RubText->shownSelf());
    EXPECT_TRUE(m.RubbingHand->find<HitBox>()->enabled());
    EXPECT_TRUE(m.RubbingHand->find<ScaleHelper2>()->enabled());
    // Taken right after the last drop, as the start for the 2, 4 and 6 s below. The 0.6 s spent on
    // the hand's slide count towards the first wait.
    const double done = w.game().time().time;
    w.seconds(0.6);
    expectNear(m.RubbingHand->localPosition(), Vec3(-1.62f, -2.62f, 0.0f));
    // Whatever turns a bottle meanwhile, it stands straight again 2, 4 and 6 s after the end.
    const Vec3 turned{0.0f, 0.0f, 30.0f};
    // Both bottles are turned at the start of a round and must be straight at its end. The wait
    // stops about 0.05 s before the mark, where the turn must still be there, and 0.1 s more
    // carries the clock past it: for 2.0 s the checks fall near 1.95 and 2.05 s. This proves a
    // reset at each mark, not one reset that lasts.
    for (double at : {2.0, 4.0, 6.0}) {
        SCOPED_TRACE(at);
        m.OilBottle2->setLocalRotation(turned);
        m.OilBottle->setLocalRotation(turned);
        while (w.game().time().time < done + at - 0.05) w.step();
        EXPECT_EQ(m.OilBottle->localRotation().z, turned.z);
        w.seconds(0.1);
        EXPECT_EQ(m.OilBottle2->localRotation().z, 0.0f);
        EXPECT_EQ(m.OilBottle->localRotation().z, 0.0f);
    }
    EXPECT_FALSE(m.OilBottle2->find<RotateHelper>()->enabled());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// ---- massage ------------------------------------------------------------------------------

class Massage : public SalonCare, public ::testing::WithParamInterface<ActivityCase> {
protected:
    SceneObject& hand() { return w.get("MassageHand"); }
    // The last oil drop normally switches the hand's box on. The massage is tested without the oil
    // step, so the box is switched on here, after the hand has been placed.
    void handOn(const Vec3& at) {
        hand().setPosition(at);
        hand().find<HitBox>()->setEnabled(true);
    }
    Ref<SceneObject> steamerButton(bool body) { return body ? salon().SteamerButten2 : salon().SteamerButten; }
};

TEST_P(Massage, GainsAFixedStepPerContactPausesWhenLeftAndArmsTheSteamerButton) {
    const ActivityCase c = GetParam();
    choose(c);
    Level1Manager& m = salon();
    // The drops have to be on show for two later checks: their alpha follows the bar while
    // rubbing, and the whole group is hidden at the end.
    m.OilDropParent->setShown(true);
    const Vec3 onZone(Vec2(zone(c.body)->position()), 0.0f);

    // 0.005 a physics step of contact, in single precision: 100 steps make
    // 0.4999997, and the 197th is the first to reach 0.98.
    constexpr float kAfterOneStep = 0.005f;
    // Written out as a float constant because adding 0.005 a hundred times does not give exactly
    // 0.5. The bar and the drops' alpha are both compared with this rounded sum.
    constexpr float kAfterHundredSteps = 0.499999672f;
    constexpr int kStepsToComplete = 197;
    handOn(onZone);
    physicsSteps(1);
    EXPECT_FLOAT_EQ(m.StatusSlider->value(), kAfterOneStep);
    physicsSteps(99);
    EXPECT_FLOAT_EQ(m.StatusSlider->value(), kAfterHundredSteps);
    EXPECT_TRUE(m.StatusSlider->object().shownSelf());
    EXPECT_TRUE(bank().rubSound->playing());
    // The oil fades as the bar fills.
    for (int i = 0; i < m.OilDropParent->childTotal(); ++i)
        EXPECT_FLOAT_EQ(m.OilDropParent->childAt(i)->find<PictureView>()->tintColor.a, 1.0f - kAfterHundredSteps);

    // Leaving the zone keeps the bar where it is.
    hand().setPosition(kAway);
    // 0.6 s away from the zone would add 0.15 if the bar still ran. It must neither grow nor
    // drain.
    physicsSteps(30);
    EXPECT_FLOAT_EQ(m.StatusSlider->value(), kAfterHundredSteps);

    hand().setPosition(onZone);
    // 100 steps are done, so 96 more make 196. In exact numbers that would be 0.98 already, but
    // the rounded sum stays just below it; the single step that follows is the 197th and completes
    // the massage.
    physicsSteps(kStepsToComplete - 100 - 1);
    EXPECT_NE(hand().tag(), "done");
    EXPECT_LT(m.StatusSlider->value(), 0.98f);
    physicsSteps(1);
    EXPECT_EQ(hand().tag(), "done");
    EXPECT_TRUE(hand().find<Drag>()->isStop);
    EXPECT_FALSE(hand().find<HitBox>()->enabled());
    EXPECT_FALSE(m.RubText->shownSelf());
    EXPECT_FALSE(m.OilDropParent->shownSelf());
    EXPECT_FLOAT_EQ(m.StatusSlider->value(), 0.0f);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    // Only this activity's steamer button can be pressed now.
    EXPECT_TRUE(steamerButton(c.body)->find<UiPicture>()->pointerTarget);
    EXPECT_TRUE(steamerButton(c.body)->find<ScaleHelper2>()->enabled());
    // The other activity's button must stay dead, or the steamer could be called in for the part
    // that was not massaged.
    EXPECT_FALSE(steamerButton(!c.body)->find<UiPicture>()->pointerTarget);
    w.seconds(0.6);
    expectNear(hand().localPosition(), Vec3(-3.8f, -6.0f, 0.0f));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(Activities, Massage, ::testing::Values(kBody, kHead));

// ---- steamer and the start of styling ----------------------------------------------------------

struct SteamerCase {
    ActivityCase activity;
    const char* button;
    Vec3 target;
};
void PrintTo(const SteamerCase& c, std::ostream* os) { *os << c.button; }

class SteamerStep : public SalonCare, public ::testing::WithParamInterface<SteamerCase> {};

TEST_P(SteamerStep, ComesInForFiveSecondsThenTheSpaCanBeDone) {
    const SteamerCase c = GetParam();
    choose(c.activity);
    Level1Manager& m = salon();
    const Ref<SceneObject> button = w.get(c.button).ref();
    // Before the massage the button takes no press.
    pointer.tapObject(c.button);
    EXPECT_FALSE(m.Steamer->shownSelf());

    // Does what the end of the massage does, so that the second tap on the same button counts.
    button->find<UiPicture>()->pointerTarget = true;
    pointer.tapObject(c.button);
    EXPECT_TRUE(m.Steamer->shownSelf());
    EXPECT_TRUE(m.Steamer->childAt(0)->shownSelf());
    // The press takes its own button out of play, so a further tap does not start the steamer
    // again while it runs.
    EXPECT_FALSE(button->find<UiPicture>()->pointerTarget);
    expectNear(m.HitEffect->object().position(), button->position());
    w.seconds(1.1);
    expectNear(m.Steamer->localPosition(), c.target);
    // Together with the 1.1 s above this makes 4.9 s, just short of the 5 s wait; the 0.2 s below
    // carry it to 5.1 s, where the button has to be there.
    w.seconds(3.8);
    EXPECT_FALSE(m.SpaDoneButten->shownSelf());
    w.seconds(0.2);
    EXPECT_TRUE(m.SpaDoneButten->shownSelf());
    // The head has no scissors step (its manager never takes up a hair parent).
    if (c.activity.body) {
        EXPECT_TRUE(m.ScessorMaskParent->shownSelf());
    }
    EXPECT_EQ(armed(m.ScessorTool), c.activity.body);
    EXPECT_EQ(armed(m.GrowthTool), c.activity.body);
    w.seconds(1.1);
    expectNear(m.Steamer->localPosition(), Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(m.sb->value(), 0.0f);

    // Spa done: this activity's tools slide out and its styles come in.
    pointer.tapObject("SpaDoneButten");
    EXPECT_FALSE(m.SpaDoneButten->shownSelf());
    const Ref<SceneObject> styles = c.activity.body ? m.StyleGrid : m.StyleGrid2;
    const Ref<SceneObject> tools = c.activity.body ? m.ToolsGrid : m.toolGrid2;
    const Ref<SceneObject> otherStyles = c.activity.body ? m.StyleGrid2 : m.StyleGrid;
    EXPECT_TRUE(styles->shownSelf());
    EXPECT_FALSE(otherStyles->shownSelf());
    w.seconds(0.6);
    expectNear(tools->localPosition(), Vec3(-1200.0f, -72.0f, 0.0f));
    expectNear(styles->localPosition(), m.StyleGridPos->localPosition());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(Activities, SteamerStep,
                         ::testing::Values(SteamerCase{kBody, "SteamerButten2", Vec3(0.0f, 0.5f, 0.0f)},
                                           SteamerCase{kHead, "SteamerButten", Vec3(1.74f, 0.0f, 0.0f)}));

// Each press starts a wait of its own and the second does not cancel the first. With presses at 0
// and 2 s the waits end near 5 and 7 s, and the checks fall at about 5.1, 6.8 and 7.1 s.
TEST_F(SalonCare, ASecondSteamerPressRepeatsTheExitAndTheArmingFiveSecondsLater) {
    choose(kBody);
    Level1Manager& m = salon();
    UiPicture& picture = m.SteamerButten2->find<UiPicture>().get();
    picture.pointerTarget = true;
    pointer.tapObject("SteamerButten2");
    w.seconds(2.0);
    // Still pressable (as the head's button is where its two fields differ).
    picture.pointerTarget = true;
    pointer.tapObject("SteamerButten2");
    w.seconds(3.1);
    ASSERT_TRUE(m.SpaDoneButten->shownSelf());
    pointer.tapObject("SpaDoneButten");
    EXPECT_FALSE(m.SpaDoneButten->shownSelf());
    // Switched off as a marker: the first wait had armed the scissors, so the box can be on again
    // below only because the second wait armed them too.
    m.ScessorTool->find<HitBox>()->setEnabled(false);
    // The second wait ends 5 s after the second press and arms everything again.
    w.seconds(1.7);
    EXPECT_FALSE(m.SpaDoneButten->shownSelf());
    w.seconds(0.3);
    EXPECT_TRUE(m.SpaDoneButten->shownSelf());
    EXPECT_TRUE(m.ScessorTool->find<HitBox>()->enabled());
    w.seconds(1.1);
    expectNear(m.Steamer->localPosition(), Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// The hold-to-run steamer on the wall brings the done button, and that starts styling.
TEST_F(SalonCare, TheWallSteamerHeldLongEnoughBringsTheDoneButton) {
    choose(kBody);
    Level1Manager& m = salon();
    pointer.pressObject("MachineButton");
    EXPECT_TRUE(w.get("MachineSteam").shownSelf());
    EXPECT_FALSE(w.get("MachineHand").shownSelf());
    pointer.hold(5 * 60);
    // Checked while the pointer is still down: the button comes from holding, not from letting go.
    // The release has to follow before the same pointer can tap the button.
    EXPECT_TRUE(m.doneButton->shownSelf());
    EXPECT_FALSE(w.get("MachineButton").shownSelf());
    pointer.release();
    pointer.tapObject("DoneButton");
    EXPECT_FALSE(m.doneButton->shownSelf());
    EXPECT_TRUE(m.StyleGrid->shownSelf());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// ---- a small salon built in code --------------------------------------------------------------

Ref<SoundSource> addSound(Game& g, const Ref<SceneObject>& bank, const char* clip) {
    auto& source = g.create(clip, bank)->add<SoundSource>();
    source.clip = g.system<EntryLibrary<SoundDef>>().get(clip);
    return source.refAs<SoundSource>();
}

Ref<EffectEmitter> addEffect(Game& g, const char* name) {
    auto& emitter = g.create(name)->add<EffectEmitter>();
    emitter.effect = g.system<EntryLibrary<EffectDef>>().get("Burst");
    return emitter.refAs<EffectEmitter>();
}

// The place is a world position, also for a piece with a parent, so rows and hair chains keep the
// coordinates written in build(). The mask starts off, which lets a test see who switched it on.
Ref<SceneObject> addPiece(Game& g, const char* name, const char* tag, Vec3 at, Ref<SceneObject> parent = {}) {
    Ref<SceneObject> piece = g.create(name, parent);
    piece->setTag(tag);
    piece->setPosition(at);
    piece->add<HitBox>();
    piece->add<RevealMask>().setEnabled(false);
    return piece;
}

// An object that touches pieces under a tool's name, as the proxy does.
Ref<SceneObject> addCarrier(Game& g, const char* name) {
    // Starts at kAway and so touches nothing until a test moves it. Its name stands for the tool,
    // as the proxy's does.
    Ref<SceneObject> carrier = g.create(name);
    carrier->setPosition(kAway);
    carrier->add<HitBox>().size = kPinPoint;
    carrier->add<Drag2>();
    return carrier;
}

// The salon manager (switched off: only its handlers and sequences run) with
// what the scissors, growth, magnifier and mask steps use.
class SmallSalon : public ::testing::Test {
protected:
    // Runs as the scene's builder when open() opens it. It fills the fixture's refs and adds to
    // the spots without clearing them, so a test should open one scene only.
    void build(Game& g) {
        Ref<SceneObject> bankObject = g.create("SoundsManagerr");
        SoundsManagerr& bank = bankObject->add<SoundsManagerr>();
        bank.SecssorSound = addSound(g, bankObject, "SalonScissors");
        bank.rubSound = addSound(g, bankObject, "SalonRub");
        bank.ShampoSound = addSound(g, bankObject, "SalonShampoo");
        bank.CompletionSound = addSound(g, bankObject, "SalonCompletion");
        bank.LiquadSound = addSound(g, bankObject, "SalonLiquid");

        Level1Manager& m = g.create("Level1Manager")->add<Level1Manager>();
        m.setEnabled(false);
        Ref<SceneObject> bar = g.create("StatusSlider");
        m.StatusSlider = bar->add<UiSlider>().refAs<UiSlider>();
        m.scessorEffect = addEffect(g, "scessorEffect");
        m.RubbingEffect = addEffect(g, "RubbingEffect");
        m.RubbingEffect2 = addEffect(g, "RubbingEffect2");
        m.OilDropParent = g.create("OilDropParent");
        m.OilDropParent->setShown(false);
        m.RubbingHand = g.create("RubbingHand");
        m.sb = g.create("sb")->add<UiScrollbar>().refAs<UiScrollbar>();
        // Starts at 1 so that the scroll to 0.59 at the end of the mask step shows as a change.
        m.sb->setValue(1.0f);
        m.dragged = addCarrier(g, "DragProxy");
        m.dragged->add<PictureView>();
        // Box and helpers start switched off, so armed() is false for every icon until a step arms
        // it.
        auto icon = [&](const char* name, Vec3 at) {
            Ref<SceneObject> o = g.create(name);
            o->setLocalPosition(at);
            o->add<HitBox>().setEnabled(false);
            o->add<UiPicture>();
            o->add<ScaleHelper2>().setEnabled(false);
            o->add<RotateHelper>().setEnabled(false);
            o->add<Drag2>();
            return o;
        };
        m.MaskTool = icon("MaskTool", Vec3(0.0f, 300.0f, 0.0f));
        m.showerTool = icon("shower", Vec3(0.0f, 150.0f, 0.0f));
        m.TowelTool = icon("towel", Vec3(0.0f, 0.0f, 0.0f));
        m.DryerTool = icon("Dryer", Vec3(0.0f, -150.0f, 0.0f));
        m.OilBottle = icon("OilBottle", Vec3(0.0f, -300.0f, 0.0f));
        m.MegnifierTool = icon("megnifierTool", Vec3(0.0f, -450.0f, 0.0f));
        m.toolGrid = g.create("toolGrid");
        m.StripPlate = g.create("StripPlate");
        m.handCollider = g.create("handCollider");
        m.handCollider->setShown(false);

        // Mask pieces in a row on the layer's first child; water drops left of them.
        m.Masklayer = g.create("Masklayer");
        m.Masklayer->setShown(false);
        Ref<SceneObject> maskPieces = g.create("MaskPieces", m.Masklayer);
        for (int i = 0; i < kMaskPieces; ++i)
            addPiece(g, "Mask", "mask", Vec3(static_cast<float>(i), -3.0f, 0.0f), maskPieces);
        m.waterDropParent = g.create("WaterDrops");
        // The drops' boxes start off; the end of the mask step must switch them on.
        for (int i = 0; i < 3; ++i)
            addPiece(g, "Water", "waterDrops", Vec3(static_cast<float>(i), -4.0f, 0.0f), m.waterDropParent)
                ->find<HitBox>()
                ->setEnabled(false);

        // Long hair: A's first child B, B's first child C; A2 and B2 are second children.
        hairA = addPiece(g, "A", "mask2", Vec3(0.0f, 0.0f, 0.0f));
        hairB = addPiece(g, "B", "mask2", Vec3(1.0f, 0.0f, 0.0f), hairA);
        hairA2 = addPiece(g, "A2", "mask2", Vec3(2.0f, 0.0f, 0.0f), hairA);
        hairC = addPiece(g, "C", "mask2", Vec3(3.0f, 0.0f, 0.0f), hairB);
        hairB2 = addPiece(g, "B2", "mask2", Vec3(4.0f, 0.0f, 0.0f), hairB);

        // Spots for the magnifier, and the tub with its toy.
        for (int i = 0; i < kSpots; ++i) {
            // A spot's first child is the sparkle that the magnifier shows, so it is hidden here
            // and read back as childAt(0).
            Ref<SceneObject> spot = addPiece(g, "Spot", "Finish", Vec3(static_cast<float>(i), 2.0f, 0.0f));
            g.create("Sparkle", spot)->setShown(false);
            spots.push_back(spot);
        }
        tub = g.create("TubBack");
        tub->setPosition(Vec3(-3.0f, 2.0f, 0.0f));
        tub->add<HitBox>();
        for (int i = 0; i < 5; ++i) g.create("Floating", tub)->setShown(false);

        scissors = addCarrier(g, "scessorCollider");
        growth = addCarrier(g, "growHair");
        toy = addCarrier(g, "Toy");
        toy->add<PictureView>();
    }
    void open(const std::string& scene) {
        w.codeScenes().add(scene, [this](Game& g) { build(g); });
        w.open(scene);
        ASSERT_EQ(w.sceneName(), scene);
    }
    Level1Manager& salon() { return Level1Manager::instance.get(); }
    // Puts the carrier on the piece for one physics step, then takes it away.
    void touch(const Ref<SceneObject>& carrier, const Ref<SceneObject>& piece) {
        carrier->setPosition(piece->position());
        w.step(1, kPhysicsStep);
        carrier->setPosition(kAway);
        w.step(1, kPhysicsStep);
    }
    static bool masked(const Ref<SceneObject>& piece) { return piece->find<RevealMask>()->enabled(); }

    static constexpr int kMaskPieces = 6;
    static constexpr int kSpots = 5;
    TestWorld w;
    Ref<SceneObject> hairA, hairB, hairA2, hairC, hairB2;
    std::vector<Ref<SceneObject>> spots;
    Ref<SceneObject> tub, scissors, growth, toy;
};

// ---- scissors and growth ---------------------------------------------------------------------------

struct CutCase {
    const char* touched;
    // Names of the pieces whose mask must be on after the cut; a piece not listed must still have
    // its mask off.
    std::set<std::string> maskedAfter;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << "cut " << c.touched; }

class ScissorCut : public SmallSalon, public ::testing::WithParamInterface<CutCase> {
protected:
    Ref<SceneObject> hair(const std::string& name) {
        for (const Ref<SceneObject>& h : {hairA, hairB, hairA2, hairC, hairB2})
            if (h->name() == name) return h;
        return {};
    }
};

TEST_P(ScissorCut, SwitchesTheMasksOfTheChainOfFirstChildrenBelowThePiece) {
    const CutCase c = GetParam();
    open("CareFixture");
    Level1Manager& m = salon();
    m.StatusSlider->object().setShown(true);
    const Ref<SceneObject> piece = hair(c.touched);
    touch(scissors, piece);
    for (const Ref<SceneObject>& h : {hairA, hairB, hairA2, hairC, hairB2}) {
        SCOPED_TRACE(h->name());
        EXPECT_EQ(masked(h), c.maskedAfter.count(h->name()) == 1);
    }
    // Counts touches, not masks: a cut at A switches three masks on and still adds 1.
    EXPECT_EQ(m.MaskCouner, 1);
    EXPECT_TRUE(SoundsManagerr::instance->SecssorSound->playing());
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    // The outer call places the effects last: both end at the touched piece.
    expectNear(m.scessorEffect->object().position(), piece->position());
    expectNear(m.RubbingEffect2->object().position(), piece->position());
    EXPECT_TRUE(m.scessorEffect->playing());
    // The piece keeps its box: every further cut counts.
    touch(scissors, piece);
    EXPECT_EQ(m.MaskCouner, 2);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// A's first child is B and B's is C, so a cut at A goes A, B, C and passes by A2 and B2. A cut at
// B starts lower and leaves A alone; C and A2 have no children to go on to.
INSTANTIATE_TEST_SUITE_P(Pieces, ScissorCut,
                         ::testing::Values(CutCase{"A", {"A", "B", "C"}}, CutCase{"B", {"B", "C"}},
                                           CutCase{"C", {"C"}}, CutCase{"A2", {"A2"}}));

TEST_F(SmallSalon, GrowthSwitchesOnlyThePiecesOwnMaskOff) {
    open("CareFixture");
    Level1Manager& m = salon();
    // The cut first puts masks on A, B and C, since growth has nothing to take off otherwise. It
    // also hides the bar, which is why the bar is shown again before the growth touch.
    touch(scissors, hairA);
    ASSERT_TRUE(masked(hairA) && masked(hairB) && masked(hairC));
    m.StatusSlider->object().setShown(true);
    touch(growth, hairA);
    EXPECT_FALSE(masked(hairA));
    EXPECT_TRUE(masked(hairB));
    EXPECT_TRUE(masked(hairC));
    EXPECT_TRUE(SoundsManagerr::instance->rubSound->playing());
    expectNear(m.RubbingEffect2->object().position(), hairA->position());
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_EQ(m.MaskCouner, 1);  // growth counts nothing
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// ---- magnifier and toy ----------------------------------------------------------------------------

TEST_F(SmallSalon, MagnifierSpotsAddToTheCountOfAStepAlreadyRunning) {
    open("CareFixture");
    Level1Manager& m = salon();
    const Ref<SceneObject> magnifier = addCarrier(w.game(), "megnifierTool");
    // The step completes at a count of four. Starting from 2, the first spot makes 3 and the
    // second completes it, so two of the five spots are enough and the count goes back to 0.
    m.counter = 2;  // two pieces of another step are counted
    touch(magnifier, spots.at(0));
    EXPECT_EQ(m.counter, 3);
    EXPECT_TRUE(spots.at(0)->childAt(0)->shownSelf());
    EXPECT_FALSE(spots.at(0)->find<HitBox>()->enabled());
    EXPECT_FALSE(armed(m.OilBottle));
    touch(magnifier, spots.at(1));
    EXPECT_EQ(m.counter, 0);
    EXPECT_TRUE(magnifier->find<Drag2>()->isStop);
    EXPECT_FALSE(magnifier->find<HitBox>()->enabled());
    EXPECT_TRUE(m.OilDropParent->shownSelf());
    EXPECT_TRUE(armed(m.OilBottle));
    w.seconds(0.6);
    expectNear(m.MegnifierTool->localPosition(), Vec3(-1.94f, -7.0f, 0.0f));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(SmallSalon, TheToyLandsInTheTub) {
    open("CareFixture");
    touch(toy, tub);
    // The toy shows the tub's fifth child and hides its own picture; child 3 is checked so that
    // showing them all would not pass.
    EXPECT_TRUE(tub->childAt(4)->shownSelf());
    EXPECT_FALSE(tub->childAt(3)->shownSelf());
    EXPECT_FALSE(toy->find<PictureView>()->visible());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// ---- the mask step of the hoof and hand spa scenes ------------------------------------------------------

struct MaskSceneCase {
    const char* scene;
    float towelShift;  // canvas units the towel icon ends up moved
    bool handSpa;
};
void PrintTo(const MaskSceneCase& c, std::ostream* os) { *os << c.scene; }

class MaskStep : public SmallSalon, public ::testing::WithParamInterface<MaskSceneCase> {
protected:
    Ref<SceneObject> maskPiece(int i) { return salon().Masklayer->childAt(0)->childAt(i); }
    // Sets no box size, unlike the carry() of SalonCare, because addCarrier() already gave this
    // proxy the pin-point box.
    void carry(const char* tool) {
        Ref<SceneObject> proxy = salon().dragged;
        proxy->setName(tool);
        proxy->find<HitBox>()->setEnabled(true);
    }
};

TEST_P(MaskStep, CompletesTwoPiecesShortThenOnlyTheShowerWashesTheMaskOff) {
    const MaskSceneCase c = GetParam();
    // The case's name becomes the scene's name. The same objects are built for both, so the
    // differences checked below come from the scene's name alone.
    open(c.scene);
    Level1Manager& m = salon();
    m.MaskToolReady();
    EXPECT_TRUE(m.Masklayer->shownSelf());
    EXPECT_EQ(m.MaskTool->tag(), "tool");
    EXPECT_TRUE(m.MaskTool->find<HitBox>()->enabled());
    EXPECT_TRUE(m.MaskTool->find<ScaleHelper2>()->enabled());

    // Before the mask is done the shower leaves a piece alone.
    carry("shower");
    // Piece 5 is used because the mask tool never reaches it below. Its box must stay on now, as
    // the shower comes back to this very piece at the end.
    touch(m.dragged, maskPiece(5));
    EXPECT_TRUE(maskPiece(5)->find<HitBox>()->enabled());
    EXPECT_FALSE(masked(maskPiece(5)));

    carry("MaskTool");
    // Six pieces less three: pieces 0 to 2 are touched and counted, which leaves the step one
    // touch short of completion at four.
    for (int i = 0; i < kMaskPieces - 3; ++i) touch(m.dragged, maskPiece(i));
    EXPECT_EQ(m.MaskCouner, kMaskPieces - 3);
    EXPECT_FALSE(m.isSecond);
    for (int i = 0; i < kMaskPieces - 3; ++i) {
        EXPECT_TRUE(masked(maskPiece(i)));
        EXPECT_FALSE(maskPiece(i)->find<HitBox>()->enabled());
    }
    // Read before the completing touch, because that touch moves the icons. In "Level2C" the towel
    // goes from 0 to 40, the dryer from -150 to -110 and the shower from 150 to 110; in "Level2"
    // the towel stays.
    const Vec3 towel = m.TowelTool->localPosition();
    const Vec3 dryer = m.DryerTool->localPosition();
    const Vec3 shower = m.showerTool->localPosition();

    // All but two: done.
    touch(m.dragged, maskPiece(kMaskPieces - 3));
    EXPECT_TRUE(m.isSecond);
    EXPECT_EQ(m.MaskCouner, 0);
    EXPECT_EQ(m.MaskTool->tag(), "done");
    EXPECT_FALSE(m.MaskTool->find<HitBox>()->enabled());
    EXPECT_EQ(m.showerTool->tag(), "tool");
    EXPECT_TRUE(armed(m.showerTool));
    EXPECT_FALSE(m.dragged->find<HitBox>()->enabled());
    EXPECT_FALSE(m.dragged->find<PictureView>()->visible());
    EXPECT_TRUE(SoundsManagerr::instance->LiquadSound->playing());
    // Completion masks the two untouched pieces as well and switches all the boxes on again, also
    // those the mask tool had switched off. Without the boxes the shower could not touch a piece
    // to rinse it.
    for (int i = 0; i < kMaskPieces; ++i) {
        EXPECT_TRUE(masked(maskPiece(i)));
        EXPECT_TRUE(maskPiece(i)->find<HitBox>()->enabled());
    }
    for (int i = 0; i < m.waterDropParent->childTotal(); ++i)
        EXPECT_TRUE(m.waterDropParent->childAt(i)->find<HitBox>()->enabled());
    EXPECT_FLOAT_EQ(m.TowelTool->localPosition().y, towel.y + c.towelShift);
    EXPECT_FLOAT_EQ(m.DryerTool->localPosition().y, dryer.y + 40.0f);
    EXPECT_FLOAT_EQ(m.showerTool->localPosition().y, shower.y - 40.0f);
    EXPECT_EQ(m.MaskTool->find<UiPicture>()->enabled(), c.handSpa);
    EXPECT_EQ(m.toolGrid->shownSelf(), !c.handSpa);
    EXPECT_EQ(m.handCollider->shownSelf(), c.handSpa);
    w.seconds(1.1);
    EXPECT_NEAR(m.sb->value(), 0.59f, kNear);
    if (c.handSpa) expectNear(m.StripPlate->position(), Vec3(-3.12f, -2.21f, 0.0f));

    // Now the shower rinses the mask off piece by piece.
    carry("shower");
    // The completing touch switched the proxy's box off, so carry() had to switch it on again
    // first. Piece 4 keeps its mask, which shows that one touch rinses one piece.
    touch(m.dragged, maskPiece(5));
    EXPECT_FALSE(masked(maskPiece(5)));
    EXPECT_FALSE(maskPiece(5)->find<HitBox>()->enabled());
    EXPECT_TRUE(masked(maskPiece(4)));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(Scenes, MaskStep,
                         ::testing::Values(MaskSceneCase{"Level2", 0.0f, false},
                                           MaskSceneCase{"Level2C", 40.0f, true}));

}  // namespace
