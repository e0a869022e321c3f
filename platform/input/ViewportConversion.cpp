#include "platform/input/ViewportConversion.h"

#include "platform/core/Game.h"
#include "platform/input/ViewCamera.h"
#include "platform/input/Viewport.h"

namespace careday {

namespace {

// The visible area's lower left corner and its sides, in world units.
struct Area {
    Vec2 corner;
    Vec2 sides;
    float cameraZ;
};

Area areaOf(const ViewCamera& camera) {
    const Viewport& screen = camera.game().system<Viewport>();
    const Vec3 at = camera.object().position();
    const float height = 2.0f * camera.zoom;
    const Vec2 sides(height * screen.aspect(), height);
    return {Vec2(at) - 0.5f * sides, sides, at.z};
}

// A side of zero (a zoom of 0) maps every point to the middle.
float fraction(float offset, float side) { return side == 0.0f ? 0.5f : offset / side; }

}  // namespace

Vec3 worldToViewportPoint(const ViewCamera& camera, const Vec3& world) {
    const Area a = areaOf(camera);
    return Vec3(fraction(world.x - a.corner.x, a.sides.x), fraction(world.y - a.corner.y, a.sides.y),
                world.z - a.cameraZ);
}

Vec3 viewportToWorldPoint(const ViewCamera& camera, const Vec3& viewport) {
    const Area a = areaOf(camera);
    return Vec3(a.corner + Vec2(viewport) * a.sides, a.cameraZ + viewport.z);
}

Vec3 screenToWorldPoint(const ViewCamera& camera, Vec2 pixels, float depth) {
    const Vec3 onPlane = camera.screenToWorld(pixels);
    return Vec3(onPlane.x, onPlane.y, camera.object().position().z + depth);
}

}  // namespace careday
