// The salon's care steps after the wash chain: dryer, oil, massage, steamer,
// scissors and hair growth, the start of styling, the mask step of the hoof
// and hand spa scenes, and the magnifier and toy extras.
#include "platform/core/Game.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/services/MathUtil.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Drag.h"
#include "scenes/pony_salon/Drag2.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kToolTag = "tool";
constexpr const char* kDoneTag = "done";
constexpr const char* kHoofScene = "Level2";
constexpr const char* kHandSpaScene = "Level2C";

const Vec3 kNoRotation{0.0f, 0.0f, 0.0f};
const Vec3 kGone{0.0f, 0.0f, 0.0f};

// Dryer: each physics step closes this share (per second) of the gap to a full bar.
constexpr float kDryerCatchUp = 0.6f;
constexpr float kDryerDoneAt = 0.98f;
constexpr float kDryerSoundTail = 2.0f;  // the dryer hums on this long after it is done

// Oil: the massage hand slides in beside the pony.
const Vec3 kRubbingHandIn{-1.62f, -2.62f, 0.0f};
constexpr float kRubbingHandTime = 0.5f;
constexpr float kDamagedHairShrinkTime = 3.0f;
// The bottles are set straight this often after the oil, in case a hint turned them meanwhile.
constexpr float kBottleStraightenWait = 2.0f;
constexpr int kBottleStraightenings = 3;

// Massage: a fixed gain per physics step of contact.
constexpr float kMassageStep = 0.005f;
constexpr float kMassageDoneAt = 0.98f;
const Vec3 kRubbingHandAway{-3.8f, -6.0f, 0.0f};

// Steamer.
const Vec3 kSteamerBodyTarget{0.0f, 0.5f, 0.0f};
const Vec3 kSteamerHeadTarget{1.74f, 0.0f, 0.0f};
const Vec3 kSteamerAway{10.0f, 0.0f, 0.0f};
constexpr float kSteamerMoveTime = 1.0f;
constexpr float kSteamTime = 5.0f;
constexpr int kSteamChild = 0;
constexpr float kListScrollTime = 0.5f;
constexpr float kListEnd = 0.0f;  // the list's bottom, where the scissors and the growth tool are

// Styling start.
const Vec3 kToolsGridAway{-1200.0f, -72.0f, 0.0f};
constexpr float kPanelMoveTime = 0.5f;

// Mask step.
constexpr int kMaskPiecesShort = 2;  // the step completes this many pieces short of all
constexpr float kMaskListScroll = 0.59f;
constexpr float kIconShift = 40.0f;  // canvas units the icons shift after the mask
const Vec3 kStripPlateIn{-3.12f, -2.21f, 0.0f};
constexpr float kStripPlateTime = 1.0f;
constexpr float kMaskHintTail = 2.0f;

// Magnifier.
constexpr int kMagnifierSpots = 4;
const Vec3 kSpotWobble{4.0f, 4.0f, 4.0f};
constexpr float kSpotWobbleTime = 1.0f;
const Vec3 kMagnifierAway{-1.94f, -7.0f, 0.0f};
constexpr float kMagnifierAwayTime = 0.5f;
constexpr int kSpotMarkChild = 0;

// Toy: the tub's child that shows the toy floating.
constexpr int kTubToyChild = 4;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

bool isActiveScene(Game& game, const char* name) { return game.scenes().activeName() == name; }

TweenArgs slide(const Vec3& target, float time, EaseKind ease) {
    return TweenArgs().target(target).local().ease(ease).loop(LoopKind::none).time(time);
}

void setHitBox(const Ref<SceneObject>& obj, bool on) { obj->find<HitBox>()->setEnabled(on); }

// A tool's box and its turning hint, together.
void setArmed(const Ref<SceneObject>& icon, bool on) {
    setHitBox(icon, on);
    icon->find<RotateHelper>()->setEnabled(on);
}

void setRevealMask(const Ref<SceneObject>& obj, bool on) { obj->find<RevealMask>()->setEnabled(on); }

void moveEffectTo(const Ref<EffectEmitter>& effect, const Ref<SceneObject>& where) {
    effect->object().setPosition(where->position());
}

void forEachChild(const Ref<SceneObject>& parent, void (*fn)(const Ref<SceneObject>&)) {
    for (int i = 0; i < parent->childTotal(); ++i) fn(parent->childAt(i));
}

void shiftY(const Ref<SceneObject>& obj, float dy) {
    Vec3 p = obj->localPosition();
    p.y += dy;
    obj->setLocalPosition(p);
}

}  // namespace

// ---- dryer -------------------------------------------------------------------------

void Level1Manager::DryerCollider() {
    StatusSlider->object().setShown(true);
    // Inside the physics step the frame delta is the step's length.
    sliderValue = MathUtil::lerp(sliderValue, 1.0f, kDryerCatchUp * game().time().frameDelta);
    StatusSlider->setValue(sliderValue);
    DryerHairs->setShown(true);
    playUnlessPlaying(bank().DryerSound);
    if (sliderValue < kDryerDoneAt) return;

    DryerHairs->setShown(false);
    startSequence(this, &Level1Manager::dummyReposition);
    setHitBox(DryerTool, false);
    bank().CompletionSound->play();
    PlayEffect();
    startSequence(this, &Level1Manager::HideDryerHair);
    counter = 0;
    DryerTool->setTag(kDoneTag);
    bank().DryerSound->stop();
    if (!isFirstActivity) return;
    // The body goes on to the oil.
    OilDropParent->setShown(true);
    counter = 0;
    emptyBar();
    sliderValue = 0.0f;
    setArmed(OilBottle2, true);
}

Sequence Level1Manager::HideDryerHair() {
    co_await wait(kDryerSoundTail);
    bank().DryerSound->stop();
    // The steps run after the end show the fluff again, and the proxy whose box
    // the return switches off hears no overlap end to hide it.
    DryerHairs->setShown(false);
}

// ---- oil ---------------------------------------------------------------------------

void Level1Manager::OilDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    touchPiece(collision, true);
    moveEffectTo(HitEffect, collision);
    HitEffect->play();
    playUnlessPlaying(bank().ShampoSound);
    const int pieces = OilDropParent->childTotal();
    fillBar(pieces);
    playUnlessPlaying(RubbingEffect);
    if (counter < pieces) return;

    ShampoTool->setTag(kDoneTag);
    OilBottle->setTag(kDoneTag);
    completionSounds();
    setArmed(OilBottle, false);
    setArmed(OilBottle2, false);
    RubText->setShown(true);
    setHitBox(ShampoTool, false);
    spongeDropParent->setShown(true);
    setHitBox(obj, false);
    PlayEffect();
    startSequence(this, &Level1Manager::dummyReposition);
    // The massage hand comes in.
    setHitBox(RubbingHand, true);
    RubbingHand->find<ScaleHelper2>()->setEnabled(true);
    tweenMove(RubbingHand, slide(kRubbingHandIn, kRubbingHandTime, EaseKind::easeOutBounce));
    counter = 0;
    emptyBar();
    for (const Ref<SceneObject>& hair : DamagedHairs)
        tweenScale(hair, TweenArgs().target(kGone).time(kDamagedHairShrinkTime).ease(EaseKind::linear).loop(LoopKind::none));
    OilBottle->setLocalRotation(kNoRotation);
    OilBottle->setTag(kDoneTag);
    startSequence(this, &Level1Manager::DoneIt, OilBottle);
}

Sequence Level1Manager::DoneIt(Ref<SceneObject> obj) {
    co_await wait(kBottleStraightenWait);
    OilBottle2->find<RotateHelper>()->setEnabled(false);
    OilBottle->find<RotateHelper>()->setEnabled(false);
    obj->setTag(kDoneTag);
    for (int i = 0; i < kBottleStraightenings; ++i) {
        if (i > 0) co_await wait(kBottleStraightenWait);
        OilBottle2->setLocalRotation(kNoRotation);
        OilBottle->setLocalRotation(kNoRotation);
    }
}

// ---- massage -----------------------------------------------------------------------

void Level1Manager::MassageHandCollider(Ref<SceneObject> obj, Ref<SceneObject>) {
    playUnlessPlaying(bank().rubSound);
    StatusSlider->setValue(StatusSlider->value() + kMassageStep);
    StatusSlider->object().setShown(true);
    // The oil fades as the massage goes on.
    const float left = 1.0f - StatusSlider->value();
    for (int i = 0; i < OilDropParent->childTotal(); ++i) {
        const Ref<PictureView> drop = OilDropParent->childAt(i)->find<PictureView>();
        cl = drop->tintColor;
        cl.a = left;
        drop->tintColor = cl;
    }
    playUnlessPlaying(RubbingEffect);
    if (StatusSlider->value() < kMassageDoneAt) return;

    completionSounds();
    setHitBox(obj, false);
    obj->find<Drag>()->isStop = true;
    obj->setTag(kDoneTag);
    RubText->setShown(false);
    PlayEffect();
    emptyBar();
    OilDropParent->setShown(false);
    tweenMove(RubbingHand, slide(kRubbingHandAway, kRubbingHandTime, EaseKind::easeOutBounce));
    // The steamer button can be pressed now.
    const Ref<SceneObject> button = isFirstActivity ? SteamerButten2 : SteamerButten;
    button->find<UiPicture>()->pointerTarget = true;
    button->find<ScaleHelper2>()->setEnabled(true);
}

// ---- steamer -----------------------------------------------------------------------

void Level1Manager::SteamerClick() {
    moveEffectTo(HitEffect, game().system<UiSelection>().pressed);
    HitEffect->play();
    bank().SteamerSound->stop();
    Steamer->setShown(true);
    Steamer->childAt(kSteamChild)->setShown(true);
    Vec3 target = kSteamerHeadTarget;
    if (isFirstActivity) {
        SteamerButten2->setShown(true);
        SteamerButten2->find<ScaleHelper2>()->setEnabled(false);
        SteamerButten2->find<UiPicture>()->pointerTarget = false;
        target = kSteamerBodyTarget;
    } else {
        SteamerButten->setShown(true);
        SteamerButton->find<ScaleHelper2>()->setEnabled(false);
        SteamerButton->find<UiPicture>()->pointerTarget = false;
    }
    tweenMove(Steamer, slide(target, kSteamerMoveTime, EaseKind::linear));
    StatusSlider->setValue(0.0f);
    startSequence(this, &Level1Manager::ScessorWait3444);
}

Sequence Level1Manager::ScessorWait3444() {
    co_await wait(kSteamTime);
    tweenMove(Steamer, slide(kSteamerAway, kSteamerMoveTime, EaseKind::linear));
    // The list runs to its end, where the scissors and the growth tool wait.
    tweenValue(objectRef(), TweenArgs()
                                .from(sb->value())
                                .to(kListEnd)
                                .time(kListScrollTime)
                                .ease(EaseKind::linear)
                                .onValue(this, &Level1Manager::tweenOnUpdateCallBack1));
    if (isFirstActivity) {
        ScessorMaskParent->setShown(true);
        setArmed(ScessorTool, true);
        setArmed(GrowthTool, true);
        SteamerButten2->setShown(false);
        SteamerButten->setShown(false);
        SpaDoneButten->setShown(true);
    }
    if (isSecondActivity) SpaDoneButten->setShown(true);
}

// ---- scissors and hair growth -----------------------------------------------------------

// No completion: the child cuts as long as wanted and ends with the spa-done button.
void Level1Manager::MaskCollider2(Ref<SceneObject>, Ref<SceneObject> collision) {
    ++MaskCouner;
    playUnlessPlaying(bank().SecssorSound);
    CheckChild(collision);
    StatusSlider->object().setShown(false);
}

// The cut reaches down the chain of first children; the outer call places the
// effects last, so they end at the touched piece.
void Level1Manager::CheckChild(Ref<SceneObject> obj) {
    setRevealMask(obj, true);
    if (obj->childTotal() > 0) CheckChild(obj->childAt(0));
    moveEffectTo(scessorEffect, obj);
    scessorEffect->play();
    moveEffectTo(RubbingEffect2, obj);
    RubbingEffect2->play();
}

// Only the piece's own mask goes off; its children stay cut.
void Level1Manager::GrowHairs(Ref<SceneObject>, Ref<SceneObject> collision) {
    setRevealMask(collision, false);
    playUnlessPlaying(bank().rubSound);
    moveEffectTo(RubbingEffect2, collision);
    RubbingEffect2->play();
    StatusSlider->object().setShown(false);
}

// ---- styling start -----------------------------------------------------------------

void Level1Manager::StartStyle() {
    SpaDoneButten->setShown(false);
    const TweenArgs away = slide(kToolsGridAway, kPanelMoveTime, EaseKind::linear);
    const TweenArgs in = slide(StyleGridPos->localPosition(), kPanelMoveTime, EaseKind::linear);
    if (isFirstActivity) {
        tweenMove(ToolsGrid, away);
        StyleGrid->setShown(true);
        tweenMove(StyleGrid, in);
    }
    if (isSecondActivity) {
        tweenMove(toolGrid2, away);
        StyleGrid2->setShown(true);
        tweenMove(StyleGrid2, in);
    }
    PlayEffect();
}

// ---- mask step ("Level2", "Level2C") ---------------------------------------------------

void Level1Manager::MaskToolReady() {
    emptyBar();
    OilDropParent->setShown(false);
    Masklayer->setShown(true);
    tweenMove(RubbingHand, slide(kRubbingHandAway, kRubbingHandTime, EaseKind::easeOutBounce));
    setHitBox(MaskTool, true);
    MaskTool->find<ScaleHelper2>()->setEnabled(true);
    MaskTool->setTag(kToolTag);
}

void Level1Manager::MaskCollider(Ref<SceneObject>, Ref<SceneObject> collision) {
    ++MaskCouner;
    setHitBox(collision, false);
    setRevealMask(collision, true);
    playUnlessPlaying(bank().rubSound);
    moveEffectTo(RubbingEffect, collision);
    playUnlessPlaying(RubbingEffect);
    const Ref<SceneObject> pieces = Masklayer->childAt(0);
    if (MaskCouner < pieces->childTotal() - kMaskPiecesShort) return;

    bank().CompletionSound->play();
    bank().LiquadSound->play();
    PlayEffect();
    setHitBox(MaskTool, false);
    MaskTool->find<ScaleHelper2>()->setEnabled(false);
    tweenValue(objectRef(), TweenArgs()
                                .from(sb->value())
                                .to(kMaskListScroll)
                                .time(kListScrollTime)
                                .ease(EaseKind::linear)
                                .onValue(this, &Level1Manager::tweenOnUpdateCallBack1));
    setArmed(showerTool, true);
    showerTool->setTag(kToolTag);
    MaskTool->setTag(kDoneTag);
    isSecond = true;
    // Every piece waits for the shower to wash the mask off, the two left ones too.
    forEachChild(pieces, [](const Ref<SceneObject>& piece) {
        setHitBox(piece, true);
        setRevealMask(piece, true);
    });
    forEachChild(waterDropParent, [](const Ref<SceneObject>& piece) { setHitBox(piece, true); });
    setHitBox(dragged, false);
    MaskCouner = 0;
    counter = 0;
    shiftY(TowelTool, kIconShift);
    shiftY(DryerTool, kIconShift);
    shiftY(OilBottle, kIconShift);
    shiftY(showerTool, -kIconShift);
    dragged->find<PictureView>()->setVisible(false);
    PlayEffect();
    if (isActiveScene(game(), kHoofScene)) {
        shiftY(TowelTool, -kIconShift);
        MaskTool->find<UiPicture>()->setEnabled(false);
        MaskTool->find<ScaleHelper2>()->setEnabled(false);
        startSequence(this, &Level1Manager::StopMaskTool);
    }
    if (isActiveScene(game(), kHandSpaScene)) {
        // The hand spa takes over.
        toolGrid->setShown(false);
        tweenMove(StripPlate,
                  TweenArgs().target(kStripPlateIn).time(kStripPlateTime).ease(EaseKind::linear).loop(LoopKind::none));
        handCollider->setShown(true);
    }
}

Sequence Level1Manager::StopMaskTool() {
    co_await wait(kMaskHintTail);
    MaskTool->find<ScaleHelper2>()->setEnabled(false);
}

// ---- magnifier and toy -------------------------------------------------------------------

// The spots share the counter with whatever counted step runs beside them.
void Level1Manager::MegnifirerCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    bank().ShampoSound->play();
    setHitBox(collision, false);
    collision->childAt(kSpotMarkChild)->setShown(true);
    ++counter;
    tweenWobbleScale(collision, kSpotWobble, kSpotWobbleTime);
    if (counter < kMagnifierSpots) return;

    PlayEffect();
    setHitBox(obj, false);
    obj->find<Drag2>()->isStop = true;
    bank().CompletionSound->play();
    if (!isSecond) OilDropParent->setShown(true);
    setArmed(OilBottle, true);
    tweenMove(MegnifierTool, slide(kMagnifierAway, kMagnifierAwayTime, EaseKind::linear));
    counter = 0;
}

// The toy lands in the tub.
void Level1Manager::ToyTouych(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    collision->childAt(kTubToyChild)->setShown(true);
    obj->find<PictureView>()->setVisible(false);
}

}  // namespace careday
