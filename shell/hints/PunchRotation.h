#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"

namespace careday {

// Hint: a rotational wobble of its object, asked for every `speed` seconds
// while switched on and shown. An ask that comes while the last wobble still
// runs is dropped, so with the defaults a 1 s wobble starts every 1.2 s.
class PunchRotation : public ObjectScript {
public:
    Vec3 FinalRotation{0.0f};  // wobble amount in degrees per axis
    float speed = 0.4f;        // seconds between two asks
    float time = 1.0f;         // seconds of one wobble

    static void describe(ClassBuilder<PunchRotation>& c);

    void onSwitchOn() override;
    void onSwitchOff() override;

    // Called by name from the repeating call.
    void Rotate();
};

}  // namespace careday
