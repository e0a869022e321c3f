/*
 * Checks the life of objects and scripts in a running game: creation, switching, frames, faults,
 * destruction, copies and scene changes. Recorder scripts append their hooks to one shared
 * journal, and the tests compare it with the exact order they expect. The fixture empties the
 * journal before each test and supplies a new world with its game. Scenes are added as code and
 * opened by name; opening takes one step itself, so first frames are already in the journal when
 * it returns, and many tests clear it before the part they look at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/data/FieldCodec.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

// One list for all recorders, so the order between scripts shows as well as the order within one.
// It also outlives the scripts, so hooks of destroyed ones can still be read.
std::vector<std::string> journal;

// Writes every hook it gets to the journal as "name:hook".
class Recorder : public ObjectScript {
public:
    std::string label;
    Ref<SceneObject> other;
    int faultIn = 0;  // 1: onFrame throws
    int frames = 0, physics = 0, pings = 0;

    static void describe(ClassBuilder<Recorder>& c) {
        // Spawning relies on these registered fields: a copy arrives with the same label, and with
        // other pointing into the copied tree where the original pointed into its own.
        c.field("label", &Recorder::label).field("other", &Recorder::other).field("faultIn", &Recorder::faultIn);
        c.method("Ping", &Recorder::Ping);
        c.method("Say", &Recorder::Say);
    }
    void note(const char* hook) { journal.push_back(label + ":" + hook); }
    void onCreate() override { note("create"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override {
        // Counted before the fault below, so frames gives the number of calls even when each of
        // them throws.
        ++frames;
        if (faultIn == 1) {
            // Using an empty handle raises a ScriptFault, the same fault a script gets from a
            // target that is gone.
            Ref<SceneObject> absent;
            absent->setName("never");
        }
    }
    // Only counted, like onFrame, so that the journal holds rare events and not an entry for each
    // step.
    void onPhysicsStep() override { ++physics; }
    void onSwitchOn() override { note("on"); }
    void onSwitchOff() override { note("off"); }
    void Ping() { ++pings; }
    void Say(std::string text) { journal.push_back(label + ":say " + text); }
};
CAREDAY_REGISTER(Recorder);

// The label is set after add. Inside a scene's code that is early enough, because the create hooks
// run only once that code has returned; this is why the journal reads "a:create" and not
// ":create".
Recorder& addRecorder(Game&, Ref<SceneObject> o, const std::string& label, bool on = true) {
    auto& r = o->add<Recorder>();
    r.label = label;
    r.setEnabled(on);
    return r;
}

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    TestWorld world;
    // Must stay below world, since members are initialised in the order they are declared and this
    // one is taken from it.
    Game& g = world.game();
};

TEST_F(CoreTest, CreationAndActivationOrder) {
    Recorder *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    world.codeScenes().add("S", [&](Game& game) {
        auto oa = game.create("A");
        auto ob = game.create("B");
        auto oc = game.create("C");
        // Hides D as well: d is enabled and D's own flag is on, but a hidden parent keeps the
        // script inactive.
        oc->setShown(false);
        auto od = game.create("D", oc);
        a = &addRecorder(game, oa, "a");
        b = &addRecorder(game, ob, "b", false);
        c = &addRecorder(game, oc, "c");
        d = &addRecorder(game, od, "d");
    });
    world.open("S");
    // Every script is created, also one switched off or on a hidden object;
    // only active ones are switched on, and only those get their first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "b:create", "c:create", "d:create", "a:on", "a:first"}));
    journal.clear();

    b->setEnabled(true);  // switched on later: first frame at the next step 2
    b->setEnabled(true);  // already on: nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"b:on"}));
    world.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"b:on", "b:first"}));
    journal.clear();

    world.get("C").setShown(true);  // the child shows with it
    EXPECT_EQ(journal, (std::vector<std::string>{"c:on", "d:on"}));
    // Hidden and shown again before any step. Both scripts still wait for their first frame, and
    // the switching must neither lose it nor give it twice.
    world.get("C").setShown(false);
    world.get("C").setShown(true);
    world.step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"c:on", "d:on", "c:off", "d:off", "c:on", "d:on", "c:first", "d:first"}));
    journal.clear();

    // Hiding a child whose parent is hidden changes nothing it can see.
    world.get("C").setShown(false);
    journal.clear();
    // Now D's own flag is off too, so showing C brings back c alone.
    world.get("D").setShown(false);
    world.get("C").setShown(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:on"}));
    EXPECT_FALSE(world.get("D").shown());
}

TEST_F(CoreTest, FrameHooksReachOnlyActiveScriptsButBoundCallsReachAll) {
    auto o = g.create("A");
    auto& on = addRecorder(g, o, "on");
    auto o2 = g.create("B");
    auto& off = addRecorder(g, o2, "off", false);
    // Sixty frames make one second, and at 0.02 s for a physics step that is 50. Rounding in the
    // added frame times must not make it 49 or 51.
    world.step(60);
    EXPECT_EQ(on.frames, 60);
    EXPECT_EQ(on.physics, 50);  // 60 frames of 1/60 s: exactly 50 physics steps
    EXPECT_EQ(off.frames, 0);
    EXPECT_EQ(off.physics, 0);

    // Names the target object, the script kind, the method and the argument, which is empty as
    // Ping takes none. Being switched off keeps a script from frame hooks, not from such calls.
    BoundCall call{o2, "Recorder", "Ping", {}};
    EXPECT_TRUE(call.invoke(g));
    EXPECT_EQ(off.pings, 1);
    BoundCall say{o2, "Recorder", "Say", std::string("hello")};
    say.invoke(g);
    EXPECT_EQ(journal.back(), "off:say hello");

    // A bound call whose target is gone faults that call only.
    g.destroy(o2);
    // The fault does not reach the caller: invoke returns false and the log gets a line naming the
    // kind and the method.
    EXPECT_FALSE(call.invoke(g));
    EXPECT_TRUE(world.log().containsPart("ScriptFault in Recorder.Ping"));
}

TEST_F(CoreTest, DestroyTakesTheObjectOutOfPlayAtOnce) {
    auto parent = g.create("P");
    auto child = g.create("C", parent);
    auto grandchild = g.create("G", child);
    addRecorder(g, child, "c");
    addRecorder(g, grandchild, "g");
    auto handle = child->find<Recorder>();
    EXPECT_TRUE(handle);
    journal.clear();

    g.destroy(child);
    // Switched off from the top down, and before destroy returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:off", "g:off"}));
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    EXPECT_FALSE(handle);
    // Called from the test and not from a hook, so the fault comes out as an exception instead of
    // a log line.
    EXPECT_THROW(child->name(), ScriptFault);
    EXPECT_FALSE(world.object("C"));
    // It leaves its parent's children only at the end of the frame.
    EXPECT_EQ(parent->childTotal(), 1);
    world.step();
    EXPECT_EQ(parent->childTotal(), 0);
    // A pending first frame was dropped: nothing ran.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(CoreTest, HandlesAreEqualWhenBothAbsentOrBothHoldTheSameObject) {
    auto a = g.create("A");
    auto b = g.create("B");
    auto gone = g.create("Gone");
    auto alsoGone = g.create("AlsoGone");
    // Copied while the object is alive, so both handles name the same target after it is gone.
    const Ref<SceneObject> goneCopy = gone;
    g.destroy(gone);
    g.destroy(alsoGone);
    world.step();  // their memory is freed
    auto fresh = g.create("Fresh");  // may take a freed object's place
    struct Case {
        const char* name;
        Ref<SceneObject> x, y;
        bool equal;
    };
    const std::vector<Case> cases{
        {"one live object", a, world.object("A"), true},
        {"two live objects", a, b, false},
        {"live and empty", a, {}, false},
        {"live and gone", a, gone, false},
        {"new and gone", fresh, gone, false},
        {"gone and empty", gone, {}, true},
        {"two gone objects", gone, alsoGone, true},
        {"one gone object", gone, goneCopy, true},
        {"empty and empty", {}, {}, true},
    };
    // Each pair is compared both ways round, and != must be the opposite of ==, so an uneven rule
    // for gone or empty handles shows up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.x == c.y, c.equal);
        EXPECT_EQ(c.y == c.x, c.equal);
        EXPECT_EQ(c.x != c.y, !c.equal);
        // An empty handle and nullptr answer alike.
        EXPECT_EQ(c.x == nullptr, c.x == Ref<SceneObject>{});
    }
    // Identity still tells gone objects apart.
    EXPECT_TRUE(gone.sameTarget(goneCopy));
    // These two are equal under ==, as both are absent, yet they never named the same object. Code
    // that must know which object it was needs sameTarget.
    EXPECT_FALSE(gone.sameTarget(alsoGone));
    // Across kinds: a script's handle and the same one as a part.
    auto& r = addRecorder(g, a, "r");
    EXPECT_TRUE(Ref<Part>(r.refAs<Recorder>()) == r.refAs<Part>());
    EXPECT_FALSE(Ref<Part>(r.refAs<Recorder>()) == Ref<Part>());
}

TEST_F(CoreTest, TimedDestroyFallsDueLikeAWait) {
    auto o = g.create("Balloon");
    world.step();
    g.destroy(o, 0.5f);
    // 29 frames come to about 0.483 s, just short of the delay, so the object must still be there.
    world.step(29);
    EXPECT_TRUE(o);
    world.step();  // 30 frames of 1/60 s reach 0.5 s
    EXPECT_FALSE(o);
}

TEST_F(CoreTest, AFaultEndsOnlyItsHook) {
    auto o = g.create("A");
    auto& bad = addRecorder(g, o, "bad");
    bad.faultIn = 1;
    auto& good = addRecorder(g, g.create("B"), "good");
    world.step(2);
    EXPECT_EQ(good.frames, 2);
    EXPECT_EQ(bad.frames, 2);
    // One line for each of the two frames: a fault does not switch the script off, and the same
    // fault is logged again.
    EXPECT_EQ(world.log().lines().size(), 2u);
    // A match at position 0 means the line starts with this text; what follows it is left open.
    EXPECT_EQ(world.log().lines().at(0).rfind("ScriptFault in Recorder.onFrame: ", 0), 0u);
}

// The log of a run shows where it went: each scene as it opens, and the frame
// of each fault line (the lines kept for the game's own checks stay as said).
TEST_F(CoreTest, TheLogFileNamesEveryOpenedSceneAndTheFrameOfEveryFault) {
    test::TempDir dir;
    ASSERT_TRUE(world.log().setFile(dir.file("run.log")));
    // Filled in when the scene's code runs, so it may be used only after the Faulty scene is
    // opened.
    Recorder* bad = nullptr;
    world.codeScenes().add("Quiet", [](Game& game) { game.create("Still"); });
    world.codeScenes().add("Faulty", [&](Game& game) { bad = &addRecorder(game, game.create("A"), "bad"); });
    world.open("Quiet");
    world.step(2);
    world.open("Faulty");
    bad->faultIn = 1;
    world.step();
    // Stops the fault, so the next step adds no second line.
    bad->faultIn = 0;
    world.step();
    ASSERT_EQ(world.log().lines().size(), 1u);
    const std::string fault = world.log().lines().at(0);
    EXPECT_EQ(fault.rfind("ScriptFault in Recorder.onFrame: ", 0), 0u) << fault;
    // Opening Quiet is frame 1, the two steps are 2 and 3, and opening Faulty is 4. The step that
    // faults is therefore frame 5, as the file says below.
    EXPECT_EQ(world.log().notes(),
              (std::vector<std::string>{"scene \"Quiet\" opens at frame 1", "scene \"Faulty\" opens at frame 4"}));
    EXPECT_EQ(test::readFile(dir.file("run.log")), "scene \"Quiet\" opens at frame 1\n"
                                                   "scene \"Faulty\" opens at frame 4\n" +
                                                       fault + " (frame 5)\n");
}

TEST_F(CoreTest, SpawnCopiesTheTreeWithReferencesIntoTheCopy) {
    auto outside = g.create("Outside");
    auto tpl = g.createTemplate("Balloon");
    tpl->setTag("balloon");
    auto string = g.createTemplate("String", tpl);
    string->setLocalPosition(Vec3(0, -1, 0));
    string->setShown(false);
    auto& r = addRecorder(g, tpl, "copy");
    // Points inside the template, so the copy must point at its own child. The handle to outside
    // below leads out of the tree and has to stay as it is.
    r.other = string;
    auto& r2 = addRecorder(g, string, "string");
    r2.other = outside;
    world.step();
    EXPECT_TRUE(journal.empty());  // templates never run
    EXPECT_FALSE(g.findWithTag("balloon"));

    auto copy = g.spawn(tpl, Vec3(3, -6, 0));
    // The string is hidden, so its script is created but not switched on, and it gets no first
    // frame in the step below.
    EXPECT_EQ(journal, (std::vector<std::string>{"copy:create", "string:create", "copy:on"}));
    EXPECT_EQ(copy->position(), Vec3(3, -6, 0));
    EXPECT_EQ(copy->tag(), "balloon");
    ASSERT_EQ(copy->childTotal(), 1);
    auto copiedString = copy->childAt(0);
    EXPECT_FALSE(copiedString->shownSelf());
    // The child's offset (0, -1, 0) is added to the spawn position (3, -6, 0).
    EXPECT_EQ(copiedString->position(), Vec3(3, -7, 0));
    auto& cr = copy->find<Recorder>().get();
    EXPECT_EQ(cr.label, "copy");
    EXPECT_EQ(cr.other, copiedString);
    EXPECT_EQ(copiedString->find<Recorder>()->other, outside);
    EXPECT_EQ(g.findWithTag("balloon"), copy);
    journal.clear();
    world.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"copy:first"}));
}

TEST_F(CoreTest, ReparentingKeepsWorldPlacementAlsoWithZeroScale) {
    auto squashed = g.create("Squashed");
    squashed->setPosition(Vec3(2, 3, 0));
    // A width of zero cannot be divided out when a world position is turned into a local one. Only
    // y can be checked exactly: (7 - 3) / 2 = 2. For x it is enough that no NaN appears.
    squashed->setLocalScale(Vec3(0, 2, 1));
    auto item = g.create("Item");
    item->setPosition(Vec3(5, 7, 1));
    item->setParent(squashed);
    const Vec3 p = item->position();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    EXPECT_FLOAT_EQ(p.y, 7.0f);
    EXPECT_FLOAT_EQ(item->localPosition().y, 2.0f);
    item->detach();
    EXPECT_FALSE(item->parent());

    auto turned = g.create("Turned");
    turned->setPosition(Vec3(1, 1, 0));
    turned->setLocalRotation(Vec3(0, 0, 90));
    auto child = g.create("Child", turned);
    child->setLocalPosition(Vec3(1, 0, 0));
    // A quarter turn about z takes the offset (1, 0) to (0, 1); added to the parent's (1, 1) that
    // gives (1, 2).
    EXPECT_NEAR(child->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(child->position().y, 2.0f, 1e-5f);
    child->setRotation(Vec3(0, 0, 30));
    // The local angle is what is left after the parent's turn: 30 - 90 = -60.
    EXPECT_FLOAT_EQ(child->localRotation().z, -60.0f);
    EXPECT_FLOAT_EQ(child->rotation().z, 30.0f);
    child->setPosition(Vec3(-4, 6, 0));
    EXPECT_NEAR(child->position().x, -4.0f, 1e-5f);
    EXPECT_NEAR(child->position().y, 6.0f, 1e-5f);
}

TEST_F(CoreTest, ChildOrderAndChecks) {
    auto p = g.create("P");
    auto a = g.create("a", p), b = g.create("b", p), c = g.create("c", p);
    // Front means last in the list: a, b, c becomes b, c, a. Moving c to index 0 then gives c, b,
    // a.
    a->bringToFront();
    EXPECT_EQ(p->childAt(2), a);
    c->setSiblingIndex(0);
    EXPECT_EQ(p->childAt(0), c);
    EXPECT_THROW(p->childAt(3), ScriptFault);
    EXPECT_THROW(p->childAt(-1), ScriptFault);
    // Refused because a is a child of p, and the tree would close into a ring.
    EXPECT_THROW(p->setParent(a), ScriptFault);
    EXPECT_EQ(p->findChild("b"), b);
}

TEST_F(CoreTest, SceneLoadsKeepOnlyKeptObjects) {
    Recorder* keptScript = nullptr;
    world.codeScenes().add("One", [&](Game& game) {
        auto holder = game.create("Holder");
        auto kept = game.create("Controller", holder);
        auto& r = addRecorder(game, kept, "kept");
        // The One scene is opened twice and builds a Controller each time; only the first script
        // is remembered, as that is the one kept.
        if (!keptScript) keptScript = &r;
        addRecorder(game, game.create("Local"), "one");
    });
    world.codeScenes().add("Two", [&](Game& game) { addRecorder(game, game.create("Local2"), "two"); });
    world.open("One");
    // Keeping takes the object out from under Holder, which would otherwise take it along when the
    // scene closes.
    g.keepAcrossScenes(world.object("Controller"));
    EXPECT_FALSE(world.get("Controller").parent());
    journal.clear();

    g.scenes().load("Two");
    EXPECT_EQ(g.scenes().activeName(), "One");  // takes effect next frame
    world.step();
    EXPECT_EQ(g.scenes().activeName(), "Two");
    // The kept script has no entry at all: it is neither switched off nor created again by the
    // change.
    EXPECT_EQ(journal, (std::vector<std::string>{"one:off", "two:create", "two:on", "two:first"}));
    EXPECT_FALSE(world.object("Holder"));
    EXPECT_TRUE(world.object("Controller"));
    // Builds a second Controller beside the kept one. Opening Two drops the new one, and the
    // pointer check below proves that the survivor is the first.
    world.open("One");
    world.open("Two");
    EXPECT_TRUE(world.object("Controller"));
    EXPECT_EQ(world.get("Controller").find<Recorder>().tryGet(), keptScript);
    // The kept object stays first in creation order.
    EXPECT_EQ(g.activeScripts().front(), keptScript);

    // An unknown name is found out only in the step; it is logged and the open scene stays.
    g.scenes().load("Nowhere");
    world.step();
    EXPECT_EQ(g.scenes().activeName(), "Two");
    EXPECT_TRUE(world.log().containsPart("no scene named \"Nowhere\""));

    // Of two loads asked for in one frame, the last wins.
    g.scenes().load("One");
    g.scenes().load("Two");
    world.step();
    EXPECT_EQ(g.scenes().activeName(), "Two");
    EXPECT_TRUE(world.object("Local2"));
}

TEST_F(CoreTest, RemovingAScriptSwitchesItOff) {
    auto o = g.create("A");
    auto& r = addRecorder(g, o, "r");
    journal.clear();
    o->removePart(r);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:off"}));
    EXPECT_FALSE(o->find<Recorder>());
    // The script is off and cannot be found at once, but it leaves the list of parts only with the
    // step.
    world.step();
    EXPECT_TRUE(o->parts().empty());
}

TEST_F(CoreTest, QueriesSeeOnlyShownObjects) {
    auto a = g.create("Tool");
    a->setTag("tool");
    auto b = g.create("Tool");
    b->setTag("tool");
    // The hidden object is the earlier one, so a search that ignored hiding would return it first.
    a->setShown(false);
    EXPECT_EQ(g.findWithTag("tool"), b);
    EXPECT_EQ(g.findAllWithTag("tool").size(), 1u);
    EXPECT_EQ(g.findByName("Tool"), b);
    EXPECT_EQ(g.allShown().size(), 1u);
}

}  // namespace
