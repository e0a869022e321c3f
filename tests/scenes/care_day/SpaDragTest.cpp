#include <gtest/gtest.h>

#include <algorithm>

#include "platform/media/SoundSource.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/care_day/BathPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

long dropsPlayed(TestWorld& w) {
    const std::vector<std::string> played = soundsPlayed(w.game());
    return std::count(played.begin(), played.end(), "Drop");
}

// The care drag on the bath's hand shower: the spray and its sound while
// held; a tool frozen by its step while held stops at once, and its release
// still does everything but the glide home.
TEST_F(BathScene, AToolFrozenWhileHeldStaysButItsReleaseStillTidiesUp) {
    TubManager& m = bath();
    m.GridParent->setLocalPosition(m.GridPos->localPosition());
    m.ShowerTool->find<HitBox>()->setEnabled(true);
    w.step();
    const long drops = dropsPlayed(w);
    const Vec2 at = centreOf(m.ShowerTool);
    pointer.press(at);
    EXPECT_TRUE(m.ShowerTool->childAt(0)->shown());
    EXPECT_TRUE(SoundsManagerr::instance->ShowerSound->playing());
    EXPECT_EQ(dropsPlayed(w), drops + 1);
    pointer.moveTo(at + Vec2(-1.0f, 0.0f));
    const Vec3 held = m.ShowerTool->position();
    EXPECT_NEAR(held.x, at.x - 1.0f, 1e-4);
    drag(m.ShowerTool).isStop = true;  // as a step does that uses the tool in place
    pointer.moveTo(at + Vec2(-2.0f, 0.5f));
    EXPECT_EQ(m.ShowerTool->position(), held);
    pointer.release();
    EXPECT_FALSE(m.ShowerTool->childAt(0)->shown());
    EXPECT_FALSE(SoundsManagerr::instance->ShowerSound->playing());
    EXPECT_EQ(m.ShowerTool->localScale(), Vec3(0.64f));
    EXPECT_EQ(dropsPlayed(w), drops + 2);
    EXPECT_FALSE(drag(m.ShowerTool).isDone);
    w.seconds(1.0);
    EXPECT_EQ(m.ShowerTool->position(), held);
}

// A tool caught while it glides home takes that spot as its home.
TEST_F(BathScene, AToolPressedWhileGlidingHomeTakesThatSpotAsItsHome) {
    TubManager& m = bath();
    m.GridParent->setLocalPosition(m.GridPos->localPosition());
    w.step();
    const Vec3 home = m.SoapTool->localPosition();
    const Vec2 at = centreOf(m.SoapTool);
    pointer.press(at);
    pointer.moveTo(at + Vec2(-4.0f, 0.0f));
    pointer.release();
    EXPECT_TRUE(drag(m.SoapTool).isDone);
    pointer.hold(4);
    ASSERT_NE(m.SoapTool->localPosition(), home);
    const Vec3 caught = m.SoapTool->localPosition();
    pointer.press(centreOf(m.SoapTool));
    EXPECT_EQ(drag(m.SoapTool).startPos, caught);
    pointer.release();
    w.seconds(1.0);
    EXPECT_EQ(m.SoapTool->localPosition(), caught);
    EXPECT_FALSE(drag(m.SoapTool).isDone);
}

}  // namespace
