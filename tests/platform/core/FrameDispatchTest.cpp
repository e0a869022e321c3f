/*
 * Checks which scripts get the frame and physics hooks, and what switching, destroying or spawning
 * in the middle of a frame does to the rest of it. Scripts write their hooks to one shared list as
 * "label:hook", which is compared with the exact order expected. Each step is 0.02 s, so a frame
 * holds one physics step and runs in three passes: waiting first frames, physics hooks, frame
 * hooks. The switching tests run one frame and clear the list before the frame they study, so the
 * first frames of scripts already on are not in it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

std::vector<std::string> heard;

// Has no frame or physics-step hook of its own.
class Quiet : public ObjectScript {
public:
    std::string label;
    static void describe(ClassBuilder<Quiet>&) {}
    void onFirstFrame() override { heard.push_back(label + ":first"); }
};
CAREDAY_REGISTER(Quiet);

// Not registered: the platform cannot tell what it overrides.
class LooseTicker : public Quiet {
public:
    int frames = 0;
    void onFrame() override { ++frames; }
};

// Writes its hooks; runs what it was given once, in the hook named.
class Ticker : public ObjectScript {
public:
    std::string label;
    std::function<void()> inFrame, inPhysics;
    // The label is not a registered field; the spawn case below gives the copy a label of its own.
    static void describe(ClassBuilder<Ticker>&) {}
    void onFirstFrame() override { heard.push_back(label + ":first"); }
    void onPhysicsStep() override {
        heard.push_back(label + ":physics");
        // Emptied before it is called, so the action runs in one hook only and not again in the
        // second frame.
        if (auto f = std::exchange(inPhysics, {})) f();
    }
    void onFrame() override {
        heard.push_back(label + ":frame");
        if (auto f = std::exchange(inFrame, {})) f();
    }
};
CAREDAY_REGISTER(Ticker);

TEST(FrameDispatch, OnlyKindsWithTheHookAreCalledForIt) {
    EXPECT_FALSE(Registry::instance().of<Quiet>()->callsFrame);
    EXPECT_FALSE(Registry::instance().of<Quiet>()->callsPhysicsStep);
    EXPECT_TRUE(Registry::instance().of<Ticker>()->callsFrame);
    EXPECT_TRUE(Registry::instance().of<Ticker>()->callsPhysicsStep);

    TestWorld world;
    Game& g = world.game();
    heard.clear();
    g.create("Q")->add<Quiet>().label = "q";
    auto& loose = g.create("L")->add<LooseTicker>();
    loose.label = "l";
    g.create("T")->add<Ticker>().label = "t";
    g.step(0.02);
    // A kind without the hook still gets its first frame; an unknown kind is called.
    EXPECT_EQ(heard, (std::vector<std::string>{"q:first", "l:first", "t:first", "t:physics", "t:frame"}));
    // LooseTicker writes no entry for its frame hook, so only the count shows that the call
    // reached it.
    EXPECT_EQ(loose.frames, 1);
}

// Scripts a (earlier) and b (later) on objects A and B; one frame with one
// physics step runs the action in the hook given, then a second frame.
struct SwitchCase {
    const char* what;
    bool bOn;
    bool inPhysics;  // else in a's onFrame
    std::function<void(Game&, Ticker& a, Ticker& b)> action;
    // What is heard in the frame where the action runs, and in the one after it.
    std::vector<std::string> first, second;
};

TEST(FrameDispatch, SwitchesDuringAFrameTakeEffectAtTheNextStep) {
    // The order when both scripts run undisturbed: all physics hooks come before any frame hook,
    // and a comes before b in each pass.
    const std::vector<std::string> both = {"a:physics", "b:physics", "a:frame", "b:frame"};
    const std::vector<SwitchCase> cases = {
        {"a switches on b", false, false, [](Game&, Ticker&, Ticker& b) { b.setEnabled(true); },
         {"a:physics", "a:frame"}, {"b:first", "a:physics", "b:physics", "a:frame", "b:frame"}},
        {"a switches off b", true, false, [](Game&, Ticker&, Ticker& b) { b.setEnabled(false); },
         {"a:physics", "b:physics", "a:frame"}, {"a:physics", "a:frame"}},
        {"a switches b off and on again", true, false,
         [](Game&, Ticker&, Ticker& b) {
             // Off and on again within one hook costs b nothing: its frame hook still runs in this
             // frame, once, and no second first frame follows.
             b.setEnabled(false);
             b.setEnabled(true);
         },
         both, both},
        {"a hides and shows b's object", true, false,
         [](Game&, Ticker&, Ticker& b) {
             b.object().setShown(false);
             b.object().setShown(true);
         },
         both, both},
        {"a switches itself off and on", true, false,
         [](Game&, Ticker& a, Ticker&) {
             // The same holds for the script whose hook is running: it is not called twice and
             // keeps its place before b.
             a.setEnabled(false);
             a.setEnabled(true);
         },
         both, both},
        {"a destroys b", true, false, [](Game& g, Ticker&, Ticker& b) { g.destroy(b.objectRef()); },
         {"a:physics", "b:physics", "a:frame"}, {"a:physics", "a:frame"}},
        // On in the physics step: its frame hook runs in this frame, its first frame in the next.
        {"a's physics step switches on b", false, true, [](Game&, Ticker&, Ticker& b) { b.setEnabled(true); },
         {"a:physics", "a:frame", "b:frame"}, {"b:first", "a:physics", "b:physics", "a:frame", "b:frame"}},
        {"a's physics step switches off b", true, true,
         [](Game&, Ticker&, Ticker& b) { b.setEnabled(false); }, {"a:physics", "a:frame"}, {"a:physics", "a:frame"}},
        {"a spawns a copy of b", true, false,
         [](Game& g, Ticker&, Ticker& b) { g.spawn(b.objectRef(), Vec3(0.0f)).get().find<Ticker>()->label = "c"; },
         both, {"c:first", "a:physics", "b:physics", "c:physics", "a:frame", "b:frame", "c:frame"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        Game& g = world.game();
        auto& a = g.create("A")->add<Ticker>();
        a.label = "a";
        auto& b = g.create("B")->add<Ticker>();
        b.label = "b";
        b.setEnabled(c.bOn);
        // Uses up the first frames of scripts that are on. A b that starts switched off keeps its
        // first frame waiting, which is why b:first appears in those cases.
        g.step(0.02);
        heard.clear();
        // Holds references, which is fine as the action runs once, within the next step. After the
        // case that destroys b, that reference must not be used again.
        auto run = [&] { c.action(g, a, b); };
        (c.inPhysics ? a.inPhysics : a.inFrame) = run;
        g.step(0.02);
        EXPECT_EQ(heard, c.first);
        heard.clear();
        g.step(0.02);
        EXPECT_EQ(heard, c.second);
    }
}

TEST(FrameDispatch, ALaterScriptSwitchingOnAnEarlierOneReachesItNextFrame) {
    TestWorld world;
    Game& g = world.game();
    auto& a = g.create("A")->add<Ticker>();
    a.label = "a";
    a.setEnabled(false);
    auto& b = g.create("B")->add<Ticker>();
    b.label = "b";
    g.step(0.02);
    heard.clear();
    // By now the physics pass is over and a's place in the frame pass, before b, has gone by. It
    // must not be caught up on, nor may b be called twice because a joins ahead of it.
    b.inFrame = [&] { a.setEnabled(true); };
    g.step(0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"b:physics", "b:frame"}));
    heard.clear();
    g.step(0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:first", "a:physics", "b:physics", "a:frame", "b:frame"}));
}

}  // namespace
