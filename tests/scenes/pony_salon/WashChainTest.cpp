/*
 * Checks the washing steps of the salon's bath: what a held tool does to the pieces it touches,
 * when a step hands over to the next, and how the dragged proxy returns to its icon. The fixture
 * opens "Level1" and chooses the body activity, so the tests start from the same set-up bath. Some
 * tests name and place the proxy directly, which isolates one contact. Others press, drag and
 * release with a pointer, so the icon, the proxy and the manager's state are exercised together.
 * Game time and real time are told apart, because the return depends on both.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Drag2.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "tests/scenes/pony_salon/SalonPlay.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-3f;
const Vec3 kAway{2.0f, 3.0f, 0.0f};  // nothing of the pony there
// Small enough to touch one piece at a time.
const Vec2 kPinPoint{0.05f, 0.05f};

// Depth is left out of the comparison: only where the proxy sits in the plane matters here.
void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

// "Level1" from its scene file, the bath chosen and its set-up made twice.
class SalonBath : public ::testing::Test {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so no test goes on in a wrong
    // scene or without the bath chosen.
    void SetUp() override {
        useGameScenes(w, {"BrushLevel"});
        w.open("Level1");
        ASSERT_EQ(w.sceneName(), "Level1");
        ASSERT_TRUE(chooseActivity(w, pointer, "BodyActivityButton"));
    }
    Level1Manager& salon() { return Level1Manager::instance.get(); }
    // One object stands in for whichever tool is held; a press gives it the icon's name, and that
    // name decides what a touch does.
    SceneObject& proxy() { return salon().dragged.get(); }

    // The proxy carries the tool with a pin-point box, placed on the object
    // for one physics step at least.
    void carry(const char* tool) {
        proxy().setName(tool);
        proxy().find<HitBox>()->size = kPinPoint;
        proxy().find<HitBox>()->setEnabled(true);
        // The current tool is the shampoo whatever name is carried, so in the table below the
        // differences between tools come from the proxy's name alone. The shampoo test relies on
        // this too: it is this tool that gets retired at the end of the step.
        salon().CurrentTool = salon().ShampoTool;
    }
    void touch(const Ref<SceneObject>& piece) {
        proxy().setPosition(Vec3(Vec2(piece->position()), 0.0f));
        w.step(2);
    }
    // Ends the overlap, so that the next touch on the same piece is a new contact and not the old
    // one going on.
    void moveAway() {
        proxy().setPosition(kAway);
        w.step(2);
    }
    bool noFault() { return !w.log().containsPart("ScriptFault"); }

    // The world must be declared before the pointer: members are built in this order, and the
    // pointer is built from the world.
    TestWorld w;
    PointerDriver pointer{w};
};

// ---- what each tool does to each kind of piece ------------------------------------------

enum class Outcome { counted, hidden, ignored };
struct TouchCase {
    const char* tool;
    const char* pieceTag;
    Outcome outcome;
};
// GoogleTest finds this by its name and uses it to show the case readably in its output.
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.tool << " on " << c.pieceTag; }

class ToolOnPiece : public SalonBath, public ::testing::WithParamInterface<TouchCase> {
protected:
    // Any tag but the first two falls through to the water drops, so a row with a new kind of
    // piece needs its own branch here.
    Ref<SceneObject> parentOf(const std::string& tag) {
        Level1Manager& m = salon();
        if (tag == "shampoDrops") return m.ShamoDropParent;
        if (tag == "spongeDrops") return m.spongeDropParent;
        return m.waterDropParent;
    }
};

TEST_P(ToolOnPiece, CountsHidesOrIgnores) {
    const TouchCase c = GetParam();
    Level1Manager& m = salon();
    // The steps' pieces lie on the same spots: only the case's own are out.
    for (const Ref<SceneObject>& p : {m.ShamoDropParent, m.spongeDropParent, m.waterDropParent}) p->setShown(false);
    const Ref<SceneObject> parent = parentOf(c.pieceTag);
    parent->setShown(true);
    const Ref<SceneObject> piece = parent->childAt(0);
    // Guards the fall-through in parentOf: a parent that doesn't match the row's tag stops the
    // case here.
    ASSERT_EQ(piece->tag(), c.pieceTag);
    carry(c.tool);
    touch(piece);

    switch (c.outcome) {
        case Outcome::counted:
            EXPECT_EQ(m.counter, 1);
            EXPECT_FALSE(piece->find<HitBox>()->enabled());
            EXPECT_TRUE(piece->find<ScaleHelper2>()->enabled());
            // The towel dries the drop away; the others leave their mark.
            EXPECT_EQ(piece->find<PictureView>()->visible(), std::string(c.tool) != "towel");
            // The bar shows the share of the step's pieces done: one piece out of ten would give
            // 0.1.
            EXPECT_NEAR(m.StatusSlider->value(), 1.0f / static_cast<float>(parent->childTotal()), kNear);
            EXPECT_TRUE(m.StatusSlider->object().shownSelf());
            break;
        case Outcome::hidden:
            // Wiping away what an earlier step left is no progress in the present one, so the
            // count stays at zero.
            EXPECT_EQ(m.counter, 0);
            EXPECT_FALSE(piece->shownSelf());
            break;
        case Outcome::ignored:
            EXPECT_EQ(m.counter, 0);
            EXPECT_TRUE(piece->shownSelf());
            EXPECT_TRUE(piece->find<HitBox>()->enabled());
            // An untouched piece is active and can be hit, but its picture stays off until a tool
            // counts it.
            EXPECT_FALSE(piece->find<PictureView>()->visible());
            break;
    }
    EXPECT_TRUE(noFault()) << ::testing::PrintToString(w.log().lines());
}

// Shampoo, sponge and shower each count their own pieces, and sponge and shower also wipe off
// those of the step before. The towel counts the same water drops as the shower. The plucker and
// the dryer have no effect on the pieces tried here.
INSTANTIATE_TEST_SUITE_P(
    WashTools, ToolOnPiece,
    ::testing::Values(TouchCase{"shampo", "shampoDrops", Outcome::counted},
                      TouchCase{"shampo", "spongeDrops", Outcome::ignored},
                      TouchCase{"shampo", "waterDrops", Outcome::ignored},
                      TouchCase{"sponge", "shampoDrops", Outcome::hidden},
                      TouchCase{"sponge", "spongeDrops", Outcome::counted},
                      TouchCase{"sponge", "waterDrops", Outcome::ignored},
                      TouchCase{"shower", "spongeDrops", Outcome::hidden},
                      TouchCase{"shower", "waterDrops", Outcome::counted},
                      TouchCase{"shower", "shampoDrops", Outcome::ignored},
                      TouchCase{"towel", "waterDrops", Outcome::counted},
                      TouchCase{"towel", "spongeDrops", Outcome::ignored},
                      TouchCase{"plucker", "shampoDrops", Outcome::ignored},
                      TouchCase{"Dryer", "waterDrops", Outcome::ignored}));

// ---- a step ends at its n-th distinct piece ---------------------------------------------

TEST_F(SalonBath, TheShampooEndsAtTheLastDistinctPieceAndArmsTheSponge) {
    Level1Manager& m = salon();
    const Ref<SceneObject> foam = m.ShamoDropParent;
    const int n = foam->childTotal();
    // The test needs a first piece, a last one and at least one between them; with n = 3 the loop
    // below touches just child 1.
    ASSERT_GT(n, 2);
    carry("shampo");

    // The same piece twice counts once.
    touch(foam->childAt(0));
    // Without leaving first, the second touch would prove nothing, as the contact would never have
    // ended.
    moveAway();
    touch(foam->childAt(0));
    EXPECT_EQ(m.counter, 1);

    // Stops one short of the end: with child 0 this makes n - 1 distinct pieces, and the step must
    // still be open.
    for (int i = 1; i < n - 1; ++i) touch(foam->childAt(i));
    EXPECT_EQ(m.counter, n - 1);
    EXPECT_EQ(m.ShampoTool->tag(), "tool");
    EXPECT_FALSE(m.SpongeTool->find<HitBox>()->enabled());
    EXPECT_FALSE(m.spongeDropParent->shownSelf());

    touch(foam->childAt(n - 1));
    EXPECT_EQ(m.counter, 0);
    EXPECT_EQ(m.ShampoTool->tag(), "done");
    EXPECT_FALSE(m.ShampoTool->find<HitBox>()->enabled());
    EXPECT_TRUE(m.SpongeTool->find<HitBox>()->enabled());
    EXPECT_TRUE(m.SpongeTool->find<RotateHelper>()->active());
    EXPECT_TRUE(m.spongeDropParent->shownSelf());
    // The box goes off with the step, so the shampoo still in hand can't touch the sponge's pieces
    // that have just come out; a new press switches it on again.
    EXPECT_FALSE(proxy().find<HitBox>()->enabled());
    EXPECT_FLOAT_EQ(m.StatusSlider->value(), 0.0f);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    // The foam waits for the sponge to wipe it away.
    for (int i = 0; i < n; ++i) EXPECT_TRUE(foam->childAt(i)->find<HitBox>()->enabled());
    EXPECT_TRUE(noFault()) << ::testing::PrintToString(w.log().lines());
}

// ---- the proxy's return after a release -------------------------------------------------

// A used icon (isStop) stays in its list, so the proxy has a way to fly.
struct ReturnCase {
    // Factor on game time; the flight back slows with it, while the hiding runs on real time.
    float speed;
    // The flight lasts a third of a game second. At speed 1 it is over after 0.33 real seconds,
    // before the hiding at 0.4; at speed 0.5 it would need 0.67, so the proxy is hidden on its
    // way.
    bool landedBeforeHiding;
};
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << "speed " << c.speed; }

class ProxyReturn : public SalonBath, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ProxyReturn, FliesInAThirdOfASecondAndHidesFourTenthsOfARealSecondAfterTheRelease) {
    const ReturnCase c = GetParam();
    Level1Manager& m = salon();
    const Ref<SceneObject> icon = m.ShampoTool;
    icon->find<Drag2>()->isStop = true;
    pointer.press(Vec2(icon->position()));
    EXPECT_FALSE(icon->find<UiPicture>()->enabled());
    EXPECT_TRUE(proxy().find<PictureView>()->visible());
    pointer.dragAlong({Vec2(kAway)}, 3);
    expectNear(proxy().position(), kAway);
    // Set after the drag and before the release, so that the whole return runs at this speed.
    w.game().time().speedFactor = c.speed;
    pointer.release();
    const double released = w.game().time().unscaledTime;
    EXPECT_TRUE(m.isLeave);
    EXPECT_FALSE(proxy().find<HitBox>()->enabled());

    while (w.game().time().unscaledTime < released + 0.38) w.step();
    EXPECT_TRUE(proxy().find<PictureView>()->visible());
    if (c.landedBeforeHiding) {
        expectNear(proxy().position(), icon->position());
    } else {
        EXPECT_GT(glm::distance(Vec2(proxy().position()), Vec2(icon->position())), 0.5f);
    }
    // The loop stops at the first frame at or past 0.38 s; three more frames of 1/60 s add 0.05
    // and so pass the 0.4 s mark.
    w.step(3);
    EXPECT_FALSE(proxy().find<PictureView>()->visible());
    EXPECT_TRUE(icon->find<UiPicture>()->enabled());
    EXPECT_TRUE(icon->find<RotateHelper>()->active());  // still a tool: its hint is back
    EXPECT_FALSE(m.isLeave);
    EXPECT_TRUE(noFault()) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(GameSpeeds, ProxyReturn,
                         ::testing::Values(ReturnCase{1.0f, true}, ReturnCase{0.5f, false}));

// While isLeave is set a drag doesn't move the proxy, and a new press doesn't clear it; only the
// end of the earlier return does.
TEST_F(SalonBath, APressWithinTheReturnStaysFrozenAndIsHiddenByIt) {
    Level1Manager& m = salon();
    const Ref<SceneObject> icon = m.ShampoTool;
    // A short drag inside the tool list: outside its window the icon is cut
    // off and takes no press.
    pointer.press(Vec2(icon->position()));
    pointer.dragAlong({Vec2(icon->position()) + Vec2(0.0f, -0.5f)}, 3);
    pointer.release();
    const double released = w.game().time().unscaledTime;
    // Half of the 0.4 s return: the press that follows falls well inside it.
    w.seconds(0.2);

    // The icon is home again; a new press within the return takes it.
    pointer.press(Vec2(icon->position()));
    EXPECT_EQ(proxy().name(), "shampo");
    EXPECT_TRUE(proxy().find<HitBox>()->enabled());
    const Vec3 frozen = proxy().position();
    pointer.dragAlong({Vec2(0.0f, 3.0f)}, 3);
    expectNear(proxy().position(), frozen);

    while (w.game().time().unscaledTime < released + 0.42) w.step();
    // The earlier return ends the new drag's look although the pointer is still down.
    EXPECT_TRUE(pointer.input().isHeld());
    EXPECT_FALSE(proxy().find<PictureView>()->visible());
    EXPECT_TRUE(icon->find<UiPicture>()->enabled());
    EXPECT_FALSE(m.isLeave);
    // The same press is still held: with isLeave cleared the proxy follows the pointer again,
    // though its picture is already hidden.
    pointer.dragAlong({Vec2(-1.0f, 3.0f)}, 2);
    expectNear(proxy().position(), Vec3(-1.0f, 3.0f, 0.0f));
    pointer.release();
    EXPECT_TRUE(noFault()) << ::testing::PrintToString(w.log().lines());
}

// ---- tool names the press knows ---------------------------------------------------------

TEST_F(SalonBath, ThePluckersOffsetStaysForTheToolsThatFollow) {
    Level1Manager& m = salon();
    const Ref<SceneObject> plucker = m.PluckerTool;
    // The plucker's turn hasn't come in this bath, so it is readied by hand: shown, tagged as a
    // tool and able to take a press.
    plucker->setShown(true);
    plucker->setTag("tool");
    plucker->find<HitBox>()->setEnabled(true);
    const Vec2 tip(-1.0f, 0.1f);

    pointer.press(Vec2(plucker->position()));
    EXPECT_EQ(proxy().name(), "plucker");
    EXPECT_EQ(proxy().find<HitBox>()->offset, tip);
    pointer.release();
    // Outlasts the return, so the next press starts a fresh drag.
    w.seconds(1.5);

    pointer.press(Vec2(m.ShampoTool->position()));
    EXPECT_EQ(proxy().name(), "shampo");
    // Neither a press on another tool nor a release puts the offset back. With the proxy at (2,
    // 3), unscaled and unturned, its box is centred on (1, 3.1) for the shampoo as well.
    EXPECT_EQ(proxy().find<HitBox>()->offset, tip);
    pointer.release();
    EXPECT_EQ(proxy().find<HitBox>()->offset, tip);
    EXPECT_TRUE(noFault()) << ::testing::PrintToString(w.log().lines());
}

TEST_F(SalonBath, TheTubDrops45LoadTheToothBrushingAfterTheFrame) {
    const Ref<SceneObject> icon = salon().ShampoTool;
    // The press goes by the icon's name, so renaming the shampoo is enough to reach this branch.
    icon->setName("TubDrops45");
    pointer.press(Vec2(icon->position()));
    EXPECT_EQ(w.sceneName(), "Level1");
    // The load is only noted during the press; the scene changes in the next step, which lets the
    // checks below still read the old one.
    EXPECT_EQ(w.game().scenes().pending(), "BrushLevel");
    // The rest of the press has run in that frame.
    EXPECT_EQ(proxy().name(), "TubDrops45");
    EXPECT_TRUE(proxy().find<HitBox>()->enabled());
    EXPECT_FALSE(icon->find<UiPicture>()->enabled());
    w.step();
    EXPECT_EQ(w.sceneName(), "BrushLevel");
}

}  // namespace
