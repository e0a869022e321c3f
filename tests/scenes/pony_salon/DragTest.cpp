/*
 * Drags objects with a simulated pointer and checks where they go, what sounds they make and which
 * scene objects react. A scene is built in code, opened and stepped once before the pointer
 * touches anything; its dragged object comes from one shared helper, whose name and tag arguments
 * select the special behaviour under test. One fixture holds a single object under a shifted
 * camera, another adds the styling companion's bottle hand, and a third carries the object onto a
 * second one to see which overlap handler answers. Managers are present but disabled, so state
 * changes come from the drag and the handlers it reaches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/CatalogEntries.h"
#include "platform/input/ViewCamera.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Drag.h"
#include "scenes/pony_salon/Level1B.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-3f;  // the pointer goes through pixels
constexpr const char* kPickClip = "Click";
constexpr const char* kDropClip = "Pop";

void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

// The source sits on a child of the bank named after its clip, and soundsPlayed later reports that
// clip name.
Ref<SoundSource> addSound(Game& g, Ref<SceneObject> bank, const char* clip) {
    auto& source = g.create(clip, bank)->add<SoundSource>();
    source.clip = g.system<EntryLibrary<SoundDef>>().get(clip);
    return source.refAs<SoundSource>();
}

// A bank with only the two sounds of a drag.
void addBank(Game& g) {
    Ref<SceneObject> bank = g.create("SoundsManagerr");
    SoundsManagerr& sounds = bank->add<SoundsManagerr>();
    sounds.PickSound = addSound(g, bank, kPickClip);
    sounds.DropSound = addSound(g, bank, kDropClip);
}

// The hit box lets the pointer grab the object and meet others. The position is set after
// parenting and is a world position, so it holds under a scaled parent too. The caller gets a
// reference to a component that the scene owns.
Drag& addDragged(Game& g, const std::string& name, const std::string& tag, const Vec3& at,
                 Ref<SceneObject> parent = {}) {
    Ref<SceneObject> o = g.create(name, parent);
    o->setTag(tag);
    o->setPosition(at);
    o->add<HitBox>();
    return o->add<Drag>();
}

// One dragged object in a scene of its own, with or without a sound bank,
// seen through a camera that is moved and zoomed.
class DragBench : public ::testing::Test {
protected:
    Drag& open(const std::string& name, const std::string& tag, const Vec3& at, bool withBank = true) {
        // The builder runs during w.open and fills in drag, so the pointer is null until then. The
        // arguments are captured by copy, which keeps the builder independent of their lifetime.
        w.codeScenes().add("DragBench", [&, name, tag, at, withBank](Game& g) {
            Ref<SceneObject> camera = g.create("Main Camera");
            // With the camera off the origin and zoomed, a drag that mixed up screen and world
            // coordinates would miss the expected positions.
            camera->setPosition(Vec3(0.5f, -1.0f, -10.0f));
            camera->add<ViewCamera>().zoom = 6.0f;
            if (withBank) addBank(g);
            drag = &addDragged(g, name, tag, at);
        });
        w.open("DragBench");
        w.step();
        return *drag;
    }
    void expectNoFault() { EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines()); }

    TestWorld w;
    PointerDriver pointer{w};
    Drag* drag = nullptr;
};

// ---- following and the front hand's rectangle ---------------------------------------

TEST_F(DragBench, TheHeldObjectFollowsThePointerKeepingItsZAndGlidesHome) {
    Drag& d = open("Comb", "", Vec3(1.0f, 1.0f, 2.5f));
    SceneObject& o = d.object();
    // The hints and the clip rest while the object is held.
    ScaleHelper2& pulse = o.add<ScaleHelper2>();
    RotateHelper& turn = o.add<RotateHelper>();
    ClipPlayer& clip = o.add<ClipPlayer>();
    clip.clip = w.game().system<EntryLibrary<ClipDef>>().get("Pulse");
    clip.play();
    pointer.press(Vec2(1.0f, 1.0f));
    pointer.dragAlong({{2.0f, 1.5f}, {3.0f, -2.0f}});
    // Only x and y come from the pointer; z stays at the 2.5 the object started with.
    expectNear(o.position(), Vec3(3.0f, -2.0f, 2.5f));
    EXPECT_FALSE(d.isDone);
    EXPECT_FALSE(pulse.enabled());
    EXPECT_FALSE(turn.enabled());
    EXPECT_FALSE(clip.playing());
    // At 700 units a second the glide of a few units ends in the release's frame.
    pointer.release();
    // From (3, -2) back to (1, 1) is about 3.6 units, while 700 units a second cover about 11.7 in
    // one 60th of a second.
    expectNear(o.position(), Vec3(1.0f, 1.0f, 2.5f));
    EXPECT_FALSE(d.isDone);
    // Comparing the whole list also rules out repeated sounds, such as one for each move.
    EXPECT_EQ(soundsPlayed(w.game()), (std::vector<std::string>{kPickClip, kDropClip}));
    expectNoFault();
}

// One drag target outside the rectangle and the point where the hand must stop; side only labels
// the case.
struct ClampCase {
    const char* side;
    Vec2 pointer;
    Vec2 expected;
};
// GoogleTest finds this overload by argument lookup, so it must stay in the same namespace as
// ClampCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.side; }

// DragBench already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FrontHandClamp : public DragBench, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(FrontHandClamp, DraggedFarOutsideItStaysOnTheRectanglesEdgeAtZZero) {
    const ClampCase& c = GetParam();
    // Starts at z 1.5 so that the expected z of 0 shows a real change: unlike other objects, this
    // one does not keep its depth.
    Drag& d = open("FrontHandMove", "", Vec3(0.4f, -3.1f, 1.5f));
    pointer.press(Vec2(0.4f, -3.1f));
    pointer.moveTo(c.pointer);
    expectNear(d.object().position(), Vec3(c.expected, 0.0f));
    EXPECT_NEAR(d.x, c.expected.x, kNear);
    EXPECT_NEAR(d.y, c.expected.y, kNear);
    // Further frames with the pointer still outside must not move the hand off the edge.
    pointer.hold(3);
    expectNear(d.object().position(), Vec3(c.expected, 0.0f));
    pointer.release();
    expectNoFault();
}

// The rectangle runs from -0.14 to 0.9 in x and from -3.43 to -2.87 in y. In the four side cases
// one coordinate is clamped and the other follows the pointer: (-20, -3.1) becomes (-0.14, -3.1).
// The corner cases clamp both.
INSTANTIATE_TEST_SUITE_P(EverySide, FrontHandClamp,
                         ::testing::Values(ClampCase{"left", {-20.0f, -3.1f}, {-0.14f, -3.1f}},
                                           ClampCase{"right", {20.0f, -3.1f}, {0.9f, -3.1f}},
                                           ClampCase{"below", {0.4f, -30.0f}, {0.4f, -3.43f}},
                                           ClampCase{"above", {0.4f, 30.0f}, {0.4f, -2.87f}},
                                           ClampCase{"top left", {-20.0f, 30.0f}, {-0.14f, -2.87f}},
                                           ClampCase{"bottom right", {20.0f, -30.0f}, {0.9f, -3.43f}}));

// ---- stopped objects, sounds, shaking -------------------------------------------------

TEST_F(DragBench, AStoppedObjectNeitherFollowsNorGlidesButStillSounds) {
    Drag& d = open("Jug", "", Vec3(-1.0f, 0.5f, 0.0f));
    d.isStop = true;
    d.isDone = true;  // a glide under way: the press ends it
    pointer.press(Vec2(-1.0f, 0.5f));
    EXPECT_FALSE(d.isDone);
    pointer.dragAlong({{0.0f, 0.0f}, {2.0f, -1.0f}});
    pointer.release();
    EXPECT_FALSE(d.isDone);
    // Half a second in which a glide started by mistake would have moved the object.
    w.step(30);
    expectNear(d.object().position(), Vec3(-1.0f, 0.5f, 0.0f));
    EXPECT_EQ(soundsPlayed(w.game()), (std::vector<std::string>{kPickClip, kDropClip}));
    expectNoFault();
}

TEST_F(DragBench, WithoutASoundBankTheDragGoesOnSilently) {
    // No SoundsManagerr exists in this scene, so the drag has to manage without the bank's
    // instance at both press and release.
    Drag& d = open("Jug", "", Vec3(0.0f), /*withBank=*/false);
    pointer.press(Vec2(0.0f, 0.0f));
    pointer.moveTo(Vec2(1.0f, 1.0f));
    expectNear(d.object().position(), Vec3(1.0f, 1.0f, 0.0f));
    pointer.release();
    w.step(2);
    expectNear(d.object().position(), Vec3(0.0f));
    EXPECT_TRUE(soundsPlayed(w.game()).empty());
    expectNoFault();
}

// The parameter is the value of isStop: stopping an object must not stop its shake.
class ShakeAtPress : public DragBench, public ::testing::WithParamInterface<bool> {};

TEST_P(ShakeAtPress, AnObjectTaggedSpShakesAtEveryPress) {
    Drag& d = open("Petal", "sp", Vec3(0.0f));
    d.isStop = GetParam();
    SceneObject& o = d.object();
    // The second press shows that the shake is not limited to the first one and starts again from
    // rest.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        pointer.press(Vec2(0.0f, 0.0f));
        bool shook = false;
        for (int i = 0; i < 5; ++i) {
            pointer.hold();
            // Collected over five frames, because a swinging rotation can pass through zero in any
            // single one.
            shook = shook || o.localRotation() != Vec3(0.0f);
        }
        EXPECT_TRUE(shook);
        pointer.release();
        // Leaves the shake time to finish, so that the rotation can be compared with zero exactly.
        w.seconds(0.6);
        EXPECT_EQ(o.localRotation(), Vec3(0.0f));  // the shake ends where it began
    }
    expectNoFault();
}

// The generated names become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(StoppedOrNot, ShakeAtPress, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Stopped" : "Free"; });

// The sounds are compared only as a whole list at the end: two entries for two drags prove that
// the disabled one added none.
TEST_F(DragBench, SwitchedOffItTakesNoDragAndSwitchedOnAgainItWorksAsBefore) {
    Drag& d = open("Towel", "", Vec3(0.0f));
    d.setEnabled(false);
    pointer.press(Vec2(0.0f, 0.0f));
    pointer.moveTo(Vec2(1.0f, 1.0f));
    pointer.release();
    expectNear(d.object().position(), Vec3(0.0f));
    EXPECT_TRUE(soundsPlayed(w.game()).empty());

    d.setEnabled(true);
    pointer.press(Vec2(0.0f, 0.0f));
    pointer.moveTo(Vec2(1.0f, 1.0f));
    expectNear(d.object().position(), Vec3(1.0f, 1.0f, 0.0f));
    pointer.release();
    expectNear(d.object().position(), Vec3(0.0f));
    EXPECT_EQ(soundsPlayed(w.game()), (std::vector<std::string>{kPickClip, kDropClip}));
    expectNoFault();
}

TEST_F(DragBench, AnUntaggedObjectDoesNotShake) {
    Drag& d = open("Petal", "", Vec3(0.0f));
    pointer.press(Vec2(0.0f, 0.0f));
    // Looked up while the object is still pressed, when a shake would show as a running tween on
    // it.
    EXPECT_EQ(w.game().system<Tweener>().tweenCount(d.objectRef()), 0);
    pointer.release();
}

// ---- the glide home -------------------------------------------------------------------

// Under a small parent the glide takes several frames, so a manager can stop it
// on the way.
TEST(DragGlideTest, AReleaseAfterAClearedGlideSetsIsDoneAgain) {
    TestWorld w;
    Drag* drag = nullptr;
    w.codeScenes().add("DragBench", [&](Game& g) {
        addBank(g);
        Ref<SceneObject> shelf = g.create("Shelf");
        // The glide speed counts in the parent's units: 700 a second at a scale of 0.01 is 7 world
        // units a second, about 0.12 a frame. The 2 units home then take about 17 frames.
        shelf->setLocalScale(Vec3(0.01f));
        drag = &addDragged(g, "Towel", "", Vec3(0.0f), shelf);
        // Cancels the parent's scale, 100 * 0.01 = 1, so the box is large enough for the pointer
        // to hit.
        drag->object().setLocalScale(Vec3(100.0f));  // a box of one world unit
    });
    w.open("DragBench");
    w.step();
    Drag& d = *drag;
    SceneObject& o = d.object();
    PointerDriver pointer(w);

    pointer.press(Vec2(0.0f, 0.0f));
    pointer.dragAlong({{1.0f, 0.0f}, {2.0f, 0.0f}});
    pointer.release();
    // The flag is true while the object is on its way home; clearing it from outside halts the
    // glide.
    EXPECT_TRUE(d.isDone);
    w.step(3);
    d.isDone = false;  // the manager stops the glide
    const Vec3 stopped = o.position();
    // Both bounds matter: the object has left its release point at x = 2 but is not home at 0, so
    // the glide was really stopped midway.
    EXPECT_GT(stopped.x, 0.5f);
    EXPECT_LT(stopped.x, 1.9f);
    w.step(10);
    // Exact comparison, since a stopped glide must not creep even slightly in ten frames.
    EXPECT_EQ(o.position(), stopped);

    // The next drag starts from where the glide stopped, and glides back there.
    pointer.press(Vec2(stopped));
    // Lifts the object 1.5 units straight up, so the way back takes about 0.2 s at 7 units a
    // second and is over within the second waited below.
    pointer.moveTo(Vec2(stopped.x, 1.5f));
    pointer.release();
    EXPECT_TRUE(d.isDone);
    w.seconds(1.0);
    EXPECT_FALSE(d.isDone);
    // Home is taken anew at each press. If the first start were kept, the object would end at the
    // origin.
    expectNear(o.position(), stopped);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// ---- the styling companion's bottle hand -----------------------------------------------

// The companion is switched off: the drag script needs only its instance.
class StylingBench : public ::testing::Test {
protected:
    // Each test passes in the objects it needs; more runs inside the same scene builder, after the
    // bank and the companion exist. The fixture keeps the hand because the tests check it
    // directly.
    void open(const std::function<void(Game&)>& more) {
        w.codeScenes().add("Level1B", [&, more](Game& g) {
            addBank(g);
            Ref<SceneObject> companion = g.create("Level1B");
            Level1B& styling = companion->add<Level1B>();
            styling.setEnabled(false);
            hand = g.create("BottleHand");
            // Starts hidden, so a hand that is shown after a press was shown by the drag.
            hand->setShown(false);
            styling.BottleHand = hand;
            more(g);
        });
        w.open("Level1B");
        w.step();
        ASSERT_TRUE(Level1B::instance);
    }

    TestWorld w;
    PointerDriver pointer{w};
    Ref<SceneObject> hand;
};

TEST_F(StylingBench, AHeldBottleShowsTheBottleHandUntilItsRelease) {
    // The tag "germs" makes this object a bottle for the drag script; the comb in the next test
    // lacks it.
    open([](Game& g) { addDragged(g, "0", "germs", Vec3(-2.0f, 0.0f, 0.0f)); });
    pointer.press(Vec2(-2.0f, 0.0f));
    EXPECT_TRUE(hand->shownSelf());
    pointer.dragAlong({{-1.0f, 1.0f}, {0.0f, 1.0f}});
    EXPECT_TRUE(hand->shownSelf());
    pointer.release();
    EXPECT_FALSE(hand->shownSelf());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST_F(StylingBench, OnlyBottlesTouchTheBottleHand) {
    open([](Game& g) { addDragged(g, "comb", "", Vec3(-2.0f, 0.0f, 0.0f)); });
    pointer.press(Vec2(-2.0f, 0.0f));
    EXPECT_FALSE(hand->shownSelf());
    // Shown by hand before the release: a drag that hid it for any object, and not just for
    // bottles, would fail the next check.
    hand->setShown(true);
    pointer.release();
    EXPECT_TRUE(hand->shownSelf());
}

TEST_F(DragBench, ABottleWithoutTheStylingCompanionIsAPlainDrag) {
    // The same name and tag as the bottle above, but no Level1B in the scene, so the hand has to
    // be skipped and the object still follows the pointer.
    Drag& d = open("0", "germs", Vec3(0.0f));
    pointer.press(Vec2(0.0f, 0.0f));
    pointer.moveTo(Vec2(1.0f, 0.0f));
    expectNear(d.object().position(), Vec3(1.0f, 0.0f, 0.0f));
    pointer.release();
    expectNoFault();
}

// ---- the overlap rows ----------------------------------------------------------------

// Which handler a meeting reaches.
enum class Reached { none, comb, bottle, massage };

// The own fields describe the dragged object and the other fields the one that lies still. The
// reached field names the single handler expected to answer.
struct RowCase {
    const char* label;
    const char* ownName;
    const char* ownTag;
    const char* otherName;
    const char* otherTag;
    Reached reached;
};
// Prints the row's label in failure messages instead of its bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.label; }

// The companion and the salon manager, both switched off, with what their
// handlers touch; the dragged object is carried onto the other one.
class OverlapRows : public ::testing::TestWithParam<RowCase> {
protected:
    static constexpr int kPieces = 10;  // one touch does not end a comb pass

    void SetUp() override {
        const RowCase& c = GetParam();
        // Capturing c by reference works because GetParam refers to a value that outlives the
        // test.
        w.codeScenes().add("Level1B", [&](Game& g) {
            Ref<SceneObject> bankObject = g.create("SoundsManagerr");
            SoundsManagerr& bank = bankObject->add<SoundsManagerr>();
            bank.PickSound = addSound(g, bankObject, kPickClip);
            bank.DropSound = addSound(g, bankObject, kDropClip);
            bank.CombSound = addSound(g, bankObject, "Chime");
            bank.rubSound = addSound(g, bankObject, "Chime");

            Level1Manager& salon = g.create("Level1Manager")->add<Level1Manager>();
            salon.setEnabled(false);
            salon.StatusSlider = g.create("StatusSlider")->add<UiSlider>().refAs<UiSlider>();
            salon.OilDropParent = g.create("OilDropParent");
            salon.RubbingEffect = addEffect(g, "RubbingEffect");

            Level1B& styling = g.create("Level1B")->add<Level1B>();
            styling.setEnabled(false);
            styling.BottleHand = g.create("BottleHand");
            Ref<SceneObject> jug = g.create("Jug0");
            jug->add<PictureView>();
            styling.Juglayers = {jug};
            Ref<SceneObject> pieces = g.create("maskParent2");
            for (int i = 0; i < kPieces; ++i) {
                Ref<SceneObject> piece = g.create("Piece", pieces);
                // The pieces lie from x = 20 to 38, while the drag runs from -3 to 2, so the only
                // object it can meet is other.
                piece->setPosition(Vec3(20.0f + 2.0f * i, 0.0f, 0.0f));  // out of the way
                piece->setTag("mask2");
            }
            styling.maskParent2 = pieces;
            // Both parents share one set of pieces, because a row makes at most one comb touch.
            styling.maskParent3 = pieces;
            styling.TouchEffect = addEffect(g, "TouchEffect");
            styling.statusSlider = g.create("statusSlider")->add<UiSlider>().refAs<UiSlider>();
            styling.LowerLayer = g.create("LowerLayer")->add<PictureView>().refAs<PictureView>();
            styling.LowerLayer2 = g.create("LowerLayer2")->add<PictureView>().refAs<PictureView>();

            own = &addDragged(g, c.ownName, c.ownTag, Vec3(kFrom, 0.0f));
            own->object().add<ClipPlayer>().clip = g.system<EntryLibrary<ClipDef>>().get("Pulse");
            other = g.create(c.otherName);
            other->setTag(c.otherTag);
            other->setPosition(Vec3(kTo, 0.0f));
            other->add<HitBox>();
            // Begins disabled while the hit box begins enabled; a comb touch swaps the two, which
            // gives the test two visible marks.
            other->add<RevealMask>().setEnabled(false);
        });
        w.open("Level1B");
        w.step();
    }

    static Ref<EffectEmitter> addEffect(Game& g, const char* name) {
        auto& emitter = g.create(name)->add<EffectEmitter>();
        emitter.effect = g.system<EntryLibrary<EffectDef>>().get("Burst");
        return emitter.refAs<EffectEmitter>();
    }

    const Vec2 kFrom{-3.0f, 0.0f};
    const Vec2 kTo{2.0f, 0.0f};
    TestWorld w;
    PointerDriver pointer{w, 0.02};  // one physics step a frame
    Drag* own = nullptr;
    Ref<SceneObject> other;
};

TEST_P(OverlapRows, EachMeetingReachesOnlyItsOwnHandler) {
    const RowCase& c = GetParam();
    constexpr int kStayFrames = 10;
    pointer.press(kFrom);
    // Passes through a point between the two objects before arriving, as a real drag would, and
    // ends with both boxes overlapping.
    pointer.dragAlong({{-1.0f, 0.0f}, kTo});
    pointer.hold(kStayFrames - 1);

    Level1B& styling = Level1B::instance.get();
    // Every effect is checked in every row, with its expected value derived from reached. A
    // massage row, for example, also proves that no piece was combed and no bottle poured.
    const bool combed = c.reached == Reached::comb;
    EXPECT_EQ(other->find<HitBox>()->enabled(), !combed);
    EXPECT_EQ(other->find<RevealMask>()->enabled(), combed);
    // The count stays at 1 through the whole contact: the touched piece has lost its hit box and
    // cannot be met again.
    EXPECT_EQ(styling.StyleMaskCounter, combed ? 1 : 0);

    const bool poured = c.reached == Reached::bottle;
    EXPECT_EQ(styling.bottleCounter, poured ? 1 : 0);
    // Pouring also stops the bottle, so it no longer follows the pointer.
    EXPECT_EQ(own->isStop, poured);

    // Every physics step of the contact rubs a little more; the frame that moves
    // the hand there has had its physics step before the move.
    const float rubbed = Level1Manager::instance->StatusSlider->value();
    if (c.reached == Reached::massage) {
        // Ten frames at the target give nine rubs, 9 * 0.005 = 0.045, and the extra hold below
        // brings the bar to 0.05. The tolerance absorbs the rounding of repeated additions.
        EXPECT_NEAR(rubbed, 0.005f * (kStayFrames - 1), 1e-4f);
        pointer.hold();
        EXPECT_NEAR(Level1Manager::instance->StatusSlider->value(), rubbed + 0.005f, 1e-5f);
    } else {
        // Exactly zero, since without the massage pair nothing may add to the bar.
        EXPECT_EQ(rubbed, 0.0f);
    }
    pointer.release();
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// Each matching pair stands beside near misses that change one property. The comb row depends on
// the dragged name and the other's tag: "mask" in place of "mask2", or "brush" in place of "comb",
// reaches nothing. The bottle row depends on the dragged tag and the other's name, and the massage
// row on both names. A new label must be unique and made of letters, digits or underscores,
// because it becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Rows, OverlapRows,
    ::testing::Values(RowCase{"CombOnAStylePiece", "comb", "", "Piece", "mask2", Reached::comb},
                      RowCase{"CombOnAMaskPiece", "comb", "", "Piece", "mask", Reached::none},
                      RowCase{"AnotherToolOnAStylePiece", "brush", "", "Piece", "mask2", Reached::none},
                      RowCase{"BottleOnTheMachine", "0", "germs", "machine0", "", Reached::bottle},
                      RowCase{"BottleOnAnotherObject", "0", "germs", "machine1", "", Reached::none},
                      RowCase{"UntaggedOnTheMachine", "0", "", "machine0", "", Reached::none},
                      RowCase{"MassageHandOnTheCollider", "MassageHand", "", "DummyCollider", "", Reached::massage},
                      RowCase{"MassageHandElsewhere", "MassageHand", "", "Collider", "", Reached::none},
                      RowCase{"AnotherHandOnTheCollider", "Hand", "", "DummyCollider", "", Reached::none}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
