/*
 * Drives pointer input through small scenes and checks what the objects under it hear. boxAt gives
 * an object a hit box and a PressEar, whose hooks append to pressLog; a test clears that log,
 * presses and drags through PointerDriver, then compares the log with the lines it expects. The
 * log is global and outlives a test, so one that reads it must clear it first. Other tests read
 * PointerInput's per-frame state directly, or map pixels to world points through Viewport.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/input/PointerInput.h"
#include "platform/input/ViewCamera.h"
#include "platform/input/Viewport.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiScrollView.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::PointerDriver;
using careday::test::TestWorld;

namespace {

std::vector<std::string> pressLog;

// Writes "name hook" for each pointer hook.
class PressEar : public ObjectScript {
public:
    static void describe(ClassBuilder<PressEar>&) {}
    void onPress() override { pressLog.push_back(object().name() + " press"); }
    void onHold() override { pressLog.push_back(object().name() + " hold"); }
    void onRelease() override { pressLog.push_back(object().name() + " release"); }
};
CAREDAY_REGISTER(PressEar);

// The position is in world units even under a parent. With size 2 x 2 the box reaches 1 unit each
// way, so one at x 0 covers x -1 to 1. Lines in the log carry only the object's name, so names
// within one scene must differ for a test to tell the boxes apart.
Ref<SceneObject> boxAt(Game& g, const std::string& name, Vec3 at, Ref<SceneObject> parent = {}) {
    auto o = g.create(name, parent);
    o->setPosition(at);
    o->add<HitBox>().size = Vec2(2.0f, 2.0f);
    o->add<PressEar>();
    return o;
}

// ---- picking ------------------------------------------------------------------

struct Pick {
    const char* name;
    std::function<void(Game&)> build;
    Vec2 pressAt;
    std::string expected;  // "" for none
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would be dumped as raw bytes.
void PrintTo(const Pick& c, std::ostream* os) { *os << c.name; }

std::vector<Pick> picks() {
    return {
        {"the nearer box (smaller z) wins",
         [](Game& g) {
             // Made first, so scene order alone would give the press to "far": z has to decide
             // before order does.
             boxAt(g, "near", {0, 0, -1});
             boxAt(g, "far", {0, 0, 0});
         },
         {0, 0}, "near"},
        {"equal z: the later in scene order wins",
         [](Game& g) {
             boxAt(g, "first", {0, 0, 0});
             // Covers x -0.5 to 1.5 while "first" covers -1 to 1, so the press at x 0.2 lies in
             // both and only the order can decide.
             boxAt(g, "second", {0.5f, 0, 0});
         },
         {0.2f, 0}, "second"},
        {"scene order, not creation order",
         [](Game& g) {
             // Scene order visits a parent's children before its next sibling: parent, child,
             // root. Creation order would end with "child" instead.
             auto parent = g.create("parent");
             boxAt(g, "root", {0, 0, 0});
             boxAt(g, "child", {0, 0, 0}, parent);  // made last, but before "root" in scene order
         },
         {0, 0}, "root"},
        {"a switched-off box takes no press",
         [](Game& g) {
             boxAt(g, "under", {0, 0, 0});
             // At z -1 this box would win if it were on, so the press reaching "under" shows that
             // it was passed over.
             boxAt(g, "off", {0, 0, -1})->find<HitBox>()->setEnabled(false);
         },
         {0, 0}, "under"},
        {"a hidden object takes no press",
         [](Game& g) {
             boxAt(g, "under", {0, 0, 0});
             boxAt(g, "hidden", {0, 0, -1})->setShown(false);
         },
         {0, 0}, "under"},
        {"the box's offset and size count",
         [](Game& g) {
             auto o = boxAt(g, "shifted", {0, 0, 0});
             // Moves the box to x 2 to 4 with the object still at 0. The press at (3.9, 0.9) is
             // just inside the corner, so it fails if the offset is ignored or the box comes out
             // smaller.
             o->find<HitBox>()->offset = Vec2(3.0f, 0.0f);
         },
         {3.9f, 0.9f}, "shifted"},
        {"a box scrolled out of its list's view takes no press",
         [](Game& g) {
             boxAt(g, "under", {0, 0, 0});
             auto list = g.create("list");
             // Raises the view but not the item, which boxAt puts at world y 0. The item therefore
             // still lies under the press and nearer than "under"; only the view's window keeps it
             // from being picked.
             list->setPosition({0, 3, 0});
             list->add<UiScrollView>().size = Vec2(2.0f, 2.0f);
             boxAt(g, "item", {0, 0, -1}, list);  // below the view's 2 x 2 window
         },
         {0, 0}, "under"},
        {"a box inside its list's view takes the press",
         [](Game& g) {
             boxAt(g, "under", {0, 0, 0});
             auto list = g.create("list");
             list->add<UiScrollView>().size = Vec2(2.0f, 2.0f);
             boxAt(g, "item", {0, 0, -1}, list);
         },
         {0, 0}, "item"},
        {"a switched-off view cuts nothing off",
         [](Game& g) {
             boxAt(g, "under", {0, 0, 0});
             auto list = g.create("list");
             list->setPosition({0, 3, 0});
             auto& view = list->add<UiScrollView>();
             view.size = Vec2(2.0f, 2.0f);
             // The one difference from the scrolled-out scene above. The result turns from "under"
             // to "item", which ties the cut-off to the view being on and not to the parent's
             // place.
             view.setEnabled(false);
             boxAt(g, "item", {0, 0, -1}, list);
         },
         {0, 0}, "item"},
        {"nothing under the pointer",
         [](Game& g) { boxAt(g, "elsewhere", {5, 0, 0}); },
         {0, 0}, ""},
    };
}

class PressPicking : public ::testing::TestWithParam<Pick> {};

// Compares the whole log, so the test also fails if a covered box hears the press too, or if a
// hold or release turns up.
TEST_P(PressPicking, GivesThePressToTheTopmostBox) {
    const Pick& p = GetParam();
    pressLog.clear();
    TestWorld w;
    p.build(w.game());
    PointerDriver pointer(w);
    pointer.press(p.pressAt);
    // An empty name needs its own branch: adding " press" to it would expect one odd line where
    // the log has to stay empty.
    const std::vector<std::string> expected =
        p.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{p.expected + " press"};
    EXPECT_EQ(pressLog, expected) << p.name;
}

// GoogleTest allows only letters, digits and underscores in these names, and the case names hold
// spaces and punctuation. The index follows the table, so a case put in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Pointer, PressPicking, ::testing::ValuesIn(picks()),
                         [](const ::testing::TestParamInfo<Pick>& info) { return "case" + std::to_string(info.index); });

// ---- capture ----------------------------------------------------------------

struct Capture {
    const char* name;
    // Runs after the press and before the first drag point, so it acts on an object that already
    // has the press.
    std::function<void(SceneObject&)> duringHold;
    std::vector<std::string> expected;
};
void PrintTo(const Capture& c, std::ostream* os) { *os << c.name; }

class PressCapture : public ::testing::TestWithParam<Capture> {};

// The press picks the object once; later hooks go to that object without picking again, until it
// is hidden or removed. The cases change the object in between and compare the log up to the
// release.
TEST_P(PressCapture, HoldAndReleaseReachThePressedObject) {
    const Capture& c = GetParam();
    pressLog.clear();
    TestWorld w;
    auto tool = boxAt(w.game(), "tool", {0, 0, 0});
    PointerDriver pointer(w);
    pointer.press({0, 0});
    c.duringHold(tool.get());
    // Two points give two holds, and the box ends at x 1. Neither the press nor the release adds a
    // hold of its own, hence the four lines in the kept cases.
    pointer.dragAlong({{3, 0}, {6, 0}});  // far off the box
    pointer.release();
    EXPECT_EQ(pressLog, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, PressCapture,
    ::testing::Values(
        Capture{"kept wherever the pointer goes", [](SceneObject&) {},
                {"tool press", "tool hold", "tool hold", "tool release"}},
        Capture{"kept after the hit box goes off",
                [](SceneObject& o) { o.find<HitBox>()->setEnabled(false); },
                {"tool press", "tool hold", "tool hold", "tool release"}},
        Capture{"lost once hidden, even if shown again",
                [](SceneObject& o) {
                    // By the first drag point the object is shown again, so looking at its state
                    // then would not reveal the change. The hiding itself has to end the capture.
                    o.setShown(false);
                    o.setShown(true);
                },
                {"tool press"}},
        Capture{"lost once removed", [](SceneObject& o) { o.game().destroy(o.ref()); }, {"tool press"}}),
    [](const ::testing::TestParamInfo<Capture>& info) { return "case" + std::to_string(info.index); });

// ---- off the screen ------------------------------------------------------------

// The window's letterbox bars feed presses from beyond the game's screen (y
// past 720): there is nothing there to press, though a box may reach past
// the edge. Moves and the release of a press made on the screen still count.
TEST(PointerOffScreen, APressBeyondTheScreenIsDropped) {
    pressLog.clear();
    TestWorld w;
    // With no camera the view is 10 units high: the bottom edge is at y -5.
    boxAt(w.game(), "edge", {0, -5, 0});
    PointerDriver pointer(w);
    // Half a unit below the edge but still inside the box, which covers y -6 to -4. Only the
    // screen limit can stop this press.
    const Vec2 below{0.0f, -5.5f};
    // Checks the premise of the test: at 72 pixels a unit, y -5.5 lies (5 + 5.5) * 72 = 756 pixels
    // down, beyond 720.
    ASSERT_GT(pointer.pixelsOf(below).y, static_cast<float>(Viewport::kDefaultHeight));
    pointer.press(below);
    EXPECT_FALSE(pointer.input().isHeld());
    // A dropped press leaves nothing to release, so wasReleased stays false as well.
    pointer.release();
    EXPECT_FALSE(pointer.input().wasReleased());
    EXPECT_TRUE(pressLog.empty());

    // Pixel 684, on the screen and in the same box. The log is still empty here, so the three
    // lines expected below all come from this second press.
    pointer.press({0.0f, -4.5f});
    pointer.moveTo(below);
    pointer.release(below);
    EXPECT_TRUE(pointer.input().wasReleased());
    EXPECT_EQ(pressLog, (std::vector<std::string>{"edge press", "edge hold", "edge release"}));
}

// ---- pointer state and keys -------------------------------------------------------

TEST(PointerState, WasReleasedAndKeysLastOneFrame) {
    TestWorld w;
    PointerDriver pointer(w);
    PointerInput& in = pointer.input();
    struct Frame {
        std::function<void()> act;
        bool held, released, back, space;
    };
    // The rows run in order on one pointer, each starting from the state the last one left. A
    // hold() row after a release or a key only lets a frame pass, which shows that the flag has
    // gone again.
    const std::vector<Frame> frames = {
        {[&] { pointer.press({0, 0}); }, true, false, false, false},
        {[&] { pointer.hold(); }, true, false, false, false},
        {[&] { pointer.release(); }, false, true, false, false},
        {[&] { pointer.hold(); }, false, false, false, false},
        {[&] { pointer.key(Key::Back); }, false, false, true, false},
        {[&] { pointer.hold(); }, false, false, false, false},
        {[&] { pointer.key(Key::Space); }, false, false, false, true},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].act();
        EXPECT_EQ(in.isHeld(), frames[i].held) << "frame " << i;
        EXPECT_EQ(in.wasReleased(), frames[i].released) << "frame " << i;
        EXPECT_EQ(in.keyPressed(Key::Back), frames[i].back) << "frame " << i;
        EXPECT_EQ(in.keyPressed(Key::Space), frames[i].space) << "frame " << i;
    }
}

// ---- camera -------------------------------------------------------------------

struct CameraCase {
    const char* name;
    // When false, no camera is made, and "at" and "zoom" are not used.
    bool camera;
    Vec3 at;
    float zoom;
    Vec2 pixels;
    Vec2 world;
};
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class ScreenToWorld : public ::testing::TestWithParam<CameraCase> {};

TEST_P(ScreenToWorld, MapsThroughTheSceneCamera) {
    const CameraCase& c = GetParam();
    TestWorld w;
    if (c.camera) {
        auto cam = w.game().create("Main Camera");
        cam->setPosition(c.at);
        cam->add<ViewCamera>().zoom = c.zoom;
    }
    // Pixel y runs down and world y up. At zoom z one pixel is 2z / 720 units, measured from the
    // screen's centre: with zoom 10 and the camera at (1, 1), pixel (1280, 360) gives x = 1 + 640
    // * 20 / 720 = 1 + 160 / 9 and y = 1. Without a camera the numbers are those of zoom 5 at the
    // origin.
    const Vec3 got = w.game().system<Viewport>().screenToWorld(c.pixels);
    EXPECT_FLOAT_EQ(got.x, c.world.x) << c.name;
    EXPECT_FLOAT_EQ(got.y, c.world.y) << c.name;
    // The way back goes through the camera itself, so it is tried only when the case made one. The
    // small tolerance, in pixels, takes up float rounding from the two conversions.
    if (c.camera) {
        const Vec2 back = w.game().system<Viewport>().camera()->worldToScreen(got);
        EXPECT_NEAR(back.x, c.pixels.x, 1e-3) << c.name;
        EXPECT_NEAR(back.y, c.pixels.y, 1e-3) << c.name;
    }
}

// 1280 x 720 pixels: with zoom z the view is 2z high and 2z * 16/9 wide.
INSTANTIATE_TEST_SUITE_P(
    Pointer, ScreenToWorld,
    ::testing::Values(CameraCase{"centre", true, {0, 0, -10}, 5, {640, 360}, {0, 0}},
                      CameraCase{"top-left corner", true, {0, 0, -10}, 5, {0, 0}, {-80.0f / 9.0f, 5}},
                      CameraCase{"bottom edge, y up", true, {0, 0, -10}, 5, {640, 720}, {0, -5}},
                      CameraCase{"zoom halves the view", true, {0, 0, -10}, 2.5f, {0, 720}, {-40.0f / 9.0f, -2.5f}},
                      CameraCase{"moved camera", true, {3, -2, -10}, 5, {640, 0}, {3, 3}},
                      CameraCase{"moved and zoomed", true, {1, 1, -10}, 10, {1280, 360}, {1 + 160.0f / 9.0f, 1}},
                      CameraCase{"no camera: default view", false, {}, 0, {640, 0}, {0, 5}}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
