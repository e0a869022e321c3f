#pragma once
// What the riding tests share: the way into "Riding", its scripts, and the
// cart driven, stopped and jumped with real taps on its buttons.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Game.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/UiWidget.h"
#include "scenes/riding/CollectCoins.h"
#include "scenes/riding/HorseController.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

inline constexpr int kSecond = 60;  // frames of 1/60 s
// Where the cart stands on the road (its box's centre) and how much the
// physics world lets a box sink or float at rest.
inline constexpr float kOnTheRoad = 1.21f;
inline constexpr float kRestSlack = 0.03f;
inline constexpr float kDriveSpeed = 10.0f;

inline void expectNear(const Vec3& actual, const Vec3& expected, float near = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, near);
    EXPECT_NEAR(actual.y, expected.y, near);
    EXPECT_NEAR(actual.z, expected.z, near);
}

inline void expectNoFault(TestWorld& w) {
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

inline int timesPlayed(TestWorld& w, const std::string& clip) {
    int n = 0;
    for (const std::string& c : soundsPlayed(w.game()))
        if (c == clip) ++n;
    return n;
}

class RidingPlay {
public:
    static constexpr double kLanding = 1.0;  // a jump is up, over and down again after this

    RidingPlay(TestWorld& w, PointerDriver& pointer) : w_(w), pointer_(pointer) {}

    // Opens the scene file with the stored settings as they are.
    static void open(TestWorld& w) {
        useGameScenes(w);
        w.open("Riding");
        w.step();
    }

    HorseController& controller() { return w_.get("HorseController").find<HorseController>().get(); }
    CollectCoins& coins() { return cart()->find<CollectCoins>().get(); }
    Ref<SceneObject> cart() { return controller().Player; }
    PhysicsBody& body() { return cart()->find<PhysicsBody>().get(); }
    Vec3 at() { return cart()->position(); }

    void tap(const std::string& button) { pointer_.tap(w_.get(button).find<UiWidget>()->worldCentre()); }
    // A button of a result panel.
    void tapOn(const std::string& panel, const std::string& button) {
        pointer_.tap(w_.get(panel).findChild(button)->find<UiWidget>()->worldCentre());
    }
    void run() { tap("RunButton"); }
    void stop() { tap("StopButton"); }
    void back() { tap("BackButton"); }
    void jump() { tap("JumpButton"); }

    // Drives forward until the cart is at least at x (or a limit of frames).
    void driveTo(float x) {
        run();
        for (int i = 0; i < 60 * kSecond && at().x < x; ++i) w_.step();
        ASSERT_GE(at().x, x) << "the cart never got there";
    }
    // Puts the cart on the road at x, standing, as if it had driven there.
    void placeAt(float x) {
        cart()->setPosition(Vec3(x, kOnTheRoad, 0.0f));
        w_.step(2);
    }

private:
    TestWorld& w_;
    PointerDriver& pointer_;
};

}  // namespace careday::test
