/*
 * Maps raw 32-bit engine draws onto integer and float ranges.
 */
#include "platform/services/RandomSource.h"

namespace careday {

int RandomSource::rangeInt(int a, int b) {
    if (b <= a) return a;
    // Widened first, since b - a can exceed an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t x;
    // May use several draws. For span 10 the limit is 4294967290, so the top six values, which
    // would favour 0 to 5, are drawn again.
    do {
        x = engine_();
    } while (x >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(x % span));
}

float RandomSource::rangeFloat(float a, float b) {
    const double u = static_cast<double>(engine_()) / 4294967295.0;  // 0..1 inclusive
    float v = static_cast<float>(a + (static_cast<double>(b) - a) * u);
    // Rounding must not step outside the range.
    if (a <= b) {
        if (v < a) v = a;
        if (v > b) v = b;
    }
    return v;
}

}  // namespace careday
