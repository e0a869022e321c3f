// The hair salon's treatments after the washing: the dryer, the steamer
// machine held by its button, the first cut and the growth spray that undoes
// it. The dryer fills the bar per physics step of contact, the steamer per
// frame of holding, the scissors and the spray per piece.
#include "platform/core/Game.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSelection.h"
#include "scenes/girl_salon/level1.h"
#include "shell/hints/ScaleHelper2.h"

namespace careday {

namespace {

constexpr const char* kProxyDone = "done";
constexpr const char* kGrowTag = "apl";
constexpr const char* kMoveFlag = "isMove";

// The proxy's children, by index.
constexpr int kBladesChild = 1;
constexpr int kDryerAirChild = 3;
constexpr int kToolEffectChild = 4;

// Looping tool sounds under `sound`, by child index.
constexpr int kDryerLoop = 6;
constexpr int kScissorsLoop = 8;
constexpr int kGrowLoop = 9;

constexpr float kBlinkWait = 0.2f;

// The contact passes close a hundredth of the gap to a full bar per step.
constexpr float kFillFactor = 0.01f;
constexpr float kFillDone = 0.9f;

// The dryer shakes the back hair while it works.
constexpr float kDryerShake = 2.0f;  // degrees about z
constexpr float kDryerShakeTime = 0.8f;

// The steamer machine slides in beside her head and shakes while it runs.
const Vec3 kMachineIn{0.71f, 1.8f, 1.0f};    // parent-relative
const Vec3 kMachineOut{0.71f, 20.0f, 1.0f};  // parent-relative, out of view
constexpr float kMachineInTime = 0.5f;
constexpr float kMachineOutTime = 1.0f;
constexpr float kMachineShake = 0.02f;  // on y
constexpr float kMachineShakeTime = 1.0f;
constexpr float kSteamPerFrame = 0.002f;
constexpr float kSteamDone = 0.97f;  // the bar must be above it
constexpr float kSteamEndWait = 0.2f;

TweenArgs linearLocalMove(const Vec3& target, float time) {
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

template <class F>
void forEachChild(const Ref<SceneObject>& parent, F&& f) {
    for (int i = 0; i < parent->childTotal(); ++i) f(parent->childAt(i).get());
}

float per(int pieces) { return 1.0f / static_cast<float>(pieces); }

}  // namespace

// ---- shared pieces of the contact passes ----------------------------------------------

bool level1::fillStep() {
    fillValue = fillValue + (1.0f - fillValue) * kFillFactor;
    StatusSlider->setValue(fillValue);
    return fillValue >= kFillDone;
}

void level1::fade(const Ref<SceneObject>& picture, float alpha) {
    Ref<PictureView> view = picture->find<PictureView>();
    cl = view->tintColor;
    cl.a = alpha;
    view->tintColor = cl;
}

void level1::hideProxyPicture() { dragged->find<PictureView>()->setVisible(false); }

// ---- the dryer ------------------------------------------------------------------------

Sequence level1::dryerBlink() {
    soapParent->setShown(false);
    co_await wait(kBlinkWait);
    arm(dryerTool, true);
    headCollider->find<HitBox>()->setEnabled(true);
}

void level1::dryerworking() {
    dragged->childAt(kDryerAirChild)->setShown(true);
    loopSound(kDryerLoop, true);
    // Repeated every step with equal settings: the one running shake goes on.
    tweenJitterRotate(backhair, TweenArgs().axisZ(kDryerShake).time(kDryerShakeTime).loop(LoopKind::loop));
    if (dryerTurn == 1) fade(water, 1.0f - fillValue);
    if (dryerTurn == 0) mermaid->setFlag(kMoveFlag, true);
    StatusSlider->object().setShown(true);
    if (!fillStep()) return;

    arm(dryerTool, false);
    hideProxyPicture();
    counter = 0;
    mermaid->setFlag(kMoveFlag, false);
    StatusSlider->setValue(0.0f);
    fillValue = 0.0f;
    dragged->setTag(kProxyDone);
    headCollider->find<HitBox>()->setEnabled(false);
    StatusSlider->object().setShown(false);
    loopSound(kDryerLoop, false);
    dragged->childAt(kDryerAirChild)->setShown(false);
    water->setShown(false);
    stopTweens(backhair);
    fullScreenEffect->play();
    compSound->play();
    if (dryerTurn == 0) {
        // The steamer is offered: its entry in the list is clicked, not dragged.
        steamerTool->find<ScaleHelper2>()->setEnabled(true);
        steamerTool->find<UiButton>()->setEnabled(true);
    }
    if (dryerTurn == 1) startSequence(this, &level1::combBlink);
}

// ---- the steamer machine ----------------------------------------------------------------

// Nothing is guarded: a second click slides the machine in again.
void level1::steamerButtonclick() {
    tweenMove(steamMachine, linearLocalMove(kMachineIn, kMachineInTime));
    steamerTool->find<ScaleHelper2>()->setEnabled(false);
    clickSound->play();
    steamerBtn->setShown(true);
}

void level1::steamerOn() {
    game().system<UiSelection>().pressed->find<UiPicture>()->picture = machineOnBtn;
    steamPart->play();
    steamerBtn->find<ScaleHelper2>()->setEnabled(false);
    isSteamerWorking = true;
    steamerSound->play();
    tweenJitterMove(steamMachine, TweenArgs().axisY(kMachineShake).time(kMachineShakeTime).loop(LoopKind::loop));
}

void level1::steamerOFF() {
    game().system<UiSelection>().pressed->find<UiPicture>()->picture = machineOffBtn;
    steamPart->stop();
    steamerSound->stop();
    steamerBtn->find<ScaleHelper2>()->setEnabled(true);
    isSteamerWorking = false;
    // Also a slide-in still under way ends where the machine stands.
    stopTweens(steamMachine);
}

// A bar above the mark ends the pass in the first frame that finds the
// button still held; below it, every held frame adds its share.
void level1::onFrame() {
    if (StatusSlider->value() > kSteamDone) {
        if (isSteamerWorking) {
            isSteamerWorking = false;
            startSequence(this, &level1::steamerDone);
            applyEffect->play();
        }
        return;
    }
    if (!isSteamerWorking) return;
    StatusSlider->object().setShown(true);
    StatusSlider->setValue(StatusSlider->value() + kSteamPerFrame);
}

// The button is hidden while it may still be held: its release never comes,
// so the steam stays on, under the machine, and leaves the view with it.
Sequence level1::steamerDone() {
    pauseTweens(steamMachine);
    steamerSound->stop();
    isSteamerWorking = false;
    compSound->play();
    steamerBtn->setShown(false);
    co_await wait(kSteamEndWait);

    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    steamerTool->find<UiButton>()->setEnabled(false);
    tweenMove(steamMachine, linearLocalMove(kMachineOut, kMachineOutTime));
    startSequence(this, &level1::sicorBlink);
}

// ---- the first cut and its growth ---------------------------------------------------------

Sequence level1::sicorBlink() {
    counter = 0;
    co_await wait(kBlinkWait);
    arm(scisor, true);
    if (scisorTurn != 0) co_return;
    hairParent->setShown(true);
    forEachChild(hairParent, [](SceneObject& piece) { piece.find<HitBox>()->setEnabled(true); });
    // A switched-on piece's mask now hides the hair under it.
    for (const Ref<SceneObject>& picture : hair) picture->find<PictureView>()->maskMode = MaskMode::outsideMasks;
}

// One piece of the cut stays: the pass ends at the last but one.
void level1::scissorworking(Ref<SceneObject>, Ref<SceneObject> collision) {
    const int n = hairParent->childTotal();
    ++counter;
    dragged->childAt(kToolEffectChild)->setShown(true);
    loopSound(kScissorsLoop, true);
    collision->find<RevealMask>()->setEnabled(true);
    collision->find<HitBox>()->setEnabled(false);
    StatusSlider->setValue(StatusSlider->value() + per(n));
    StatusSlider->object().setShown(true);
    if (counter < n - 1) return;

    fullScreenEffect->play();
    dragged->setTag(kProxyDone);
    tip()->setTag(kProxyDone);
    compSound->play();
    StatusSlider->object().setShown(false);
    hideProxyPicture();
    StatusSlider->setValue(0.0f);
    counter = 0;
    loopSound(kScissorsLoop, false);
    dragged->childAt(kToolEffectChild)->setShown(false);
    dragged->childAt(kBladesChild)->setShown(false);
    arm(scisor, false);
    forEachChild(hairParent, [](SceneObject& piece) { piece.setTag(kGrowTag); });
    startSequence(this, &level1::hairGrowBlink);
}

Sequence level1::hairGrowBlink() {
    counter = 0;
    co_await wait(kBlinkWait);
    arm(growTool, true);
    if (growTurn == 1) forEachChild(newhairParent, [](SceneObject& piece) { piece.find<HitBox>()->setEnabled(true); });
    if (growTurn == 0) forEachChild(hairParent, [](SceneObject& piece) { piece.find<HitBox>()->setEnabled(true); });
}

// Any n - 1 pieces, the one left uncut among them, bring the hair back.
void level1::growworking(Ref<SceneObject>, Ref<SceneObject> collision) {
    const int n = hairParent->childTotal();
    ++counter;
    growPart->play();
    loopSound(kGrowLoop, true);
    collision->setShown(false);  // its mask goes with it
    collision->find<HitBox>()->setEnabled(false);
    StatusSlider->setValue(StatusSlider->value() + per(n));
    StatusSlider->object().setShown(true);
    if (counter < n - 1) return;

    fullScreenEffect->play();
    dragged->setTag(kProxyDone);
    compSound->play();
    StatusSlider->object().setShown(false);
    hideProxyPicture();
    StatusSlider->setValue(0.0f);
    loopSound(kGrowLoop, false);
    hairParent->setShown(false);
    growPart->stop();
    dragged->childAt(kBladesChild)->setShown(false);
    arm(growTool, false);
    // counter keeps its value: the change of pose resets it.
    startSequence(this, &level1::mermaidChangePos);
}

}  // namespace careday
