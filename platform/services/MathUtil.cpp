/*
 * Small stateless helpers for stepping, comparing, clamping and interpolating floats and vectors.
 */
#include "platform/services/MathUtil.h"

#include <cmath>

namespace careday::MathUtil {

float stepTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 stepTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 d = target - current;
    const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
    // The zero test prevents a division by zero below. Squaring loses the sign, so without the
    // maxDelta test a step of -2 would snap to a target 1 away instead of moving off from it.
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    const float dist = std::sqrt(sq);
    return current + d / dist * maxDelta;
}

// The squared limit 1e-10 means a distance of 0.00001.
bool nearlyEqual(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

float lerp(float a, float b, float t) {
    t = clamp01(t);
    return a + (b - a) * t;
}

Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    t = clamp01(t);
    return a + (b - a) * t;
}

}  // namespace careday::MathUtil
