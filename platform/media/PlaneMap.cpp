#include "platform/media/PlaneMap.h"

#include <cmath>

namespace careday {

namespace {
// Below this the map has no inverse worth the name (a scale of about 1e-6).
constexpr float kMinDeterminant = 1e-12f;
}  // namespace

PlaneMap PlaneMap::of(const SceneObject& object) {
    const Vec3 o = object.localToWorld(Vec3(0.0f));
    const Vec3 x = object.localToWorld(Vec3(1.0f, 0.0f, 0.0f));
    const Vec3 y = object.localToWorld(Vec3(0.0f, 1.0f, 0.0f));
    PlaneMap m;
    m.origin = Vec2(o.x, o.y);
    m.axisX = Vec2(x.x - o.x, x.y - o.y);
    m.axisY = Vec2(y.x - o.x, y.y - o.y);
    return m;
}

std::optional<Vec2> PlaneMap::unapply(Vec2 world) const {
    const float det = axisX.x * axisY.y - axisY.x * axisX.y;
    if (!(std::fabs(det) > kMinDeterminant)) return std::nullopt;
    const Vec2 d = world - origin;
    return Vec2((d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det);
}

}  // namespace careday
