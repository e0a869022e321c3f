#pragma once
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Types.h"

namespace careday {
class UiScrollView;
}

namespace careday::DragMotion {

// The mechanics every drag script of the game repeats; each script keeps its
// own order of steps and its differences around these calls.

// Icons and tools glide home at this speed, in parent-relative units.
constexpr float kGlideSpeed = 700.0f;  // units per second
// The few tools that glide home in world space go this much slower.
constexpr float kWorldGlideSpeed = 7.0f;  // world units per second

template <class T>
void switchIfPresent(const SceneObject& o, bool on) {
    if (Ref<T> part = o.find<T>()) part->setEnabled(on);
}

// Which hints a held object switches off along with its clip and state
// machine: most drag scripts stop both the scale and the turn hint; the hair
// salon's stops only the scale hint.
enum class HeldHints { scaleAndTurn, scaleOnly };

// The held object takes the pointer's world x and y (keeping its own z).
void moveToPointer(SceneObject& o);

// moveToPointer, then its clip stops and its state machine and hints go off.
void followPointer(SceneObject& o, HeldHints hints = HeldHints::scaleAndTurn);

// One frame of the glide towards home; true once it has arrived.
bool glideHome(SceneObject& o, const Vec3& home, float frameDelta);
// The same towards a world home, at kWorldGlideSpeed.
bool glideHomeInWorld(SceneObject& o, const Vec3& home, float frameDelta);

// Locks or frees a tool list's vertical scrolling while a tool is held; a
// scene without that list skips it.
void setVerticalScroll(const Ref<UiScrollView>& list, bool on);

}  // namespace careday::DragMotion
