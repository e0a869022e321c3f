/*
 * Drives a state machine that plays clips on an object and checks its state, the pose it leaves
 * and the clip events it sends. The fixture loads the clips and one machine into the catalog and
 * puts a listener beside the machine on the same object, so events called by method name can be
 * counted. Tests set flags or jump to a state, step the world by quarter seconds and compare the
 * pose with the value expected at that clip time. The table at the end feeds in faulty machine
 * data and looks for the matching load error.
 */
#include <gtest/gtest.h>

#include "platform/media/MotionMachine.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::addLoaded;
using careday::test::FieldLoader;
using careday::test::TestWorld;
using nlohmann::json;

namespace {

// Exact in binary, so steps land on clip ends and key times without drift.
constexpr double kDt = 0.25;

class MediaMachineListener : public ObjectScript {
public:
    int clapped = 0, stitched = 0;
    static void describe(ClassBuilder<MediaMachineListener>& c) {
        // Clip events find a method by the name given here, so these strings must match the
        // "method" entries in the clips.
        c.method("Clapped", &MediaMachineListener::Clapped).method("animationEnd", &MediaMachineListener::animationEnd);
    }
    void Clapped() { ++clapped; }
    void animationEnd() { ++stitched; }
};
CAREDAY_REGISTER(MediaMachineListener);

// "LegsUp" stands first in the list of states while "start" names "Idle", so the tests can tell a
// start state that was read from one taken by position. The clips move different parts of the
// pose: Idle the position, Clap the scale, LegsUp the rotation.
const char* const kCatalog = R"({
  "clips": {
    "TestIdle": {"duration": 1, "loop": true,
                 "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 1, 0]}]},
    "TestClap": {"duration": 0.5, "keys": [{"time": 0, "scale": [1, 1, 1]}, {"time": 0.5, "scale": [2, 2, 2]}],
                 "events": [{"time": 0.5, "method": "Clapped"}]},
    "TestLegsUp": {"duration": 1, "keys": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 1, "rotation": [0, 0, 40]}]},
    "TestStitch": {"duration": 2, "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 2, "position": [4, 0, 0]}],
                   "events": [{"time": 2, "method": "animationEnd"}]}
  },
  "machines": {
    "TestPet": {
      "start": "Idle",
      "flags": {"clapping": false},
      "states": [{"name": "LegsUp", "clip": "TestLegsUp"}, {"name": "Idle", "clip": "TestIdle"},
                 {"name": "Clap", "clip": "TestClap"}],
      "transitions": [{"from": "Idle", "to": "Clap", "flag": "clapping"},
                      {"from": "Clap", "to": "Idle", "afterClip": true},
                      {"from": "LegsUp", "to": "Idle", "afterClip": true}]
    }
  }})";

class MachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        careday::test::addCatalog(g, json::parse(kCatalog));
        pet = g.create("kitty");
        listener = &pet->add<MediaMachineListener>();
    }
    MotionMachine& machine(const char* fields) { return addLoaded<MotionMachine>(g, pet, json::parse(fields)); }

    TestWorld world;
    Game& g = world.game();
    Ref<SceneObject> pet;
    MediaMachineListener* listener = nullptr;
};

TEST_F(MachineTest, StartsInItsStartStateAndPlaysItsClip) {
    auto& m = machine(R"({"machine": "TestPet"})");
    EXPECT_EQ(m.state(), "Idle");
    EXPECT_FALSE(m.flag("clapping"));
    world.step(6, kDt);  // looping: 1.5 s is half way through the second pass
    EXPECT_EQ(m.state(), "Idle");
    EXPECT_FLOAT_EQ(pet->localPosition().y, 0.5f);
}

TEST_F(MachineTest, AFlagMovesItAndTheClipsEndBringsItBack) {
    auto& m = machine(R"({"machine": "TestPet"})");
    world.step(1, kDt);
    m.setFlag("clapping", true);
    // This step only enters Clap; its clip begins to run with the next one. That is why the scale
    // is 1.5, half way, after one more step and not already here.
    world.step(1, kDt);
    EXPECT_EQ(m.state(), "Clap");
    // Switched off before the clip ends, or the return to Idle would be followed by another clap.
    m.setFlag("clapping", false);
    world.step(1, kDt);
    EXPECT_FLOAT_EQ(pet->localScale().x, 1.5f);
    world.step(1, kDt);  // the clap's end: its event, then back to idle
    EXPECT_EQ(listener->clapped, 1);
    // Idle's clip has no scale keys, so the clap's last scale stays.
    EXPECT_FLOAT_EQ(pet->localScale().x, 2.0f);
    EXPECT_EQ(m.state(), "Idle");
    world.step(8, kDt);
    EXPECT_EQ(listener->clapped, 1);
}

TEST_F(MachineTest, AFlagLeftOnRepeatsTheMove) {
    auto& m = machine(R"({"machine": "TestPet"})");
    m.setFlag("clapping", true);
    world.step(1 + 2 + 1 + 2, kDt);  // clap, idle for one step, clap again
    EXPECT_EQ(listener->clapped, 2);
    EXPECT_EQ(m.state(), "Idle");
}

TEST_F(MachineTest, JumpToStartsTheStateFromItsStart) {
    auto& m = machine(R"({"machine": "TestPet"})");
    m.jumpTo("LegsUp");
    // A jump takes effect at once, so both steps count: 0.5 s of the one-second clip is 20 of its
    // 40 degrees.
    world.step(2, kDt);
    EXPECT_FLOAT_EQ(pet->localRotation().z, 20.0f);
    m.jumpTo("LegsUp");  // also the state it is in
    world.step(1, kDt);
    // The clip began anew: 0.25 s gives 10 degrees, where going on would have given 30.
    EXPECT_FLOAT_EQ(pet->localRotation().z, 10.0f);
    world.step(3, kDt);
    EXPECT_EQ(m.state(), "Idle");
    EXPECT_THROW(m.jumpTo("LegsDown"), ScriptFault);
    EXPECT_THROW(m.setFlag("isSpeak", true), ScriptFault);
    EXPECT_THROW(m.flag("isSpeak"), ScriptFault);
    // A refused name must leave the machine in the state it was in.
    EXPECT_EQ(m.state(), "Idle");
}

TEST_F(MachineTest, SpeedScalesThePace) {
    auto& m = machine(R"({"machine": "TestPet", "speed": 0.5})");
    // 0.5 * 4 = 2, so one step covers 0.5 s of the clip and reaches 20 degrees. Back at 0.5, the
    // next step adds 0.125 s, which is 5 degrees more.
    m.speed *= 4;  // scripts multiply it and undo it again
    m.jumpTo("LegsUp");
    world.step(1, kDt);
    EXPECT_FLOAT_EQ(pet->localRotation().z, 20.0f);
    m.speed *= 0.25f;
    world.step(1, kDt);
    EXPECT_FLOAT_EQ(pet->localRotation().z, 25.0f);
}

TEST_F(MachineTest, SwitchedOffOrHiddenItFreezesAndGoesOnFromThere) {
    // No "start" is given, so the machine begins in its first state, "Still", which has no clip.
    // The flags are a plain list of names here.
    auto& m = machine(R"({"machine": {"flags": ["isMachine"],
        "states": [{"name": "Still"}, {"name": "Stitching", "clip": "TestStitch"}],
        "transitions": [{"from": "Still", "to": "Stitching", "flag": "isMachine"}]}})");
    m.setEnabled(false);
    // A flag can be set while the machine is off; it is kept and acted on at the first step after
    // switching on.
    m.setFlag("isMachine", true);
    world.step(4, kDt);
    EXPECT_EQ(m.state(), "Still");
    m.setEnabled(true);
    world.step(3, kDt);  // enters at the first step, then 0.5 s
    EXPECT_EQ(m.state(), "Stitching");
    EXPECT_FLOAT_EQ(pet->localPosition().x, 1.0f);
    m.setEnabled(false);
    world.step(5, kDt);
    pet->setShown(false);
    // Now the machine is on but its object is hidden. Either condition alone must hold the clip at
    // 0.5 s.
    m.setEnabled(true);
    world.step(5, kDt);
    pet->setShown(true);
    EXPECT_FLOAT_EQ(pet->localPosition().x, 1.0f);
    // Another 1.5 s brings the clip to its end at 2 s. No transition leads out of this state, so
    // it rests on the last key, and the further steps must not send the event again.
    world.step(6, kDt);
    EXPECT_EQ(listener->stitched, 1);
    EXPECT_FLOAT_EQ(pet->localPosition().x, 4.0f);
    world.step(4, kDt);
    EXPECT_EQ(listener->stitched, 1);
}

TEST_F(MachineTest, SpawnedCopiesStartAfresh) {
    auto original = g.createTemplate("PetTemplate");
    original->add<MediaMachineListener>();
    g.beginBuild();
    auto& tm = original->add<MotionMachine>();
    FieldLoader loader(g);
    loader.load(tm, json::parse(R"({"machine": "TestPet", "speed": 2})"));
    g.endBuild();
    ASSERT_TRUE(loader.errors().empty()) << loader.joined();
    // The copy brings its own listener and machine, so the counts below are read from the copy and
    // not from the fixture's pet.
    auto copy = g.spawn(original, Vec3(0.0f));
    auto m = copy->find<MotionMachine>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->state(), "Idle");
    EXPECT_FLOAT_EQ(m->speed, 2.0f);
    m->setFlag("clapping", true);
    // The first step enters Clap. At speed 2 the second covers the whole 0.5 s clip and sends the
    // event. The flag is still on, so the third enters Clap again, too early for a second event.
    world.step(3, kDt);
    EXPECT_EQ(copy->find<MediaMachineListener>()->clapped, 1);
}

struct MachineDataCase {
    const char* name;
    const char* fields;
    const char* error;
};
void PrintTo(const MachineDataCase& c, std::ostream* os) { *os << c.name; }

class MachineData : public ::testing::TestWithParam<MachineDataCase> {};

TEST_P(MachineData, BadStatesAndClipsAreLoadErrors) {
    TestWorld world;
    careday::test::addCatalog(world.game(), json::parse(kCatalog));
    auto& m = world.game().create("M")->add<MotionMachine>();
    FieldLoader loader(world.game());
    loader.load(m, json::parse(GetParam().fields));
    // Loading does not throw on bad data; the faults are gathered in the loader, and the message
    // must name the culprit.
    EXPECT_NE(loader.joined().find(GetParam().error), std::string::npos) << loader.joined();
}

// Apart from the fault under test the rows are kept valid, so that the expected message has one
// cause: "UnknownTarget" declares its flag, for instance, and "UnknownFlag" moves to a state that
// exists.
const MachineDataCase kMachineDataCases[] = {
    {"MissingMachine", R"({"machine": "TestNoSuchMachine"})", "no state machine \"TestNoSuchMachine\""},
    {"UnknownStartState", R"({"machine": {"start": "Run", "states": [{"name": "Idle"}]}})", "no state \"Run\""},
    {"UnknownTarget",
     R"({"machine": {"flags": ["f"], "states": [{"name": "Idle"}], "transitions": [{"to": "Jump", "flag": "f"}]}})",
     "no state \"Jump\""},
    {"UnknownFlag", R"({"machine": {"states": [{"name": "Idle"}], "transitions": [{"to": "Idle", "flag": "f"}]}})",
     "no flag \"f\""},
    {"MissingClip", R"({"machine": {"states": [{"name": "Idle", "clip": "TestNoSuchClip"}]}})",
     "no clip \"TestNoSuchClip\""},
    {"NoStates", R"({"machine": {"states": []}})", "at least one"},
    {"TwoStatesOneName", R"({"machine": {"states": [{"name": "A"}, {"name": "A"}]}})", "a second state \"A\""},
    {"NoCondition", R"({"machine": {"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}})",
     "needs a \"flag\" or \"afterClip\""},
};
INSTANTIATE_TEST_SUITE_P(Cases, MachineData, ::testing::ValuesIn(kMachineDataCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
