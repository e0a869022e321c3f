#pragma once
#include <algorithm>

#include "platform/core/Types.h"

namespace careday {

// An axis-aligned rectangle in world x and y (z plays no part).
struct Bounds2 {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    // Edges that only touch do not overlap.
    bool overlaps(const Bounds2& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    // A point on an edge is inside.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vec2 centre() const { return (min + max) * 0.5f; }

    // The bounds of points given one by one.
    void start(Vec2 p) { min = max = p; }
    void grow(Vec2 p) {
        min = Vec2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = Vec2(std::max(max.x, p.x), std::max(max.y, p.y));
    }
};

}  // namespace careday
