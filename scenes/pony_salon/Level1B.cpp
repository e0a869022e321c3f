/*
 * Runs the salon's box intro, the rubbing passes over the hair, and the colouring with bottles and
 * a machine. Button handlers ask UiSelection which object was pressed, collision handlers are
 * given the touched objects, and whatever must happen later runs as a sequence that waits between
 * steps. A rubbing pass keeps its count in StyleMaskCounter and its progress in statusSlider,
 * while the machine fills the separate SatusSlider. Enough bottles bring up the machine button,
 * holding it ticks VibrateOn2, and a full slider leads through ColorDone to SelectColor2, which
 * arms the comb object for the next pass.
 */
#include "scenes/pony_salon/Level1B.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/RevealMask.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/time/Scheduler.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "scenes/pony_salon/Drag.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/drag/HoldToRun.h"
#include "shell/hints/PunchRotation.h"
#include "shell/hints/RotateHelper.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// The flask asks to be tapped: first 3 s after the lid, then every 5 s, for the rest of the scene.
constexpr const char* kShakeFlask = "shakeFlask";
constexpr float kFirstShake = 3.0f;
constexpr float kShakeEvery = 5.0f;
const Vec3 kFlaskShake{0.0f, 0.0f, 10.0f};
constexpr float kFlaskShakeTime = 0.5f;

const Vec3 kNoSize{0.0f, 0.0f, 0.0f};
const Vec3 kFullSize{1.0f, 1.0f, 1.0f};
const Vec3 kOrigin{0.0f, 0.0f, 0.0f};
constexpr float kShineShrinkTime = 1.0f;

// The boxes swap: the first closes from 0.5 s, the second opens at 1.6 s and shows its tools at 2.8 s.
constexpr float kBoxStepWait = 0.5f;
constexpr float kListSlideTime = 0.5f;
constexpr float kHolderShrinkTime = 0.5f;
constexpr float kBoxClosedWait = 0.1f;
constexpr float kSwapTime = 0.5f;
const Vec3 kFirstBoxAside{0.47f, 0.47f, 0.47f};
constexpr float kSecondHolderGrowTime = 1.0f;
// Counted from the start of the swap, so 1.6 s + 1.2 s gives the 2.8 s. The second holder needs
// 1.0 s to grow and is at full size 0.2 s before its list slides in.
constexpr float kSecondBoxOpenWait = 1.2f;

// The jug: the bottle being poured draws over the others for a while.
constexpr int kPouringDrawOrder = 35;
// One below the pouring order, so a layer at 35 draws over its neighbours at 34.
constexpr int kPouredDrawOrder = 34;
constexpr float kJugSettleWait = 2.0f;
constexpr float kJugFillTime = 3.0f;
constexpr int kBottlesForMachine = 3;
// As long as kJugFillTime, so the button appears when the last bottle's jug layer has reached full
// size.
constexpr float kMachineReadyWait = 3.0f;

// The colouring panels leave the view to both sides.
const Vec3 kColorBookAway{-10.0f, 0.24f, 0.0f};
// Mirrors the book's x: the book goes to -10 and the table to +10, both relative to their parents.
const Vec3 kColorTableAway{10.0f, 0.0f, 0.0f};
constexpr float kPanelsOutTime = 0.5f;

// The brush waits beside the pony for the colour pass.
const Vec3 kWaitingBrushSize{0.49f, 0.49f, 0.49f};
const Vec3 kBrushSpotStyling{4.35f, -0.52f, 0.0f};
const Vec3 kBrushSpotHub{-3.3f, -1.35f, 0.0f};
constexpr float kBrushMoveTime = 1.0f;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

// Its alpha of 1 undoes the fading that setAlpha applied to a layer during a pass.
const Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// A layer's first two children are its companions, found by position, so reordering the children
// in the scene changes which pictures fade and swap with the layer.
constexpr std::array<int, 2> kCompanionChildren{0, 1};

}  // namespace

Ref<Level1B> Level1B::instance;

void Level1B::describe(ClassBuilder<Level1B>& c) {
    c.field("FirstScrollerpos", &Level1B::FirstScrollerpos)
        .field("FirstScroller", &Level1B::FirstScroller)
        .field("FirstScrollerParent", &Level1B::FirstScrollerParent)
        .field("FirstBox", &Level1B::FirstBox)
        .field("BackShine", &Level1B::BackShine)
        .field("FirstBoxParticles", &Level1B::FirstBoxParticles)
        .field("HitEffect", &Level1B::HitEffect)
        .field("Box1", &Level1B::Box1)
        .field("Box2", &Level1B::Box2)
        .field("Box2Pos", &Level1B::Box2Pos)
        .field("Clothes", &Level1B::Clothes)
        .field("FullScreenEffect", &Level1B::FullScreenEffect)
        .field("CurrentGirl", &Level1B::CurrentGirl)
        .field("SecondScrollerpos", &Level1B::SecondScrollerpos)
        .field("SecondScroller", &Level1B::SecondScroller)
        .field("SecondScrollerParent", &Level1B::SecondScrollerParent)
        .field("SecondBox", &Level1B::SecondBox)
        .field("SecondBackShine", &Level1B::SecondBackShine)
        .field("SecondBoxParticles", &Level1B::SecondBoxParticles)
        .field("ColorButton", &Level1B::ColorButton)
        .field("UniCornHairs", &Level1B::UniCornHairs)
        .field("StyleMaskParent", &Level1B::StyleMaskParent)
        .field("Dragged", &Level1B::Dragged)
        .field("StyleMaskCounter", &Level1B::StyleMaskCounter)
        .field("UpperLayer", &Level1B::UpperLayer)
        .field("LowerLayer", &Level1B::LowerLayer)
        .field("StaitnerTool", &Level1B::StaitnerTool)
        .field("WavyTool", &Level1B::WavyTool)
        .field("ToolScroller", &Level1B::ToolScroller)
        .field("statusSlider", &Level1B::statusSlider)
        .field("cl", &Level1B::cl)
        .field("ScessorMaskParent", &Level1B::ScessorMaskParent)
        .field("isBack", &Level1B::isBack)
        .field("CurrentColor", &Level1B::CurrentColor)
        .field("Needle", &Level1B::Needle)
        .field("CurrentTool", &Level1B::CurrentTool)
        .field("ColorGrid", &Level1B::ColorGrid)
        .field("StyleGrid", &Level1B::StyleGrid)
        .field("AccessorySCroller", &Level1B::AccessorySCroller)
        .field("AccessoryImage", &Level1B::AccessoryImage)
        .field("CurrentHairStyle", &Level1B::CurrentHairStyle)
        .field("comb", &Level1B::comb)
        .field("maskParent2", &Level1B::maskParent2)
        .field("StylesGrandParent", &Level1B::StylesGrandParent)
        .field("isStyling", &Level1B::isStyling)
        .field("TouchEffect", &Level1B::TouchEffect)
        .field("BrushSprite", &Level1B::BrushSprite)
        .field("CombSprite", &Level1B::CombSprite)
        .field("limit", &Level1B::limit)
        .field("donnnnnnn", &Level1B::donnnnnnn)
        .field("ColorBook", &Level1B::ColorBook)
        .field("ColorTable", &Level1B::ColorTable)
        .field("BackButton", &Level1B::BackButton)
        .field("SkipButton", &Level1B::SkipButton)
        .field("Bottles", &Level1B::Bottles)
        .field("isColorDone", &Level1B::isColorDone)
        .field("BottleHand", &Level1B::BottleHand)
        .field("bottleCounter", &Level1B::bottleCounter)
        .field("MachineHand", &Level1B::MachineHand)
        .field("MachineButton", &Level1B::MachineButton)
        .field("Juglayers", &Level1B::Juglayers)
        .field("ColorBrush", &Level1B::ColorBrush)
        .field("steamParticles", &Level1B::steamParticles)
        .field("isMachine", &Level1B::isMachine)
        .field("SatusSlider", &Level1B::SatusSlider)
        .field("ColorMachine", &Level1B::ColorMachine)
        .field("isColor", &Level1B::isColor)
        .field("GirlMakeuP", &Level1B::GirlMakeuP)
        .field("done2", &Level1B::done2)
        .field("UpperLayer2", &Level1B::UpperLayer2)
        .field("LowerLayer2", &Level1B::LowerLayer2)
        .field("StylePart1", &Level1B::StylePart1)
        .field("ColorGrid2", &Level1B::ColorGrid2)
        .field("isColor2", &Level1B::isColor2)
        .field("ColorGrid1", &Level1B::ColorGrid1)
        .field("ColorImages", &Level1B::ColorImages)
        .field("headColor1", &Level1B::headColor1)
        .field("headColor2", &Level1B::headColor2)
        .field("headColor3", &Level1B::headColor3)
        .field("headColor4", &Level1B::headColor4)
        .field("headColor5", &Level1B::headColor5)
        .field("headColor6", &Level1B::headColor6)
        .field("headColor7", &Level1B::headColor7)
        .field("headColor8", &Level1B::headColor8)
        .field("headColor9", &Level1B::headColor9)
        .field("headColor10", &Level1B::headColor10)
        .field("headColor11", &Level1B::headColor11)
        .field("headColor12", &Level1B::headColor12)
        .field("headColor13", &Level1B::headColor13)
        .field("headColor14", &Level1B::headColor14)
        .field("headColor15", &Level1B::headColor15)
        .field("StylesGrandParent2", &Level1B::StylesGrandParent2)
        .field("maskParent3", &Level1B::maskParent3)
        .field("StylePart1N", &Level1B::StylePart1N)
        .field("Tail", &Level1B::Tail)
        .field("headColor1n", &Level1B::headColor1n)
        .field("headColor2n", &Level1B::headColor2n)
        .field("headColor3n", &Level1B::headColor3n)
        .field("headColor4n", &Level1B::headColor4n)
        .field("headColor5n", &Level1B::headColor5n)
        .field("headColor6n", &Level1B::headColor6n)
        .field("headColor7n", &Level1B::headColor7n)
        .field("headColor8n", &Level1B::headColor8n)
        .field("headColor9n", &Level1B::headColor9n)
        .field("headColor10n", &Level1B::headColor10n)
        .field("headColor11n", &Level1B::headColor11n)
        .field("headColor12n", &Level1B::headColor12n)
        .field("headColor13n", &Level1B::headColor13n)
        .field("headColor14n", &Level1B::headColor14n)
        .field("headColor15n", &Level1B::headColor15n)
        .field("ColorDoneButton", &Level1B::ColorDoneButton)
        .field("Acess1", &Level1B::Acess1)
        .field("Acess2", &Level1B::Acess2);
    // shakeFlask is started through the string in kShakeFlask, so the name registered here and
    // that constant must stay the same.
    c.method("ShowSecondBox", &Level1B::ShowSecondBox)
        .method("SelectColor", &Level1B::SelectColor)
        .method("StartMachine", &Level1B::StartMachine)
        .method("StopMachine", &Level1B::StopMachine)
        .method("BackToStyle", &Level1B::BackToStyle)
        .method("ColorDone", &Level1B::ColorDone)
        .method("SelectColor2", &Level1B::SelectColor2)
        .method("shakeFlask", &Level1B::shakeFlask)
        .method("SelectWavyTool", &Level1B::SelectWavyTool)
        .method("StyleMaskCollider", &Level1B::StyleMaskCollider)
        .method("SelectStyle", &Level1B::SelectStyle)
        .method("ChooseStyle", &Level1B::ChooseStyle)
        .method("StyleMaskCollider2", &Level1B::StyleMaskCollider2)
        .method("StyleDone", &Level1B::StyleDone)
        .method("STyleDonnnn", &Level1B::STyleDonnnn)
        .method("showAccessory2", &Level1B::showAccessory2)
        .method("showStyle", &Level1B::showStyle)
        .method("showAccessory", &Level1B::showAccessory)
        .method("Replay", &Level1B::Replay);
    // Methods that return a Sequence are registered through addSequence rather than c.method.
    addSequence(c, "HideFirstBox", &Level1B::HideFirstBox);
    addSequence(c, "OpenWait", &Level1B::OpenWait);
    addSequence(c, "ResetLayers3", &Level1B::ResetLayers3);
    addSequence(c, "MachineRead", &Level1B::MachineRead);
    addSequence(c, "VibrateOn2", &Level1B::VibrateOn2);
    addSequence(c, "resize", &Level1B::resize);
    addSequence(c, "hideColorGridN", &Level1B::hideColorGridN);
}
CAREDAY_REGISTER(Level1B);

// ---- set-up -------------------------------------------------------------------

void Level1B::onCreate() { instance = refAs<Level1B>(); }

// Asked anew at each call, so one class serves both the styling scene and the hub; onFirstFrame
// and SelectColor2 branch on it.
bool Level1B::inStylingScene() { return game().scenes().activeName() == kStylingScene; }

void Level1B::onFirstFrame() {
    // The plain hair is the starting look; it stays until StyleMaskCollider completes a pass and
    // hides it in favour of the styled layer.
    for (const Ref<SceneObject>& hair : UniCornHairs) hair->setShown(true);
    // The body style layers belong to the styling scene; the hub brings them in with a style.
    if (!inStylingScene()) StylesGrandParent->setShown(false);
}

// ---- shared steps ------------------------------------------------------------------

Ref<SceneObject> Level1B::pressedButton(Game& game) {
    // Handlers take their button from here instead of a parameter, so they only work in answer to
    // a press. With nothing pressed this throws, and ShowSecondBox and SelectColor call it first
    // so that they stop before changing anything.
    const Ref<SceneObject>& pressed = game.system<UiSelection>().pressed;
    if (!pressed) throw ScriptFault("no button was pressed");
    return pressed;
}

// Puts a set of pieces back to untouched: each can be hit again and its reveal is off.
// StyleMaskCollider switches the reveal on piece by piece. Each direct child needs both a HitBox
// and a RevealMask, since neither lookup is checked.
void Level1B::rearmPieces(SceneObject& parent) {
    for (int i = 0; i < parent.childTotal(); ++i) {
        const Ref<SceneObject> piece = parent.childAt(i);
        piece->find<HitBox>()->setEnabled(true);
        piece->find<RevealMask>()->setEnabled(false);
    }
}

PictureView& Level1B::companion(const PictureView& layer, int child) {
    return layer.object().childAt(child)->find<PictureView>().get();
}

// The layer and its two companions have to fade and recolour together, so callers loop over this
// array. The pointers own nothing and are meant for immediate use.
std::array<PictureView*, 3> Level1B::layerAndCompanions(PictureView& layer) {
    return {&layer, &companion(layer, kCompanionChildren[0]), &companion(layer, kCompanionChildren[1])};
}

// Copies the whole tint, replaces only the alpha and writes it back, so red, green and blue
// survive. The scratch colour is the caller's, and after a loop it holds the last tint written.
void Level1B::setAlpha(Rgba& scratch, PictureView& view, float alpha) {
    scratch = view.tintColor;
    scratch.a = alpha;
    view.tintColor = scratch;
}

// Pieces can be touched in quick succession; a sound that is still running carries on instead of
// starting over at each one.
void Level1B::playUnlessPlaying(const Ref<SoundSource>& sound) {
    if (!sound->playing()) sound->play();
}

// The two switches run opposite ways: arming enables the hit box and clears isStop, disarming does
// the reverse. Setting both here keeps them from disagreeing.
void Level1B::armComb(SceneObject& tool, bool armed) {
    tool.find<HitBox>()->setEnabled(armed);
    tool.find<Drag>()->isStop = !armed;
}

// The target is taken as given; callers with a parent-relative position add local() to the result,
// while scale tweens use it unchanged.
TweenArgs Level1B::linearTo(const Vec3& target, float seconds) {
    return TweenArgs().target(target).ease(EaseKind::linear).loop(LoopKind::none).time(seconds);
}

// Count and bar describe the same progress, one in pieces and one as a fraction, so they are
// cleared together. The bar also hides until the next touched piece shows it again.
void Level1B::restartCount() {
    StyleMaskCounter = 0;
    UiSlider& bar = statusSlider.get();
    bar.setValue(0.0f);
    bar.object().setShown(false);
}

// ---- the box intro --------------------------------------------------------------

void Level1B::ShowSecondBox() {
    // The lid is whichever button was pressed. Its position is read for the hit effect before it
    // is hidden.
    const Ref<SceneObject> lid = pressedButton(game());
    HitEffect->object().setPosition(lid->position());
    HitEffect->play();
    lid->setShown(false);
    bank().CompletionSound->play();
    Level1Manager& salon = Level1Manager::instance.get();
    salon.ScessorMaskParent->setShown(false);
    tweenScale(BackShine, linearTo(kNoSize, kShineShrinkTime));
    // Only starts the timed part; the lines below run without waiting for the box to close.
    startSequence(this, &Level1B::HideFirstBox);
    // Only the parent is shown here. StyleMaskParent itself is switched on in OpenWait, once the
    // second box is open.
    StyleMaskParent->parent()->setShown(true);
    salon.Box2Lid->find<PunchRotation>()->setEnabled(false);
    callRepeating(this, kShakeFlask, kFirstShake, kShakeEvery);
}

void Level1B::shakeFlask() {
    tweenJitterRotate(ColorButton->objectRef(), TweenArgs().amount(kFlaskShake).time(kFlaskShakeTime));
}

// Timeline from the lid press: list slides at 0.5 s, list hidden and holder shrinking at 1.0 s,
// box closed at 1.5 s, swap at 1.6 s. Tweens are not awaited, so each wait has to cover the tween
// started before it.
Sequence Level1B::HideFirstBox() {
    co_await wait(kBoxStepWait);
    FirstBoxParticles->setShown(false);
    // The slide takes 0.5 s and so does the next wait; shortening that wait would hide the list
    // while it is still moving.
    tweenMove(FirstScroller, linearTo(FirstScrollerpos->localPosition(), kListSlideTime).local());
    co_await wait(kBoxStepWait);

    FirstScroller->setShown(false);
    Clothes->setShown(false);
    tweenScale(FirstScrollerParent, linearTo(kNoSize, kHolderShrinkTime));
    co_await wait(kBoxStepWait);

    // A closed box shows its own picture and hides child 0; an open one does the opposite, as the
    // second box does during the swap.
    FirstBox->find<UiPicture>()->setEnabled(true);
    FirstBox->childAt(0)->setShown(false);
    co_await wait(kBoxClosedWait);

    // The boxes swap places in one move.
    tweenScale(Box2, linearTo(kFullSize, kSwapTime));
    tweenMove(Box2, linearTo(kOrigin, kSwapTime).local());
    tweenScale(Box1, linearTo(kFirstBoxAside, kSwapTime));
    tweenMove(Box1, linearTo(Box2Pos->localPosition(), kSwapTime).local());
    SecondBox->find<UiPicture>()->setEnabled(false);
    SecondBox->childAt(0)->setShown(true);
    tweenScale(SecondScrollerParent, linearTo(kFullSize, kSecondHolderGrowTime));
    // Runs as a sequence of its own, so this one ends here while the swap tweens are still moving.
    startSequence(this, &Level1B::OpenWait);
}

Sequence Level1B::OpenWait() {
    co_await wait(kSecondBoxOpenWait);
    SecondScroller->setShown(true);
    tweenMove(SecondScroller, linearTo(SecondScrollerpos->localPosition(), kListSlideTime).local());
    SecondBackShine->setShown(true);
    SecondBoxParticles->setShown(true);
    FullScreenEffect->play();
    // Set only now, after the second box has opened and its list has begun to slide in.
    ColorButton->pointerTarget = true;
    CurrentGirl->find<MotionMachine>()->setEnabled(true);
    // The sway is optional: hair objects without a RotateHelper are passed over.
    for (const Ref<SceneObject>& hair : UniCornHairs)
        if (Ref<RotateHelper> sway = hair->find<RotateHelper>()) sway->setEnabled(true);
    StyleMaskParent->setShown(true);
    AccessoryImage->setShown(true);
    // The first box finished its 0.5 s move aside 0.7 s ago, so hiding it cuts no tween short.
    Box1->setShown(false);
}

// ---- the style tools -------------------------------------------------------------

void Level1B::SelectWavyTool() {
    isStyling = false;
    StyleMaskParent->setShown(true);
    // Clears whatever an earlier pass revealed, together with the count and bar below, so the new
    // tool starts from nothing.
    rearmPieces(StyleMaskParent.get());
    restartCount();
    UpperLayer->object().setShown(true);
    UpperLayer2->object().setShown(false);
}

void Level1B::StyleMaskCollider(Ref<SceneObject> collision) {
    // Each touched piece is worth an equal share. With 8 pieces a step is 0.125: after two touches
    // the bar stands at 0.25 and the plain hair and lower layer at alpha 0.75, while the enabled
    // masks uncover the new style.
    const int n = StyleMaskParent->childTotal();
    const float step = 1.0f / static_cast<float>(n);
    collision->find<RevealMask>()->setEnabled(true);
    TouchEffect->object().setPosition(collision->position());
    TouchEffect->play();
    ++StyleMaskCounter;
    playUnlessPlaying(bank().rubSound);

    UiSlider& bar = statusSlider.get();
    bar.object().setShown(true);
    bar.setValue(bar.value() + step);
    const float v = bar.value();
    for (const Ref<SceneObject>& hair : UniCornHairs) setAlpha(cl, hair->find<PictureView>().get(), 1.0f - v);
    for (PictureView* view : layerAndCompanions(LowerLayer.get())) setAlpha(cl, *view, 1.0f - v);
    // This layer loses one step from its own current alpha instead of following the bar, so it
    // keeps whatever alpha it had when the pass began.
    for (PictureView* view : layerAndCompanions(LowerLayer2.get())) setAlpha(cl, *view, view->tintColor.a - step);

    Level1Manager& salon = Level1Manager::instance.get();
    if (passComplete(StyleMaskCounter, n)) {
        SoundsManagerr& sounds = bank();
        sounds.CompletionSound->play();
        sounds.speakingSound();
        restartCount();
        FullScreenEffect->play();
        // The dragged object stops touching pieces before they are rearmed below; otherwise it
        // could start counting a new pass straight away.
        Dragged->find<HitBox>()->setEnabled(false);
        StaitnerTool->find<RotateHelper>()->setEnabled(false);
        WavyTool->find<RotateHelper>()->setEnabled(true);
        ScessorMaskParent->setShown(false);

        // The revealed style becomes the base the next tool rubs from.
        for (const Ref<SceneObject>& hair : UniCornHairs) hair->setShown(false);
        PictureView& lower = LowerLayer.get();
        const PictureView& upper = UpperLayer.get();
        lower.object().setShown(true);
        // The lower layer takes over the finished look, companions included, so the upper layer is
        // free to carry the next style.
        lower.picture = upper.picture;
        for (int child : kCompanionChildren)
            companion(lower, child).picture = companion(upper, child).picture;
        rearmPieces(StyleMaskParent.get());
        // The pass has faded the lower layer away, so without this reset the picture just copied
        // to it would not show.
        for (PictureView* view : layerAndCompanions(lower)) view->tintColor = kWhite;
        isBack = true;
        salon.ScessorMaskParent->setShown(false);
    }
    salon.ScessorMaskParent->setShown(false);
}

// ---- colour buttons, bottles and the machine ---------------------------------------

void Level1B::SelectColor() {
    const Ref<SceneObject> button = pressedButton(game());
    HitEffect->object().setPosition(button->position());
    HitEffect->play();
    comb->find<PictureView>()->picture = BrushSprite;
    bank().GuggleSound->play();
    // The button's name carries the colour number, so renaming the button in the scene changes the
    // colour it selects.
    CurrentColor = IndexNamedButton::parse(button->name());
    restartCount();
    Needle->setPosition(button->position());
    rearmPieces(StyleMaskParent.get());
}

void Level1B::BottleCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    (void)collision;
    // Switched off first so that a bottle resting against the machine is not counted twice.
    obj->find<HitBox>()->setEnabled(false);
    obj->find<Drag>()->isStop = true;  // it stays where it met the machine
    obj->find<ClipPlayer>()->play();
    ++bottleCounter;
    // The number parsed from the bottle's name picks its jug layer, so bottle names and the order
    // of Juglayers must match.
    SceneObject& layer = at(Juglayers, IndexNamedButton::parse(obj->name())).get();
    layer.find<PictureView>()->drawOrder = kPouringDrawOrder;
    // The order is settled after 2 s, while this layer still has 1 s of its 3 s growth to go.
    startSequence(this, &Level1B::ResetLayers3, obj);
    tweenScale(layer.ref(), linearTo(kFullSize, kJugFillTime));
    // The third bottle starts the wait for the machine. A further one would only start it again
    // and show the same two objects once more.
    if (bottleCounter >= kBottlesForMachine) startSequence(this, &Level1B::MachineRead);
}

Sequence Level1B::ResetLayers3(Ref<SceneObject> obj) {
    co_await wait(kJugSettleWait);
    // All layers drop to 34 before this bottle's own returns to 35, leaving one on top. If bottles
    // land at 0 s and 1 s, the first is on top from 2 s and the second from 3 s.
    for (const Ref<SceneObject>& layer : Juglayers) layer->find<PictureView>()->drawOrder = kPouredDrawOrder;
    at(Juglayers, IndexNamedButton::parse(obj->name()))->find<PictureView>()->drawOrder = kPouringDrawOrder;
}

Sequence Level1B::MachineRead() {
    co_await wait(kMachineReadyWait);
    MachineButton->setShown(true);
    MachineHand->setShown(true);
}

void Level1B::StartMachine() {
    // Must be set before the sequence starts, because VibrateOn2 ends at once when it is false.
    isMachine = true;
    ColorBrush->find<ClipPlayer>()->setEnabled(true);
    startSequence(this, &Level1B::VibrateOn2);
    MachineHand->setShown(false);
    steamParticles->setShown(true);
}

void Level1B::StopMachine() {
    // Clearing the flag is what ends the ticking. SatusSlider is left alone, so the next hold
    // continues from the progress already made.
    isMachine = false;
    ColorBrush->find<ClipPlayer>()->setEnabled(false);
    MachineHand->setShown(true);
    steamParticles->setShown(false);
}

// Each press starts its own ticks; a release lets the pending tick run once more.
// A sequence still waiting when another one has completed the colouring (after
// a quick release and press) ends instead: its tick would refill the emptied bar
// and shake a machine that has left.
Sequence Level1B::VibrateOn2() {
    if (!isMachine) co_return;
    // Remembers how many colourings had finished at the start. If two sequences both start at 0
    // and one fills the bar, the count becomes 1; the other wakes, sees the difference and ends.
    const int completionsAtStart = machineCompletions_;
    do {
        co_await wait(HoldToRun::kTickWait);
        if (machineCompletions_ != completionsAtStart) co_return;
        // In a do-while loop, continue jumps to the condition, so a bar that is not yet full ticks
        // again only while isMachine is still set.
        if (!HoldToRun::tick(ColorMachine, SatusSlider.get())) continue;
        // Full: the colouring ends. ColorDone below plays the flourish a second time.
        ++machineCompletions_;
        UiSlider& bar = SatusSlider.get();
        bar.object().setShown(false);
        bar.setValue(0.0f);
        FullScreenEffect->play();
        SoundsManagerr& sounds = bank();
        sounds.CompletionSound->play();
        sounds.speakingSound();
        MachineHand->setShown(false);
        MachineButton->setShown(false);
        colouringPanelsOut();
        steamParticles->setShown(false);
        SelectColor2();
        ColorDone();  // clears isMachine: no tick follows
    } while (isMachine);
}

void Level1B::colouringPanelsOut() {
    // Both targets are fixed places, so calling this again, as the machine's ending does through
    // ColorDone, sends the panels to the same spots.
    tweenMove(ColorBook, linearTo(kColorBookAway, kPanelsOutTime).local());
    tweenMove(ColorTable, linearTo(kColorTableAway, kPanelsOutTime).local());
    BackButton->setShown(false);
    SkipButton->setShown(false);
}

void Level1B::ColorDone() {
    // Carries out the complete ending by itself, bar, sounds, panels and brush, so it does not
    // depend on VibrateOn2 having done those steps first.
    isColor = true;
    steamParticles->setShown(false);
    GirlMakeuP->setShown(true);
    UiSlider& bar = SatusSlider.get();
    bar.object().setShown(false);
    bar.setValue(0.0f);
    FullScreenEffect->play();
    SoundsManagerr& sounds = bank();
    sounds.CompletionSound->play();
    sounds.speakingSound();
    MachineHand->setShown(false);
    MachineButton->setShown(false);
    colouringPanelsOut();
    SelectColor2();
    isMachine = false;
}

void Level1B::SelectColor2() {
    const bool styling = inStylingScene();
    // In the styling scene the last pressed button names the colour: the
    // machine's hold button and the skip button carry number names for this.
    CurrentColor = styling ? IndexNamedButton::parse(pressedButton(game())->name()) : CurrentHairStyle;
    if (!styling) comb->find<PictureView>()->picture = BrushSprite;
    comb->setLocalScale(kWaitingBrushSize);
    restartCount();
    // The colour pass has its own pieces under maskParent2; those under StyleMaskParent keep their
    // state.
    rearmPieces(maskParent2.get());
    if (styling) isColor2 = true;
    const Vec3 spot = styling ? kBrushSpotStyling : kBrushSpotHub;
    tweenMove(comb, TweenArgs().target(spot).local().ease(EaseKind::easeOutBounce).loop(LoopKind::none).time(kBrushMoveTime));
    // The comb can be used at once, even during its 1 s bounce to the waiting spot.
    armComb(comb.get(), true);
    // StyleMaskCollider lowers this layer's alpha step by step, so it is brought back to full here
    // before the new pass.
    for (PictureView* view : layerAndCompanions(LowerLayer2.get())) view->tintColor = kWhite;
    bank().GuggleSound->play();
}

// Clears the panels away as the finished colouring does, but sets no colour and does not arm the
// comb.
void Level1B::BackToStyle() {
    tweenMove(ColorBook, linearTo(kColorBookAway, kPanelsOutTime).local());
    tweenMove(ColorTable, linearTo(kColorTableAway, kPanelsOutTime).local());
    BackButton->setShown(false);
    SkipButton->setShown(false);
    Level1Manager::instance->DoneClick();  // the style grid comes back in
}

}  // namespace careday
