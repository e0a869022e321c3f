#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Sequence.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

// The press-and-hold machine as the salon steamer writes it: the press sets
// the flag and starts a ticker, which tests the flag, waits, and ticks.
class HoldMachine : public ObjectScript {
public:
    static constexpr float kTick = 0.05f;
    static constexpr float kGain = 0.01f;
    static constexpr float kDone = 0.95f;

    bool isMachine = false;
    float bar = 0.0f;
    int ticks = 0;
    std::uint64_t completedFrame = 0;
    double completedAt = 0.0;

    static void describe(ClassBuilder<HoldMachine>& c) {
        c.method("StartMachine", &HoldMachine::StartMachine);
        c.method("StopMachine", &HoldMachine::StopMachine);
    }
    void StartMachine() {
        isMachine = true;
        startSequence(this, &HoldMachine::VibrateOn2);
    }
    void StopMachine() { isMachine = false; }

    Sequence VibrateOn2() {
        if (!isMachine) co_return;
        co_await wait(kTick);
        for (;;) {
            // A tick runs after every wait, whatever the flag is by then.
            ++ticks;
            game().app().vibrate();
            bar += kGain;
            if (bar >= kDone && completedFrame == 0) {
                completedFrame = game().time().frame;
                completedAt = game().time().time;
                isMachine = false;
            }
            if (!isMachine) co_return;
            co_await wait(kTick);
        }
    }
};
CAREDAY_REGISTER(HoldMachine);

struct Hold {
    const char* name;
    double dt;
    int framesPerTick;
    double completesAfter;  // seconds from the press
};

class HoldToRunTest : public ::testing::Test {
protected:
    HoldMachine& machine() { return g.create("Machine")->add<HoldMachine>(); }
    void press(HoldMachine& m) { BoundCall{m.objectRef(), "HoldMachine", "StartMachine", {}}.invoke(g); }
    void release(HoldMachine& m) { BoundCall{m.objectRef(), "HoldMachine", "StopMachine", {}}.invoke(g); }
    TestWorld world;
    Game& g = world.game();
};

TEST_F(HoldToRunTest, TheNinetySixthTickCompletes) {
    for (const Hold& row : {Hold{"1/60 s frames", 1.0 / 60.0, 3, 4.8}, Hold{"0.021 s frames", 0.021, 3, 288 * 0.021}}) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        auto& m = w.game().create("Machine")->add<HoldMachine>();
        w.step(1, row.dt);
        const std::uint64_t pressFrame = w.game().time().frame;
        const double pressTime = w.game().time().time;
        m.StartMachine();
        w.step(95 * row.framesPerTick, row.dt);
        EXPECT_EQ(m.ticks, 95);
        EXPECT_LT(m.bar, HoldMachine::kDone);  // 95 float additions stay just below
        EXPECT_EQ(m.completedFrame, 0u);
        w.step(row.framesPerTick, row.dt);
        EXPECT_EQ(m.ticks, 96);
        EXPECT_EQ(m.completedFrame, pressFrame + 96 * row.framesPerTick);
        EXPECT_NEAR(m.completedAt - pressTime, row.completesAfter, 1e-9);
        w.step(30, row.dt);
        EXPECT_EQ(m.ticks, 96);  // held on, nothing more
        EXPECT_EQ(w.game().app().vibrations(), 96);
    }
}

TEST_F(HoldToRunTest, AReleaseLetsTheTickWhoseWaitHasBegunRunOnce) {
    auto& m = machine();
    world.step();
    press(m);
    world.step(30);  // ten ticks, the eleventh's wait just begun
    ASSERT_EQ(m.ticks, 10);
    world.step();
    release(m);
    world.step(30);
    EXPECT_EQ(m.ticks, 11);
    EXPECT_EQ(g.system<Scheduler>().running(m), 0);

    // Pressing again continues from the bar's value.
    const float before = m.bar;
    press(m);
    world.step(3);
    EXPECT_EQ(m.ticks, 12);
    EXPECT_EQ(m.bar, before + HoldMachine::kGain);
}

TEST_F(HoldToRunTest, AReleaseAndPressWithinOneWaitRunTwoTickers) {
    auto& m = machine();
    world.step();
    press(m);
    world.step(4);  // one tick, the second's wait begun a frame ago
    release(m);
    press(m);
    EXPECT_EQ(g.system<Scheduler>().running(m), 2);
    world.step(2);
    EXPECT_EQ(m.ticks, 2);  // the old ticker
    world.step(1);
    EXPECT_EQ(m.ticks, 3);  // the new one
    world.step(3);
    EXPECT_EQ(m.ticks, 5);  // both: 0.02 per 0.05 s
    EXPECT_NEAR(m.bar, 0.05f, 1e-6f);
}

}  // namespace
