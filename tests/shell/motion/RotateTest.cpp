/*
 * Checks that a wheel's z angle advances by speed once per fixed physics step, so that a second
 * gives 50 steps however it is cut into frames. Angles are compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/motion/Rotate.h"
#include "tests/shell/ShellScene.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr int kStepsPerSecond = 50;  // physics steps of 0.02 s

struct Spin {
    const char* name;
    float speed;
    double dt;
};

TEST(RotateTest, TurnsBySpeedPerPhysicsStepWhateverTheFrameRate) {
    const Spin table[] = {
        {"60 frames a second", 1.0f, 1.0 / 60},
        {"30 frames a second", 1.0f, 1.0 / 30},
        {"five steps a frame", 1.0f, 0.1},
        {"negative: the other way", -2.5f, 1.0 / 60},
        {"past a full turn: kept within one", 10.0f, 1.0 / 60},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        TestWorld w;
        Ref<Rotate> spin;
        openBuilt(w, [&](Game& g) {
            auto& r = g.create("Wheel")->add<Rotate>();
            r.speed = row.speed;
            spin = r.refAs<Rotate>();
        });
        SceneObject& wheel = spin->object();
        // Read after the scene has opened, so a turn made while opening does not count.
        const float before = wheel.localRotation().z;
        w.seconds(1.0, row.dt);
        // From a start at 0, speed 10 turns 500 degrees, which fmod brings to 140; speed -2.5
        // gives -125, as fmod keeps the sign.
        EXPECT_EQ(wheel.localRotation().z, std::fmod(before + kStepsPerSecond * row.speed, 360.0f));
        EXPECT_EQ(wheel.localRotation().x, 0.0f);
        EXPECT_EQ(wheel.localRotation().y, 0.0f);
    }
}

TEST(RotateTest, SwitchedOffItStandsAtTheAngleReached) {
    TestWorld w;
    Ref<Rotate> spin;
    openBuilt(w, [&](Game& g) { spin = g.create("Wheel")->add<Rotate>().refAs<Rotate>(); });
    w.seconds(0.5);
    const float reached = spin->object().localRotation().z;
    ASSERT_NE(reached, 0.0f);
    spin->setEnabled(false);
    w.seconds(1.0);
    EXPECT_EQ(spin->object().localRotation().z, reached);
    spin->setEnabled(true);
    w.seconds(1.0);
    // The second spent switched off leaves no steps to catch up on: only the 50 after switching on
    // count, one degree each by default.
    EXPECT_EQ(spin->object().localRotation().z, reached + kStepsPerSecond);
}

}  // namespace
