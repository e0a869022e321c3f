#pragma once
#include "platform/core/Types.h"

namespace careday::MathUtil {

// Moves current towards target by at most maxDelta; lands exactly on target.
float stepTowards(float current, float target, float maxDelta);
Vec3 stepTowards(const Vec3& current, const Vec3& target, float maxDelta);

// Vectors count as equal when their squared distance is below 1e-10.
bool nearlyEqual(const Vec3& a, const Vec3& b);

float clamp(float v, float lo, float hi);
float clamp01(float v);
// Interpolation with the factor clamped to 0..1.
float lerp(float a, float b, float t);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);

}  // namespace careday::MathUtil
