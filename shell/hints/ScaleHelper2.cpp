/*
 * Gives HintSwitch a callback that starts a scale tween from the four reflected fields, and tells
 * HintSwitch when the component goes off.
 */
#include "shell/hints/ScaleHelper2.h"

#include "platform/data/FieldCodec.h"
#include "platform/tween/Tweener.h"
#include "shell/hints/HintSwitch.h"

namespace careday {

void ScaleHelper2::describe(ClassBuilder<ScaleHelper2>& c) {
    c.field("FinalScale", &ScaleHelper2::FinalScale)
        .field("easeType", &ScaleHelper2::easeType)
        .field("loopType", &ScaleHelper2::loopType)
        .field("time", &ScaleHelper2::time);
}
CAREDAY_REGISTER(ScaleHelper2);

void ScaleHelper2::onSwitchOn() {
    // The fields are read when the callback runs, not when it is handed over.
    HintSwitch::on(*this, [this](Ref<SceneObject> self) {
        tweenScale(self, TweenArgs().target(FinalScale).ease(easeType).loop(loopType).time(time));
    });
}

void ScaleHelper2::onSwitchOff() { HintSwitch::off(*this); }

}  // namespace careday
