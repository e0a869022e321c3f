#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"
#include "platform/tween/EaseKind.h"
#include "platform/tween/LoopKind.h"

namespace careday {

// Hint: turns its object, in parent-relative angles, while switched on and shown.
class RotateHelper : public ObjectScript {
public:
    Vec3 FinalScale{0.0f};  // the target Euler angles in degrees, whatever the name says
    EaseKind easeType = EaseKind::linear;
    LoopKind loopType = LoopKind::none;
    float time = 1.0f;   // seconds of one pass
    float delay = 0.0f;  // seconds before the turn starts

    static void describe(ClassBuilder<RotateHelper>& c);

    void onSwitchOn() override;
    void onSwitchOff() override;
};

}  // namespace careday
