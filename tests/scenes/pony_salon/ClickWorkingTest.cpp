/*
 * Plays a salon machine through simulated pointer input, frame by frame, and checks its ticks,
 * progress bar, sounds and final state. The fixture builds a scene in code where a press on the
 * button calls StartMachine and a release calls StopMachine. The tests then reach the running
 * objects through the static instances of the machine, the salon manager and the sound bank. Time
 * advances only when the pointer driver or the world steps, so each expectation depends on an
 * exact frame count. The tests that release and press again within one wait cover two tick
 * sequences sharing one bar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/CatalogEntries.h"
#include "platform/input/PressTrigger.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/ClickWorking.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kFramesPerTick = 3;  // 0.05 s at 60 frames a second
// Ninety-five single-precision additions of 0.01 still end below 0.95f, so the machine completes
// one tick later than the decimal sum suggests. At 3 frames a tick that is frame 288 after the
// press.
constexpr int kCompletingTick = 96;
constexpr const char* kSteamerClip = "Click";
constexpr const char* kCompletionClip = "Chime";
const Vec2 kButtonAt{0.0f, -3.0f};
const Vec3 kMachineHome{2.0f, 1.0f, 0.0f};
const Vec3 kDrivenOff{-10.0f, 1.893f, 0.0f};

// The bar after n ticks, added up in single precision as the machine does.
float barAfter(int ticks) {
    // Repeated addition carries the same rounding error as the machine's own sum, which lets the
    // tests compare with EXPECT_EQ. A product such as n * 0.01f may round differently.
    float v = 0.0f;
    for (int i = 0; i < ticks; ++i) v += 0.01f;
    return v;
}

// The clip name also names the new object, which becomes a child of the bank. The returned Ref is
// what the bank's fields hold.
Ref<SoundSource> addSound(Game& g, Ref<SceneObject> bank, const char* clip, bool loop = false) {
    auto& source = g.create(clip, bank)->add<SoundSource>();
    source.clip = g.system<EntryLibrary<SoundDef>>().get(clip);
    source.loop = loop;
    return source.refAs<SoundSource>();
}

Ref<EffectEmitter> addEffect(Game& g, const char* name) {
    auto& emitter = g.create(name)->add<EffectEmitter>();
    emitter.effect = g.system<EntryLibrary<EffectDef>>().get("Burst");
    return emitter.refAs<EffectEmitter>();
}

// The steamer as a salon scene has it: its button takes the press and the
// release, the salon manager (switched off, only its instance is needed) has
// the done button and the completion effect.
class Steamer : public ::testing::Test {
protected:
    void SetUp() override {
        w.codeScenes().add("Level1", [&](Game& g) {
            Ref<SceneObject> bankObject = g.create("SoundsManagerr");
            SoundsManagerr& bank = bankObject->add<SoundsManagerr>();
            bank.SteamerSound = addSound(g, bankObject, kSteamerClip, /*loop=*/true);
            bank.CompletionSound = addSound(g, bankObject, kCompletionClip);

            Level1Manager& salon = g.create("Level1Manager")->add<Level1Manager>();
            salon.setEnabled(false);
            salon.doneButton = g.create("doneButton");
            // Hidden at the start, so that finding it shown later proves the machine completed.
            // The particles and the bar below start hidden for the same reason.
            salon.doneButton->setShown(false);
            salon.FullScreenEffect = addEffect(g, "FullScreenEffect");

            Ref<SceneObject> steamerObject = g.create("ClickWorking");
            ClickWorking& steamer = steamerObject->add<ClickWorking>();
            steamer.MachineHand = g.create("MachineHand");
            steamer.steamParticles = g.create("steamParticles");
            steamer.steamParticles->setShown(false);
            Ref<SceneObject> bar = g.create("SatusSlider");
            bar->setShown(false);
            steamer.SatusSlider = bar->add<UiSlider>().refAs<UiSlider>();
            steamer.VibratingObject = g.create("VibratingObject");
            steamer.VibratingObject->setLocalPosition(kMachineHome);

            Ref<SceneObject> button = g.create("MachineButton");
            button->setPosition(Vec3(kButtonAt, 0.0f));
            button->add<HitBox>();
            PressTrigger& trigger = button->add<PressTrigger>();
            // The trigger finds its target by component and method name, so renaming the class or
            // either method means changing these strings too.
            trigger.onPress.calls.push_back({steamerObject, "ClickWorking", "StartMachine", {}});
            trigger.onRelease.calls.push_back({steamerObject, "ClickWorking", "StopMachine", {}});
            // The machine gets the same object that carries the trigger. When completion hides it,
            // the trigger goes with it and a later release no longer reaches StopMachine.
            steamer.MachineButton = button;
        });
        w.open("Level1");
        w.step();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the accessors below are
        // not used without an instance.
        ASSERT_TRUE(ClickWorking::instance);
    }

    ClickWorking& steamer() { return ClickWorking::instance.get(); }
    UiSlider& bar() { return steamer().SatusSlider.get(); }
    int vibrations() { return w.app().vibrations(); }
    SoundSource& steamerSound() { return SoundsManagerr::instance->SteamerSound.get(); }
    // Each test calls this last, so the log covers its whole run; on failure all log lines are
    // printed.
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    // The world must be declared before the pointer: members are initialised in declaration order,
    // and the driver is built from the world.
    TestWorld w;
    PointerDriver pointer{w};
};

TEST_F(Steamer, APressRunsTheMachine) {
    pointer.press(kButtonAt);
    EXPECT_TRUE(steamer().isMachine);
    EXPECT_FALSE(steamer().MachineHand->shownSelf());
    EXPECT_TRUE(steamer().steamParticles->shownSelf());
    EXPECT_TRUE(steamerSound().playing());
    EXPECT_EQ(vibrations(), 0);  // the first tick comes after a wait
    EXPECT_FALSE(bar().object().shownSelf());
    pointer.hold(kFramesPerTick);
    EXPECT_EQ(vibrations(), 1);
    EXPECT_EQ(bar().value(), 0.01f);
    EXPECT_TRUE(bar().object().shownSelf());
    pointer.release();
    expectNoFault();
}

TEST_F(Steamer, HeldThroughItCompletesOnThe96thTickWithOneVibrationPerTick) {
    pointer.press(kButtonAt);
    // The press frame does not count towards the wait. The loop runs frames 1 to 287 and stops one
    // frame before tick 96.
    for (int frame = 1; frame < kCompletingTick * kFramesPerTick; ++frame) {
        pointer.hold();
        // Integer division gives the ticks finished so far: frames 3 to 5 give 1, frame 6 gives 2,
        // frame 287 gives 95. Checking every frame catches a tick that comes early as well as one
        // that comes late.
        const int ticks = frame / kFramesPerTick;
        ASSERT_EQ(vibrations(), ticks) << "frame " << frame;
        ASSERT_EQ(bar().value(), barAfter(ticks)) << "frame " << frame;
    }
    // 95 ticks: just short of the end.
    EXPECT_LT(bar().value(), 0.95f);
    EXPECT_TRUE(steamer().isMachine);
    EXPECT_FALSE(Level1Manager::instance->doneButton->shownSelf());
    // Counted just before the completing frame, so the comparison below isolates what that single
    // frame plays.
    const std::size_t soundsBefore = soundsPlayed(w.game()).size();

    pointer.hold();  // 4.8 s after the press
    EXPECT_EQ(vibrations(), kCompletingTick);
    EXPECT_FALSE(steamer().isMachine);
    EXPECT_FALSE(bar().object().shownSelf());
    EXPECT_EQ(bar().value(), 0.0f);
    EXPECT_TRUE(Level1Manager::instance->doneButton->shownSelf());
    EXPECT_EQ(Level1Manager::instance->FullScreenEffect->plays(), 1);
    EXPECT_FALSE(steamer().MachineButton->shownSelf());
    // Completion leaves the hand hidden, whereas a release before the end shows it again.
    EXPECT_FALSE(steamer().MachineHand->shownSelf());
    EXPECT_FALSE(steamer().steamParticles->shownSelf());
    const auto sounds = soundsPlayed(w.game());
    // Must be fatal, because back() on an empty list is undefined.
    ASSERT_EQ(sounds.size(), soundsBefore + 1);
    EXPECT_EQ(sounds.back(), kCompletionClip);

    // Only a release stops the steamer's sound, and the hidden button takes none.
    pointer.hold(60);
    EXPECT_TRUE(steamerSound().playing());
    pointer.release();
    EXPECT_TRUE(steamerSound().playing());
    EXPECT_EQ(vibrations(), kCompletingTick);
    const Vec3 at = steamer().VibratingObject->localPosition();
    EXPECT_NEAR(at.x, kDrivenOff.x, 1e-4f);
    EXPECT_NEAR(at.y, kDrivenOff.y, 1e-4f);
    EXPECT_NEAR(at.z, kDrivenOff.z, 1e-4f);
    expectNoFault();
}

TEST_F(Steamer, AReleaseLetsThePendingTickRunOnceMoreAndTheBarKeepsItsValue) {
    pointer.press(kButtonAt);
    pointer.hold(10 * kFramesPerTick);
    ASSERT_EQ(vibrations(), 10);
    pointer.release();  // one frame into the wait for tick 11
    EXPECT_FALSE(steamer().isMachine);
    EXPECT_TRUE(steamer().MachineHand->shownSelf());
    EXPECT_FALSE(steamer().steamParticles->shownSelf());
    EXPECT_FALSE(steamerSound().playing());
    // The release used up one of the three frames, so two remain. Tick 11 still runs although
    // isMachine is already false.
    w.step(kFramesPerTick - 1);
    EXPECT_EQ(vibrations(), 11);
    EXPECT_EQ(bar().value(), barAfter(11));
    // One second has room for 20 more ticks; none may come.
    w.seconds(1.0);
    EXPECT_EQ(vibrations(), 11);
    EXPECT_EQ(bar().value(), barAfter(11));
    EXPECT_TRUE(bar().object().shownSelf());

    // The next hold goes on from there.
    pointer.press(kButtonAt);
    // A new press starts a fresh wait of three frames but keeps the bar, so the next tick is
    // number 12 and not number 1.
    pointer.hold(kFramesPerTick);
    EXPECT_EQ(vibrations(), 12);
    EXPECT_EQ(bar().value(), barAfter(12));
    pointer.release();
    expectNoFault();
}

TEST_F(Steamer, AReleaseAndAPressWithinOneWaitRunTwoTickSequences) {
    pointer.press(kButtonAt);
    pointer.hold(10 * kFramesPerTick);
    pointer.release(kButtonAt);  // the first sequence waits for its next tick
    pointer.press(kButtonAt);    // still within that wait
    // Counting from the first press, tick 10 falls on frame 30, the release takes frame 31 and the
    // second press frame 32. Frame 33 is therefore the first sequence's next tick, and frame 35
    // the second sequence's first.
    w.step(1);
    ASSERT_EQ(vibrations(), 11);  // the first sequence's tick: the machine runs again, so it goes on
    w.step(2);
    ASSERT_EQ(vibrations(), 12);  // the second sequence's first tick
    const float before = bar().value();
    const int vibrationsBefore = vibrations();
    for (int wait = 1; wait <= 4; ++wait) {
        w.step(kFramesPerTick);
        // Both sequences tick once in every three frames, one on frames 36, 39 and so on, the
        // other on 38, 41 and so on.
        EXPECT_EQ(vibrations(), vibrationsBefore + 2 * wait);
    }
    // Continues from the measured value with the 8 ticks of those 4 waits, in the same order of
    // additions, so the comparison can be exact.
    float expected = before;
    for (int i = 0; i < 8; ++i) expected += 0.01f;
    EXPECT_EQ(bar().value(), expected);
    pointer.release();
    expectNoFault();
}

// The second sequence is still waiting when the first completes the bar.
TEST_F(Steamer, ASequenceLeftWaitingAtCompletionDoesNotTickTheDoneMachine) {
    pointer.press(kButtonAt);
    pointer.hold(10 * kFramesPerTick);
    pointer.release(kButtonAt);
    pointer.press(kButtonAt);
    // The limit of 960 frames makes a machine that never completes fail at the next assertion
    // instead of hanging the run.
    for (int i = 0; i < 10 * kCompletingTick && steamer().isMachine; ++i) w.step();
    ASSERT_FALSE(steamer().isMachine);
    ASSERT_TRUE(Level1Manager::instance->doneButton->shownSelf());
    const int atCompletion = vibrations();
    // Far longer than one wait, so the left-over sequence has woken by now. A tick from it would
    // raise the vibration count or lift the bar from zero.
    w.seconds(1.0);
    EXPECT_EQ(vibrations(), atCompletion);
    EXPECT_FALSE(bar().object().shownSelf());
    EXPECT_EQ(bar().value(), 0.0f);
    const Vec3 at = steamer().VibratingObject->localPosition();
    EXPECT_NEAR(at.x, kDrivenOff.x, 1e-4f);
    EXPECT_NEAR(at.y, kDrivenOff.y, 1e-4f);
    expectNoFault();
}

}  // namespace
