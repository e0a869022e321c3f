/*
 * Drives an exit panel with the Back key and button taps, and checks where its question panel
 * stands, when the app is asked to quit and that one copy survives scene loads. The fixture
 * registers three scenes made by one builder; a test opens one by name, feeds input, then reads
 * the panel through the ExitPanel instance. The panel's moves are table rows whose steps build on
 * one another, so their order matters. A scene must be open before panel() is called, since it
 * goes through the instance.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiWidgets.h"
#include "shell/ads/ExitPanel.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;

namespace {

// Both places are compared with the panel's local position, so they hold wherever the exit object
// stands.
const Vec3 kInView{0.0f, 0.0f, 0.0f};
const Vec3 kAside{1700.0f, 0.0f, 0.0f};
const Vec2 kButtonSize{2.0f, 1.0f};

// The click is stored as data: target object, class name, method name and an empty argument list.
// The method strings passed in must therefore match names the ExitPanel class answers to.
Ref<SceneObject> button(Game& game, const std::string& name, Ref<SceneObject> parent, Vec3 at, Ref<SceneObject> panel,
                        const std::string& method) {
    auto b = game.create(name, parent);
    b->setLocalPosition(at);
    b->add<UiPicture>().size = kButtonSize;
    b->add<UiButton>().onClick.calls.push_back(BoundCall{panel, "ExitPanel", method, {}});
    return b;
}

// The exit panel as the scene data makes it: under a placed parent, its
// question panel as child 0 (aside, shown or not), with the two buttons.
void buildExitScene(Game& game, bool panelShown) {
    auto canvas = game.create("Canvas");
    // This offset and the one of "Exit" add up to a world position of (2, 1, 0), which has to
    // survive the detaching from the canvas.
    canvas->setPosition(Vec3(1.0f, 1.0f, 0.0f));
    auto exit = game.create("Exit", canvas);
    exit->setLocalPosition(Vec3(1.0f, 0.0f, 0.0f));
    auto panel = game.create("Panel", exit);
    panel->setLocalPosition(kAside);
    panel->setShown(panelShown);
    // The buttons stand 3 apart and are 2 wide, so they do not overlap and a tap on one cannot
    // land on the other.
    button(game, "No", panel, Vec3(-1.5f, -1.0f, 0.0f), exit, "No");
    button(game, "Yes", panel, Vec3(1.5f, -1.0f, 0.0f), exit, "ExitApplication");
    exit->add<ExitPanel>();
}

// Counts instead of finding, because a lookup by name cannot tell a lone object from one of two.
int count(Game& game, const std::string& name) {
    int n = 0;
    for (auto* o : game.sceneOrder())
        if (o->name() == name) ++n;
    return n;
}

class ExitPanelTest : public ::testing::Test {
public:
    ExitPanelTest() {
        // The builders are stored here and run when their scene is opened or loaded. "Later"
        // differs from "Start" by its marker object alone.
        world.codeScenes().add("Start", [](Game& game) { buildExitScene(game, true); });
        world.codeScenes().add("StartHidden", [](Game& game) { buildExitScene(game, false); });
        world.codeScenes().add("Later", [](Game& game) {
            buildExitScene(game, true);
            game.create("LaterMarker");
        });
    }
    // Asks the instance anew on each call, so after a scene load it reads the panel of the copy
    // that is current then.
    SceneObject& panel() { return ExitPanel::Instance()->object().childAt(0).get(); }

    // Must stay ahead of the two members below, which are initialised from it.
    TestWorld world;
    Game& g = world.game();
    PointerDriver pointer{world};
};

// ---- the panel's moves ---------------------------------------------------------

enum class Input { Frame, Back, TapNo };
struct Move {
    Input input;
    bool shown;
    Vec3 at;
};
struct PanelCase {
    const char* name;
    const char* scene;
    std::vector<Move> moves;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

// The repeated Back in the first row checks that Back is no toggle: the panel stays in view until
// No. In the second row No moves the panel aside but leaves it shown; it does not return to its
// hidden start state.
const PanelCase kPanelCases[] = {
    {"BackBringsItInAndOnlyNoPutsItAside",
     "Start",
     {{Input::Frame, true, kAside},
      {Input::Back, true, kInView},
      {Input::Back, true, kInView},
      {Input::Frame, true, kInView},
      {Input::TapNo, true, kAside},
      {Input::Frame, true, kAside},
      {Input::Back, true, kInView}}},
    {"AHiddenPanelIsShownByTheFirstBack",
     "StartHidden",
     {{Input::Frame, false, kAside},
      {Input::Back, true, kInView},
      {Input::TapNo, true, kAside},
      {Input::Back, true, kInView}}},
};

class PanelMoveTest : public ExitPanelTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelMoveTest, MovesBetweenItsTwoPlaces) {
    const PanelCase& c = GetParam();
    world.open(c.scene);
    // Detached from its parent, where it was, and kept.
    SceneObject& exit = ExitPanel::Instance()->object();
    EXPECT_FALSE(exit.parent());
    EXPECT_TRUE(exit.kept());
    EXPECT_EQ(exit.position(), Vec3(2.0f, 1.0f, 0.0f));
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        const Move& m = c.moves[i];
        switch (m.input) {
            case Input::Frame: world.step(); break;
            case Input::Back: pointer.key(Key::Back); break;
            case Input::TapNo: pointer.tapObject("No"); break;
        }
        EXPECT_EQ(panel().shownSelf(), m.shown);
        EXPECT_EQ(panel().localPosition(), m.at);
    }
    // No row taps "Yes", so moving the panel in and out must not ask the app to quit.
    EXPECT_FALSE(world.app().quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelMoveTest, ::testing::ValuesIn(kPanelCases),
                         [](const ::testing::TestParamInfo<PanelCase>& i) { return std::string(i.param.name); });

// ---- quitting and the one surviving copy ----------------------------------------

TEST_F(ExitPanelTest, TheConfirmingButtonQuits) {
    world.open("Start");
    // The panel starts 1700 units aside, so Back has to bring its buttons into view before one is
    // tapped.
    pointer.key(Key::Back);
    EXPECT_FALSE(world.app().quitRequested());
    pointer.tapObject("Yes");
    EXPECT_TRUE(world.app().quitRequested());
}

TEST_F(ExitPanelTest, ASecondPanelInALaterOrReloadedSceneRemovesItself) {
    world.open("Start");
    const Ref<ExitPanel> first = ExitPanel::Instance();
    ASSERT_TRUE(first);
    // Both scenes build an "Exit" of their own, so a count of 1 after the load means the newcomer
    // went, and its "Panel" child with it.
    for (const char* next : {"Later", "Start"}) {
        SCOPED_TRACE(next);
        g.scenes().load(next);
        world.step();
        ASSERT_EQ(world.sceneName(), next);
        EXPECT_EQ(ExitPanel::Instance(), first);
        EXPECT_EQ(count(g, "Exit"), 1);
        EXPECT_EQ(count(g, "Panel"), 1);
        // One answer per press, from the first copy's panel.
        pointer.key(Key::Back);
        EXPECT_EQ(panel().localPosition(), kInView);
        pointer.tapObject("No");
        EXPECT_EQ(panel().localPosition(), kAside);
    }
    EXPECT_TRUE(world.object("Exit")->kept());
}

}  // namespace
