/*
 * Tests Level2Drag on a single piece in a small scene built in code, driven by the pointer.
 * HoofDragBench::open() registers a builder under a scene name, opens that scene and returns the
 * drag component the builder made; a test can have more objects built before the piece. The press,
 * the drag and the release are then followed through the piece's position, its isStop and isDone
 * flags and the list of sounds played. The peel cases use the scene name as well, because the
 * press looks at it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/CatalogEntries.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "scenes/pony_salon/Level2C.h"
#include "scenes/pony_salon/Level2Drag.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-3f;  // the pointer goes through pixels
constexpr const char* kDropClip = "Pop";

void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

// A bank with only the drop sound, the one sound of these drags.
void addBank(Game& g) {
    Ref<SceneObject> bank = g.create("SoundsManagerr");
    SoundsManagerr& sounds = bank->add<SoundsManagerr>();
    // The source takes its clip from the library under the same name, so a played drop sound shows
    // as "Pop" in the list the tests compare.
    auto& drop = g.create(kDropClip, bank)->add<SoundSource>();
    drop.clip = g.system<EntryLibrary<SoundDef>>().get(kDropClip);
    sounds.DropSound = drop.refAs<SoundSource>();
}

Level2Drag& addDragged(Game& g, const std::string& name, const std::string& tag, const Vec3& at) {
    Ref<SceneObject> o = g.create(name);
    o->setTag(tag);
    o->setPosition(at);
    // The box gives the pointer something to press; the drag component comes last, when tag, place
    // and box are set.
    o->add<HitBox>();
    return o->add<Level2Drag>();
}

// One dragged piece in a scene of its own.
class HoofDragBench : public ::testing::Test {
protected:
    Level2Drag& open(const std::string& name, const std::string& tag, const Vec3& at, bool withBank = true,
                     const std::string& scene = "HoofBench", std::function<void(Game&)> more = {}) {
        // The parameters are captured by copy because the registered builder may outlive this
        // call; the drag member is reached through the fixture, which lives as long as the world.
        w.codeScenes().add(scene, [&, name, tag, at, withBank, more](Game& g) {
            if (withBank) addBank(g);
            // Runs before the piece is made, so whatever a test adds here already exists when the
            // piece arrives.
            if (more) more(g);
            drag = &addDragged(g, name, tag, at);
        });
        w.open(scene);
        w.step();
        return *drag;
    }
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    TestWorld w;
    PointerDriver pointer{w};
    Level2Drag* drag = nullptr;
};

TEST_F(HoofDragBench, ThePressedPieceFollowsKeepingItsZAndGlidesHomeAfterTheRelease) {
    Level2Drag& d = open("DustPicker", "sp", Vec3(1.0f, 1.0f, 2.5f));
    SceneObject& o = d.object();
    // The hint and the clip rest while the piece is held.
    ScaleHelper2& hint = o.add<ScaleHelper2>();
    ClipPlayer& clip = o.add<ClipPlayer>();
    clip.clip = w.game().system<EntryLibrary<ClipDef>>().get("Pulse");
    clip.play();
    // The pointer supplies only x and y; the z of 2.5 has to come from the piece itself.
    pointer.press(Vec2(1.0f, 1.0f));
    pointer.dragAlong({{2.0f, 1.5f}, {3.0f, -2.0f}});
    expectNear(o.position(), Vec3(3.0f, -2.0f, 2.5f));
    EXPECT_FALSE(hint.enabled());
    EXPECT_FALSE(clip.playing());
    EXPECT_FALSE(d.isDone);
    pointer.release();
    // Two frames are enough for the whole way home from (3, -2) to (1, 1).
    w.step(2);
    expectNear(o.position(), Vec3(1.0f, 1.0f, 2.5f));
    EXPECT_FALSE(d.isDone);  // arrived
    // One sound for the press and one for the release; dragging and gliding add none.
    EXPECT_EQ(soundsPlayed(w.game()), (std::vector<std::string>{kDropClip, kDropClip}));
    expectNoFault();
}

TEST_F(HoofDragBench, AStoppedPieceNeitherFollowsNorGlidesButItsPressAndReleaseStillSound) {
    Level2Drag& d = open("NewNail1", "dummy", Vec3(-1.0f, 0.5f, 0.0f));
    d.isStop = true;
    d.isDone = true;  // a glide under way: the press ends it, the release does not start another
    pointer.press(Vec2(-1.0f, 0.5f));
    EXPECT_FALSE(d.isDone);
    pointer.dragAlong({{0.0f, 0.0f}, {2.0f, -1.0f}});
    expectNear(d.object().position(), Vec3(-1.0f, 0.5f, 0.0f));
    pointer.release();
    EXPECT_FALSE(d.isDone);
    // Half a second's worth of frames at 60 a second, so that a glide started by mistake would
    // show.
    w.step(30);
    expectNear(d.object().position(), Vec3(-1.0f, 0.5f, 0.0f));
    EXPECT_EQ(soundsPlayed(w.game()), (std::vector<std::string>{kDropClip, kDropClip}));
    expectNoFault();
}

TEST_F(HoofDragBench, WithoutASoundBankTheDragGoesOnSilently) {
    // No bank is built here, so the press and the release find nothing to play the sound with and
    // must carry on all the same.
    Level2Drag& d = open("hammer", "", Vec3(0.0f), /*withBank=*/false);
    pointer.press(Vec2(0.0f, 0.0f));
    pointer.moveTo(Vec2(1.0f, 1.0f));
    expectNear(d.object().position(), Vec3(1.0f, 1.0f, 0.0f));
    pointer.release();
    w.step(2);
    expectNear(d.object().position(), Vec3(0.0f));
    EXPECT_TRUE(soundsPlayed(w.game()).empty());
    expectNoFault();
}

// ---- the peel of the hand spa ------------------------------------------------------

struct PeelCase {
    // Name the bench scene is registered under; a strip peels only in "Level2C".
    const char* scene;
    const char* tag;
    // Whether the companion reports all strips as being on the hand.
    bool applied;
    // The expected outcome: true if the press starts the peel.
    bool peels;
};
void PrintTo(const PeelCase& c, std::ostream* os) {
    *os << c.scene << ", tag " << c.tag << (c.applied ? ", all strips on" : ", strips missing");
}

class StripPress : public HoofDragBench, public ::testing::WithParamInterface<PeelCase> {};

// The peel's first step takes the strip's box away, so it is peeled only once.
TEST_P(StripPress, PeelsOnlyATaggedStripOnceAllSixAreOnTheHandInTheHandSpa) {
    const PeelCase c = GetParam();
    Level2Drag& d = open("Strip1", c.tag, Vec3(0.0f), true, c.scene,
                         [&](Game& g) { g.create("Level2C")->add<Level2C>().applied = c.applied; });
    pointer.press(Vec2(0.0f, 0.0f));
    // Read before the release, so it is the press that takes the box away.
    EXPECT_EQ(d.object().find<HitBox>()->enabled(), !c.peels);
    pointer.release();
    expectNoFault();
}

// The first case meets all three conditions. Each of the others breaks just one: strips missing, a
// tag of "done", another scene.
INSTANTIATE_TEST_SUITE_P(Presses, StripPress,
                         ::testing::Values(PeelCase{"Level2C", "dummy", true, true},
                                           PeelCase{"Level2C", "dummy", false, false},
                                           PeelCase{"Level2C", "done", true, false},
                                           PeelCase{"Level2", "dummy", true, false}));

// ---- the overlap table needs its manager ------------------------------------------------

// A hoof row without a hoof care is a fault of that overlap, reported once; the
// drag goes on.
TEST_F(HoofDragBench, AHoofRowWithoutTheHoofCareFaultsOnlyThatOverlap) {
    Level2Drag& d = open("scrachTool", "", Vec3(3.0f, 0.0f, 0.0f), true, "HoofBench", [](Game& g) {
        // The overlap is recognised by this name, spelled as it is here. No Level2Manager is built
        // beside it, which is what makes the row fail.
        Ref<SceneObject> area = g.create("scrachCollider");
        area->add<HitBox>();
    });
    pointer.press(Vec2(3.0f, 0.0f));
    pointer.dragAlong({{1.0f, 0.0f}, {0.0f, 0.0f}}, 3);
    pointer.release();
    w.step(2);
    int faults = 0;
    for (const std::string& line : w.log().lines())
        if (line.find("ScriptFault in Level2Drag.onOverlapBegin") != std::string::npos) ++faults;
    // The piece is dragged onto the area once, so a second fault would mean that the failed
    // overlap was run again.
    EXPECT_EQ(faults, 1) << ::testing::PrintToString(w.log().lines());
    // The glide home still works after the fault.
    expectNear(d.object().position(), Vec3(3.0f, 0.0f, 0.0f));
}

}  // namespace
