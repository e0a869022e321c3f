#pragma once
#include <cstdint>
#include <random>

namespace careday {

// The game's random numbers; a test seeds it so a run repeats exactly.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint32_t seed) { engine_.seed(seed); }

    // a ≤ result < b; b ≤ a gives a (the indexing that follows faults in the caller).
    int rangeInt(int a, int b);
    // a ≤ result ≤ b, both ends reachable.
    float rangeFloat(float a, float b);

    std::uint32_t next() { return engine_(); }

private:
    std::mt19937 engine_;
};

}  // namespace careday
