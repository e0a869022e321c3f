// The hair salon's finishing chain: the mermaid turns round, the items are
// picked again, then the damaged-hair spray, the oil drops, the massage hand,
// the mask paste, its rinse, the second dryer pass and the comb that brings
// the new style in; after it the new hair is cut and grown again as often as
// the child likes, each growth showing the done button and its level-up panel.
#include "platform/core/Game.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "scenes/girl_salon/level1.h"
#include "scenes/girl_salon/level1Drag.h"
#include "shell/drag/DragMotion.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/MusicSwitch.h"

namespace careday {

namespace {

constexpr const char* kProxyDone = "done";
constexpr const char* kItemTag = "Respawn";
constexpr const char* kRinseTag = "9";
constexpr const char* kCombTag = "combing";
constexpr const char* kGrowBackTag = "endmask";
constexpr const char* kCutAgainTag = "newcut";
constexpr const char* kSalonScene = "level1";
constexpr const char* kHomeScene = "MainPage";

// The proxy's children, by index.
constexpr int kBladesChild = 1;
constexpr int kDryerAirChild = 3;
constexpr int kToolEffectChild = 4;

// Looping tool sounds under `sound`, by child index.
constexpr int kShowerLoop = 4;
constexpr int kRubLoop = 5;
constexpr int kDryerLoop = 6;
constexpr int kScissorsLoop = 8;
constexpr int kGrowLoop = 9;
constexpr int kCombLoop = 10;

constexpr int kPlateSlots = 4;
constexpr float kBlinkWait = 0.2f;

// The turn to the second pose: she swims over, mirrored.
constexpr float kTurnWait = 1.0f;
const Vec3 kSecondPose{1.0f, 1.14f, 1.0f};  // world
constexpr float kTurnTime = 0.7f;
const Vec3 kSecondPoseScale{-0.5f, 0.5f, 1.0f};
const Vec3 kPlatePlace{-3.23f, 0.23f, 1.0f};  // world
constexpr float kPlateMoveTime = 0.2f;

// The massage hand comes in to the plate's old place and leaves far left.
const Vec3 kHandIn{-3.23f, 0.23f, 1.0f};   // world
const Vec3 kHandOut{-20.0f, 0.23f, 1.0f};  // world, out of view
constexpr float kHandMoveTime = 0.3f;

constexpr float kOpaque = 1.0f;
constexpr float kClear = 0.0f;

TweenArgs linearMove(const Vec3& target, float time) {
    return TweenArgs().target(target).ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

template <class F>
void forEachChild(const Ref<SceneObject>& parent, F&& f) {
    for (int i = 0; i < parent->childTotal(); ++i) f(parent->childAt(i).get());
}

float per(int pieces) { return 1.0f / static_cast<float>(pieces); }

}  // namespace

// ---- the turn and the second picking ----------------------------------------------------

Sequence level1::mermaidChangePos() {
    co_await wait(kTurnWait);
    tweenMove(girl, linearMove(kSecondPose, kTurnTime));
    tail->setShown(false);
    girl->setLocalScale(kSecondPoseScale);
    co_await wait(kTurnTime);

    tail->setShown(true);
    for (int slot = 0; slot < kPlateSlots; ++slot) plate->childAt(slot)->find<PictureView>()->picture = Picture();
    counter = 0;
    ++growTurn;
    for (const Ref<SceneObject>& item : hairTool) {
        item->setShown(true);
        item->find<HitBox>()->setEnabled(true);
        item->setTag(kItemTag);
    }
    backhair->setShown(true);
    tweenMove(plate, linearMove(kPlatePlace, kPlateMoveTime));
    ++pluckerturn;
    startSequence(this, &level1::pickerBlink);
}

// ---- the spray, the oil and the massage ---------------------------------------------------

void level1::sprayworking() {
    if (!growPart->playing()) growPart->play();
    loopSound(kGrowLoop, true);
    StatusSlider->object().setShown(true);
    fade(damagehair1, 1.0f - fillValue);
    fade(damagehair2, 1.0f - fillValue);
    if (!fillStep()) return;

    arm(growTool, false);
    hideProxyPicture();
    StatusSlider->setValue(0.0f);
    fillValue = 0.0f;
    dragged->setTag(kProxyDone);
    counter = 0;
    damagehair1->find<HitBox>()->setEnabled(false);
    StatusSlider->object().setShown(false);
    loopSound(kGrowLoop, false);
    growPart->stop();
    damagehair1->setShown(false);
    damagehair2->setShown(false);
    fullScreenEffect->play();
    startSequence(this, &level1::oilBlink);
}

Sequence level1::oilBlink() {
    counter = 0;
    oilDropsParent->setShown(true);
    co_await wait(kBlinkWait);
    arm(oilTool, true);
}

// Every drop must be touched; the bar stays out of this pass.
void level1::oilworking(Ref<SceneObject>, Ref<SceneObject> collision) {
    const int n = oilDropsParent->childTotal();
    ++counter;
    collision->find<PictureView>()->setVisible(true);
    collision->find<HitBox>()->setEnabled(false);
    collision->find<ScaleHelper2>()->setEnabled(true);
    oildrop->play();
    if (counter < n) return;

    arm(oilTool, false);
    hideProxyPicture();
    StatusSlider->setValue(0.0f);
    fillValue = 0.0f;
    dragged->setTag(kProxyDone);
    counter = 0;
    growPart->stop();
    tweenMove(handmsg, linearMove(kHandIn, kHandMoveTime));
    oildrop->stop();
    fullScreenEffect->play();
}

// The held hand over the head rubs the oil in.
void level1::handworking() {
    loopSound(kRubLoop, true);
    StatusSlider->object().setShown(true);
    const float alpha = 1.0f - fillValue;
    forEachChild(oilDropsParent, [this, alpha](SceneObject& drop) { fade(drop.ref(), alpha); });
    if (!fillStep()) return;

    arm(handmsg, false);
    StatusSlider->setValue(0.0f);
    counter = 0;
    compSound->play();
    // The hand is done: it neither follows the finger nor comes home again.
    handmsg->find<level1Drag>()->isStop = true;
    oilDropsParent->setShown(false);
    tweenMove(handmsg, linearMove(kHandOut, kHandMoveTime));
    headCollider->find<HitBox>()->setEnabled(false);
    StatusSlider->object().setShown(false);
    loopSound(kRubLoop, false);
    // The hand's hold locked the tool list and its release does not free it.
    DragMotion::setVerticalScroll(scroller, true);
    fullScreenEffect->play();
    maskpasteparent->setShown(true);
    ++brushTurn;
    forEachChild(maskpasteparent, [](SceneObject& piece) { piece.find<HitBox>()->setEnabled(true); });
    startSequence(this, &level1::brushBlink);
    // fillValue keeps its end value until the rinse ends.
}

// ---- the mask paste and its rinse ------------------------------------------------------------

void level1::maskpasteworking(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    const int n = maskpasteparent->childTotal();
    ++counter;
    collision->find<RevealMask>()->setEnabled(true);
    collision->find<HitBox>()->setEnabled(false);
    loopSound(kRubLoop, true);
    StatusSlider->setValue(StatusSlider->value() + per(n));
    StatusSlider->object().setShown(true);
    if (counter < n - 1) return;

    counter = 0;
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    obj->find<HitBox>()->setEnabled(false);
    fullScreenEffect->play();
    compSound->play();
    dragged->setTag(kProxyDone);
    hideProxyPicture();
    arm(brushTool, false);
    loopSound(kRubLoop, false);
    water->setShown(true);
    forEachChild(maskpasteparent, [](SceneObject& piece) {
        piece.setTag(kRinseTag);
        piece.find<HitBox>()->setEnabled(true);
    });
    startSequence(this, &level1::showerBlink);
}

void level1::showerworking(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    const int n = maskpasteparent->childTotal();
    ++counter;
    collision->setShown(false);
    collision->find<HitBox>()->setEnabled(false);
    loopSound(kShowerLoop, true);
    showerParticle->play();
    StatusSlider->setValue(StatusSlider->value() + per(n));
    StatusSlider->object().setShown(true);
    if (counter < n - 1) return;

    counter = 0;
    StatusSlider->setValue(0.0f);
    fillValue = 0.0f;
    StatusSlider->object().setShown(false);
    obj->find<HitBox>()->setEnabled(false);
    fullScreenEffect->play();
    compSound->play();
    dragged->setTag(kProxyDone);
    hideProxyPicture();
    arm(showerTool, false);
    loopSound(kShowerLoop, false);
    forEachChild(maskpasteparent, [](SceneObject& piece) { piece.setShown(false); });
    ++dryerTurn;
    startSequence(this, &level1::dryerBlink);
}

// ---- the comb ---------------------------------------------------------------------------------

Sequence level1::combBlink() {
    co_await wait(kBlinkWait);
    arm(combTool, true);
    headCollider->find<HitBox>()->setEnabled(true);
    dragged->childAt(kDryerAirChild)->setShown(false);
    loopSound(kDryerLoop, false);
    headCollider->setTag(kCombTag);
}

// The head keeps its name, so the dryer's row runs first in every step of
// the comb's contact: the fill gains twice a step and the comb's own step
// is the one that reaches the end.
void level1::combworking() {
    dragged->childAt(kToolEffectChild)->setShown(true);
    loopSound(kCombLoop, true);
    StatusSlider->object().setShown(true);
    fade(newHair, fillValue);
    const bool full = fillStep();
    loopSound(kDryerLoop, false);
    dragged->childAt(kDryerAirChild)->setShown(false);
    if (!full) return;

    arm(combTool, false);
    hideProxyPicture();
    StatusSlider->setValue(0.0f);
    fillValue = 0.0f;
    maskpasteparent->setShown(false);
    maskpaste->setShown(false);
    dragged->setTag(kProxyDone);
    counter = 0;
    fade(backhair, kClear);  // the old hair is gone
    fade(newHair, kOpaque);  // whatever its fade had reached
    headCollider->find<HitBox>()->setEnabled(false);
    StatusSlider->object().setShown(false);
    combSound->stop();
    dragged->childAt(kToolEffectChild)->setShown(false);
    scisorParticle->stop();
    fullScreenEffect->play();
    newhairParent->setShown(true);
    newHair->find<PictureView>()->maskMode = MaskMode::outsideMasks;
    ++scisorTurn;
    startSequence(this, &level1::sicorBlink);
    forEachChild(newhairParent, [](SceneObject& piece) { piece.find<HitBox>()->setEnabled(true); });
}

// ---- cut and grow again, as often as she likes ---------------------------------------------------

void level1::Againscissorworking(Ref<SceneObject>, Ref<SceneObject> collision) {
    const int n = newhairParent->childTotal();
    ++counter;
    collision->find<RevealMask>()->setEnabled(true);
    collision->find<HitBox>()->setEnabled(false);
    loopSound(kScissorsLoop, true);
    dragged->childAt(kToolEffectChild)->setShown(true);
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
    fillValue = 0.0f;
    loopSound(kScissorsLoop, false);
    dragged->childAt(kToolEffectChild)->setShown(false);  // the blades stay until the release
    arm(scisor, false);
    forEachChild(newhairParent, [](SceneObject& piece) { piece.setTag(kGrowBackTag); });
    startSequence(this, &level1::hairGrowBlink);
}

void level1::Againgrowworking(Ref<SceneObject>, Ref<SceneObject> collision) {
    const int n = newhairParent->childTotal();
    ++counter;
    growPart->play();
    loopSound(kGrowLoop, true);
    collision->find<RevealMask>()->setEnabled(false);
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
    growPart->stop();
    dragged->childAt(kBladesChild)->setShown(false);
    arm(growTool, false);
    forEachChild(newhairParent, [](SceneObject& piece) {
        piece.setTag(kCutAgainTag);
        piece.find<HitBox>()->setEnabled(true);
    });
    doneBtn->setShown(true);
    startSequence(this, &level1::sicorBlink);
}

// ---- the level end ------------------------------------------------------------------------------

void level1::doneBtnclick() {
    hairParent->setShown(false);
    doneBtn->setShown(false);
    lvlUpCall();
}

void level1::lvlUpCall() {
    congratzSound->play();
    fullScreenEffect->play();
    compSound->play();
    levelUp->setShown(true);
}

void level1::retry() { game().scenes().load(kSalonScene); }

void level1::mainPage() { game().scenes().load(kHomeScene); }

// Kept as it is: the girl level board ("selectionPage") is the way on.
void level1::nextlevel() {}

void level1::SoundSwitch() { switchMusic(game(), isSound, SoundOn, SoundOff, bgSound.get()); }

}  // namespace careday
