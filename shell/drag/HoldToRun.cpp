#include "shell/drag/HoldToRun.h"

#include "platform/core/Game.h"
#include "platform/services/AppServices.h"
#include "platform/tween/Tweener.h"

namespace careday::HoldToRun {

namespace {
const Vec3 kWobbleTurn{0.0f, 0.0f, 3.0f};
constexpr float kWobbleTurnTime = 0.4f;
const Vec3 kWobbleShift{0.0f, 0.05f, 0.0f};
constexpr float kWobbleShiftTime = 1.0f;
}  // namespace

namespace {

void wobble(const Ref<SceneObject>& machine) {
    tweenWobbleRotate(machine, TweenArgs().amount(kWobbleTurn).time(kWobbleTurnTime));
    // Parent-relative: a machine whose panel moves away while it still shakes
    // goes with the panel instead of staying where the shake began.
    tweenWobbleMove(machine, TweenArgs().amount(kWobbleShift).time(kWobbleShiftTime).local());
}

bool fill(UiSlider& bar) {
    bar.setValue(bar.value() + kBarStep);
    return bar.value() >= kCompleteAt;
}

}  // namespace

bool tick(Ref<SceneObject> machine, UiSlider& bar) {
    bar.game().app().vibrate();
    wobble(machine);
    return fill(bar);
}

bool tickAtRest(Ref<SceneObject> machine, UiSlider& bar) {
    bar.game().app().vibrate();
    if (bar.game().system<Tweener>().tweenCount(machine) == 0) wobble(machine);
    return fill(bar);
}

}  // namespace careday::HoldToRun
