#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/services/MathUtil.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "shell/hints/MoveHelperGen.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/care_day/FeedingPlay.h"
#include "tests/support/Waits.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kFramesPerTick = 3;  // 0.05 s at 60 frames a second
constexpr int kCompletingTick = 96;
constexpr float kNear = 1e-4f;

// Waits from the touch that starts a step until the next piece is armed.
constexpr double kPourTime = 6.5;   // the spoon can be taken
constexpr double kStirTime = 8.2;   // the feeder can be dragged
constexpr double kSettleTime = 0.8; // the machine button comes
constexpr double kSlack = 0.2;

const Vec3 kFeederOpenAt{-0.37126f, -0.2766252f, 0.0f};
const Vec3 kMachineParked{1.543277f, -4.789983f, 0.0f};
const Vec3 kMachineRunsAt{-2.0f, 0.18f, 0.0f};

float barAfter(int ticks) {
    float v = 0.0f;
    for (int i = 0; i < ticks; ++i) v += 0.01f;
    return v;
}

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, kNear);
    EXPECT_NEAR(a.y, b.y, kNear);
    EXPECT_NEAR(a.z, b.z, kNear);
}

int count(const std::vector<std::string>& sounds, const std::string& clip) {
    int n = 0;
    for (const std::string& s : sounds) n += s == clip;
    return n;
}

// The milk feeder as a child plays it, step by step.
class MilkFlow : public FeedingScene {
protected:
    Ref<SceneObject> zoom() { return milk().Zoom1; }
    Ref<SceneObject> feeder() { return milk().MakingFeeder; }
    Ref<SceneObject> machine() { return milk().FeederMachine; }
    Ref<SceneObject> machineButton() { return milk().MachineButton; }
    UiSlider& bar() { return milk().SatusSlider.get(); }
    int vibrations() { return w.app().vibrations(); }
    SoundSource& machineSound() { return SoundsManagerr::instance->MachineSound.get(); }
    Vec2 buttonAt() { return Vec2(machineButton()->position()); }
    Vec2 tickAt() { return Vec2(milk().FeederTick->position()); }

    void openZoom() {
        dragOnto(pointer, food("milk"), mouth());
        ASSERT_TRUE(w.stepUntil([&] { return zoom()->shown() && still(w, zoom()); }, 1.0, "the zoom has grown"));
    }
    void pour() { dragOnto(pointer, bottle(), feeder()); }
    void stir() { dragOnto(pointer, spoon(), feeder()); }
    void feederOnMachine() { dragOnto(pointer, feeder(), machine()); }
    // From the scene start to the machine button, the way a child gets there.
    void toTheMachine() {
        openZoom();
        pour();
        w.seconds(kPourTime + kSlack);
        stir();
        w.seconds(kStirTime + kSlack);
        feederOnMachine();
        w.seconds(kSettleTime + 0.6);
        ASSERT_TRUE(machineButton()->shown()) << "the machine button did not come";
    }
    // The milk's made state, whichever way it came.
    void expectMilkMade() {
        EXPECT_TRUE(milk().feederdone);
        EXPECT_FALSE(milk().isMachine);
        EXPECT_FALSE(milk().FeederTick->shownSelf());
        EXPECT_FALSE(machineButton()->shownSelf());
        EXPECT_TRUE(milk().TableFeeder->shownSelf());
        EXPECT_TRUE(hitBoxOn(mouth()));
        EXPECT_FALSE(bar().object().shownSelf());
        EXPECT_EQ(bar().value(), 0.0f);
        // The feeder is back in its place among the zoom's children.
        EXPECT_EQ(zoom()->childAt(1), feeder());
        EXPECT_EQ(zoom()->childAt(2), machine());
        EXPECT_FALSE(feeder()->childAt(3)->shownSelf());
    }
};

TEST_F(MilkFlow, TheMilkOnTheMouthOpensTheZoomAndLocksTheList) {
    const Ref<SceneObject> milkIcon = food("milk");
    const Vec3 slot = milkIcon->parent()->position();
    dragOnto(pointer, milkIcon, mouth());
    EXPECT_TRUE(zoom()->shownSelf());
    EXPECT_TRUE(milk().FeederTick->shownSelf());
    EXPECT_FALSE(milk().feederdone);
    EXPECT_FALSE(hitBoxOn(mouth()));
    for (const Ref<SceneObject>& f : feeding().ToolButtons) EXPECT_FALSE(hitBoxOn(f)) << f->name();
    EXPECT_TRUE(drag(milkIcon).isStop);
    EXPECT_EQ(count(soundsPlayed(w.game()), "Bloop"), 1);
    // The release of the milk, still a list food, leaves the locked list
    // unscrollable while its foods are untouchable.
    EXPECT_FALSE(feeding().ToolScroller->scrollVertical);

    w.seconds(0.6);
    expectNear(zoom()->localScale(), Vec3(1.0f));
    expectNear(feeder()->localPosition(), kFeederOpenAt);
    expectNear(feeder()->localScale(), Vec3(0.65f));
    expectNear(feeder()->childAt(0)->localScale(), Vec3(0.6f, 0.02f, 0.0f));
    expectNear(feeder()->childAt(2)->localPosition(), Vec3(2.59f, -0.23f, 0.0f));
    expectNear(machine()->localPosition(), kMachineParked);
    expectNear(machine()->localScale(), Vec3(0.72f));
    // The milk settled back onto its slot, frozen: a drag from it neither
    // moves it nor scrolls the locked list.
    expectNear(milkIcon->position(), slot);
    const float scrolled = feeding().ToolScroller->verticalPosition();
    pointer.press(centreOf(milkIcon));
    pointer.dragAlong(pathFrom(centreOf(milkIcon), centreOf(milkIcon) + Vec2(0.0f, 1.5f)), 2);
    pointer.release();
    EXPECT_EQ(feeding().ToolScroller->verticalPosition(), scrolled);
    expectNear(milkIcon->position(), milkIcon->parent()->position());
}

// The main road: pour, stir, feeder on the machine, hold the button.
TEST_F(MilkFlow, PouringStirringAndTheMachineMakeTheMilk) {
    openZoom();
    const Ref<SceneObject> bottleObject = bottle();
    pour();
    EXPECT_TRUE(drag(bottleObject).isStop);
    EXPECT_FALSE(hitBoxOn(bottleObject));
    EXPECT_TRUE(SoundsManagerr::instance->ShampoSound->playing());
    EXPECT_TRUE(feeder()->childAt(0)->find<ScaleHelper2>()->enabled());
    w.seconds(1.0);
    EXPECT_TRUE(bottleObject->childAt(0)->shownSelf()) << "the milk pours";
    EXPECT_FALSE(hitBoxOn(spoon()));
    w.seconds(kPourTime - 1.0 + kSlack);
    EXPECT_FALSE(bottleObject->childAt(0)->shownSelf());
    EXPECT_FALSE(SoundsManagerr::instance->ShampoSound->playing());
    expectNear(bottleObject->localPosition(), Vec3(0.05f, 0.52f, 0.0f));
    EXPECT_TRUE(hitBoxOn(spoon()));
    EXPECT_TRUE(milk().Sugar->find<MoveHelperGen>()->enabled());
    // The milk level has grown to the scene data's level.
    expectNear(feeder()->childAt(0)->localScale(), Vec3(0.6f, 1.0f, 1.0f));

    const Ref<SceneObject> spoonObject = spoon();
    stir();
    EXPECT_TRUE(drag(spoonObject).isStop);
    EXPECT_TRUE(SoundsManagerr::instance->SteamerSound->playing());
    EXPECT_FALSE(milk().Sugar->find<MoveHelperGen>()->enabled());
    w.seconds(1.0);
    EXPECT_TRUE(spoonObject->childAt(0)->shownSelf()) << "the sugar is stirred in";
    EXPECT_FALSE(feeder()->find<EatingDrag>()->enabled());
    w.seconds(kStirTime - 1.0 + kSlack);
    EXPECT_FALSE(spoonObject->shownSelf());
    EXPECT_FALSE(SoundsManagerr::instance->SteamerSound->playing());
    expectNear(feeder()->childAt(2)->localPosition(), Vec3(0.0f, 2.0f, 0.0f));
    expectNear(feeder()->localPosition(), Vec3(-1.68f, 0.0f, 0.0f));
    expectNear(machine()->localPosition(), Vec3(1.21f, 0.0f, 0.0f));
    EXPECT_TRUE(feeder()->find<EatingDrag>()->active());
    EXPECT_FALSE(drag(feeder()).isStop);
    EXPECT_FALSE(machineButton()->shownSelf());

    feederOnMachine();
    EXPECT_EQ(feeder()->parent(), machine());
    EXPECT_TRUE(drag(feeder()).isStop);
    w.seconds(kSettleTime + 0.6);
    expectNear(machine()->position(), kMachineRunsAt);
    EXPECT_TRUE(machineButton()->shownSelf());
    EXPECT_TRUE(machineButton()->find<UiPicture>()->enabled());

    pointer.press(buttonAt());
    EXPECT_TRUE(milk().isMachine);
    EXPECT_TRUE(hitBoxOn(mouth()));
    EXPECT_TRUE(feeder()->childAt(3)->shownSelf());
    EXPECT_TRUE(bar().object().shownSelf());
    pointer.hold(kCompletingTick * kFramesPerTick);
    expectMilkMade();
    EXPECT_EQ(milk().FullScreenEffect->plays(), 1);
    w.seconds(0.6);
    expectNear(zoom()->localScale(), Vec3(0.0f));
    EXPECT_TRUE(zoom()->shownSelf());  // left at scale 0
    pointer.release();
    w.seconds(1.0);
    expectMilkMade();
}

TEST_F(MilkFlow, TheNinetySixthTickMakesTheMilkWithOneVibrationPerTick) {
    toTheMachine();
    const int before = vibrations();
    pointer.press(buttonAt());
    for (int frame = 1; frame < kCompletingTick * kFramesPerTick; ++frame) {
        pointer.hold();
        const int ticks = frame / kFramesPerTick;
        ASSERT_EQ(vibrations() - before, ticks) << "frame " << frame;
        ASSERT_EQ(bar().value(), barAfter(ticks)) << "frame " << frame;
    }
    EXPECT_LT(bar().value(), 0.95f);
    EXPECT_FALSE(milk().feederdone);
    pointer.hold();  // 4.8 s after the press
    EXPECT_EQ(vibrations() - before, kCompletingTick);
    expectMilkMade();
    EXPECT_FALSE(machineSound().playing());
    EXPECT_EQ(count(soundsPlayed(w.game()), "Fanfare"), 2);  // the stirring's end and the milk's
    // Held on, the hidden button runs nothing more.
    pointer.hold(30);
    EXPECT_EQ(vibrations() - before, kCompletingTick);
    EXPECT_FALSE(machineSound().playing());
    pointer.release();
}

TEST_F(MilkFlow, AReleaseLetsOneMoreTickRunAndTheNextHoldGoesOnFromThere) {
    toTheMachine();
    const int before = vibrations();
    pointer.press(buttonAt());
    pointer.hold(10 * kFramesPerTick);
    ASSERT_EQ(vibrations() - before, 10);
    pointer.release();  // one frame into the wait for tick 11
    EXPECT_FALSE(milk().isMachine);
    EXPECT_FALSE(machineSound().playing());
    EXPECT_FALSE(feeder()->childAt(3)->shownSelf());
    EXPECT_TRUE(machineButton()->childAt(1)->shownSelf());
    w.step(kFramesPerTick - 1);
    EXPECT_EQ(vibrations() - before, 11);
    EXPECT_EQ(bar().value(), barAfter(11));
    EXPECT_TRUE(machineSound().playing()) << "the last tick starts the sound again";
    w.seconds(2.1);
    EXPECT_EQ(vibrations() - before, 11);
    EXPECT_FALSE(machineSound().playing()) << "one play of the clip: it ends by itself";

    pointer.press(buttonAt());
    pointer.hold((kCompletingTick - 11) * kFramesPerTick);
    EXPECT_EQ(vibrations() - before, kCompletingTick);
    expectMilkMade();
    pointer.release();
}

// Two presses within one wait run two tick sequences; the one still waiting
// when the other makes the milk ends without ticking again.
TEST_F(MilkFlow, ASequenceLeftWaitingWhenTheMilkIsMadeDoesNotTickAgain) {
    toTheMachine();
    pointer.press(buttonAt());
    pointer.hold(10 * kFramesPerTick);
    pointer.release(buttonAt());
    pointer.press(buttonAt());
    for (int i = 0; i < 10 * kCompletingTick * kFramesPerTick && !milk().feederdone; ++i) pointer.hold();
    ASSERT_TRUE(milk().feederdone);
    const int atCompletion = vibrations();
    pointer.hold(10);
    EXPECT_EQ(vibrations(), atCompletion);
    EXPECT_FALSE(machineSound().playing());
    expectMilkMade();
    pointer.release();
}

// The tick button, from every state of the flow after the opening.
enum class Stage { open, pouring, stirring, onMachine, ready, running };

struct TickCase {
    const char* name;
    Stage stage;
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class TickButton : public MilkFlow, public ::testing::WithParamInterface<TickCase> {
protected:
    void reach(Stage stage) {
        openZoom();
        if (stage == Stage::open) return;
        pour();
        w.seconds(1.0);
        if (stage == Stage::pouring) return;
        w.seconds(kPourTime - 1.0 + kSlack);
        stir();
        w.seconds(1.0);
        if (stage == Stage::stirring) return;
        w.seconds(kStirTime - 1.0 + kSlack);
        feederOnMachine();
        w.seconds(0.3);
        if (stage == Stage::onMachine) return;
        w.seconds(kSettleTime);
        if (stage == Stage::ready) return;
        pointer.press(buttonAt());
        pointer.hold(20 * kFramesPerTick);
        pointer.release();
    }
};

TEST_P(TickButton, MakesTheMilkAtOnceAndTheZoomCanBePlayedAgain) {
    reach(GetParam().stage);
    ASSERT_FALSE(milk().feederdone);
    const int effects = milk().FullScreenEffect->plays();
    pointer.tap(tickAt());
    expectMilkMade();
    EXPECT_EQ(milk().FullScreenEffect->plays(), effects + 1);
    w.seconds(0.6);
    EXPECT_FALSE(zoom()->shownSelf()) << "hidden 0.5 s after the tick";
    // Whatever was still under way runs to its end and shows no machine button.
    w.seconds(10.0);
    expectMilkMade();
    EXPECT_FALSE(zoom()->shownSelf());

    // When the list is open again (the drink's end does it), the milk opens a
    // zoom that can be played through by hand once more.
    feeding().EnableTool();
    openZoom();
    EXPECT_FALSE(milk().feederdone);
    EXPECT_TRUE(hitBoxOn(bottle()));
    EXPECT_FALSE(hitBoxOn(spoon()));
    EXPECT_TRUE(spoon()->shownSelf());
    EXPECT_FALSE(feeder()->find<EatingDrag>()->enabled());
    EXPECT_FALSE(machineButton()->shownSelf());
    EXPECT_EQ(bar().value(), 0.0f);
    pour();
    w.seconds(kPourTime + kSlack);
    EXPECT_TRUE(hitBoxOn(spoon()));
    stir();
    w.seconds(kStirTime + kSlack);
    feederOnMachine();
    w.seconds(kSettleTime + 0.6);
    ASSERT_TRUE(machineButton()->shownSelf());
    pointer.press(buttonAt());
    pointer.hold(kCompletingTick * kFramesPerTick);
    pointer.release();
    expectMilkMade();
}

INSTANTIATE_TEST_SUITE_P(FromEveryState, TickButton,
                         ::testing::Values(TickCase{"open", Stage::open}, TickCase{"pouring", Stage::pouring},
                                           TickCase{"stirring", Stage::stirring},
                                           TickCase{"onMachine", Stage::onMachine}, TickCase{"ready", Stage::ready},
                                           TickCase{"running", Stage::running}),
                         [](const ::testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

// The tick during the feeder's wait on the machine: the machine still goes to
// its running place, but no button comes.
TEST_F(MilkFlow, TheTickWhileTheFeederSettlesOnTheMachineBringsNoButton) {
    openZoom();
    pour();
    w.seconds(kPourTime + kSlack);
    stir();
    w.seconds(kStirTime + kSlack);
    feederOnMachine();
    w.seconds(0.2);
    pointer.tap(tickAt());
    w.seconds(kSettleTime + 0.6);
    EXPECT_FALSE(machineButton()->shownSelf());
    expectMilkMade();
}

}  // namespace
