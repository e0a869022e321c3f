#include "shell/motion/Rotate.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/data/FieldCodec.h"

namespace careday {

namespace {
// Kept within one turn, so a wheel spinning for hours keeps its precision.
constexpr float kFullTurn = 360.0f;
}  // namespace

void Rotate::describe(ClassBuilder<Rotate>& c) { c.field("speed", &Rotate::speed); }
CAREDAY_REGISTER(Rotate);

void Rotate::onPhysicsStep() {
    // Euler angles apply z first, so adding to z turns about the object's own z axis.
    Vec3 euler = object().localRotation();
    euler.z = std::fmod(euler.z + speed, kFullTurn);
    object().setLocalRotation(euler);
}

}  // namespace careday
