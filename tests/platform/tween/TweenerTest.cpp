/*
 * Checks, frame by frame, how the tweener moves, turns, scales and shakes objects and feeds values
 * to scripts. TweenWorld builds a small scene and runs its opening frame; a test then makes
 * tweens, steps frames of a chosen length and compares transforms, received values, tween counts
 * or log lines. The timeline table sends the start, replace, pause, delay and loop rules through
 * one parameterised test, whose later cues run inside the director's onFrame. TweenProbe is both
 * that director and the receiver of value calls. A tween made between two steps first moves in the
 * next one.
 */
#include "platform/data/FieldCodec.h"
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

// Receives value and finish calls by name, and runs the cues of a timeline
// from its onFrame (step 5), the way a game script would start tweens.
class TweenProbe : public ObjectScript {
public:
    // Take writes to both lists in call order. Only the journal also holds finish calls, so it can
    // show that a finish came after the last value.
    std::vector<std::string> journal;
    std::vector<float> values;
    // Empty until a test sets it, which onFrame checks first, because calling an empty
    // std::function throws.
    std::function<void(int frame)> cue;
    int frame = 0;

    // Calls by name such as onValue("Take", ...) reach the methods listed here. A name that is not
    // listed, like "Nowhere" in a later test, ends in a logged ScriptFault.
    static void describe(ClassBuilder<TweenProbe>& c) {
        c.method("Take", &TweenProbe::Take);
        c.method("Finished", &TweenProbe::Finished);
        c.method("Boom", &TweenProbe::Boom);
        c.method("StopOwn", &TweenProbe::StopOwn);
    }
    void Take(float v) {
        values.push_back(v);
        journal.push_back("value " + std::to_string(v));
    }
    void Finished(int n) { journal.push_back("finished " + std::to_string(n)); }
    void Boom(float) { throw ScriptFault("boom"); }
    // Stops the tweens of its own object while the tweener is still inside the call that delivered
    // v. The value is stored first, so the list shows how many calls got through.
    void StopOwn(float v) {
        values.push_back(v);
        stopTweens(objectRef());
    }
    void onFrame() override {
        // Counts before the cue runs, so the cue is handed the number of the frame in progress.
        ++frame;
        if (cue) cue(frame);
    }
};
CAREDAY_REGISTER(TweenProbe);

constexpr double kStep = 0.25;  // exact in binary, so linear positions are exact

// A scene with a top-level object A, a child B under a moved, scaled parent,
// a receiver object and a director that counts frames.
class TweenWorld {
public:
    // The lambda for scene T keeps a pointer to this object, so a TweenWorld must stay where it
    // was built; the tests hold it as a local. Loading and stepping here means the refs and script
    // pointers are filled when the constructor returns.
    TweenWorld() {
        world.codeScenes().add("T", [this](Game& g) {
            a = g.create("A");
            parent = g.create("Parent");
            parent->setLocalPosition(Vec3(10.0f, 0.0f, 0.0f));
            parent->setLocalScale(Vec3(2.0f));
            // B stands at world x 10 with its parent's scale of 2, so local x 1 is world x 12.
            // That gap is what tells world moves from local ones.
            b = g.create("B", parent);
            receiverObject = g.create("Receiver");
            receiver = &receiverObject->add<TweenProbe>();
            director = &g.create("Director")->add<TweenProbe>();
        });
        // Holds none of T's objects, so after loading it an object of T is still there only if it
        // was kept across scenes.
        world.codeScenes().add("Next", [](Game& g) { g.create("Other"); });
        world.game().scenes().load("T");
        world.step(1, kStep);
    }
    Tweener& tweener() { return world.game().system<Tweener>(); }
    void step(int frames = 1, double dt = kStep) { world.step(frames, dt); }
    float ax() const { return a->localPosition().x; }

    // Declared before the refs, so it is destroyed after them: members go in reverse order of
    // declaration.
    TestWorld world;
    Ref<SceneObject> a, parent, b, receiverObject;
    // Plain pointers, which do not notice when their script goes. Do not use them once a test has
    // removed the script, destroyed its object or left the scene.
    TweenProbe* receiver = nullptr;
    TweenProbe* director = nullptr;
};

// With a linear ease x is start + (target - start) * t / time, so results can be worked out by
// hand: 0 to 1 in 1 s gains 0.25 a frame.
TweenArgs linearTo(float x, float time = 1.0f) {
    return TweenArgs().target(Vec3(x, 0.0f, 0.0f)).time(time).ease(EaseKind::linear);
}

// ---- timelines ------------------------------------------------------------

using Act = std::function<void(TweenWorld&)>;
struct Cue {
    // Running tweens advance after step 5 of the same frame, so a pause cued in frame 3 already
    // holds frame 3 at the 0.25 of frame 2. A move cued in frame 3 first shows in frame 4.
    int frame;  // run at step 5 of this frame (the scene opens in frame 1)
    // Run in list order, which changes the outcome: move then pause freezes the new move, pause
    // then move lets it run.
    std::vector<Act> acts;
};
struct Sample {
    // The highest sample frame of a timeline also sets how many frames are run.
    int frame;  // A's x after this frame
    float x;
};
struct Timeline {
    const char* name;
    std::vector<Cue> cues;
    std::vector<Sample> samples;
    // Long frames test the wrap of loops. After 0.25 s, a frame of 1.5 s brings the total to 1.75
    // s: loop gives 0.75, while pingPong is on its way back and gives 1 - 0.75 = 0.25. Another 1.5
    // s makes 3.25 s, again a backward leg, so 0.75; one more second makes 4.25 s, a forward leg
    // at 0.25.
    std::map<int, double> longFrames = {};  // frame -> delta; others kStep
};

// The frame that completes the delay already moves by its whole delta. With a delay of 0.5 s made
// in frame 1, frame 2 uses up 0.25 s and leaves x at 0, and frame 3 completes the delay and shows
// 0.25. The arguments are captured by value because the act runs long after this call returned.
Act move(float x, float time = 1.0f, float delay = 0.0f, LoopKind loop = LoopKind::none) {
    return [=](TweenWorld& w) { w.tweener().tweenMove(w.a, linearTo(x, time).delay(delay).loop(loop)); };
}
// Same target and time as move(x), but the finish receiver makes the settings unequal, so it
// replaces the running move. From 0.5 the next frame gives 0.5 + 0.5 * 0.25 = 0.625; an equal move
// would be dropped and x would reach 0.75.
Act moveTellingReceiver(float x) {
    return [=](TweenWorld& w) { tweenMove(w.a, linearTo(x).onFinish("Finished", w.receiverObject)); };
}
// Freezes the tweens that exist at this moment, delayed ones with their delay. A frozen move still
// counts in the comparison with a new one, so an equal move made during the pause is dropped.
const Act pause = [](TweenWorld& w) { pauseTweens(w.a); };
const Act resume = [](TweenWorld& w) { resumeTweens(w.a); };
// Leaves x where it stands instead of jumping to the target, and also ends a move that is still
// waiting out its delay.
const Act stop = [](TweenWorld& w) { stopTweens(w.a); };
// Hiding holds a tween without ending it. A move with a delay of 0.5 s, hidden in frame 1 and
// shown in frame 3, counts its delay in frames 3 and 4 and stands at 0.25 after frame 4.
const Act hide = [](TweenWorld& w) { w.a->setShown(false); };
const Act show = [](TweenWorld& w) { w.a->setShown(true); };
// Placing A at -1 in frame 2, before a delayed move to 1 begins in frame 3, gives -1 + 2 * 0.25 =
// -0.5. A start value read when the move was made would give 0.25.
Act place(float x) {
    return [=](TweenWorld& w) { w.a->setLocalPosition(Vec3(x, 0.0f, 0.0f)); };
}

// Linear moves of A along x from 0, 1 s, in steps of 0.25 s unless a case says otherwise.
const std::vector<Timeline> kTimelines{
    {"starts the frame after it was made", {{1, {move(1)}}}, {{1, 0}, {2, 0.25f}, {3, 0.5f}, {5, 1}, {6, 1}}},
    {"waits out its delay", {{1, {move(1, 1, 0.5f)}}}, {{2, 0}, {3, 0.25f}, {6, 1}}},
    {"reads its start value when it begins", {{1, {move(1, 1, 0.5f)}}, {2, {place(-1)}}}, {{3, -0.5f}, {6, 1}}},
    {"a move with other settings replaces the running one",
     {{1, {move(1)}}, {3, {move(-1)}}},
     {{3, 0.5f}, {4, 0.125f}, {7, -1}, {8, -1}}},
    {"an equal move is dropped", {{1, {move(1)}}, {3, {move(1)}}}, {{4, 0.75f}, {5, 1}}},
    {"a move with another receiver replaces the running one",
     {{1, {move(1)}}, {3, {moveTellingReceiver(1)}}},
     {{4, 0.625f}, {7, 1}}},
    {"of two moves made in one frame the later wins", {{1, {move(1), move(-1)}}}, {{2, -0.25f}, {5, -1}}},
    {"a pause after a same-frame start freezes it",
     {{1, {move(1), pause}}, {4, {resume}}},
     {{2, 0}, {3, 0}, {4, 0.25f}, {5, 0.5f}}},
    {"a move made after the pause runs", {{1, {pause, move(1)}}}, {{2, 0.25f}, {5, 1}}},
    {"a frozen move still drops an equal new one",
     {{1, {move(1)}}, {3, {pause, move(1)}}, {5, {resume}}},
     {{3, 0.25f}, {4, 0.25f}, {5, 0.5f}, {7, 1}}},
    {"a pause takes in a delayed move and its delay",
     {{1, {move(1, 1, 0.5f), pause}}, {4, {resume}}},
     {{4, 0}, {5, 0.25f}}},
    {"a hidden object's move stands still, its delay too",
     {{1, {move(1, 1, 0.5f), hide}}, {3, {show}}},
     {{2, 0}, {3, 0}, {4, 0.25f}, {5, 0.5f}}},
    {"hiding mid-move holds it until shown",
     {{1, {move(1)}}, {3, {hide}}, {5, {show}}},
     {{3, 0.25f}, {4, 0.25f}, {5, 0.5f}}},
    {"stopTweens ends a move where it stands", {{1, {move(1)}}, {3, {stop}}}, {{3, 0.25f}, {6, 0.25f}}},
    {"stopTweens takes in a delayed move", {{1, {move(1, 1, 0.5f)}}, {2, {stop}}}, {{6, 0}}},
    {"time 0 ends at once", {{1, {move(1, 0)}}}, {{2, 1}}},
    {"loop restarts across a long frame", {{1, {move(1, 1, 0, LoopKind::loop)}}}, {{2, 0.25f}, {3, 0.75f}}, {{3, 1.5}}},
    {"pingPong lands on the right leg across long frames",
     {{1, {move(1, 1, 0, LoopKind::pingPong)}}},
     {{2, 0.25f}, {3, 0.25f}, {4, 0.75f}, {5, 0.25f}},
     {{3, 1.5}, {4, 1.5}, {5, 1.0}}},
    {"a loop number of the wrong kind counts as none",
     {{1, {move(1, 1, 0, static_cast<LoopKind>(7))}}},
     {{5, 1}, {6, 1}},
     {{6, 0.5}}},
};

// GoogleTest finds this through the namespace of Timeline and prints the case name on a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Timeline& t, std::ostream* os) { *os << t.name; }

class TweenTimeline : public ::testing::TestWithParam<Timeline> {};

TEST_P(TweenTimeline, FollowsTheFrameRules) {
    const Timeline& tl = GetParam();
    TweenWorld w;
    // onFrame adds one before calling the cue, so the first step below arrives as frame 2,
    // whatever the opening frame counted.
    w.director->frame = 1;  // the opening frame has run
    // Captures the timeline and the world by reference. The director keeps a copy of this lambda,
    // so both must outlive the steps below.
    const auto runCues = [&](int frame) {
        for (const Cue& c : tl.cues) {
            if (c.frame != frame) continue;
            for (const Act& act : c.acts) act(w);
        }
    };
    w.director->cue = runCues;
    runCues(1);  // frame 1 has been stepped already; its cues run now, as after its step 5
    int last = 0;
    for (const Sample& s : tl.samples) last = std::max(last, s.frame);
    for (int frame = 1; frame <= last; ++frame) {
        // Frame 1 is not stepped again, but its samples are still checked, which shows that making
        // a tween does not move A by itself.
        if (frame > 1) {
            auto it = tl.longFrames.find(frame);
            w.step(1, it == tl.longFrames.end() ? kStep : it->second);
        }
        for (const Sample& s : tl.samples) {
            if (s.frame == frame) {
                // Exact comparison works because the deltas, targets and starts in the table are
                // sums of powers of two and the ease is linear.
                EXPECT_EQ(w.ax(), s.x) << "after frame " << frame;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tweener, TweenTimeline, ::testing::ValuesIn(kTimelines),
                         [](const ::testing::TestParamInfo<Timeline>& info) {
                             // GoogleTest allows letters, digits and underscores in these names
                             // and needs each to be unique, so "time 0 ends at once" becomes
                             // time_0_ends_at_once. Two case names that differ in punctuation
                             // alone would clash. The cast is needed because isalnum is undefined
                             // for negative char values.
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// ---- value tweens ---------------------------------------------------------

TEST(Tweener, ValueTweenDeliversEveryFrameAndTheEndValueExactlyLast) {
    TweenWorld w;
    w.receiver->setEnabled(false);  // calls by name reach a switched-off script
    const auto args = TweenArgs()
                          .from(1.0f)
                          .to(0.19f)
                          .time(1.0f)
                          .ease(EaseKind::linear)
                          .onValue("Take", w.receiverObject)
                          .onFinish("Finished", w.receiverObject, CallArg(7.0));
    tweenValue(w.a, args);
    w.step(1, 0.3);
    w.step(1, 0.3);
    w.step(1, 0.3);
    ASSERT_EQ(w.receiver->values.size(), 3u);
    EXPECT_FLOAT_EQ(w.receiver->values[0], 1.0f + (0.19f - 1.0f) * 0.3f);
    // The fourth step reaches 1.2 s of a 1 s tween. It must deliver 0.19f itself, not 1 + (0.19 -
    // 1) worked out in floats, which can miss it by a rounding error. The three steps after it
    // show that no more values follow.
    w.step(1, 0.3);
    w.step(3, 0.3);
    ASSERT_EQ(w.receiver->values.size(), 4u);
    EXPECT_EQ(w.receiver->values.back(), 0.19f);
    for (std::size_t i = 0; i + 1 < w.receiver->values.size(); ++i) EXPECT_GT(w.receiver->values[i], 0.19f);
    // The number argument 7.0 reaches Finished(int) as 7, and the finish call comes after the last
    // value.
    EXPECT_EQ(w.receiver->journal.back(), "finished 7");
    EXPECT_EQ(w.tweener().tweenCount(w.a), 0);
}

TEST(Tweener, AValueTweenEndsInTheStepWithinAMillionthOfItsTime) {
    TweenWorld w;
    // Three frames of 0.1f fall short of 0.3f by less than 1e-6 s.
    tweenValue(w.a, TweenArgs().from(0).to(1).time(0.3f).ease(EaseKind::linear).onValue("Take", w.receiverObject));
    // The fourth frame would bring another value if the tween were still short of its end after
    // the third, so a size of 3 pins the end to the third frame.
    w.step(4, 0.1);
    ASSERT_EQ(w.receiver->values.size(), 3u);
    EXPECT_EQ(w.receiver->values.back(), 1.0f);
}

TEST(Tweener, ValueTweensNeverReplaceEachOther) {
    TweenWorld w;
    tweenValue(w.a, TweenArgs().from(0).to(1).time(0.5f).ease(EaseKind::linear).onValue("Take", w.receiverObject));
    tweenValue(w.a, TweenArgs().from(5).to(6).time(0.5f).ease(EaseKind::linear).onValue("Take", w.receiverObject));
    w.step(2);
    // Both tweens have the same object, receiver and time, yet both run. Within a frame they
    // deliver in the order they were made: 0.5 and 5.5, then 1 and 6.
    EXPECT_EQ(w.receiver->values, (std::vector<float>{0.5f, 5.5f, 1.0f, 6.0f}));
}

TEST(Tweener, ValueTweenWithoutTargetCallsItsOwnObject) {
    TweenWorld w;
    // Without an object in onValue the name is looked up on the tweened object. Time 0 delivers
    // the end value alone, with no value for the start.
    tweenValue(w.receiverObject, TweenArgs().from(0).to(2).time(0).onValue("Take"));
    w.step();
    EXPECT_EQ(w.receiver->values, std::vector<float>{2.0f});
}

TEST(Tweener, AFaultingOrMissingReceiverEndsOnlyItsTween) {
    TweenWorld w;
    tweenValue(w.a, TweenArgs().from(0).to(1).onValue("Boom", w.receiverObject));
    tweenValue(w.a, TweenArgs().from(0).to(1).onValue("Nowhere", w.receiverObject));
    tweenMove(w.a, linearTo(1));
    // Three frames give a faulting tween the chance to fail again; a count of one log line each
    // shows it was ended at the first fault. The move beside them goes on to 0.75 and is the one
    // tween left.
    w.step(3);
    EXPECT_EQ(w.world.log().count("ScriptFault in TweenProbe.Boom: boom"), 1u);
    EXPECT_EQ(w.world.log().count(
                  "ScriptFault in Tweener.tweenValue: \"Receiver\" has no script with a method Nowhere"),
              1u);
    EXPECT_EQ(w.ax(), 0.75f);
    EXPECT_EQ(w.tweener().tweenCount(w.a), 1);
}

TEST(Tweener, AReceiverMayStopItsOwnTween) {
    TweenWorld w;
    tweenValue(w.receiverObject, TweenArgs().from(0).to(1).ease(EaseKind::linear).onValue("StopOwn"));
    // The first value arrives at 0.25 and stops the tween from inside the call, so the two later
    // frames must deliver nothing.
    w.step(3);
    EXPECT_EQ(w.receiver->values, std::vector<float>{0.25f});
}

// ---- typed receivers -------------------------------------------------------

TEST(Tweener, ATypedReceiverGetsEveryValueOnItsOwnScriptOnly) {
    TweenWorld w;
    w.receiver->setEnabled(false);  // reaches a switched-off script, as calls by name do
    // A second script of the same type on the same object, to show that a typed receiver is bound
    // to one script and not to whichever script has the method.
    TweenProbe& twin = w.receiverObject->add<TweenProbe>();
    tweenValue(w.receiverObject,
               TweenArgs().from(0).to(1).time(0.5f).ease(EaseKind::linear).onValue(w.receiver, &TweenProbe::Take));
    w.step(3);
    EXPECT_EQ(w.receiver->values, (std::vector<float>{0.5f, 1.0f}));
    // Unlike a call by name, another script of the kind on the object is not called.
    EXPECT_TRUE(twin.values.empty());
    EXPECT_EQ(w.tweener().tweenCount(w.receiverObject), 0);
}

TEST(Tweener, ATypedReceiverThatLeftPlayOrFaultsEndsOnlyItsTween) {
    struct Case {
        const char* name;
        void (TweenProbe::*method)(float);
        std::function<void(TweenWorld&)> after;  // once the tweens are made
        // A member pointer carries no method name, so the log names the script type and onValue
        // where a call by name would log TweenProbe.Boom.
        const char* line;
    };
    const std::vector<Case> cases{
        {"its script removed", &TweenProbe::Take,
         [](TweenWorld& w) { w.receiverObject->removePart(*w.receiver); },
         "ScriptFault in Tweener.tweenValue: the receiver of TweenProbe.onValue is gone"},
        {"its object destroyed", &TweenProbe::Take,
         [](TweenWorld& w) { w.world.game().destroy(w.receiverObject); },
         "ScriptFault in Tweener.tweenValue: the receiver of TweenProbe.onValue is gone"},
        {"it throws", &TweenProbe::Boom, [](TweenWorld&) {}, "ScriptFault in TweenProbe.onValue: boom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld w;
        // Both tweens run on A; only the receivers differ.
        tweenValue(w.a, TweenArgs().from(0).to(1).ease(EaseKind::linear).onValue(w.receiver, c.method));
        tweenValue(w.a, TweenArgs().from(0).to(1).ease(EaseKind::linear).onValue(w.director, &TweenProbe::Take));
        tweenMove(w.a, linearTo(1));
        // Runs before the first step, so in the first two cases the receiver is already gone when
        // the first value is due.
        c.after(w);
        w.step(3);
        EXPECT_EQ(w.world.log().count(c.line), 1u);
        EXPECT_EQ(w.director->values, (std::vector<float>{0.25f, 0.5f, 0.75f}));
        EXPECT_EQ(w.ax(), 0.75f);
        // The two left are the director's value tween and the move; the tween with the lost or
        // throwing receiver has ended.
        EXPECT_EQ(w.tweener().tweenCount(w.a), 2);
    }
}

TEST(Tweener, TypedReceiversAreEqualForTheSameScriptAndMethod) {
    TweenWorld w;
    // Equality of the arguments decides whether a new move is dropped or replaces the old one, so
    // script and method must both take part in it.
    const auto on = [](TweenProbe* owner, void (TweenProbe::*method)(float)) {
        return TweenArgs().onValue(owner, method);
    };
    EXPECT_EQ(on(w.receiver, &TweenProbe::Take), on(w.receiver, &TweenProbe::Take));
    EXPECT_NE(on(w.receiver, &TweenProbe::Take), on(w.receiver, &TweenProbe::StopOwn));
    EXPECT_NE(on(w.receiver, &TweenProbe::Take), on(w.director, &TweenProbe::Take));
    EXPECT_NE(on(w.receiver, &TweenProbe::Take), TweenArgs().onValue("Take", w.receiverObject));
    // The last receiver set is the one called.
    EXPECT_EQ(on(w.receiver, &TweenProbe::Take).onValue("Take"), TweenArgs().onValue("Take"));
    // A null owner faults while the arguments are being built, before there is a tween that could
    // fail in a later frame.
    TweenProbe* nobody = nullptr;
    EXPECT_THROW(TweenArgs().onValue(nobody, &TweenProbe::Take), ScriptFault);
}

// ---- the look when a tween begins -----------------------------------------

TEST(Tweener, GroupsDecideWhatReplacesWhat) {
    struct Case {
        const char* name;
        std::function<void(TweenWorld&)> first;  // running before
        std::function<void(TweenWorld&)> second;
        // Two frames pass before counting: the first tween begins in one, the second in the other.
        // The shortest tween lasts 1 s and has run 0.5 s by then, so none has ended by itself.
        int count;  // tweens of A once the second has begun
    };
    const Vec3 v(1.0f);
    const std::vector<Case> cases{
        {"same operation, other settings: replaced", [&](TweenWorld& w) { tweenScale(w.a, v, 1); },
         [&](TweenWorld& w) { tweenScale(w.a, v, 2); }, 1},
        {"different groups run side by side", [&](TweenWorld& w) { tweenScale(w.a, v, 1); },
         [&](TweenWorld& w) { tweenRotate(w.a, v, 1); }, 2},
        {"wobbles of two operations run side by side", [&](TweenWorld& w) { tweenWobbleScale(w.a, v, 1); },
         [&](TweenWorld& w) { tweenWobbleRotate(w.a, v, 1); }, 2},
        {"jitters of one operation replace", [&](TweenWorld& w) { tweenJitterRotate(w.a, v, 1); },
         [&](TweenWorld& w) { tweenJitterRotate(w.a, v * 2.0f, 1); }, 1},
        {"a move and its from-form are one operation", [&](TweenWorld& w) { tweenMove(w.a, v, 1); },
         [&](TweenWorld& w) { tweenMoveFrom(w.a, TweenArgs().target(v).time(1)); }, 1},
        {"a value tween ends the look",
         [&](TweenWorld& w) {
             // The order matters. The look meets the value tween, the oldest, and stops there, so
             // it does not reach the move behind it: value, old move and new move make 3.
             tweenValue(w.a, TweenArgs().from(0).to(1));
             tweenMove(w.a, v, 1);
         },
         [&](TweenWorld& w) { tweenMove(w.a, v, 2); }, 3},
        {"another operation of the group ends the look",
         [&](TweenWorld& w) {
             // As with the value tween, the older scale wobble ends the look before the rotate
             // wobble that would have been replaced.
             tweenWobbleScale(w.a, v, 1);
             tweenWobbleRotate(w.a, v, 1);
         },
         [&](TweenWorld& w) { tweenWobbleRotate(w.a, v, 2); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld w;
        c.first(w);
        w.step();
        c.second(w);
        w.step();
        EXPECT_EQ(w.tweener().tweenCount(w.a), c.count);
    }
}

TEST(Tweener, ADelayedTweenLooksWhenItBeginsNotWhenItIsMade) {
    TweenWorld w;
    tweenMove(w.a, linearTo(-1).delay(0.5f));
    tweenMove(w.a, linearTo(1));  // made later, begins first
    w.step();
    EXPECT_EQ(w.ax(), 0.25f);
    EXPECT_EQ(w.tweener().tweenCount(w.a), 2);
    w.step();  // the delayed move begins and replaces the running one
    EXPECT_EQ(w.tweener().tweenCount(w.a), 1);
    // The start is the 0.25 reached in the frame before, so the replaced move adds nothing in this
    // frame: 0.25 - 1.25 * 0.25 = -0.0625.
    EXPECT_EQ(w.ax(), 0.25f + (-1.0f - 0.25f) * 0.25f);
}

// ---- channels -----------------------------------------------------------------

TEST(Tweener, MovesAreWorldOrParentRelative) {
    TweenWorld w;
    tweenMove(w.b, linearTo(1).time(0));
    w.step();
    EXPECT_EQ(w.b->position(), Vec3(1.0f, 0.0f, 0.0f));
    tweenMove(w.b, linearTo(1).time(0).local());
    w.step();
    EXPECT_EQ(w.b->localPosition(), Vec3(1.0f, 0.0f, 0.0f));
    // Local x 1 under the parent is 10 + 2 * 1 = 12 in the world. The same target without local()
    // put B at world x 1.
    EXPECT_EQ(w.b->position(), Vec3(12.0f, 0.0f, 0.0f));
}

TEST(Tweener, SingleAxesLeaveTheOthersAlone) {
    TweenWorld w;
    w.a->setLocalPosition(Vec3(5.0f, 0.0f, 3.0f));
    tweenMove(w.a, TweenArgs().axisY(2.0f).time(0.5f).ease(EaseKind::linear));
    w.step();
    w.a->setLocalPosition(Vec3(-7.0f, w.a->localPosition().y, 3.0f));  // someone else moves x meanwhile
    w.step();
    // Keeps the x of -7 set halfway. Writing back a whole position remembered from the start would
    // have returned x to 5.
    EXPECT_EQ(w.a->localPosition(), Vec3(-7.0f, 2.0f, 3.0f));
}

TEST(Tweener, RotationTakesTheShortWayAndEndsOnTheAngleAsGiven) {
    TweenWorld w;
    w.a->setLocalRotation(Vec3(0.0f, 0.0f, 350.0f));
    tweenRotate(w.a, TweenArgs().target(Vec3(0.0f, 0.0f, 10.0f)).ease(EaseKind::linear));
    w.step(2);
    // From 350 to 10 the short way is +20 degrees, so the middle is 360, not 180. The path would
    // end at 370, but the last frame sets the angle as given, 10.
    EXPECT_FLOAT_EQ(w.a->localRotation().z, 360.0f);
    w.step(2);
    EXPECT_EQ(w.a->localRotation(), Vec3(0.0f, 0.0f, 10.0f));

    tweenRotate(w.a, TweenArgs().target(Vec3(0.0f, 0.0f, -90.0f)).time(0.5f).ease(EaseKind::linear));
    w.step();
    // From 10 to -90 is a turn of -100 degrees, so halfway stands at 10 - 50 = -40.
    EXPECT_FLOAT_EQ(w.a->localRotation().z, -40.0f);
    w.step();
    EXPECT_EQ(w.a->localRotation().z, -90.0f);
}

TEST(Tweener, ScaleIsLocalAndEasesByTheCurve) {
    TweenWorld w;
    tweenScale(w.b, TweenArgs().target(Vec3(3.0f)).ease(EaseKind::easeOutBounce).time(1.0f));
    w.step();
    EXPECT_FLOAT_EQ(w.b->localScale().x, 1.0f + 2.0f * easeProgress(EaseKind::easeOutBounce, 0.25f));
    w.step(3);
    EXPECT_EQ(w.b->localScale(), Vec3(3.0f));
}

TEST(Tweener, TheDefaultsAreOneSecondOfEaseOutExpo) {
    TweenWorld w;
    // The short form passes target and time and sets no ease, so the curve checked below is the
    // default one.
    tweenMove(w.a, Vec3(4.0f, 0.0f, 0.0f), 1.0f);
    w.step();
    EXPECT_FLOAT_EQ(w.ax(), 4.0f * easeProgress(EaseKind::easeOutExpo, 0.25f));
    w.step(3);
    EXPECT_EQ(w.ax(), 4.0f);
}

TEST(Tweener, MoveFromStartsAtTheGivenPlaceAndEndsWhereTheObjectStood) {
    TweenWorld w;
    w.a->setLocalPosition(Vec3(2.0f, 2.0f, 0.0f));
    tweenMoveFrom(w.a, TweenArgs().target(Vec3(-2.0f, 2.0f, 0.0f)).ease(EaseKind::linear));
    w.step();
    // The given target is the start and the old place the end: -2 + 4 * 0.25 = -1.
    EXPECT_EQ(w.a->localPosition(), Vec3(-1.0f, 2.0f, 0.0f));
    w.step(3);
    EXPECT_EQ(w.a->localPosition(), Vec3(2.0f, 2.0f, 0.0f));
}

// ---- wobble and jitter ----------------------------------------------------

TEST(Tweener, WobbleFollowsItsDecayingSwingWithoutEasingAndEndsWhereItBegan) {
    const Vec3 home(1.0f, 2.0f, 3.0f);
    // Both eases must give the same numbers, since a wobble follows its own curve.
    for (EaseKind ease : {EaseKind::easeOutExpo, EaseKind::linear}) {
        TweenWorld w;
        w.a->setLocalPosition(home);
        tweenWobbleMove(w.a, TweenArgs().amount(Vec3(1.0f, 0.5f, 0.0f)).time(1.0f).ease(ease));
        // p = 0.075: sin(2 pi p / 0.3) = 1, 2^(-0.75) = 0.594603558
        w.step(1, 0.075);
        EXPECT_NEAR(w.a->localPosition().x, 1.0f + 0.594603558f, 1e-6f);
        EXPECT_NEAR(w.a->localPosition().y, 2.0f + 0.5f * 0.594603558f, 1e-6f);
        // Adds 1 s to the 0.075 s already run, which takes the wobble past its end. There it must
        // be back at the exact start, with no rest of the swing left over.
        w.step(20, 0.05);
        EXPECT_EQ(w.a->localPosition(), home);
        EXPECT_EQ(w.tweener().tweenCount(w.a), 0);
    }
}

TEST(Tweener, WobbleRotateAndScaleReturnExactly) {
    TweenWorld w;
    w.a->setLocalRotation(Vec3(0.0f, 0.0f, 33.3f));
    w.a->setLocalScale(Vec3(0.7f));
    tweenWobbleRotate(w.a, Vec3(0.0f, 0.0f, 5.0f), 0.4f);
    tweenWobbleScale(w.a, Vec3(1.0f), 0.5f);
    // 0.1 s is p = 0.25 for the rotation and p = 0.2 for the scale. By the swing formula above
    // these are sines of 300 and 240 degrees, so neither sample falls on a zero crossing.
    w.step(1, 0.1);
    EXPECT_NE(w.a->localRotation().z, 33.3f);
    EXPECT_NE(w.a->localScale().x, 0.7f);
    w.step(30, 1.0 / 60.0);
    EXPECT_EQ(w.a->localRotation(), Vec3(0.0f, 0.0f, 33.3f));
    EXPECT_EQ(w.a->localScale(), Vec3(0.7f));
}

TEST(Tweener, JitterShakesWithinAFadingRangeFromItsOwnNumbersAndEndsOnTheStart) {
    constexpr std::uint32_t kSeed = 99;
    // Seeded like the tested world but without a tween. If the jitter drew from the game's random
    // numbers, the two sequences would differ at the last check.
    TestWorld fresh;
    TweenWorld w;
    w.world.game().random().seed(kSeed);
    fresh.game().random().seed(kSeed);
    const Vec3 home(0.0f, 0.0f, 20.0f);
    w.a->setLocalRotation(home);
    tweenJitterRotate(w.a, TweenArgs().axisZ(4.0f).time(1.0f));
    bool moved = false;
    for (int frame = 1; frame <= 3; ++frame) {
        w.step(1, 0.25);
        const Vec3 r = w.a->localRotation();
        EXPECT_EQ(r.x, 0.0f);
        EXPECT_EQ(r.y, 0.0f);
        // The allowed range shrinks with time: 3, 2 and then 1 degree around 20 after the three
        // frames. The small extra covers float rounding.
        EXPECT_LE(std::fabs(r.z - 20.0f), 4.0f * (1.0f - 0.25f * static_cast<float>(frame)) + 1e-5f);
        // Without this flag a jitter that did nothing would pass the range checks.
        moved = moved || r.z != 20.0f;
    }
    EXPECT_TRUE(moved);
    w.step(1, 0.25);
    EXPECT_EQ(w.a->localRotation(), home);
    EXPECT_EQ(w.world.game().random().next(), fresh.game().random().next());
}

TEST(Tweener, ALoopingJitterRunsUntilStoppedAndEqualCallsKeepOne) {
    TweenWorld w;
    const Vec3 home(0.0f, 1.0f, 0.0f);
    w.a->setLocalPosition(home);
    const auto shake = TweenArgs().axisY(0.02f).time(1.0f).loop(LoopKind::loop).local();
    // Twelve frames of 0.25 s are three full rounds of the loop. An equal call in each frame is
    // dropped, so neither the count grows nor a new tween starts.
    for (int i = 0; i < 12; ++i) {
        tweenJitterMove(w.a, shake);
        w.step();
    }
    EXPECT_EQ(w.tweener().tweenCount(w.a), 1);
    stopTweens(w.a);
    w.step();
    EXPECT_EQ(w.tweener().tweenCount(w.a), 0);
    // Stopping leaves the object somewhere within the jitter range; unlike a jitter that runs out,
    // it is not put back on its start.
    EXPECT_NEAR(w.a->localPosition().y, 1.0f, 0.02f);
}

// ---- data, warnings, lifetime -----------------------------------------------

TEST(Tweener, AnEaseNumberOutsideTheTableIsLinearAndReportedOnce) {
    TweenWorld w;
    const auto bad = static_cast<EaseKind>(40);
    tweenMove(w.a, TweenArgs().target(Vec3(1.0f, 0.0f, 0.0f)).ease(bad));
    w.step();
    EXPECT_EQ(w.ax(), 0.25f);
    // A second tween with the same bad number, whose different target keeps it from being dropped
    // as equal, must not add a second log line.
    tweenMove(w.a, TweenArgs().target(Vec3(-1.0f, 0.0f, 0.0f)).ease(bad));
    w.step();
    EXPECT_EQ(w.world.log().count("Tweener: ease 40 is not an ease kind (0 to 32); it counts as linear"), 1u);
}

// Stands in for a real load: errors are collected, warnings are dropped, and the resolve calls
// return without running their callbacks.
class NullLoad : public LoadContext {
public:
    explicit NullLoad(Game& g) : game_(g) {}
    std::vector<std::string> errors;
    void error(const std::string& where, const std::string& message) override { errors.push_back(where + message); }
    void warning(const std::string&, const std::string&) override {}
    void resolveObject(const std::string&, const std::string&, std::function<void(Ref<SceneObject>)>) override {}
    void resolvePart(const std::string&, const std::string&, const TypeInfo*,
                     std::function<void(Ref<Part>)>) override {}
    Game& game() override { return game_; }

private:
    Game& game_;
};

TEST(Tweener, ALoopFieldOutOfRangeLoadsAsNone) {
    TestWorld world;
    NullLoad ctx(world.game());
    const std::vector<std::pair<nlohmann::json, LoopKind>> rows{
        {0, LoopKind::none}, {1, LoopKind::loop}, {2, LoopKind::pingPong}, {3, LoopKind::none}, {-1, LoopKind::none}};
    for (const auto& [json, expected] : rows) {
        // Starts at pingPong so that a load which left the field untouched would show up in the
        // rows that expect none or loop.
        LoopKind v = LoopKind::pingPong;
        FieldCodec<LoopKind>::load(v, json, ctx, "loopType");
        EXPECT_EQ(v, expected) << json;
    }
    // A number out of range is taken as none without being reported as a load error.
    EXPECT_TRUE(ctx.errors.empty());
}

TEST(Tweener, TweensGoOnWithAKeptObjectAndEndWithARemovedOne) {
    TweenWorld w;
    w.world.game().keepAcrossScenes(w.a);
    tweenMove(w.a, linearTo(1));
    tweenMove(w.b, linearTo(1));
    w.step();
    w.world.game().scenes().load("Next");
    w.step();
    EXPECT_FALSE(w.b);
    EXPECT_EQ(w.ax(), 0.5f);
    EXPECT_EQ(w.tweener().tweenCount(w.a), 1);
    // Compared as a difference, so the check holds whatever else is counted in the total.
    const std::size_t held = w.tweener().tweenTotal();
    w.world.game().destroy(w.a);
    w.step();
    EXPECT_EQ(w.tweener().tweenTotal(), held - 1);
}

TEST(Tweener, AnAbsentObjectFaultsAndATemplateIsNeverTweened) {
    TweenWorld w;
    Ref<SceneObject> absent;
    EXPECT_THROW(tweenMove(absent, linearTo(1)), ScriptFault);
    EXPECT_THROW(w.tweener().pauseTweens(absent), ScriptFault);
    auto tpl = w.world.game().createTemplate("Tpl");
    // A template is passed over without a fault, unlike the absent object above, and no tween is
    // kept for it.
    w.tweener().tweenMove(tpl, linearTo(1));
    w.step();
    EXPECT_EQ(tpl->localPosition().x, 0.0f);
    EXPECT_EQ(w.tweener().tweenCount(tpl), 0);
}

}  // namespace
