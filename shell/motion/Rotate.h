#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"

namespace careday {

// Spins its object about its own z axis, a fixed turn per physics step, so
// the spin rate follows the physics step rate and not the frame rate.
class Rotate : public ObjectScript {
public:
    float speed = 1.0f;  // degrees per physics step; negative turns the other way

    static void describe(ClassBuilder<Rotate>& c);

    void onPhysicsStep() override;
};

}  // namespace careday
