#pragma once
#include <cstdint>

namespace careday {

// Game time advances once per frame, before anything else, by the frame's delta times
// the speed factor. Game arithmetic is single precision; the clock is double.
struct GameTime {
    float frameDelta = 0.0f;     // scaled; the step length during physics steps
    float unscaledDelta = 0.0f;
    double time = 0.0;           // scaled game seconds since start
    double unscaledTime = 0.0;
    float speedFactor = 1.0f;
    float physicsStep = 0.02f;
    std::uint64_t frame = 0;     // frames begun so far
    bool inPhysicsStep = false;
};

}  // namespace careday
