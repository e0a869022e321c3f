// The salon manager's colour bar button, which depends on the styling companion.
#include "platform/core/Game.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "scenes/pony_salon/Level1B.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {
// Canvas units: the bar's place in view, and where both bars wait out of it.
const Vec3 kColorBarPlace{-101.0f, -34.0f, 0.0f};
const Vec3 kColorBarAway{-400.0f, 0.0f, 0.0f};
const Vec3 kColorBarSize{1.0f, 1.0f, 1.0f};
constexpr float kColorBarTime = 1.0f;
}  // namespace

// Each press toggles: in (the styling bar while a style is worked on), then both out.
void Level1Manager::ShowColorBar() {
    SoundsManagerr::instance->GuggleSound->play();
    const Ref<SceneObject>& pressed = game().system<UiSelection>().pressed;
    HitEffect->object().setPosition(pressed->position());
    HitEffect->play();
    if (isColorBar) {
        const TweenArgs away = TweenArgs().target(kColorBarAway).local().ease(EaseKind::linear).loop(LoopKind::none).time(kColorBarTime);
        tweenMove(ColorBar, away);
        tweenMove(ColorBar2, away);
    } else {
        const Ref<SceneObject>& bar = Level1B::instance->isStyling ? ColorBar2 : ColorBar;
        const TweenArgs in = TweenArgs().local().ease(EaseKind::easeOutBounce).loop(LoopKind::none).time(kColorBarTime);
        tweenMove(bar, TweenArgs(in).target(kColorBarPlace));
        tweenScale(bar, TweenArgs(in).target(kColorBarSize));
    }
    isColorBar = !isColorBar;
}

}  // namespace careday
