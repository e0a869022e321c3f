/*
 * Runs script coroutines frame by frame in a simulated game world and checks when they resume,
 * what ends them and what their handles report. The probe script's sequences write marks holding
 * the frame, the current frame step and a text into one global list, and the tests compare that
 * list with worked-out timelines. Marker stages keep the step number current, so a mark is right
 * only in a world that has them. The list and the step number are globals that outlive a test, so
 * they are cleared before each test and wherever one test reuses them. Compile-time checks settle
 * which callables may be started at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceBinding.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

// Which frame step is running, set by marker stages the fixture adds.
int stageNow = 0;

// One observation made by a running sequence. Whole lists are compared with ==, so frame, stage
// and text must all agree, and so must their order.
struct Mark {
    std::uint64_t frame;
    int stage;
    std::string what;
    bool operator==(const Mark&) const = default;
};
// Shared by all probes in all worlds, so a test that loops over cases clears it before it counts
// marks again.
std::vector<Mark> marks;

// Long enough to live on the heap: a dangling copy is a use-after-free.
std::string longText(std::string_view tag) { return std::string(tag) + std::string(40, '.') + "end"; }

// The script whose sequences the tests run. Its counters and marks show from outside how far each
// run got.
class SeqProbe : public ObjectScript {
public:
    // Compared for equality, so Steps starts in one frame at most. Left at 0 it starts nothing,
    // because the first stepped frame is already number 1.
    std::uint64_t startFrame = 0;  // onFrame of this frame starts Steps(waits)
    std::vector<Wait> waits;
    int ticks = 0;
    int cycles = 0;
    std::string selfEnd;  // what a SelfEnding step does to its own run
    // Has to be assigned before the run reaches its own stop, which works because SelfEnding waits
    // a frame first.
    SequenceHandle own;   // for "stop its handle"

    // Gives sequences the names that startByName, stopByName and the log use. Steps, Countdown,
    // FaultsAtOnce and TouchesOwner stay unnamed and can be started only through a member pointer.
    // Plain is registered as an ordinary method, so that starting it by name can be shown to
    // fault.
    static void describe(ClassBuilder<SeqProbe>& c) {
        addSequence(c, "Ticker", &SeqProbe::Ticker);
        addSequence(c, "Cycle", &SeqProbe::Cycle);
        addSequence(c, "Say", &SeqProbe::Say);
        addSequence(c, "SelfEnding", &SeqProbe::SelfEnding);
        addSequence(c, "Faulty", &SeqProbe::Faulty);
        c.method("Plain", &SeqProbe::Plain);
    }

    std::uint64_t frame() const { return game().time().frame; }
    // Reads the frame through the script, so it may be called on a destroyed script only while its
    // memory is still there, that is, until step 8 of that frame.
    void note(std::string what) { marks.push_back({frame(), stageNow, std::move(what)}); }

    void onFrame() override {
        if (frame() == startFrame) startSequence(this, &SeqProbe::Steps, waits);
    }
    void Plain() {}

    // The list is taken by value and lives in the coroutine frame, so the loop's reference stays
    // valid across each wait.
    Sequence Steps(std::vector<Wait> list) {
        note("start");
        for (const Wait& w : list) {
            co_await w;
            note("step");
        }
    }
    // Counts once at the start and once per frame after that: started and then stepped 3 frames,
    // it has added 1 + 3 = 4.
    Sequence Ticker() {
        for (;;) {
            ++ticks;
            co_await waitFrame();
        }
    }
    // Ends and restarts itself by name every second.
    Sequence Cycle() {
        co_await wait(1.0f);
        ++cycles;
        // The stop must come before the start, or it would end the new copy as well. It also ends
        // the run that is executing, yet the lines below still run, because an ended run finishes
        // its current step.
        stopByName(this, "Cycle");
        startByName(this, "Cycle");
        note("cycle end");
    }
    // Leaves one mark before the wait and one after it, so a test can tell a run that was cut off
    // from one that finished.
    Sequence Say(std::string text) {
        note("say " + text);
        co_await wait(0.5f);
        note("said " + text);
    }
    // Makes no mark at the start, so marks holds nothing but the moments at which the waits ended.
    Sequence Countdown(std::string label, float seconds) {
        co_await wait(seconds);
        note(label);
    }
    // Ends its own run in the middle of a step, then keeps using its frame.
    Sequence SelfEnding(std::string param) {
        std::string local = longText("local");
        // The run must be suspended once before it ends itself: by then the start has returned,
        // the caller's argument may be gone and a handle can be stored in own.
        co_await waitFrame();
        if (selfEnd == "hide") object().setShown(false);
        else if (selfEnd == "hide parent") object().parent()->setShown(false);
        else if (selfEnd == "destroy") game().destroy(objectRef());
        else if (selfEnd == "remove script") object().removePart(*this);
        else if (selfEnd == "stop by name") stopByName(this, "SelfEnding");
        else if (selfEnd == "stop its handle") own.stop();
        // Both strings live in the coroutine frame, so writing to them after the run was ended
        // fails under a sanitizer if that frame was freed too early.
        local += "!";
        param += "!";
        // The total length proves both strings survived: 5 + 40 + 3 = 48 characters each, 49 with
        // the added mark, so the text ends in 98.
        note("rest of step " + std::to_string(local.size() + param.size()));
        co_await waitFrame();
        note("resumed");
    }
    // Faults after a wait, when the scheduler and not the starter is the caller. Using the empty
    // handle throws, so the second mark is never made.
    Sequence Faulty() {
        note("before");
        co_await wait(0.1f);
        Ref<SceneObject> absent;
        absent->setName("never");
        note("after");
    }
    Sequence FaultsAtOnce() {
        Ref<SceneObject> absent;
        absent->setName("never");
        // Never reached, but it is needed: with no co_await in the body, this keyword is what
        // makes the function a coroutine.
        co_return;
    }
    // Touches the script after every wait: resumed after the script is gone,
    // the sanitizer build sees a use-after-free.
    Sequence TouchesOwner() {
        for (;;) {
            co_await waitFrame();
            ++ticks;
            cycles = static_cast<int>(object().name().size());
        }
    }

    // Shapes the checks below must refuse.
    Sequence TakesReference(const std::string& text);
    // This and its neighbours have no body. They appear only inside decltype, which needs the
    // declaration alone.
    Sequence TakesPointer(SceneObject* object);
    Sequence TakesView(std::string_view text);
    Sequence TakesWrapper(std::reference_wrapper<std::string> text);
};
CAREDAY_REGISTER(SeqProbe);

// A free coroutine and a captureless lambda may be started; they keep their
// by-value arguments for the whole run.
Sequence freeCountdown(Ref<SceneObject> target, std::string label) {
    co_await wait(0.25f);
    target->setName(label);
}
// The unary + used at the starts turns this lambda into a plain function pointer, which is
// possible only because it captures nothing.
constexpr auto lambdaCountdown = [](Ref<SceneObject> target, std::string label) -> Sequence {
    co_await wait(0.25f);
    target->setName(label);
};
// A lambda coroutine reaches its captures through the closure object, not through its own frame,
// so a run could outlive the text. Just its type is used, in a check below.
const auto capturingLambda = [text = longText("captured")]() -> Sequence {
    co_await wait(0.25f);
    marks.push_back({0, 0, text});
};

// Turns a refused call into false instead of a build error, so refusals can be asserted. This
// works because startSequence rejects bad shapes in its declaration and not inside its body.
template <class Fn, class... A>
constexpr bool startable = requires(SeqProbe* p, Fn fn, A... a) { startSequence(p, fn, a...); };
template <class Fn>
constexpr bool registrable = requires(ClassBuilder<SeqProbe>& c, Fn fn) { addSequence(c, "x", fn); };

// By-value parameters and plain functions pass...
static_assert(startable<decltype(&SeqProbe::Say), std::string>);
static_assert(startable<decltype(&freeCountdown), Ref<SceneObject>, std::string>);
static_assert(startable<decltype(+lambdaCountdown), Ref<SceneObject>, std::string>);
// ...references, pointers, views and lambdas with captures do not.
static_assert(!startable<decltype(&SeqProbe::TakesReference), std::string>);
static_assert(!startable<decltype(&SeqProbe::TakesPointer), SceneObject*>);
static_assert(!startable<decltype(&SeqProbe::TakesView), std::string_view>);
static_assert(!startable<decltype(&SeqProbe::TakesWrapper), std::reference_wrapper<std::string>>);
static_assert(!startable<decltype(capturingLambda)>);
// Registration must refuse the same shape as a direct start, or a name would be a way around the
// check.
static_assert(!registrable<decltype(&SeqProbe::TakesReference)>);
static_assert(registrable<decltype(&SeqProbe::Say)>);

// Gives each test a fresh world with markers in it. Tests that build their own TestWorld get no
// markers unless they add them.
class SequenceTest : public ::testing::Test {
protected:
    // The last marker stays in force between frames, so a mark made by test code after a step
    // carries stage 9.
    void SetUp() override {
        marks.clear();
        stageNow = 0;
        // Marker stages run before the platform's own in each step.
        g.addStage(Stage::BeforeFrame, -2000, [] { stageNow = 1; });
        g.addStage(Stage::Pointer, 1000, [] { stageNow = 5; });
        g.addStage(Stage::Timers, -1000, [] { stageNow = 6; });
        g.addStage(Stage::Animate, -1000, [] { stageNow = 7; });
        g.addStage(Stage::EndOfFrame, -1000, [] { stageNow = 8; });
        g.addStage(Stage::Draw, -1000, [] { stageNow = 9; });
    }
    SeqProbe& probe(const std::string& name = "P", Ref<SceneObject> parent = {}) {
        return g.create(name, parent)->add<SeqProbe>();
    }
    Scheduler& scheduler() { return g.system<Scheduler>(); }
    std::vector<Mark> marksOf(std::string_view what) const {
        std::vector<Mark> out;
        for (const auto& m : marks)
            if (m.what == what) out.push_back(m);
        return out;
    }

    TestWorld world;
    // Declared after world because it is initialised from it, and members are initialised in
    // declaration order.
    Game& g = world.game();
};

constexpr double kFrame60 = 1.0 / 60.0;
// A frame length that does not divide the waits, so they overshoot: 23 frames give 0.483 s, 24
// give 0.504 s, and a wait of 0.5 s ends at frame 24.
constexpr double kUneven = 0.021;

// One row of the timing table: a frame length, a game speed, the waits done in turn and where each
// must end. A wait that never ends has no entry in ends.
struct Timeline {
    const char* name;
    double dt;
    float speed;
    std::vector<Wait> waits;
    // Each wait's end: frames after the start frame, and the frame step.
    std::vector<std::pair<int, int>> ends;
};

TEST_F(SequenceTest, WaitsEndAtTheFirstStepThatReachesThem) {
    // The rows marked as a hair above need a small tolerance: three frames of 1/60 s fall just
    // short of 0.05f, and an exact comparison would wait for a fourth. The uneven chained row
    // shows that overshoot is dropped: the first wait ends at 0.063 s, and with the extra 0.013 s
    // carried over the second would end at frame 5, not 6.
    const std::vector<Timeline> table = {
        {"zero: this frame's step 6", kFrame60, 1, {wait(0)}, {{0, 6}}},
        {"half a second", kFrame60, 1, {wait(0.5f)}, {{30, 6}}},
        {"0.05 s (a hair above in float) is three frames", kFrame60, 1, {wait(0.05f)}, {{3, 6}}},
        {"waits asked for in step 6 count from the next frame", kFrame60, 1, {wait(0), wait(0)}, {{0, 6}, {1, 6}}},
        {"no overshoot is carried", kFrame60, 1, {wait(0.05f), wait(0.05f), wait(0.05f)}, {{3, 6}, {6, 6}, {9, 6}}},
        {"one frame", kFrame60, 1, {waitFrame(), waitFrame()}, {{1, 6}, {2, 6}}},
        {"end of frame", kFrame60, 1, {waitEndOfFrame(), waitEndOfFrame()}, {{0, 8}, {1, 8}}},
        {"end of frame, then a zero wait", kFrame60, 1, {waitEndOfFrame(), wait(0)}, {{0, 8}, {1, 6}}},
        {"speed 2 halves game waits", kFrame60, 2, {wait(0.5f)}, {{15, 6}}},
        {"speed 2 leaves real time", kFrame60, 2, {waitRealtime(0.5f)}, {{30, 6}}},
        {"speed 0 stops game waits", kFrame60, 0, {wait(0.5f)}, {}},
        {"speed 0: a zero wait still ends", kFrame60, 0, {wait(0)}, {{0, 6}}},
        {"speed 0: real time and frames go on", kFrame60, 0, {waitRealtime(0.4f), waitFrame()}, {{24, 6}, {25, 6}}},
        {"uneven: half a second", kUneven, 1, {wait(0.5f)}, {{24, 6}}},
        {"uneven: 0.1 s", kUneven, 1, {wait(0.1f)}, {{5, 6}}},
        {"uneven: 0.063 s (a hair above) is three frames", kUneven, 1, {wait(0.063f)}, {{3, 6}}},
        {"uneven: chained", kUneven, 1, {wait(0.05f), wait(0.05f)}, {{3, 6}, {6, 6}}},
        {"uneven: speed 2", kUneven, 2, {wait(0.5f), waitRealtime(0.5f)}, {{12, 6}, {36, 6}}},
        {"uneven: speed 0, real time", kUneven, 0, {waitRealtime(0.1f)}, {{5, 6}}},
    };
    // Steps starts from onFrame, ahead of step 6, which is why a zero wait can still end in the
    // start frame.
    constexpr std::uint64_t kStart = 3;
    // The latest expected end is 36 frames after the start, so the rest of the run would expose
    // extra marks, or a wait that ends although speed 0 should hold it.
    constexpr int kFrames = 120;
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Each row needs its own world so that frame numbers and clocks begin anew. The fixture's
        // world is not stepped here, and its markers do not act for this one.
        TestWorld w;
        w.game().time().speedFactor = row.speed;
        auto& p = w.game().create("P")->add<SeqProbe>();
        p.startFrame = kStart;
        p.waits = row.waits;
        stageNow = 0;
        w.game().addStage(Stage::Timers, -1000, [] { stageNow = 6; });
        w.game().addStage(Stage::EndOfFrame, -1000, [] { stageNow = 8; });
        w.game().addStage(Stage::Draw, -1000, [] { stageNow = 9; });
        marks.clear();
        w.step(kFrames, row.dt);
        ASSERT_EQ(marksOf("start").size(), 1u);
        std::vector<std::pair<int, int>> ends;
        // Made relative to the start frame: a mark in frame 33 becomes 30.
        for (const auto& m : marksOf("step")) ends.emplace_back(static_cast<int>(m.frame - kStart), m.stage);
        EXPECT_EQ(ends, row.ends);
    }
}

TEST_F(SequenceTest, TheFirstStepRunsAtTheStart) {
    auto& p = probe();
    // Brings the world to frame 1 and leaves the marker at 9, the values the mark below must
    // carry.
    world.step();
    startSequence(&p, &SeqProbe::Say, std::string("hi"));
    EXPECT_EQ(marks, (std::vector<Mark>{{1, 9, "say hi"}}));
    // The run was started through a member pointer, yet it is counted under the name describe gave
    // that member.
    EXPECT_EQ(scheduler().running(p, "Say"), 1);
    world.seconds(0.5);
    EXPECT_EQ(marksOf("said hi").size(), 1u);
    EXPECT_EQ(scheduler().running(p), 0);
}

// One way to disturb a script from outside, and whether its runs must be over afterwards.
struct Ending {
    const char* name;
    std::function<void(Game&, SceneObject& object, SeqProbe& script)> act;
    bool ends;
};

TEST_F(SequenceTest, HidingOrRemovingEndsTheRunSwitchingOffDoesNot) {
    const std::vector<Ending> table = {
        {"hide the object", [](Game&, SceneObject& o, SeqProbe&) { o.setShown(false); }, true},
        {"hide an ancestor", [](Game&, SceneObject& o, SeqProbe&) { o.parent()->setShown(false); }, true},
        {"move under a hidden parent",
         [](Game& g, SceneObject& o, SeqProbe&) {
             auto hidden = g.create("Hidden");
             hidden->setShown(false);
             o.setParent(hidden);
         },
         true},
        {"destroy the object", [](Game& g, SceneObject& o, SeqProbe&) { g.destroy(o.ref()); }, true},
        {"destroy an ancestor", [](Game& g, SceneObject& o, SeqProbe&) { g.destroy(o.parent()); }, true},
        {"remove the script", [](Game&, SceneObject& o, SeqProbe& s) { o.removePart(s); }, true},
        {"switch the script off", [](Game&, SceneObject&, SeqProbe& s) { s.setEnabled(false); }, false},
        {"hide a sibling", [](Game& g, SceneObject&, SeqProbe&) { g.create("Other")->setShown(false); }, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        auto root = w.game().create("Root");
        auto obj = w.game().create("P", root);
        auto& s = obj->add<SeqProbe>();
        // A handle that turns empty once the script is gone. After act the plain reference may
        // dangle, so the ending cases go on through this handle.
        const Ref<SeqProbe> kept = s.refAs<SeqProbe>();
        auto& sched = w.game().system<Scheduler>();
        startSequence(&s, &SeqProbe::Ticker);
        startSequence(&s, &SeqProbe::TouchesOwner);
        w.step(3);
        // Ticker counts 1 at its start and 3 in the frames; TouchesOwner waits first and adds 3,
        // which makes 7.
        ASSERT_EQ(s.ticks, 1 + 3 + 3);
        row.act(w.game(), obj.get(), s);
        if (!row.ends) {
            w.step(3);
            // Both runs go on, so 3 frames add 2 * 3 = 6.
            EXPECT_EQ(s.ticks, 7 + 6);
            EXPECT_EQ(sched.running(s), 2);
            continue;
        }
        // Checked before another frame runs: the runs must be over at once, not at the next
        // resume.
        EXPECT_EQ(sched.runningTotal(), 0);
        // Frees happen at step 8; later frames must not resume into the script.
        w.step(5);
        // Passes only for the cases that hide or move the object. Where the object or the script
        // was removed, there is nothing left to show again.
        if (Ref<SeqProbe> left = kept; left && obj) {
            EXPECT_EQ(left->ticks, 7);
            obj->setShown(true);
            root->setShown(true);
            // Undoes the move under the hidden parent; in the other cases the parent is root
            // already.
            obj->setParent(root);
            w.step(3);
            EXPECT_EQ(left->ticks, 7);  // an ended run never comes back
        }
        EXPECT_EQ(sched.runningTotal(), 0);
    }
}

TEST_F(SequenceTest, EndingItselfLetsTheStepRunToItsEnd) {
    // Stopping through the handle is missing here because the script must first be given that
    // handle; the next test does so.
    for (const char* how : {"hide", "hide parent", "destroy", "remove script", "stop by name"}) {
        SCOPED_TRACE(how);
        marks.clear();
        TestWorld w;
        auto root = w.game().create("Root");
        auto obj = w.game().create("P", root);
        auto& s = obj->add<SeqProbe>();
        s.selfEnd = how;
        // A heap copy that is gone once the start returns.
        auto arg = std::make_unique<std::string>(longText("param"));
        startByName(&s, "SelfEnding", *arg);
        arg.reset();
        w.step(10);
        const auto rest = longText("local").size() + 1 + longText("param").size() + 1;
        // One such mark means that the step ran on to its end after the stop with both strings
        // intact.
        EXPECT_EQ(marksOf("rest of step " + std::to_string(rest)).size(), 1u);
        EXPECT_TRUE(marksOf("resumed").empty());
        EXPECT_EQ(w.game().system<Scheduler>().runningTotal(), 0);
    }
}

TEST_F(SequenceTest, AHandleStopsOnlyItsOwnRunAlsoFromInside) {
    auto& p = probe();
    const SequenceHandle first = startSequence(&p, &SeqProbe::Ticker);
    const SequenceHandle second = startSequence(&p, &SeqProbe::Ticker);
    world.step(2);
    // Two starts count 2, and two runs over 2 frames add 4. After the first is stopped, 2 more
    // frames add only 2.
    ASSERT_EQ(p.ticks, 2 + 4);
    first.stop();
    EXPECT_TRUE(first.done());
    EXPECT_FALSE(second.done());
    world.step(2);
    EXPECT_EQ(p.ticks, 6 + 2);
    first.stop();  // once more: nothing
    EXPECT_EQ(scheduler().running(p), 1);

    // From inside its own step, the step runs to its end.
    p.selfEnd = "stop its handle";
    // The start returns while the run sits in its first wait, so own is filled before the run
    // reads it in the next frame.
    p.own = startSequence(&p, &SeqProbe::SelfEnding, longText("param"));
    world.step(5);
    const auto rest = longText("local").size() + 1 + longText("param").size() + 1;
    EXPECT_EQ(marksOf("rest of step " + std::to_string(rest)).size(), 1u);
    EXPECT_TRUE(marksOf("resumed").empty());
    EXPECT_TRUE(p.own.done());
    EXPECT_FALSE(second.done());
}

TEST_F(SequenceTest, AHandleIsDoneHoweverItsRunEndedAndStaysSafe) {
    using Start = std::function<SequenceHandle(TestWorld&, SeqProbe&)>;
    using End = std::function<void(TestWorld&, SeqProbe&)>;
    const Start ticker = [](TestWorld&, SeqProbe& s) { return startSequence(&s, &SeqProbe::Ticker); };
    // For runs that end without help, by finishing, faulting or being refused.
    const End nothing = [](TestWorld&, SeqProbe&) {};
    struct Case {
        const char* name;
        Start start;
        End end;
        // Whether the handle must still report a live run right after the start. It is false when
        // the first step faults or the start is refused.
        bool runsAtFirst;
    };
    const std::vector<Case> cases{
        {"it finished", [](TestWorld&, SeqProbe& s) { return startSequence(&s, &SeqProbe::Say, std::string("x")); },
         nothing, true},
        {"it faulted", [](TestWorld&, SeqProbe& s) { return startSequence(&s, &SeqProbe::Faulty); }, nothing, true},
        {"it faulted in its first step",
         [](TestWorld&, SeqProbe& s) { return startSequence(&s, &SeqProbe::FaultsAtOnce); }, nothing, false},
        {"it was refused",
         [](TestWorld&, SeqProbe& s) {
             s.object().setShown(false);
             return startSequence(&s, &SeqProbe::Ticker);
         },
         nothing, false},
        {"its object was hidden", ticker, [](TestWorld&, SeqProbe& s) { s.object().setShown(false); }, true},
        {"its object was destroyed", ticker, [](TestWorld& w, SeqProbe& s) { w.game().destroy(s.objectRef()); },
         true},
        {"its script was removed", ticker, [](TestWorld&, SeqProbe& s) { s.object().removePart(s); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        auto& s = w.game().create("P")->add<SeqProbe>();
        const SequenceHandle h = c.start(w, s);
        EXPECT_EQ(h.done(), !c.runsAtFirst);
        c.end(w, s);
        w.seconds(1.0);  // past every wait; frees done
        EXPECT_TRUE(h.done());
        // Stopping a run that is over must do nothing, even where its script has been freed by
        // now.
        h.stop();
        EXPECT_EQ(w.game().system<Scheduler>().runningTotal(), 0);
    }
    // A handle outlives the game that ran it.
    SequenceHandle left;
    {
        TestWorld w;
        left = startSequence(&w.game().create("P")->add<SeqProbe>(), &SeqProbe::Ticker);
        EXPECT_FALSE(left.done());
    }
    EXPECT_TRUE(left.done());
    left.stop();
    EXPECT_TRUE(SequenceHandle().done());
}

TEST_F(SequenceTest, StopByNameFromInsideThenRestart) {
    auto& p = probe();
    // A scene's set-up: end any copy, then start one.
    stopByName(&p, "Cycle");
    startByName(&p, "Cycle");
    world.seconds(5.0);
    // The copies end at frames 60, 120, 180, 240 and 300. Each new wait is asked for in step 6 and
    // counts from the next frame, so the period stays at 60 frames.
    EXPECT_EQ(p.cycles, 5);  // one copy at a time, each restarting the next
    EXPECT_EQ(marksOf("cycle end").size(), 5u);
    EXPECT_EQ(scheduler().running(p, "Cycle"), 1);
}

TEST_F(SequenceTest, StopByNameEndsOnlyTheCallersCopiesStartedByThatName) {
    auto& a = probe("A");
    auto& b = probe("B");
    startByName(&a, "Say", std::string("one"));
    startByName(&a, "Say", std::string("two"));
    startSequence(&a, &SeqProbe::Say, std::string("plain"));  // not by name
    startByName(&b, "Say", std::string("other"));
    world.step();
    stopByName(&a, "Say");
    startByName(&a, "Say", std::string("after"));  // started after the stop: runs
    world.seconds(1.0);
    std::vector<std::string> said;
    for (const auto& m : marks)
        if (m.what.rfind("said ", 0) == 0) said.push_back(m.what);
    // The order follows from the clocks: plain and other started at frame 0 and are due at frame
    // 30, with A's script created first; after started at frame 1 and is due at frame 31.
    EXPECT_EQ(said, (std::vector<std::string>{"said plain", "said other", "said after"}));
}

TEST_F(SequenceTest, ConcurrentCopiesKeepTheirOwnClocksAndArguments) {
    auto& p = probe();
    world.step();
    startSequence(&p, &SeqProbe::Countdown, longText("first"), 1.0f);
    world.step(30);
    startSequence(&p, &SeqProbe::Countdown, longText("second"), 1.0f);
    EXPECT_EQ(scheduler().running(p), 2);
    world.step(90);
    // Started at frames 1 and 31 with 60 frames to wait, they end at 61 and 91. A clock shared by
    // both runs would move one of them.
    EXPECT_EQ(marks, (std::vector<Mark>{{61, 6, longText("first")}, {91, 6, longText("second")}}));

    // Free coroutines and captureless lambdas keep their arguments too.
    auto a = g.create("a");
    auto b = g.create("b");
    // The long texts are temporaries that die with this statement, 15 frames before the runs use
    // them.
    startSequence(&p, &freeCountdown, a, longText("free"));
    startSequence(&p, +lambdaCountdown, b, longText("lambda"));
    world.seconds(0.25);
    EXPECT_EQ(a->name(), longText("free"));
    EXPECT_EQ(b->name(), longText("lambda"));
}

TEST_F(SequenceTest, DueSequencesRunInTheirScriptsCreationOrder) {
    auto& first = probe("First");
    auto& second = probe("Second");
    world.step();
    // All three are due in the same frame. First's script was created earlier, so its run goes
    // first although it started second; Second's two runs keep their start order.
    startSequence(&second, &SeqProbe::Countdown, std::string("second, started first"), 0.5f);
    startSequence(&first, &SeqProbe::Countdown, std::string("first, started second"), 0.5f);
    startSequence(&second, &SeqProbe::Countdown, std::string("second, started third"), 0.5f);
    world.seconds(0.5);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].what, "first, started second");
    EXPECT_EQ(marks[1].what, "second, started first");
    EXPECT_EQ(marks[2].what, "second, started third");
}

TEST_F(SequenceTest, AFaultEndsOnlyThatRun) {
    auto& p = probe();
    startSequence(&p, &SeqProbe::Ticker);
    startByName(&p, "Faulty");
    startSequence(&p, &SeqProbe::FaultsAtOnce);  // in its first step: the caller goes on
    // Logged before any frame was stepped, so the fault was caught inside the start. The text says
    // sequence because FaultsAtOnce has no registered name.
    EXPECT_EQ(world.log().count("ScriptFault in SeqProbe.sequence: empty handle"), 1u);
    world.seconds(1.0);
    EXPECT_EQ(world.log().count("ScriptFault in SeqProbe.Faulty: empty handle"), 1u);
    EXPECT_EQ(marksOf("before").size(), 1u);
    EXPECT_TRUE(marksOf("after").empty());
    EXPECT_EQ(scheduler().running(p), 1);
    // 1 at the start and 60 frames: the two faults did not cost Ticker a single frame.
    EXPECT_EQ(p.ticks, 61);
}

TEST_F(SequenceTest, StartingByName) {
    auto obj = g.create("P");
    auto& p = obj->add<SeqProbe>();
    // A scene-data binding starts it by name, with its fixed argument.
    BoundCall call{obj, "SeqProbe", "Say", std::string("bound")};
    // The first mark appears without a step, so a bound call runs the sequence up to its first
    // wait, as a direct start does.
    EXPECT_TRUE(call.invoke(g));
    EXPECT_EQ(marksOf("say bound").size(), 1u);
    // Ends the bound run too, so a start through a binding counts as a start by name.
    stopByName(&p, "Say");
    world.seconds(1.0);
    EXPECT_TRUE(marksOf("said bound").empty());

    // Names that are no sequence of the kind fault in the caller.
    EXPECT_THROW(startByName(&p, "Nothing"), ScriptFault);
    EXPECT_THROW(startByName(&p, "Plain"), ScriptFault);
    EXPECT_THROW(startByName(&p, "Say"), ScriptFault);  // takes text
    EXPECT_EQ(scheduler().runningTotal(), 0);
}

TEST_F(SequenceTest, AHiddenOrRemovedScriptStartsNothing) {
    auto obj = g.create("Shy");
    auto& p = obj->add<SeqProbe>();
    obj->setShown(false);
    startByName(&p, "Say", std::string("hidden"));
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(world.log().contains("Sequence SeqProbe.Say not started: \"Shy\" is hidden"));
    // Shown again first, so that the next refusal can only come from the object being destroyed.
    obj->setShown(true);
    g.destroy(obj);
    startSequence(&p, &SeqProbe::Ticker);  // memory stays until step 8
    EXPECT_TRUE(world.log().contains("Sequence SeqProbe.Ticker not started: \"Shy\" is out of play"));
    // Still 0, so the refused start did not even run Ticker's first step.
    EXPECT_EQ(p.ticks, 0);
}

TEST_F(SequenceTest, SequencesGoWithTheirSceneAndStayOnKeptObjects) {
    SeqProbe* local = nullptr;
    world.codeScenes().add("One", [&](Game& game) {
        // The pointer is good only while scene One is open, so nothing reads it after Two has been
        // opened.
        local = &game.create("Local")->add<SeqProbe>();
        startSequence(local, &SeqProbe::TouchesOwner);
    });
    world.codeScenes().add("Two", [](Game& game) { game.create("Other"); });
    world.open("One");
    auto& kept = probe("Kept");
    g.keepAcrossScenes(kept.objectRef());
    startSequence(&kept, &SeqProbe::Ticker);
    world.step();
    EXPECT_EQ(scheduler().running(*local), 1);
    world.open("Two");
    world.step(5);  // the old scene's script is freed; its run must not come back
    EXPECT_EQ(scheduler().runningTotal(), 1);
    // 1 at the start and 7 frames: 1 and 5 are stepped here, and the remaining one passes while
    // scene Two is opened.
    EXPECT_EQ(kept.ticks, 1 + 7);
}

}  // namespace
