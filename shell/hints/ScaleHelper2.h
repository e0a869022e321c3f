#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"
#include "platform/tween/EaseKind.h"
#include "platform/tween/LoopKind.h"

namespace careday {

// Hint: scales its object to FinalScale while switched on and shown.
class ScaleHelper2 : public ObjectScript {
public:
    Vec3 FinalScale{0.0f};  // local scale
    EaseKind easeType = EaseKind::linear;
    LoopKind loopType = LoopKind::none;
    float time = 1.0f;  // seconds of one pass

    static void describe(ClassBuilder<ScaleHelper2>& c);

    void onSwitchOn() override;
    void onSwitchOff() override;
};

}  // namespace careday
