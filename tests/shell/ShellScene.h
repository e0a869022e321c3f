#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

inline constexpr double kFrame = 1.0 / 60.0;

// A world whose random source starts from seed.
inline TestWorldOptions seeded(std::uint32_t seed) {
    TestWorldOptions options;
    options.seed = seed;
    return options;
}

// Opens a scene that build makes in code, as a scene load would.
inline void openBuilt(TestWorld& world, std::function<void(Game&)> build) {
    world.codeScenes().add("Built", std::move(build));
    world.open("Built");
}

// One value of the object after each of n frames.
inline std::vector<float> sampleFrames(TestWorld& world, const SceneObject& object, int frames,
                                       const std::function<float(const SceneObject&)>& read, double dt = kFrame) {
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        world.step(1, dt);
        out.push_back(read(object));
    }
    return out;
}

}  // namespace careday::test
