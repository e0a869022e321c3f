/*
 * Asks for a parent-relative turn at each switch-on, with HintSwitch doing the freezing and
 * resuming.
 */
#include "shell/hints/RotateHelper.h"

#include "platform/data/FieldCodec.h"
#include "platform/tween/Tweener.h"
#include "shell/hints/HintSwitch.h"

namespace careday {

void RotateHelper::describe(ClassBuilder<RotateHelper>& c) {
    c.field("FinalScale", &RotateHelper::FinalScale)
        .field("easeType", &RotateHelper::easeType)
        .field("loopType", &RotateHelper::loopType)
        .field("time", &RotateHelper::time)
        .field("delay", &RotateHelper::delay);
}
CAREDAY_REGISTER(RotateHelper);

void RotateHelper::onSwitchOn() {
    HintSwitch::on(*this, [this](Ref<SceneObject> self) {
        // With FinalScale (0,0,90) the turn waits delay seconds, then heads for 90 degrees about
        // z.
        tweenRotate(self, TweenArgs().target(FinalScale).ease(easeType).loop(loopType).time(time).delay(delay).local());
    });
}

void RotateHelper::onSwitchOff() { HintSwitch::off(*this); }

}  // namespace careday
