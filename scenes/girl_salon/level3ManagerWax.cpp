// The spa's wax and strips: the wax pass, twelve strips placed with the strip
// tool, rubbed in with the rubbing tool and peeled by pressing them.
#include <string>

#include "platform/core/Game.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "scenes/girl_salon/level3Manager.h"
#include "scenes/pony_salon/Drag.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kDoneTag = "done";
constexpr const char* kRubbedTag = "apl";

constexpr int kWaxShort = 3;   // the wax pass ends three pieces short of the group
constexpr int kStrips = 12;    // children 0..11 of stParent
const Vec3 kStripToolRest{13.0f, -1.5f, 0.0f};  // parent-relative
constexpr float kStripToolMoveTime = 1.0f;
constexpr float kStripToolAwayWait = 1.0f;
constexpr float kStripCountWait = 1.0f;
constexpr float kRubStep = 0.01f;
constexpr float kRubbedIn = 0.98f;
const Vec3 kPeeledScale{1.1f, 1.1f, 1.1f};
constexpr float kPeelWait = 1.0f;
constexpr float kPeelAwayX = 20.0f;  // world
constexpr float kPeelAwayTime = 1.5f;
constexpr float kMassageWait = 0.1f;
constexpr float kWaxGoneWait = 1.0f;

const Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

void playRub() {
    Ref<SoundSource> rub = bank().rubSound;
    if (!rub->playing()) rub->play();
}

void box(const Ref<SceneObject>& o, bool on) { o->find<HitBox>()->setEnabled(on); }
PictureView& viewOf(const Ref<SceneObject>& o) { return o->find<PictureView>().get(); }

void addAlpha(PictureView& view, float by) {
    Rgba c = view.tintColor;
    c.a += by;
    view.tintColor = c;
}

TweenArgs linearMove(const Vec3& target, float time) {
    return TweenArgs().target(target).time(time).ease(EaseKind::linear);
}

}  // namespace

// ---- wax ------------------------------------------------------------------------

void level3Manager::WaxMaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    box(collision, false);
    collision->find<RevealMask>()->setEnabled(false);  // the wax shows there
    ++counter;
    fillBar(1.0f / static_cast<float>(waxmaskParent->childTotal()));
    playRub();
    if (counter < waxmaskParent->childTotal() - kWaxShort) return;

    obj->parent()->setTag(kDoneTag);
    bank().CompletionSound->play();
    HairLayer->setShown(false);
    hairLayer2->setShown(false);
    arm(waxTool, false);
    FullScreenEffect->play();
    counter = 0;
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    for (int i = 0; i < waxmaskParent->childTotal(); ++i) {
        Ref<SceneObject> piece = waxmaskParent->childAt(i);
        box(piece, false);
        piece->find<RevealMask>()->setEnabled(false);
    }
    arm(stripTool);
}

// ---- placing ----------------------------------------------------------------------

void level3Manager::StripCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    box(collision, false);
    ApplyEffect->object().setPosition(collision->position());
    ApplyEffect->play();
    viewOf(collision).tintColor = kWhite;  // the strip lies there
    obj->find<Drag>()->isStop = true;
    tweenMove(obj, linearMove(kStripToolRest, kStripToolMoveTime).local());
    box(obj, false);
    StatusSlider->object().setShown(false);
    bank().TouchSound->play();
    ++stripCouner;
    if (stripCouner < kStrips) {
        startSequence(this, &level3Manager::wait3, obj);
        return;
    }
    // The twelfth: the tool stays parked, the strips wait to be rubbed in.
    RubText->setShown(true);
    FullScreenEffect->play();
    stripCollider->setShown(true);
    stripIndications->setShown(true);
    box(stripTool, false);
    obj->setTag(kDoneTag);
    stripTool->find<ScaleHelper2>()->setEnabled(false);
    for (int i = 0; i < kStrips; ++i) {
        Ref<SceneObject> strip = stParent->childAt(i);
        box(strip, true);
        strip->find<Drag>()->setEnabled(true);
        strip->childAt(0)->setShown(true);
    }
    stripCouner = 0;
    startSequence(this, &level3Manager::hideTool3);
}

Sequence level3Manager::wait3(Ref<SceneObject> obj) {
    co_await wait(kStripToolAwayWait);
    obj->find<Drag>()->isStop = false;
    box(obj, true);
}

Sequence level3Manager::hideTool3() {
    co_await wait(kStripCountWait);
    stripCouner = 0;
}

// ---- rubbing ----------------------------------------------------------------------

// One physics step of the rubbing tool on a strip: its look moves a hundredth of the way.
void level3Manager::StripColliderr(Ref<SceneObject>, Ref<SceneObject> collision) {
    PictureView& placed = viewOf(collision);
    PictureView& rubbed = viewOf(collision->childAt(1));
    addAlpha(placed, -kRubStep);
    addAlpha(rubbed, kRubStep);
    playRub();
    if (!(rubbed.tintColor.a > kRubbedIn)) return;

    collision->childAt(0)->setShown(false);
    stripIndications->setShown(false);
    bank().ApplySound->play();
    box(collision, false);
    ApplyEffect->object().setPosition(collision->position());
    ApplyEffect->play();
    Rgba clear = placed.tintColor;
    clear.a = 0.0f;
    placed.tintColor = clear;
    rubbed.tintColor = kWhite;
    ++applyCounter;
    if (applyCounter < kStrips) return;

    RubText->setShown(false);
    bank().CompletionSound->play();
    FullScreenEffect->play();
    stripCollider->setShown(false);
    for (int i = 0; i < kStrips; ++i) {
        Ref<SceneObject> strip = stParent->childAt(i);
        box(strip, true);
        strip->find<Drag>()->setEnabled(true);
        strip->childAt(0)->setShown(true);
        strip->setTag(kRubbedTag);
    }
}

// ---- peeling ----------------------------------------------------------------------

// Only a strip rubbed in, once the rubbing is over (tagged "apl"), and not yet
// peeled (its box still on) peels: a press during the rubbing, or a second
// call for a peeled strip, would count past twelve and run the massage
// set-up again.
void level3Manager::StripClick(Ref<SceneObject> obj) {
    if (obj->tag() != kRubbedTag || !obj->find<HitBox>()->enabled()) return;
    if (stCounter < removingparent->childTotal()) removingparent->childAt(stCounter)->setShown(true);
    ++stCounter;
    bank().TouchSound->play();
    box(obj, false);
    obj->childAt(0)->setShown(false);
    viewOf(obj->childAt(1)).picture = OpenStrip;
    if (stCounter > kStrips - 1) {
        bank().CompletionSound->play();
        FullScreenEffect->play();
        stripCouner = 0;
        startSequence(this, &level3Manager::waitZ);
    }
    startSequence(this, &level3Manager::hideStrip, obj);
}

Sequence level3Manager::hideStrip(Ref<SceneObject> obj) {
    obj->setLocalScale(kPeeledScale);
    co_await wait(kPeelWait);
    tweenMove(obj, linearMove(Vec3(kPeelAwayX, obj->position().y, 0.0f), kPeelAwayTime));
}

Sequence level3Manager::waitZ() {
    co_await wait(kMassageWait);
    StartMassageWorking();
    waxmaskLayer2->setShown(false);
    startSequence(this, &level3Manager::hidewaxx);
}

Sequence level3Manager::hidewaxx() {
    co_await wait(kWaxGoneWait);
    waxmaskParent->setShown(false);
}

}  // namespace careday
