/*
 * Checks that a camera with SmoothFollow2D brings its target to a chosen point of the view and
 * holds it there. FollowWorld builds the scene and runs its first frame, in which the follow finds
 * its target but does not move yet, so a test sees movement from its own first step on. Results
 * are mostly read through playerInView, as viewport coordinates and not as world positions.
 */
#include "shell/motion/SmoothFollow2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Game.h"
#include "platform/input/ViewCamera.h"
#include "platform/input/Viewport.h"
#include "platform/input/ViewportConversion.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The follow lands all but exactly on its destination: what is left (a few
// hundred-thousandths of the view) is well below a pixel (1/1280 across).
constexpr float kViewportTolerance = 1e-4f;
const Vec3 kCameraAt(0.0f, 0.0f, -10.0f);
const Vec3 kPlayerAt(7.0f, 3.0f, 0.0f);

// A camera with the follow, a hidden "Player" first in scene order, then the
// shown one it should pick.
class FollowWorld {
public:
    // The scene builder captures this, so a FollowWorld must stay where it was constructed.
    FollowWorld() {
        world.codeScenes().add("Follow", [this](Game& g) {
            auto decoy = g.create("Decoy");
            decoy->setTag("Player");
            decoy->setShown(false);
            camera = g.create("Main Camera");
            camera->setPosition(kCameraAt);
            camera->add<ViewCamera>().zoom = 5.0f;
            follow = &camera->add<SmoothFollow2D>();
            player = g.create("Hero");
            player->setTag("Player");
            player->setPosition(kPlayerAt);
        });
        world.open("Follow");  // the first frame
    }
    // Viewport coordinates run from 0 to 1 across the view, with the camera's own position at
    // (0.5, 0.5).
    Vec3 playerInView() { return worldToViewportPoint(camera->find<ViewCamera>().get(), player->position()); }

    TestWorld world;
    Ref<SceneObject> camera, player;
    SmoothFollow2D* follow = nullptr;
};

TEST(SmoothFollow2DTest, FindsItsTargetAtTheEndOfTheFirstFrameAndMovesFromTheSecond) {
    FollowWorld f;
    EXPECT_EQ(f.follow->target, f.player) << "the first shown object with the tag";
    EXPECT_EQ(f.camera->position(), kCameraAt) << "nothing moves in the first frame";
    f.world.step(1, kFrame);
    const Vec3 seen = f.playerInView();
    // No test value was set here: (0.3, 0.5) is the follow's default position.
    EXPECT_NEAR(seen.x, 0.3f, kViewportTolerance);
    EXPECT_NEAR(seen.y, 0.5f, kViewportTolerance);
    EXPECT_FLOAT_EQ(f.camera->position().z, kCameraAt.z) << "the camera keeps its depth";
}

TEST(SmoothFollow2DTest, KeepsAMovingTargetAtItsPointOfTheView) {
    FollowWorld f;
    f.follow->position = Vec2(0.75f, 0.2f);
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame);
        const float n = static_cast<float>(frame);
        // The target moves before the step, and that one step has to close the gap; a follow
        // lagging a frame behind would miss the tolerance.
        f.player->setPosition(kPlayerAt + Vec3(0.5f * n, -0.25f * n, 0.0f));
        f.world.step(1, kFrame);
        const Vec3 seen = f.playerInView();
        EXPECT_NEAR(seen.x, 0.75f, kViewportTolerance);
        EXPECT_NEAR(seen.y, 0.2f, kViewportTolerance);
    }
    // The view is as wide as the screen's aspect makes it.
    const Viewport& screen = f.world.game().system<Viewport>();
    const float width = 2.0f * 5.0f * screen.aspect();
    // Zoom is half the view's height, so the view is 10 units high. On a 16:9 screen it would be
    // 17.8 wide, and a target at 0.75 would stand 4.4 units right of the camera.
    EXPECT_NEAR(f.player->position().x - f.camera->position().x, (0.75f - 0.5f) * width, 1e-3f);
}

TEST(SmoothFollow2DTest, StopsWhenTheTargetIsGone) {
    FollowWorld f;
    f.world.step(1, kFrame);
    const Vec3 held = f.camera->position();
    f.world.game().destroy(f.player);
    // The one object still carrying the tag is the hidden decoy, which must not be taken as a new
    // target.
    f.world.step(3, kFrame);
    EXPECT_EQ(f.camera->position(), held);
}

TEST(SmoothFollow2DTest, AZeroDeltaLeavesTheCameraWhereItIs) {
    FollowWorld f;
    // Set after opening, so the target is already found and only the zero delta keeps the camera
    // from moving.
    f.world.game().time().speedFactor = 0.0f;
    f.world.step(2, kFrame);
    EXPECT_EQ(f.camera->position(), kCameraAt);
    // Dividing by the zero delta would show here as NaN.
    EXPECT_FALSE(std::isnan(f.follow->velocity.x));
}

}  // namespace
