// The tailoring level's first two steps: the cloth showered wet, then ironed
// smooth. Each physics step of contact closes a fixed fraction of the gap to a
// full bar; at 0.9 the tool is retired to its rest spot and the next is armed.
#include "platform/core/Game.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/services/MathUtil.h"
#include "platform/tween/Tweener.h"
#include "scenes/girl_tailoring/level4.h"
#include "scenes/girl_tailoring/level4DragTool.h"
#include "shell/hints/RotateHelper.h"

namespace careday {

namespace {

constexpr float kFirstToolWait = 0.1f;
constexpr float kIronWait = 0.5f;

// The fraction of the gap to a full bar each step of contact closes.
constexpr float kShowerRate = 0.01f;
constexpr float kIronRate = 0.003f;
constexpr float kStepDone = 0.9f;

// Where the retired tools rest, small, in the first panel.
const Vec3 kShowerRestScale{0.27f, 0.27f, 1.0f};
const Vec3 kShowerRest{4.39f, 0.47f, 0.0f};  // world
const Vec3 kIronRestScale{0.32f, 0.32f, 1.0f};
const Vec3 kIronRest{4.4f, -0.62f, 0.0f};  // world
constexpr float kRestMoveTime = 0.5f;

TweenArgs bounceTo(const Vec3& target) {
    return TweenArgs().target(target).ease(EaseKind::easeInOutBounce).loop(LoopKind::none).time(kRestMoveTime);
}

// A retired tool no longer touches the cloth, follows the finger or shows its hint.
void retire(const Ref<SceneObject>& tool, const Ref<SceneObject>& cloth) {
    tool->find<HitBox>()->setEnabled(false);
    cloth->find<HitBox>()->setEnabled(false);
    tool->find<level4DragTool>()->isStop = true;
    tool->find<RotateHelper>()->setEnabled(false);
}

}  // namespace

void level4::fade(const Ref<SceneObject>& picture, float alpha) {
    Ref<PictureView> view = picture->find<PictureView>();
    cl = view->tintColor;
    cl.a = alpha;
    view->tintColor = cl;
}

Sequence level4::itemcome() {
    co_await wait(kFirstToolWait);
    shower->find<RotateHelper>()->setEnabled(true);
    shower->find<HitBox>()->setEnabled(true);
}

void level4::showerCome() {
    statusSlider->object().setShown(true);
    fillValue = MathUtil::lerp(fillValue, 1.0f, kShowerRate);
    statusSlider->setValue(fillValue);
    // The drops show more as the cloth gets wet.
    fade(dropsParent, fillValue);
    if (!showerPart->playing()) showerPart->play();
    if (!spraySound->playing()) spraySound->play();
    if (fillValue < kStepDone) return;

    retire(shower, clothwithoutPress);
    statusSlider->setValue(0.0f);
    fillValue = 0.0f;
    fullScreenEffect->play();
    showerPart->stop();
    spraySound->stop();
    statusSlider->object().setShown(false);
    completionSound->play();
    shower->setLocalScale(kShowerRestScale);
    tweenMove(shower, bounceTo(kShowerRest));
    startSequence(this, &level4::ironBlink);
}

// The iron is armed without a hint of its own: it is the one tool left in the panel.
Sequence level4::ironBlink() {
    co_await wait(kIronWait);
    iron->find<HitBox>()->setEnabled(true);
}

void level4::ironCome() {
    if (!ironSound->playing()) ironSound->play();
    if (!steam->playing()) steam->play();
    // The wrinkled cloth and the drops fade out as the ironing goes on.
    const float before = fillValue;
    fade(clothwithoutPress, 1.0f - before);
    fade(dropsParent, 1.0f - before);
    statusSlider->object().setShown(true);
    fillValue = MathUtil::lerp(fillValue, 1.0f, kIronRate);
    statusSlider->setValue(fillValue);
    if (fillValue < kStepDone) return;

    retire(iron, clothwithoutPress);
    statusSlider->setValue(0.0f);
    fillValue = 0.0f;
    explosion->play();
    fullScreenEffect->play();
    // The steam runs out by itself.
    ironSound->stop();
    iron->setLocalScale(kIronRestScale);
    statusSlider->object().setShown(false);
    completionSound->play();
    whitesketchParent->setShown(true);
    dropsParent->setShown(false);
    clothwithoutPress->setShown(false);
    tweenMove(iron, bounceTo(kIronRest));
    startSequence(this, &level4::chowkGridCome);
}

}  // namespace careday
