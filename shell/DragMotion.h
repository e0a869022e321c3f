#pragma once
#include "platform/core/SceneObject.h"
#include "platform/core/Types.h"

namespace careday::DragMotion {

// The mechanics every drag script of the game repeats; each script keeps its
// own order of steps and its differences around these calls.

// Icons and tools glide home at this speed, in parent-relative units.
constexpr float kGlideSpeed = 700.0f;  // units per second

template <class T>
void switchIfPresent(const SceneObject& o, bool on) {
    if (Ref<T> part = o.find<T>()) part->setEnabled(on);
}

// The held object takes the pointer's world x and y (keeping its own z); its
// clip stops and its state machine and scale and turn hints go off.
void followPointer(SceneObject& o);

// One frame of the glide towards home; true once it has arrived.
bool glideHome(SceneObject& o, const Vec3& home, float frameDelta);

}  // namespace careday::DragMotion
