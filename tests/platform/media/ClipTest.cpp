/*
 * Plays clips from a small test catalog on a ClipPlayer and checks the poses they write and the
 * events they send. The fixture loads the catalog, then builds an object with a child picture and
 * a MediaClipListener, which records calls in the order they arrive. Tests move time on with
 * world.step, so the clip time after a number of steps is known and results can be written down as
 * tables. The last tests need no player and hand single clip entries to ClipDef::parse.
 */
#include <gtest/gtest.h>

#include "platform/data/FieldCodec.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/PictureView.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::addLoaded;
using careday::test::FieldLoader;
using careday::test::TestWorld;
using nlohmann::json;

namespace {

constexpr double kDt = 0.25;  // exact in binary, so clip times land on keys

// Receives clip events: methods by name and the onClipEvent hook.
class MediaClipListener : public ObjectScript {
public:
    std::vector<std::string> heard;  // "Method(arg)" and "hook:name"
    // These strings are the names that the "method" entries in kClips use, so a renamed method has
    // to be changed in both places.
    static void describe(ClassBuilder<MediaClipListener>& c) {
        c.method("Tick", &MediaClipListener::Tick)
            .method("Beat", &MediaClipListener::Beat)
            .method("Halt", &MediaClipListener::Halt)
            .method("Vanish", &MediaClipListener::Vanish)
            .method("Fail", &MediaClipListener::Fail);
    }
    void Tick() { heard.push_back("Tick()"); }
    void Beat(std::string arg) { heard.push_back("Beat(" + arg + ")"); }
    // Stops the player from inside one of its own events. The hook for this event still follows;
    // later events of the clip do not.
    void Halt() {
        heard.push_back("Halt()");
        object().find<ClipPlayer>()->stop();
    }
    // Removes the listener's own object, and the player with it, while the event is being
    // delivered. The line is logged first, so no member is touched after the removal.
    void Vanish() {
        heard.push_back("Vanish()");
        game().destroy(objectRef());
    }
    void Fail() {
        heard.push_back("Fail()");
        // Using an empty Ref raises a ScriptFault, which makes this method fail after it has
        // logged its call.
        Ref<SceneObject>()->name();
    }
    void onClipEvent(const std::string& event) override { heard.push_back("hook:" + event); }
    int count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
};
CAREDAY_REGISTER(MediaClipListener);

// Keys without a "path" move the player's own object; "Hand" names its child. "Nobody/Here"
// matches no object in the fixture, and TestSlide has to play on regardless. TestBeat lists its
// events out of time order, and has one at each end of the loop. TestHalt and TestVanish place a
// Tick after the event that ends them, so a Tick in the log would show that the clip ran on.
const char* const kClips = R"({
  "pictures": {"TestPicA": {"size": [1, 1]}, "TestPicB": {"shape": "ellipse"}},
  "clips": {
    "TestSlide": {"duration": 1, "keys": [
        {"time": 0, "position": [0, 0, 0], "scale": [1, 1, 1]},
        {"time": 1, "position": [8, 0, 0], "scale": [3, 3, 3]},
        {"time": 0, "path": "Hand", "shown": true, "picture": "TestPicA", "tint": [1, 1, 1, 1]},
        {"time": 0.5, "path": "Hand", "shown": false, "tint": [1, 1, 1, 0]},
        {"time": 0.75, "path": "Hand", "picture": "TestPicB"},
        {"time": 0.5, "path": "Nobody/Here", "position": [5, 5, 5]}]},
    "TestBeat": {"duration": 1, "loop": true,
      "keys": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 1, "rotation": [0, 0, 90]}],
      "events": [{"time": 0.5, "method": "Beat", "arg": "half"}, {"time": 0, "method": "Tick"},
                 {"time": 1, "method": "Beat", "arg": "end"}]},
    "TestHalt": {"duration": 1, "events": [{"time": 0.25, "method": "Halt"}, {"time": 0.5, "method": "Tick"}]},
    "TestVanish": {"duration": 1, "loop": true, "events": [{"time": 0.25, "method": "Vanish"},
                                                         {"time": 0.5, "method": "Tick"}]},
    "TestFail": {"duration": 1, "events": [{"time": 0.25, "method": "Fail"}, {"time": 0.25, "method": "Tick"}]}
  }})";

class ClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalog goes in before any player is loaded, because clip names in a player's fields
        // are checked against it.
        careday::test::addCatalog(g, json::parse(kClips));
        obj = g.create("Animated");
        hand = g.create("Hand", obj);
        handView = &hand->add<PictureView>();
        listener = &obj->add<MediaClipListener>();
    }
    // Adds a player to obj with its fields read from JSON, the form scene data takes, so "clips",
    // "clip" and "playOnStart" go through the loader.
    ClipPlayer& player(const char* fields) { return addLoaded<ClipPlayer>(g, obj, json::parse(fields)); }

    // Must stay above g: members are initialised in the order they are declared, and g is bound to
    // world.game().
    TestWorld world;
    Game& g = world.game();
    Ref<SceneObject> obj, hand;
    // Plain pointers to components on hand and obj. They stay usable because no test here removes
    // those two objects; tests that do remove one make their own.
    PictureView* handView = nullptr;
    MediaClipListener* listener = nullptr;
};

TEST_F(ClipTest, KeyframesSetThePoseAtTheirTimes) {
    auto& p = player(R"({"clips": ["TestSlide"]})");
    EXPECT_EQ(p.clipName(), "TestSlide");  // the first clip is the current one
    p.play();
    // One row for each quarter second. Position, scale and tint are blended between keys: at 0.25
    // s x is 8 * 0.25 = 2, scale is 1 + 2 * 0.25 = 1.5, and alpha is halfway from 1 to 0. Shown
    // and picture jump at their key and hold until the next, so the picture is still TestPicA at
    // 0.5 s and changes at 0.75 s.
    struct {
        float x, scale;
        bool handShown;
        const char* picture;
        float alpha;
    } expected[] = {
        {2, 1.5f, true, "TestPicA", 0.5f},  // 0.25 s
        {4, 2.0f, false, "TestPicA", 0.0f},
        {6, 2.5f, false, "TestPicB", 0.0f},
        {8, 3.0f, false, "TestPicB", 0.0f},  // the end: the clip stops on its last pose
    };
    for (const auto& e : expected) {
        world.step(1, kDt);
        EXPECT_FLOAT_EQ(obj->localPosition().x, e.x);
        EXPECT_FLOAT_EQ(obj->localScale().y, e.scale);
        EXPECT_EQ(hand->shownSelf(), e.handShown);
        EXPECT_EQ(handView->picture.name(), e.picture);
        EXPECT_FLOAT_EQ(handView->tintColor.a, e.alpha);
    }
    EXPECT_FALSE(p.playing());
    // A value the clip does not hold: if the ended clip still wrote its last pose, x would go back
    // to 8.
    obj->setLocalPosition(Vec3(-1, 0, 0));
    world.step(1, kDt);
    EXPECT_FLOAT_EQ(obj->localPosition().x, -1.0f);  // an ended clip no longer writes
}

// All three cases cover 2.75 s of a one-second loop. Ticks fall at 0, 1 and 2 s, "half" at 0.5,
// 1.5 and 2.5 s, and "end" at 1 and 2 s. A long step has to deliver each event it passes over,
// including those of whole passes, and none twice.
TEST_F(ClipTest, EventsFireOncePerPassWhateverTheStep) {
    struct {
        const char* name;
        int steps;
        double dt;
    } cases[] = {{"fine steps", 11, kDt}, {"one long step", 1, 2.75}, {"uneven steps", 3, 0.9166666666666666}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listener->heard.clear();
        // Each case gets a new object, so its counts and clip time start from nothing.
        auto o = g.create(std::string("Beat ") + c.name);
        auto& l = o->add<MediaClipListener>();
        l.setEnabled(false);  // events reach switched-off scripts too
        auto& p = addLoaded<ClipPlayer>(g, o, json::parse(R"({"clip": "TestBeat"})"));
        p.play();
        world.step(c.steps, c.dt);  // 2.75 s: three passes begun, two ended
        EXPECT_EQ(l.count("Tick()"), 3);
        EXPECT_EQ(l.count("Beat(half)"), 3);
        EXPECT_EQ(l.count("Beat(end)"), 2);
        // The hook runs for both kinds of Beat: 3 "half" and 2 "end".
        EXPECT_EQ(l.count("hook:Beat"), 5);
        EXPECT_TRUE(p.playing());
        // 2.75 s less two full passes leaves 0.75 s, and so 0.75 * 90 = 67.5 degrees below. The
        // uneven step has no exact binary form, hence the tolerance.
        EXPECT_NEAR(p.clipTime(), 0.75, 1e-6);
        EXPECT_NEAR(o->localRotation().z, 67.5f, 1e-3);
        g.destroy(o);
    }
}

TEST_F(ClipTest, TheFirstStepIsTheFrameOfThePlay) {
    // Played during a frame (here at step 6, by a timer), the clip is at time 0
    // at that frame's step 7: the events at 0 fire there.
    auto& p = player(R"({"clip": "TestBeat"})");
    world.step(1, kDt);
    // The callback stays in place for later frames too. The clip loops and so keeps playing, which
    // means the check lets play() through in one frame only.
    g.addStage(Stage::Timers, 99, [&] {
        if (!p.playing()) p.play();
    });
    world.step(1, kDt);
    // The method is called before the hook for the same event.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Tick()", "hook:Tick"}));
    EXPECT_EQ(p.clipTime(), 0.0);
    world.step(1, kDt);
    EXPECT_EQ(p.clipTime(), 0.25);
}

TEST_F(ClipTest, PlayOfThePlayingClipDoesNotRestartIt) {
    auto& p = player(R"({"clips": ["TestBeat", "TestSlide"]})");
    p.play();
    world.step(2, kDt);
    // Neither call may disturb the clip: three steps in all give 0.75 s and one Tick. A restart
    // here would give 0.25 s and a second Tick.
    p.play();
    p.play("TestBeat");
    world.step(1, kDt);
    EXPECT_EQ(p.clipTime(), 0.75);
    EXPECT_EQ(listener->count("Tick()"), 1);
    p.play("TestSlide");  // another clip starts from its beginning
    EXPECT_EQ(p.clipName(), "TestSlide");
    world.step(1, kDt);
    EXPECT_EQ(p.clipTime(), 0.25);
    EXPECT_FLOAT_EQ(obj->localPosition().x, 2.0f);
}

TEST_F(ClipTest, UnknownClipAtRunTimeIsAFault) {
    auto& p = player(R"({"clips": ["TestBeat"]})");
    EXPECT_THROW(p.play("TestSlide"), ScriptFault);  // in the catalog, not on this player
    EXPECT_THROW(p.setClip("headIndi"), ScriptFault);
    // A refused name changes nothing: the current clip stays chosen and nothing starts.
    EXPECT_EQ(p.clipName(), "TestBeat");
    EXPECT_FALSE(p.playing());
    // With no clips at all there is no current one to play, which is a fault too.
    auto& empty = g.create("Empty")->add<ClipPlayer>();
    EXPECT_THROW(empty.play(), ScriptFault);
}

TEST_F(ClipTest, SetClipThenPlayAsBoundCalls) {
    auto& p = player(R"({"clips": ["TestSlide"], "clip": "TestBeat"})");
    // "clip" picks the current clip even though "clips" does not list it; without it the first of
    // "clips" would be current.
    EXPECT_EQ(p.clipName(), "TestBeat");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_TRUE((BoundCall{obj, "ClipPlayer", "setClip", std::string("TestSlide")}.invoke(g)));
    EXPECT_TRUE((BoundCall{obj, "ClipPlayer", "play", {}}.invoke(g)));
    EXPECT_EQ(p.clipName(), "TestSlide");
    EXPECT_TRUE(p.playing());
    // Called by name, a fault does not reach the caller as an exception: invoke returns false and
    // the fault goes to the log.
    EXPECT_FALSE((BoundCall{obj, "ClipPlayer", "playClip", std::string("Nope")}.invoke(g)));
    EXPECT_TRUE(world.log().containsPart("ScriptFault in ClipPlayer.playClip"));
}

TEST_F(ClipTest, SwitchedOffItStandsStillHiddenItStops) {
    auto& p = player(R"({"clip": "TestBeat", "playOnStart": true})");
    EXPECT_TRUE(p.playing());
    world.step(1, kDt);
    p.setEnabled(false);
    world.step(4, kDt);
    EXPECT_EQ(p.clipTime(), 0.25);
    EXPECT_TRUE(p.playing());
    p.setEnabled(true);
    world.step(1, kDt);
    EXPECT_EQ(p.clipTime(), 0.5);

    // Hiding stops the clip at once, with no step in between.
    obj->setShown(false);
    EXPECT_FALSE(p.playing());
    obj->setShown(true);  // playOnStart: the current clip starts again
    EXPECT_TRUE(p.playing());
    world.step(1, kDt);
    EXPECT_EQ(p.clipTime(), 0.25);

    // With playOnStart off, showing the object starts nothing by itself, so the last check proves
    // that the play made while hidden was not kept for later.
    p.playOnStart = false;
    obj->setShown(false);
    p.play();  // a play while hidden does nothing
    obj->setShown(true);
    EXPECT_FALSE(p.playing());
}

TEST_F(ClipTest, AnEventMayStopTheClipOrRemoveItsObject) {
    auto& p = player(R"({"clips": ["TestHalt"]})");
    p.play();
    world.step(4, kDt);
    // Four steps pass 0.5 s, yet no Tick is heard.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Halt()", "hook:Halt"}));
    EXPECT_FALSE(p.playing());

    // No reference to this listener or player is kept, since both go with the object in the first
    // step. The checks use the Ref, which turns false, and a lookup by name; the other two steps
    // run with the object gone.
    auto o = g.create("Vanishing");
    o->add<MediaClipListener>();
    addLoaded<ClipPlayer>(g, o, json::parse(R"({"clip": "TestVanish"})")).play();
    world.step(3, kDt);
    EXPECT_FALSE(o);
    EXPECT_EQ(world.object("Vanishing"), nullptr);
}

TEST_F(ClipTest, AFaultingEventEndsOnlyItsCall) {
    // Both events lie at 0.25 s and fall in the same step, Fail first. The fault is logged, but
    // Fail's own hook and the Tick after it still run.
    auto& p = player(R"({"clip": "TestFail"})");
    p.play();
    world.step(1, kDt);
    EXPECT_TRUE(world.log().containsPart("ScriptFault in MediaClipListener.Fail"));
    EXPECT_EQ(listener->count("Tick()"), 1);
    EXPECT_EQ(listener->count("hook:Fail"), 1);
}

TEST_F(ClipTest, ClipNamesInSceneDataAreChecked) {
    const struct {
        const char* fields;
        const char* error;
    } cases[] = {
        {R"({"clips": ["TestBeat", "NoSuchClip"]})", "no clip \"NoSuchClip\" in the catalog"},
        {R"({"clip": 3})", "expected the name of a clip"},
        {R"({"clips": "TestBeat"})", "expected a list"},
    };
    for (const auto& c : cases) {
        auto& p = g.create("Checked")->add<ClipPlayer>();
        // The loader gathers what it finds wrong as text. joined() puts that together, and the
        // test looks for the expected part in it.
        FieldLoader loader(g);
        loader.load(p, json::parse(c.fields));
        EXPECT_NE(loader.joined().find(c.error), std::string::npos) << c.fields << ": " << loader.joined();
    }
}

struct ClipEntryCase {
    // Also used as the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* entry;
    // Only a part of the message; the rest of the wording is free to change.
    const char* error;
};
void PrintTo(const ClipEntryCase& c, std::ostream* os) { *os << c.name; }

class ClipEntries : public ::testing::TestWithParam<ClipEntryCase> {};

TEST_P(ClipEntries, MalformedClipsAreRejected) {
    TestWorld world;
    ClipDef def;
    std::string error;
    EXPECT_FALSE(ClipDef::parse(world.game(), json::parse(GetParam().entry), def, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Each entry is the body of one clip, without the name it would have in a catalog. An event at 2 s
// lies after a duration of 1 s, and a key with just a time and a path counts as empty because
// neither sets a property.
const ClipEntryCase kClipEntryCases[] = {
    {"EventAfterEnd", R"({"duration": 1, "events": [{"time": 2, "method": "Tick"}]})", "after the end"},
    {"NegativeTime", R"({"keys": [{"time": -1, "position": [0, 0]}]})", "negative"},
    {"UnknownProperty", R"({"keys": [{"time": 0, "colour": [1, 1, 1]}]})", "unknown key \"colour\""},
    {"EmptyKey", R"({"keys": [{"time": 0, "path": "Hand"}]})", "sets nothing"},
    {"EventWithoutMethod", R"({"events": [{"time": 0}]})", "needs a \"method\""},
    {"EventArgList", R"({"events": [{"time": 0, "method": "Beat", "arg": [1]}]})", "takes text, a number"},
    {"MissingPicture", R"({"keys": [{"time": 0, "picture": "TestNoSuchPicture"}]})", "no picture"},
    {"UnknownTopKey", R"({"length": 1})", "unknown key \"length\""},
};
INSTANTIATE_TEST_SUITE_P(Catalog, ClipEntries, ::testing::ValuesIn(kClipEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClipEntry, DurationDefaultsToTheLastKeyOrEvent) {
    TestWorld world;
    ClipDef def;
    std::string error;
    ASSERT_TRUE(ClipDef::parse(world.game(),
                               json::parse(R"({"keys": [{"time": 0.4, "scale": [2, 2, 2]}],
                                               "events": [{"time": 0.7, "method": "Tick"}]})"),
                               def, error))
        << error;
    EXPECT_FLOAT_EQ(def.duration, 0.7f);
    EXPECT_FALSE(def.loop);
}

}  // namespace
