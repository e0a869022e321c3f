/*
 * Draws numbers in random order and maps a value from one range onto another. Both array methods
 * hand a pool to drawAll, which empties it through the caller's random source, and then write the
 * result into the caller's array, returning that same array. The range methods are pure
 * arithmetic.
 */
#include "shell/extensions/ExtensionMethods.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "shell/extensions/ExtensionHelpers.h"

namespace careday {

using extension_helpers::needSlots;

namespace {

// Each taken with rangeInt from those not drawn yet.
std::vector<int> drawAll(std::vector<int> pool, RandomSource& random) {
    std::vector<int> drawn;
    drawn.reserve(pool.size());
    while (!pool.empty()) {
        const int index = random.rangeInt(0, static_cast<int>(pool.size()));
        drawn.push_back(pool.at(static_cast<std::size_t>(index)));
        // Removing the drawn element keeps it from being drawn twice; the shift makes the whole
        // draw quadratic in the pool's size.
        pool.erase(pool.begin() + index);
    }
    return drawn;
}

}  // namespace

// ---- numbers in random order ----------------------------------------------------

std::vector<int>& ExtensionMethods::GenerateRandArray(std::vector<int>& numbers, int maxN, RandomSource& random) {
    if (maxN < 0) return numbers;
    const std::size_t count = maxN == 0 ? numbers.size() : static_cast<std::size_t>(maxN);
    needSlots(numbers.size(), count, "GenerateRandArray");
    std::vector<int> pool(count);
    std::iota(pool.begin(), pool.end(), 0);
    const std::vector<int> drawn = drawAll(std::move(pool), random);
    // Elements from count on keep their values: with five elements and maxN 3, only the first
    // three change.
    std::copy(drawn.begin(), drawn.end(), numbers.begin());
    return numbers;
}

std::vector<int>& ExtensionMethods::ShuffleArray(std::vector<int>& numbers, RandomSource& random) {
    // The pool is a copy, so duplicates in the array survive as often as they occurred.
    numbers = drawAll(numbers, random);
    return numbers;
}

// ---- numbers ----------------------------------------------------------------------------

namespace {
// What an empty original range maps to: its start.
constexpr float kEmptyRangeFraction = 0.0f;
}  // namespace

float ExtensionMethods::SetRange(Ref<SceneObject> /*object*/, float Value, float orgStartLimit,
                                 float orgEndLimit) {
    // Equal limits would divide by zero.
    if (orgEndLimit == orgStartLimit) return kEmptyRangeFraction;
    return (Value - orgStartLimit) / (orgEndLimit - orgStartLimit);
}

float ExtensionMethods::SetRange(Ref<SceneObject> /*object*/, float Value, float orgStartLimit, float orgEndLimit,
                                 float newStartLimit, float newEndLimit) {
    if (orgEndLimit == orgStartLimit) return newStartLimit;
    // Nothing is clamped: from 0..10 onto 100..200, 5 gives 150 and 15 gives 250.
    return (Value - orgStartLimit) * (newEndLimit - newStartLimit) / (orgEndLimit - orgStartLimit) + newStartLimit;
}

}  // namespace careday
