#include "shell/motion/SmoothFollow2D.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Game.h"
#include "platform/core/SceneObject.h"
#include "platform/data/FieldCodec.h"
#include "platform/input/ViewCamera.h"
#include "platform/input/ViewportConversion.h"

namespace careday {

CAREDAY_REGISTER(SmoothFollow2D);

void SmoothFollow2D::describe(ClassBuilder<SmoothFollow2D>& c) {
    c.field("velocity", &SmoothFollow2D::velocity)
        .field("target", &SmoothFollow2D::target)
        .field("startDelay", &SmoothFollow2D::startDelay)
        .field("targetTag", &SmoothFollow2D::targetTag)
        .field("position", &SmoothFollow2D::position);
}

namespace {

// The follow's smoothing time: none, so each frame lands (all but) on the
// destination.
constexpr float kSmoothTime = 0.0f;
// A smoothing time below this is taken as this: the spring needs some.
constexpr float kShortestSmoothTime = 0.0001f;
// exp(-x) is near 1 / (1 + x + a x^2 + b x^3) with these, and cheaper.
constexpr float kDecaySquare = 0.48f;
constexpr float kDecayCube = 0.235f;

// One step of a critically damped spring from current towards target over dt
// seconds; velocity is the spring's own, carried between steps. It never
// overshoots the target.
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt) {
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + kDecaySquare * x * x + kDecayCube * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    Vec3 output = target + (change + temp) * decay;
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vec3(0.0f);
    }
    return output;
}

}  // namespace

void SmoothFollow2D::onFirstFrame() { startSequence(this, &SmoothFollow2D::FindTarget); }

Sequence SmoothFollow2D::FindTarget() {
    co_await waitEndOfFrame();
    target = game().findWithTag(targetTag);
}

void SmoothFollow2D::onFrame() {
    if (!target) return;
    SceneObject& self = object();
    auto camera = self.find<ViewCamera>();
    if (!camera) throw ScriptFault("\"" + self.name() + "\" has no ViewCamera to follow with");
    const Vec3 targetAt = target->position();
    const float depth = worldToViewportPoint(camera.get(), targetAt).z;
    const Vec3 held = viewportToWorldPoint(camera.get(), Vec3(position.x, position.y, depth));
    const Vec3 destination = self.position() + (targetAt - held);
    self.setPosition(smoothDamp(self.position(), destination, velocity, kSmoothTime, game().time().frameDelta));
}

}  // namespace careday
