/*
 * Checks when actions posted to MainThreadQueue run, by having them append to a shared event list
 * and comparing that list after stepping a TestWorld. An action posted between frames runs in the
 * next frame, after the frame hooks; one posted during a frame waits for the following frame.
 * Further tests post from a second thread, throw from actions, destroy an action's owner and
 * change scenes while an action is queued.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/time/MainThreadQueue.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

// Shared by the tests and their actions, and cleared in SetUp. It has no lock, so it may be
// touched only from the thread that steps the world.
std::vector<std::string> events;

// Posts from its frame hook, the way a handler reacts to an SDK notice.
class QueueProbe : public ObjectScript {
public:
    bool postEachFrame = false;
    static void describe(ClassBuilder<QueueProbe>&) {}
    void onFrame() override {
        events.push_back("frame " + std::to_string(game().time().frame));
        if (postEachFrame) {
            // Copied into the action by value, since the frame number will have moved on by the
            // time the action runs.
            const auto posted = game().time().frame;
            game().system<MainThreadQueue>().post([posted] { events.push_back("ran " + std::to_string(posted)); });
        }
    }
};
CAREDAY_REGISTER(QueueProbe);

class MainThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    // Declaration order matters: g is taken from world, and queue from g.
    TestWorld world;
    Game& g = world.game();
    MainThreadQueue& queue = g.system<MainThreadQueue>();
};

TEST_F(MainThreadQueueTest, AnActionRunsAtTheNextFramesQueueStepNeverInItsOwn) {
    auto& p = g.create("P")->add<QueueProbe>();
    queue.post([] { events.push_back("between frames"); });
    world.step();
    // After the frame hooks: the queue is part of step 6.
    EXPECT_EQ(events, (std::vector<std::string>{"frame 1", "between frames"}));
    events.clear();
    p.postEachFrame = true;
    world.step(3);
    // Frame 2's action shows up after frame 3's hook, and frame 3's after frame 4's. The action
    // posted in frame 4 is still waiting, so there is no "ran 4".
    EXPECT_EQ(events, (std::vector<std::string>{"frame 2", "frame 3", "ran 2", "frame 4", "ran 3"}));
}

TEST_F(MainThreadQueueTest, ActionsPostedByActionsWaitAFrame) {
    queue.post([this] {
        events.push_back("first");
        // Posted while the queue is being worked through. It must go to the next frame, or an
        // action that reposts itself could keep a frame from ending.
        queue.post([] { events.push_back("second"); });
    });
    world.step();
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    world.step();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(MainThreadQueueTest, PostingFromAnotherThread) {
    constexpr int kPosts = 2000;
    std::atomic<int> ran{0};
    // Needs no lock, because the actions that fill it run on the stepping thread; the other thread
    // merely posts them.
    std::vector<int> order;
    std::thread sdk([&] {
        // i is captured by value, as the loop has moved on by the time the action runs.
        for (int i = 0; i < kPosts; ++i)
            queue.post([&, i] {
                order.push_back(i);
                ++ran;
            });
    });
    // The main thread keeps stepping frames while the other thread posts.
    while (ran.load() < kPosts && g.time().frame < 100000) world.step();
    sdk.join();
    // If the loop stopped at its frame cap, this last step runs what was still queued once posting
    // had ended.
    world.step();
    // Fatal, because the loop below indexes order up to kPosts. It then checks that actions run in
    // the order they were posted.
    ASSERT_EQ(ran.load(), kPosts);
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST_F(MainThreadQueueTest, FaultsAndGoneOwners) {
    auto obj = g.create("Controller");
    auto& owner = obj->add<QueueProbe>();
    // With an owner, the log names the script's class and the text given here; without one it says
    // MainThreadQueue.action. Neither fault stops the actions queued behind it.
    queue.post(owner, "HandleInitCompleteAction", [] { throw ScriptFault("no banner"); });
    queue.post([] { throw ScriptFault("plain"); });
    queue.post([] { events.push_back("after the faults"); });
    world.step();
    EXPECT_TRUE(world.log().contains("ScriptFault in QueueProbe.HandleInitCompleteAction: no banner"));
    EXPECT_TRUE(world.log().contains("ScriptFault in MainThreadQueue.action: plain"));
    EXPECT_NE(std::find(events.begin(), events.end(), "after the faults"), events.end());

    // An owner that left play before its action's frame: the action is dropped.
    queue.post(owner, "OnAppStateChanged", [] { events.push_back("owner gone"); });
    g.destroy(obj);
    world.step();
    EXPECT_EQ(std::find(events.begin(), events.end(), "owner gone"), events.end());
}

TEST_F(MainThreadQueueTest, QueuedActionsSurviveASceneLoad) {
    world.codeScenes().add("One", [](Game& game) { game.create("A"); });
    world.codeScenes().add("Two", [](Game& game) { game.create("B"); });
    world.open("One");
    // The load is requested first and the action posted after it. One step then both switches to
    // scene Two and runs the action, so the queue is not emptied by the change.
    g.scenes().load("Two");
    queue.post([] { events.push_back("after the load"); });
    world.step();
    EXPECT_EQ(world.sceneName(), "Two");
    EXPECT_EQ(events, (std::vector<std::string>{"after the load"}));
}

}  // namespace
