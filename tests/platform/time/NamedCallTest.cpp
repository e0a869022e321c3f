/*
 * Checks callLater, callRepeating and cancelCalls, which run a script's method by its registered
 * name after a delay. CallProbe records a label and frame number for each Ping, and the tests
 * compare those frames with the expected ones. A call falls due in a frame's step six, so a zero
 * delay asked for in a frame hook still runs in that frame, while one asked for during step six
 * waits for the next. Other tests cover switched-off, removed and destroyed scripts, faults,
 * cancelling, run order and scene changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Sequence.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

// The defaulted comparison lets whole vectors of hits be compared in one check.
struct Hit {
    std::string who;
    std::uint64_t frame;
    bool operator==(const Hit&) const = default;
};
// Shared by the probes and cleared in SetUp. Tests that need a fresh count partway through clear
// it again.
std::vector<Hit> hits;

class CallProbe : public ObjectScript {
public:
    std::string label = "p";
    std::uint64_t scheduleFrame = 0;  // onFrame of this frame runs schedule
    // An empty function means nothing to schedule; onFrame tests for that first, since calling an
    // empty std::function throws.
    std::function<void(CallProbe&)> schedule;
    bool repeatWhileOn = false;
    int fails = 0;

    // Calls find methods by these names. Takes is registered too, so that its refusal is due to
    // its argument and not to an unknown name.
    static void describe(ClassBuilder<CallProbe>& c) {
        c.method("Ping", &CallProbe::Ping);
        c.method("Fail", &CallProbe::Fail);
        c.method("CancelSelf", &CallProbe::CancelSelf);
        c.method("PingSoon", &CallProbe::PingSoon);
        c.method("Takes", &CallProbe::Takes);
    }
    std::uint64_t frame() const { return game().time().frame; }

    void onFrame() override {
        if (schedule && frame() == scheduleFrame) schedule(*this);
    }
    // The hint pattern: a repeating call while switched on, ended at switch-off.
    void onSwitchOn() override {
        if (repeatWhileOn) callRepeating(this, "Ping", 0.0f, 0.4f);
    }
    void onSwitchOff() override {
        if (repeatWhileOn) cancelCalls(this, "Ping");
    }

    void Ping() { hits.push_back({label, frame()}); }
    void Fail() {
        // Counted before the throw, so fails shows how often the method was entered.
        ++fails;
        throw ScriptFault("failing on purpose");
    }
    void CancelSelf() {
        Ping();
        cancelCalls(this, "CancelSelf");
    }
    // Run as a named call, this asks for another call from within step six.
    void PingSoon() { callLater(this, "Ping", 0.0f); }
    void Takes(int) {}

    Sequence CallsFromStepSix() {
        // A zero wait moves the rest of the sequence into step six, so the call below is requested
        // there and not where the sequence was started.
        co_await wait(0);
        callLater(this, "Ping", 0.0f);
    }
};
CAREDAY_REGISTER(CallProbe);

// Gives one probe's frames relative to from. The numbers are unsigned, so from must not be later
// than a recorded frame or the result wraps round.
std::vector<std::uint64_t> framesOf(const std::string& who, std::uint64_t from = 0) {
    std::vector<std::uint64_t> out;
    for (const auto& h : hits)
        if (h.who == who) out.push_back(h.frame - from);
    return out;
}

class NamedCallTest : public ::testing::Test {
protected:
    void SetUp() override { hits.clear(); }
    CallProbe& probe(const std::string& name) {
        auto& p = g.create(name)->add<CallProbe>();
        // The label equals the object's name, so framesOf can be asked by name.
        p.label = name;
        return p;
    }
    TestWorld world;
    Game& g = world.game();
};

struct CallTimeline {
    const char* name;
    double dt;
    std::function<void(CallProbe&)> schedule;
    int frames;
    std::vector<std::uint64_t> pings;  // frames after the scheduling frame
};

TEST_F(NamedCallTest, CallsFallDueLikeWaits) {
    // The delay is captured by value because the returned function outlives this call.
    const auto later = [](float delay) { return [delay](CallProbe& p) { callLater(&p, "Ping", delay); }; };
    const auto repeating = [](float delay, float interval) {
        return [delay, interval](CallProbe& p) { callRepeating(&p, "Ping", delay, interval); };
    };
    // Expected frames follow from delay over frame length. At 0.021 s a 0.5 s delay needs 24
    // frames, as 23 reach just 0.483 s. For 0.4 s, 19 frames give 0.399 s, which is still too
    // early, so the call comes at 20. Counting from the first call instead would put the second
    // repeat at 39 (0.819 s), not 40.
    const std::vector<CallTimeline> table = {
        {"later 0: this frame", 1.0 / 60, later(0), 10, {0}},
        {"later 0.5 s", 1.0 / 60, later(0.5f), 60, {30}},
        {"later 0.05 s: three frames within the tolerance", 1.0 / 60, later(0.05f), 10, {3}},
        {"repeating from 0 every 0.4 s", 1.0 / 60, repeating(0, 0.4f), 100, {0, 24, 48, 72, 96}},
        {"repeating after 0.5 s every 0.05 s", 1.0 / 60, repeating(0.5f, 0.05f), 40, {30, 33, 36, 39}},
        {"interval 0: once a frame", 1.0 / 60, repeating(0.1f, 0), 9, {6, 7, 8, 9}},
        {"uneven: later 0.5 s", 0.021, later(0.5f), 60, {24}},
        // Each repeat is timed from the frame of the call before: 0.4 s is 20 frames of 0.021.
        {"uneven: repeating every 0.4 s", 0.021, repeating(0, 0.4f), 60, {0, 20, 40, 60}},
    };
    constexpr std::uint64_t kStart = 3;
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        hits.clear();
        // A new world per row restarts the frame count, so kStart means the same frame in each
        // row.
        TestWorld w;
        auto& p = w.game().create("P")->add<CallProbe>();
        p.scheduleFrame = kStart;
        p.schedule = row.schedule;
        // Runs row.frames beyond the scheduling frame, so a ping expected at offset 60 of 60 is
        // still included.
        w.step(static_cast<int>(kStart) + row.frames, row.dt);
        EXPECT_EQ(framesOf("p", kStart), row.pings);
    }
}

TEST_F(NamedCallTest, ARepeatingCallEndsWhenItsScriptSwitchesOff) {
    auto obj = g.create("Hint");
    // Hidden before the script is added, so repeatWhileOn is already set when the first switch-on
    // comes.
    obj->setShown(false);
    auto& p = obj->add<CallProbe>();
    p.label = "Hint";
    p.repeatWhileOn = true;
    // Switched on and off again and again: one series only.
    for (int i = 0; i < 3; ++i) {
        obj->setShown(true);
        world.step(5);
        obj->setShown(false);
        world.step();
    }
    hits.clear();
    world.step(100);
    EXPECT_TRUE(hits.empty());
    const std::uint64_t on = g.time().frame;
    obj->setShown(true);  // between frames: the first call comes in the next one
    world.step(60);
    // At 24 frames per 0.4 s the next call would be at 73, outside the 60 steps. A series left
    // over from the earlier rounds would add extra frames to this list.
    EXPECT_EQ(framesOf("Hint", on), (std::vector<std::uint64_t>{1, 25, 49}));
}

TEST_F(NamedCallTest, CallsReachSwitchedOffScriptsAndEndWithTheScript) {
    auto& off = probe("Off");
    off.setEnabled(false);
    auto& hidden = probe("Hidden");
    hidden.object().setShown(false);
    auto& removed = probe("Removed");
    auto& destroyed = probe("Destroyed");
    for (CallProbe* p : {&off, &hidden, &removed, &destroyed}) callRepeating(p, "Ping", 0.1f, 0.1f);
    // One frame passes with the calls pending; the first is due at frame 6, so the removals below
    // come before it.
    world.step();
    removed.object().removePart(removed);
    g.destroy(destroyed.objectRef());
    world.seconds(0.5);
    // Repeats at frames 6, 12, 18, 24 and 30 make five within the 31 frames stepped.
    EXPECT_EQ(framesOf("Off").size(), 5u);
    EXPECT_EQ(framesOf("Hidden").size(), 5u);
    EXPECT_TRUE(framesOf("Removed").empty());
    EXPECT_TRUE(framesOf("Destroyed").empty());
    EXPECT_TRUE(g.system<Scheduler>().isCalling(off, "Ping"));
}

TEST_F(NamedCallTest, AFaultEndsOnlyThatCall) {
    auto& p = probe("P");
    callRepeating(&p, "Fail", 0.0f, 0.1f);
    callLater(&p, "Ping", 0.0f);
    world.seconds(0.25);
    // Runs fall at about 0, 0.1 and 0.2 s of the 0.25 s. Three faults show that a throw does not
    // cancel the series, and the single Ping shows that other calls of the same script are
    // unaffected.
    EXPECT_EQ(p.fails, 3);  // the repeating call goes on after a fault
    EXPECT_EQ(world.log().count("ScriptFault in CallProbe.Fail: failing on purpose"), 3u);
    EXPECT_EQ(framesOf("P").size(), 1u);
}

TEST_F(NamedCallTest, ACallCanEndItsOwnRepeats) {
    auto& p = probe("P");
    callRepeating(&p, "CancelSelf", 0.0f, 0.0f);
    world.step(10);
    // With interval 0 an uncancelled series would give ten hits. The cancel happens while the call
    // is running, so the scheduler must not queue the next repeat afterwards.
    EXPECT_EQ(framesOf("P"), (std::vector<std::uint64_t>{1}));
    EXPECT_FALSE(g.system<Scheduler>().isCalling(p, "CancelSelf"));
}

TEST_F(NamedCallTest, CallsMadeDuringStepSixWaitForTheNextFrame) {
    auto& fromCall = probe("FromCall");
    callLater(&fromCall, "PingSoon", 0.0f);
    auto& fromSequence = probe("FromSequence");
    startSequence(&fromSequence, &CallProbe::CallsFromStepSix);
    world.step(3);
    // Both were asked for in frame 1's step 6.
    EXPECT_EQ(framesOf("FromCall"), (std::vector<std::uint64_t>{2}));
    EXPECT_EQ(framesOf("FromSequence"), (std::vector<std::uint64_t>{2}));
}

TEST_F(NamedCallTest, DueCallsRunInTheirScriptsCreationOrder) {
    auto& first = probe("First");
    auto& second = probe("Second");
    // Requested in the opposite order on purpose. Both fall due in frame 6, where creation order
    // decides, not request order.
    callLater(&second, "Ping", 0.1f);
    callLater(&first, "Ping", 0.1f);
    world.seconds(0.1);
    EXPECT_EQ(hits, (std::vector<Hit>{{"First", 6}, {"Second", 6}}));
}

TEST_F(NamedCallTest, UnknownOrArgumentTakingMethodsFaultInTheCaller) {
    auto& p = probe("P");
    // The fault is thrown at the request, not when the call would fall due; no frame is stepped
    // here. The refused repeat also leaves nothing scheduled.
    EXPECT_THROW(callLater(&p, "Nothing", 1.0f), ScriptFault);
    EXPECT_THROW(callRepeating(&p, "Takes", 0.0f, 1.0f), ScriptFault);
    EXPECT_FALSE(g.system<Scheduler>().isCalling(p, "Takes"));
}

TEST_F(NamedCallTest, CallsOnAKeptObjectSurviveASceneLoad) {
    world.codeScenes().add("One", [](Game& game) {
        auto& local = game.create("Local")->add<CallProbe>();
        local.label = "Local";
        callLater(&local, "Ping", 0.5f);
        auto& kept = game.create("Kept")->add<CallProbe>();
        kept.label = "Kept";
        callLater(&kept, "Ping", 0.5f);
    });
    world.codeScenes().add("Two", [](Game& game) { game.create("Other"); });
    world.open("One");
    // Must come before Two is opened, as the change of scene ends Local and its pending call.
    g.keepAcrossScenes(world.object("Kept"));
    world.open("Two");
    world.seconds(1.0);
    // 0.5 s is 30 frames, so frame 31 means the delay still counts from frame 1; opening Two did
    // not restart it.
    EXPECT_EQ(framesOf("Kept"), (std::vector<std::uint64_t>{31}));
    EXPECT_TRUE(framesOf("Local").empty());
}

}  // namespace
