#pragma once
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/core/Types.h"

namespace careday {

// An object's local-to-world map in x and y (z ignored, as pictures and masks
// are flat): world = origin + axisX * x + axisY * y.
struct PlaneMap {
    Vec2 origin{0.0f};
    Vec2 axisX{1.0f, 0.0f};
    Vec2 axisY{0.0f, 1.0f};

    static PlaneMap of(const SceneObject& object);
    Vec2 apply(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // The local point of a world point; none when a zero scale flattens the map.
    std::optional<Vec2> unapply(Vec2 world) const;
};

}  // namespace careday
