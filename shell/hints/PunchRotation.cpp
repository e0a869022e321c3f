/*
 * Keeps a wobble going by a repeating call that runs Rotate by name between switch-on and
 * switch-off.
 */
#include "shell/hints/PunchRotation.h"

#include "platform/data/FieldCodec.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tweener.h"
#include "shell/hints/HintSwitch.h"

namespace careday {

namespace {
// Registering, repeating and cancelling share this one name, so they cannot drift apart.
constexpr const char* kRotateMethod = "Rotate";
constexpr float kFirstWobbleAfter = 0.0f;  // the first ask comes at once
}  // namespace

void PunchRotation::describe(ClassBuilder<PunchRotation>& c) {
    c.field("FinalRotation", &PunchRotation::FinalRotation)
        .field("speed", &PunchRotation::speed)
        .field("time", &PunchRotation::time);
    c.method(kRotateMethod, &PunchRotation::Rotate);
}
CAREDAY_REGISTER(PunchRotation);

void PunchRotation::onSwitchOn() {
    HintSwitch::on(*this, [this](Ref<SceneObject>) { callRepeating(this, kRotateMethod, kFirstWobbleAfter, speed); });
}

void PunchRotation::onSwitchOff() {
    HintSwitch::off(*this);
    // Pausing tweens does not end the repeating call, which would go on asking for wobbles.
    cancelCalls(this, kRotateMethod);
}

void PunchRotation::Rotate() { tweenWobbleRotate(objectRef(), FinalRotation, time); }

}  // namespace careday
