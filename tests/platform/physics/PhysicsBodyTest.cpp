#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/Tweener.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TempDir;
using careday::test::TestWorld;

namespace {

std::vector<std::string> bumps;

// Writes "own bump other" for every bump it hears.
class BumpEar : public ObjectScript {
public:
    static void describe(ClassBuilder<BumpEar>&) {}
    void onBump(Ref<SceneObject> other) override {
        bumps.push_back(object().name() + " bump " + (other ? other->name() : std::string("(gone)")));
    }
};
CAREDAY_REGISTER(BumpEar);

constexpr double kStep = 0.02;  // one physics step per frame
constexpr double kFrame = 1.0 / 60.0;
constexpr float kFallFactor = 5.0f;
// Box2D keeps boxes this far apart at rest, and lets them sink a little.
constexpr float kRestSlack = 0.02f;

// Flat ground whose top is y = 0 from x = -50 to 50, and a 2 x 1 cart.
struct Track {
    TestWorld world;
    Ref<SceneObject> ground, cart;

    explicit Track(Vec2 cartAt = {0.0f, 0.5f}, float gravity = kFallFactor) {
        Game& g = world.game();
        ground = g.create("ground");
        ground->setPosition(Vec3(0.0f, -0.5f, 0.0f));
        PhysicsBody& floor = ground->add<PhysicsBody>();
        floor.bodyType = BodyKind::fixed;
        floor.size = Vec2(100.0f, 1.0f);
        cart = g.create("cart");
        cart->setPosition(Vec3(cartAt, 0.0f));
        PhysicsBody& b = cart->add<PhysicsBody>();
        b.size = Vec2(2.0f, 1.0f);
        b.gravityFactor = gravity;
        b.friction = 0.0f;
        b.fixedRotation = true;
        bumps.clear();
    }
    PhysicsBody& body() { return cart->find<PhysicsBody>().get(); }
    Vec3 at() { return cart->position(); }
    void steps(int n) { world.step(n, kStep); }
};

TEST(PhysicsBody, FallsByItsGravityFactorAndRestsOnTheGround) {
    Track t({0.0f, 3.0f});
    t.steps(1);
    EXPECT_NEAR(t.body().velocity().y, PhysicsBody::kGravity * kFallFactor * static_cast<float>(kStep), 1e-4f);
    EXPECT_LT(t.at().y, 3.0f);
    t.steps(100);
    EXPECT_NEAR(t.at().y, 0.5f, kRestSlack);
    EXPECT_NEAR(t.body().velocity().y, 0.0f, 0.05f);

    // Factor 0: it floats where it is; the factor is read at every step.
    Track still({0.0f, 3.0f}, 0.0f);
    still.steps(50);
    EXPECT_EQ(still.at(), Vec3(0.0f, 3.0f, 0.0f));
    still.body().gravityFactor = kFallFactor;
    still.steps(100);
    EXPECT_NEAR(still.at().y, 0.5f, kRestSlack);
}

// A request each frame, one step per frame: 0.2 per step is 10 per second.
TEST(PhysicsBody, StepToDrivesAlongTheGroundAndLeavesNoMomentum) {
    Track t;
    t.steps(20);
    const Vec3 start = t.at();
    for (int i = 0; i < 50; ++i) {
        t.body().stepTo(Vec2(t.at()) + Vec2(0.2f, 0.0f));
        t.steps(1);
    }
    EXPECT_NEAR(t.at().x, start.x + 10.0f, 1e-3f);
    EXPECT_NEAR(t.at().y, start.y, 1e-3f);
    EXPECT_FALSE(t.body().hasRequest());
    // No more requests: the cart stands.
    const float stopped = t.at().x;
    t.steps(20);
    EXPECT_EQ(t.at().x, stopped);
    EXPECT_EQ(t.body().velocity().x, 0.0f);
}

// Frames come slower than steps: a step without a request stands still.
TEST(PhysicsBody, ARequestIsTakenByOneStepOnly) {
    Track t;
    t.steps(20);
    const float start = t.at().x;
    t.body().stepTo(Vec2(t.at()) + Vec2(0.2f, 0.0f));
    t.world.step(1, 3 * kStep);  // three steps in one frame
    EXPECT_NEAR(t.at().x, start + 0.2f, 1e-4f);
}

// The request is a way to go from where the object was asked from.
TEST(PhysicsBody, AnObjectPlacedElsewhereBeforeTheStepTakesTheRequestFromThere) {
    Track t;
    t.steps(20);
    t.body().stepTo(Vec2(t.at()) + Vec2(0.2f, 0.0f));
    t.cart->setPosition(Vec3(30.0f, t.at().y, 0.0f));
    t.steps(1);
    EXPECT_NEAR(t.at().x, 30.2f, 1e-4f);
    EXPECT_EQ(t.body().velocity().x, 0.0f);
}

TEST(PhysicsBody, ARequestInTheAirMovesItWhileItFalls) {
    Track t({0.0f, 4.0f});
    Track free({0.0f, 4.0f});
    for (int i = 0; i < 15; ++i) {
        t.body().stepTo(Vec2(t.at()) + Vec2(0.1f, 0.0f));
        t.steps(1);
        free.steps(1);
    }
    EXPECT_NEAR(t.at().x, 1.5f, 1e-3f);
    EXPECT_NEAR(t.at().y, free.at().y, 1e-4f);
    EXPECT_LT(t.at().y, 3.0f);
}

TEST(PhysicsBody, AWallStopsTheDriveAndEachTouchBumpsBothSidesOnce) {
    Track t;
    auto wall = t.world.game().create("end");
    wall->setPosition(Vec3(5.0f, 1.0f, 0.0f));
    PhysicsBody& w = wall->add<PhysicsBody>();
    w.bodyType = BodyKind::fixed;
    w.size = Vec2(1.0f, 2.0f);
    t.cart->add<BumpEar>().setEnabled(false);  // a switched-off script hears bumps too
    wall->add<BumpEar>();
    t.steps(20);
    bumps.clear();
    auto drive = [&](float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            t.body().stepTo(Vec2(t.at()) + Vec2(dx, 0.0f));
            t.steps(1);
        }
    };
    drive(0.2f, 60);
    // The cart's front (x + 1) is held at the wall's face (4.5).
    EXPECT_NEAR(t.at().x, 3.5f, kRestSlack);
    EXPECT_EQ(bumps, (std::vector<std::string>{"cart bump end", "end bump cart"}));
    drive(-0.2f, 10);
    drive(0.2f, 20);
    EXPECT_EQ(bumps.size(), 4u);
    EXPECT_EQ(bumps[2], "cart bump end");
}

// The jump's way: a mover lifts it with gravity off, then gravity comes back.
TEST(PhysicsBody, AMoveFromOutsideCarriesTheBodyAndLetsItFallFromRest) {
    Track t;
    t.steps(20);
    const Vec3 ground = t.at();
    t.body().gravityFactor = 0.0f;
    tweenMove(t.cart, TweenArgs().target(ground + Vec3(3.0f, 3.0f, 0.0f)).time(0.5f).ease(EaseKind::linear));
    t.world.seconds(0.5, kFrame);
    t.world.step(2, kFrame);
    EXPECT_EQ(t.at(), ground + Vec3(3.0f, 3.0f, 0.0f));
    EXPECT_EQ(t.body().velocity(), Vec2(0.0f));
    t.body().gravityFactor = kFallFactor;
    t.world.seconds(0.1, kFrame);
    EXPECT_LT(t.at().y, ground.y + 3.0f);
    EXPECT_EQ(t.at().x, ground.x + 3.0f);
    t.world.seconds(1.0, kFrame);
    EXPECT_NEAR(t.at().y, ground.y, kRestSlack);

    // A turn from outside turns the body and leaves its fall alone.
    Track fall({0.0f, 6.0f});
    fall.steps(5);
    const float before = fall.body().velocity().y;
    fall.cart->setRotation(Vec3(0.0f, 0.0f, -3.0f));
    fall.steps(1);
    EXPECT_LT(fall.body().velocity().y, before);
    EXPECT_NEAR(fall.cart->rotation().z, -3.0f, 1e-5f);
}

TEST(PhysicsBody, HiddenOrSwitchedOffItLeavesTheWorldAndComesBackWhereItsObjectIs) {
    Track t({0.0f, 3.0f});
    PhysicsWorld& world = t.world.game().system<PhysicsWorld>();
    t.steps(1);
    EXPECT_EQ(world.bodiesInWorld(), 2);
    t.cart->setShown(false);
    EXPECT_EQ(world.bodiesInWorld(), 1);
    const Vec3 held = t.at();
    t.steps(10);
    EXPECT_EQ(t.at(), held);
    t.cart->setPosition(Vec3(2.0f, 0.5f, 0.0f));
    t.cart->setShown(true);
    t.body().setEnabled(false);
    t.steps(10);
    EXPECT_EQ(world.bodiesInWorld(), 1);
    t.body().setEnabled(true);
    t.steps(1);
    EXPECT_EQ(world.bodiesInWorld(), 2);
    EXPECT_NEAR(t.at().x, 2.0f, 1e-6f);
    t.world.game().destroy(t.cart);
    t.steps(1);
    EXPECT_EQ(world.bodiesInWorld(), 1);
}

TEST(PhysicsBody, AHiddenBodyBumpsNothing) {
    Track t({0.0f, 3.0f});
    t.cart->add<BumpEar>();
    t.ground->add<BumpEar>();
    t.steps(30);
    ASSERT_EQ(bumps, (std::vector<std::string>{"ground bump cart", "cart bump ground"}));
    // Lifted and hidden on the way down, it is not there to land.
    t.cart->setPosition(Vec3(0.0f, 3.0f, 0.0f));
    t.steps(5);
    t.cart->setShown(false);
    bumps.clear();
    t.steps(60);
    EXPECT_TRUE(bumps.empty());
}

// Same inputs, same positions, to the last bit.
TEST(PhysicsBody, TheSameInputsGiveTheSamePositions) {
    auto run = [] {
        Track t({-3.0f, 5.0f});
        std::vector<Vec3> path;
        for (int i = 0; i < 200; ++i) {
            if (i % 3 != 0) t.body().stepTo(Vec2(t.at()) + Vec2(0.13f, 0.01f));
            if (i == 90) t.body().gravityFactor = 0.0f;
            if (i == 120) t.body().gravityFactor = 2.5f;
            t.world.step(1, kFrame);
            path.push_back(t.at());
        }
        return path;
    };
    EXPECT_EQ(run(), run());
}

TEST(PhysicsBody, SceneDataNamesTheKindOfBody) {
    TestWorld world;
    TempDir empty;
    SceneLoader loader(empty.path());
    const char* good = R"({"objects": [
        {"name": "Ground", "parts": [{"kind": "PhysicsBody", "bodyType": "static", "size": [10, 1]}]},
        {"name": "Cart", "parts": [{"kind": "PhysicsBody", "bodyType": "dynamic", "gravityFactor": 2,
                                    "fixedRotation": true, "friction": 0, "offset": [0, 0.5]}]}]})";
    ASSERT_TRUE(loader.loadText("scenes/T.json", good, world.game()).errors.empty());
    EXPECT_EQ(world.get("Ground").find<PhysicsBody>()->bodyType, BodyKind::fixed);
    EXPECT_EQ(world.get("Cart").find<PhysicsBody>()->gravityFactor, 2.0f);
    const char* bad = R"({"objects": [{"name": "C", "parts": [{"kind": "PhysicsBody", "bodyType": "kinematic"}]}]})";
    const auto r = loader.checkText("scenes/Bad.json", bad, world.game());
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].message.find("expected one of dynamic, static"), std::string::npos) << r.errors[0];
}

}  // namespace
