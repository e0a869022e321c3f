/*
 * Asks for a parent-relative move whenever the hint is switched on and leaves freezing and
 * resuming to HintSwitch.
 */
#include "shell/hints/MoveHelperGen.h"

#include "platform/data/FieldCodec.h"
#include "platform/tween/Tweener.h"
#include "shell/hints/HintSwitch.h"

namespace careday {

void MoveHelperGen::describe(ClassBuilder<MoveHelperGen>& c) {
    c.field("FinalPosition", &MoveHelperGen::FinalPosition)
        .field("easeType", &MoveHelperGen::easeType)
        .field("loopType", &MoveHelperGen::loopType)
        .field("time", &MoveHelperGen::time)
        .field("Pos", &MoveHelperGen::Pos);
}
CAREDAY_REGISTER(MoveHelperGen);

void MoveHelperGen::onSwitchOn() {
    HintSwitch::on(*this, [this](Ref<SceneObject> self) {
        // The marker is read once per switch-on, so moving it later does not redirect a tween
        // already asked for.
        const Vec3 target = Pos ? Pos->localPosition() : FinalPosition;
        tweenMove(self, TweenArgs().target(target).ease(easeType).loop(loopType).time(time).local());
    });
}

void MoveHelperGen::onSwitchOff() { HintSwitch::off(*this); }

}  // namespace careday
