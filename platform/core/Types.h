#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace careday {

// A position in world units, a scale, or Euler angles in degrees.
using Vec3 = glm::vec3;
using Vec2 = glm::vec2;

// A colour of four floats 0..1. Stored as given; clamped only when drawn.
struct Rgba {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    bool operator==(const Rgba&) const = default;
};

}  // namespace careday
