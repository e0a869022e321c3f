#pragma once
#include "platform/core/Types.h"

namespace careday {

class ViewCamera;

// Points between the world and a camera's viewport: x and y run 0..1 across
// the visible area from its lower left corner, z is the depth in front of the
// camera (world z minus the camera's z, as it looks along +z). The view is
// the camera's (centred on its object, zoom half its height) on the game's
// screen, whose aspect sets the width.
Vec3 worldToViewportPoint(const ViewCamera& camera, const Vec3& world);
Vec3 viewportToWorldPoint(const ViewCamera& camera, const Vec3& viewport);

// A screen position in pixels (x right, y down from the top left corner) at
// the given depth in front of the camera.
Vec3 screenToWorldPoint(const ViewCamera& camera, Vec2 pixels, float depth);

}  // namespace careday
