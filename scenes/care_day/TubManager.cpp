/*
 * Runs the bath as a chain of steps, each of which brings in or arms the tool for the next.
 * SpaDrag's overlap rows call the handlers here; a handler either freezes the tool and starts a
 * timed sequence, or counts pieces until the step is done. The chain goes from shower and foam
 * through soap, water and towel, then the horn's liquid and the same three tools again, the
 * wrinkles, the oil, the ear and the machine. The wash steps and the germs share counter, which
 * has to be 0 when a step begins. Buttons drive the ear close-up and the machine.
 */
#include "scenes/care_day/TubManager.h"

#include <algorithm>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/input/ViewCamera.h"
#include "platform/input/Viewport.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "scenes/care_day/SpaDrag.h"
#include "shell/drag/HoldToRun.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kZoomTime = 0.5f;

// Where the camera stands (parent-relative) and how far it sees.
const Vec3 kCameraHome{0.0f, 0.0f, -10.0f};
const Vec3 kCameraOnHorn{0.0f, 1.67f, -10.0f};
const Vec3 kCameraOnFace{0.0f, 0.11f, -10.0f};
const Vec3 kCameraOnEar{0.0f, 0.85f, -10.0f};
constexpr float kZoomWide = 3.6f;
constexpr float kZoomHorn = 2.2f;
constexpr float kZoomClose = 1.45f;

// Scene start.
const Vec3 kShowerIn{-5.65f, -2.2f, 0.0f};
const Vec3 kNoWater{0.0f, 0.0f, 0.0f};

// The pouring steps.
constexpr float kShowerWait = 3.0f;
constexpr float kFoamWait = 6.0f;
constexpr float kHornLiquidWait = 4.0f;
constexpr float kOilWait = 4.0f;
constexpr float kAfterFlourishWait = 1.0f;
const Vec3 kFoamIn{-5.65f, -2.2f, 0.0f};
const Vec3 kKittyWashing{0.0f, -1.1f, 0.0f};
const Vec3 kHornLiquidIn{2.79f, 0.8f, 0.0f};
const Vec3 kHandAtEarButton{0.87f, 1.08f, 0.0f};

// The wrinkles and the germs fade by these steps of alpha per physics step.
constexpr float kWrinkleFade = 0.01f;
// A wrinkle that starts at alpha 1 is gone after about 80 contact steps: 0.8 to lose at 0.01 a
// step.
constexpr float kWrinkleGoneAt = 0.2f;
constexpr int kWrinkleTotal = 2;
constexpr float kHandsWait = 2.0f;
const Vec3 kHandOnFace{-1.0f, -0.32f, 0.0f};
const Vec3 kOilIn{2.4f, -0.13f, 0.0f};
constexpr int kOilPourChild = 0;

constexpr float kGermFade = 0.01f;
// Germs go a little sooner than wrinkles: from alpha 1 down to 0.3 takes about 70 contact steps.
constexpr float kGermGoneAt = 0.3f;
constexpr int kGermTotal = 6;
constexpr const char* kGermTag = "germs";
constexpr float kGermShrinkTime = 0.5f;
constexpr float kEarZoomCloseTime = 1.0f;
const Vec3 kGone{0.0f, 0.0f, 0.0f};
const Vec3 kEarToolIn{2.33f, 0.78f, 0.0f};
const Vec3 kGridAway{-1212.0f, 0.0f, 0.0f};

// The machine.
constexpr float kMachineComesWait = 3.0f;
constexpr float kMachineSettledWait = 2.0f;
const Vec3 kKittyOnMachine{0.84f, -1.98f, 0.0f};
const Vec3 kHandAtMachineButton{-1.88f, -1.27f, 0.0f};
constexpr int kMachineWobbleChild = 1;
constexpr int kMachineRunningChildA = 2;
constexpr int kMachineRunningChildB = 3;

constexpr const char* kNextScene = "BrushLevel";
constexpr const char* kThisScene = "WashroomSpa";
constexpr const char* kHomeScene = "MainMenu";

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

void setHitBox(const Ref<SceneObject>& o, bool on) { o->find<HitBox>()->setEnabled(on); }

TweenArgs slide(const Vec3& to) {
    // local() makes the target parent-relative, as all positions above are; a world position
    // passed here would send the object elsewhere.
    return TweenArgs().target(to).time(kSlideTime).ease(EaseKind::linear).loop(LoopKind::none).local();
}

void playUnlessPlaying(SoundSource& s) {
    // The germ handler comes here on every physics step of a contact, so a sound under way is left
    // to finish instead of being started over.
    if (!s.playing()) s.play();
}

// The tool stays where it was dropped.
void freeze(const Ref<SceneObject>& tool) {
    // With the HitBox off, the same overlap cannot start the step's sequence a second time; isStop
    // then keeps the release from sending the tool home.
    setHitBox(tool, false);
    tool->find<SpaDrag>()->isStop = true;
}

template <class Hint>
void arm(const Ref<SceneObject>& tool) {
    // wash() and wrinkleGone() switch a tool's HitBox off when their step ends, and this makes the
    // tool usable for the next one. isStop is left alone, since those steps do not freeze the
    // tool. The tool has to carry a script of the Hint type.
    setHitBox(tool, true);
    tool->find<Hint>()->setEnabled(true);
}

template <class F>
void forEachChild(const Ref<SceneObject>& parent, F&& f) {
    // Goes by index and asks for the total on each round, so f must not remove or reorder
    // children.
    for (int i = 0; i < parent->childTotal(); ++i) f(parent->childAt(i));
}

void boxOn(const Ref<SceneObject>& piece) { setHitBox(piece, true); }

// The alpha of the piece's picture after one more step of fading.
float fade(Rgba& scratch, const Ref<SceneObject>& piece, float step) {
    PictureView& look = piece->find<PictureView>().get();
    // scratch is refilled from the piece's own colour on every call, so pieces that fade in turn
    // do not mix although the callers pass the same field, cl. The colour is then written back
    // whole, with only its alpha changed.
    scratch = look.tintColor;
    scratch.a -= step;
    look.tintColor = scratch;
    return look.tintColor.a;
}

}  // namespace

Ref<TubManager> TubManager::instance;

void TubManager::describe(ClassBuilder<TubManager>& c) {
    // StatusSlider and SatusSlider are two different bars: the first fills as pieces are washed,
    // the second while the machine runs.
    c.field("shower", &TubManager::shower)
        .field("IndicationHand", &TubManager::IndicationHand)
        .field("FullScreenEffect", &TubManager::FullScreenEffect)
        .field("waterLayer", &TubManager::waterLayer)
        .field("foamLiquid", &TubManager::foamLiquid)
        .field("isSecond", &TubManager::isSecond)
        .field("Kitty1", &TubManager::Kitty1)
        .field("GridParent", &TubManager::GridParent)
        .field("SoapBubbleParent", &TubManager::SoapBubbleParent)
        .field("WaterDropParent", &TubManager::WaterDropParent)
        .field("GridPos", &TubManager::GridPos)
        .field("earButton", &TubManager::earButton)
        .field("RubbingEffect", &TubManager::RubbingEffect)
        .field("counter", &TubManager::counter)
        .field("StatusSlider", &TubManager::StatusSlider)
        .field("ShowerTool", &TubManager::ShowerTool)
        .field("TowelTool", &TubManager::TowelTool)
        .field("HornLiquid", &TubManager::HornLiquid)
        .field("HOrnHand", &TubManager::HOrnHand)
        .field("HornSoapParent", &TubManager::HornSoapParent)
        .field("SoapTool", &TubManager::SoapTool)
        .field("HornWaterDropParent", &TubManager::HornWaterDropParent)
        .field("Wrinkles", &TubManager::Wrinkles)
        .field("Wrinkles2", &TubManager::Wrinkles2)
        .field("OilBottle", &TubManager::OilBottle)
        .field("cl", &TubManager::cl)
        .field("WrinkleCouner", &TubManager::WrinkleCouner)
        .field("wrinkleN1", &TubManager::wrinkleN1)
        .field("wrinkleN2", &TubManager::wrinkleN2)
        .field("EarZoom", &TubManager::EarZoom)
        .field("EarTool", &TubManager::EarTool)
        .field("tub", &TubManager::tub)
        .field("machine", &TubManager::machine)
        .field("machineButton", &TubManager::machineButton)
        .field("isMachine", &TubManager::isMachine)
        .field("SatusSlider", &TubManager::SatusSlider)
        .field("doneButton", &TubManager::doneButton)
        .method("ShowEarZoom", &TubManager::ShowEarZoom)
        .method("StartMachine", &TubManager::StartMachine)
        .method("StopMachine", &TubManager::StopMachine)
        .method("Next", &TubManager::Next)
        .method("back", &TubManager::back)
        .method("home", &TubManager::home)
        .method("HornsWorking", &TubManager::HornsWorking)
        .method("tweenOnUpdateCallBack1", &TubManager::tweenOnUpdateCallBack1);
    addSequence(c, "Finish", &TubManager::Finish);
    addSequence(c, "FinishFoam", &TubManager::FinishFoam);
    addSequence(c, "FinishHornLiq", &TubManager::FinishHornLiq);
    addSequence(c, "FinishOil", &TubManager::FinishOil);
    addSequence(c, "HandsWorking", &TubManager::HandsWorking);
    addSequence(c, "StartMachineWorking", &TubManager::StartMachineWorking);
    addSequence(c, "VibrateOn2", &TubManager::VibrateOn2);
}
CAREDAY_REGISTER(TubManager);

void TubManager::onCreate() { instance = refAs<TubManager>(); }

void TubManager::onFirstFrame() {
    tweenMove(shower, slide(kShowerIn));
    // The water has no size until TouchShower switches on its ScaleHelper2.
    waterLayer->setLocalScale(kNoWater);
    slideCamera(kCameraHome);
    // Opens at 2.2 and widens to 3.6 in the same 0.5 s as the camera's slide, so both end
    // together.
    zoom(kZoomHorn, kZoomWide);
}

// ---- the camera ------------------------------------------------------------------

void TubManager::slideCamera(const Vec3& to) {
    tweenMove(game().system<Viewport>().camera()->objectRef(), slide(to));
}

// A value tween rather than a move: each value between from and to goes to tweenOnUpdateCallBack1,
// which writes it to the camera. The tween starts at from whatever the camera's zoom is, so
// callers pass the zoom that the step before left, or currentZoom().
void TubManager::zoom(float from, float to) {
    tweenValue(objectRef(), TweenArgs()
                                .from(from)
                                .to(to)
                                .time(kZoomTime)
                                .ease(EaseKind::linear)
                                .onValue(this, &TubManager::tweenOnUpdateCallBack1));
}

float TubManager::currentZoom() { return game().system<Viewport>().camera()->zoom; }

void TubManager::tweenOnUpdateCallBack1(float newValue) { game().system<Viewport>().camera()->zoom = newValue; }

void TubManager::flourish() {
    FullScreenEffect->play();
    bank().CompletionSound->play();
    bank().speakingSound();
}

// ---- pouring: the shower, the foam, the horn liquid, the oil ------------------------

void TubManager::TouchShower(Ref<SceneObject> obj, Ref<SceneObject>) {
    // Comes first, so that a second overlap cannot start Finish again during its wait.
    freeze(obj);
    obj->find<ClipPlayer>()->play();
    waterLayer->find<ScaleHelper2>()->setEnabled(true);
    IndicationHand->setShown(false);
    bank().ShowerSound->play();
    startSequence(this, &TubManager::Finish);
}

// The flourish comes 3 s after the touch and the foam bottle slides in at 4 s.
Sequence TubManager::Finish() {
    co_await wait(kShowerWait);
    flourish();
    bank().ShowerSound->stop();
    co_await wait(kAfterFlourishWait);
    tweenMove(foamLiquid, slide(kFoamIn));
}

void TubManager::TouchFoamLiquid(Ref<SceneObject> obj, Ref<SceneObject>) {
    freeze(obj);
    obj->find<MotionMachine>()->setEnabled(true);
    IndicationHand->setShown(false);
    bank().ShampoSound->play();
    startSequence(this, &TubManager::FinishFoam);
}

// Counted from the touch: flourish at 6 s, the bottle goes and the kitty moves at 7 s, the tool
// grid and the bubbles come at 8 s. The kitty's slide takes 0.5 s, so it has ended before the grid
// starts.
Sequence TubManager::FinishFoam() {
    co_await wait(kFoamWait);
    flourish();
    bank().ShampoSound->stop();
    co_await wait(kAfterFlourishWait);
    foamLiquid->setShown(false);
    tweenMove(Kitty1, slide(kKittyWashing));
    co_await wait(kAfterFlourishWait);
    // GridPos only marks a place. Its local position is used as GridParent's target, so both need
    // the same parent space.
    tweenMove(GridParent, slide(GridPos->localPosition()));
    SoapBubbleParent->setShown(true);
}

void TubManager::TouchHornLiquid(Ref<SceneObject> obj, Ref<SceneObject>) {
    HOrnHand->setShown(false);
    // From here on SpaDrag shows the horn hand whenever a tool tagged "Bigger" is held.
    isSecond = true;
    freeze(obj);
    obj->find<MotionMachine>()->setEnabled(true);
    bank().ShampoSound->play();
    startSequence(this, &TubManager::FinishHornLiq);
}

Sequence TubManager::FinishHornLiq() {
    co_await wait(kHornLiquidWait);
    flourish();
    bank().ShampoSound->stop();
    co_await wait(kAfterFlourishWait);
    HornLiquid->setShown(false);
    // The soap's HitBox has been off since the body was soaped, so the horn step has to switch it
    // on again.
    arm<ScaleHelper2>(SoapTool);
}

void TubManager::TouchOilBottle(Ref<SceneObject> obj, Ref<SceneObject>) {
    HOrnHand->setShown(false);
    freeze(obj);
    obj->find<MotionMachine>()->setEnabled(true);
    // The pour is a child of the bottle, so hiding the bottle in FinishOil takes the pour away
    // too.
    obj->childAt(kOilPourChild)->setShown(true);
    bank().ShampoSound->play();
    startSequence(this, &TubManager::FinishOil);
}

Sequence TubManager::FinishOil() {
    co_await wait(kOilWait);
    flourish();
    bank().ShampoSound->stop();
    co_await wait(kAfterFlourishWait);
    OilBottle->setShown(false);
    slideCamera(kCameraOnEar);
    // HandsWorking has already brought the zoom to 1.45, so normally only the camera's position
    // changes here, from the face up to the ear.
    zoom(currentZoom(), kZoomClose);
    earButton->setShown(true);
    // The one hint hand serves several steps; it is moved to the ear button before it is shown.
    HOrnHand->setLocalPosition(kHandAtEarButton);
    HOrnHand->setShown(true);
}

// ---- the wash family ------------------------------------------------------------------

// The body steps end with two pieces still untouched; the horn's need them all.
const std::array<TubManager::WashStep, 6> TubManager::kWashSteps{{
    {&TubManager::SoapBubbleParent, true, 2, WashStep::Extra::soap, &TubManager::soapDone},
    {&TubManager::WaterDropParent, true, 2, WashStep::Extra::rinse, &TubManager::waterDone},
    {&TubManager::WaterDropParent, false, 2, WashStep::Extra::dry, &TubManager::towelDone},
    {&TubManager::HornSoapParent, true, 0, WashStep::Extra::soap, &TubManager::hornSoapDone},
    {&TubManager::HornWaterDropParent, true, 0, WashStep::Extra::rinse, &TubManager::hornWaterDone},
    {&TubManager::HornWaterDropParent, false, 0, WashStep::Extra::dry, &TubManager::hornTowelDone},
}};

void TubManager::SoapDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // The step constants are positions in kWashSteps, so its rows cannot be reordered without
    // changing them too.
    wash(kWashSteps[kSoapStep], obj, collision);
}
void TubManager::WaterDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    wash(kWashSteps[kWaterStep], obj, collision);
}
void TubManager::TowelCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    wash(kWashSteps[kTowelStep], obj, collision);
}
void TubManager::HornSoapDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    wash(kWashSteps[kHornSoapStep], obj, collision);
}
void TubManager::HornWaterDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    wash(kWashSteps[kHornWaterStep], obj, collision);
}
void TubManager::HornTowelCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    wash(kWashSteps[kHornTowelStep], obj, collision);
}

void TubManager::wash(const WashStep& step, Ref<SceneObject> obj, Ref<SceneObject> piece) {
    // The goal and the bar's step both come from the number of children. With 12 pieces each touch
    // adds 1/12 to the bar; a body step, with goalBelowAll 2, ends at the tenth touch with the bar
    // near 0.83, and a horn step ends at the twelfth. The piece has to be a child of this parent,
    // which also keeps n above 0.
    const int n = (this->*step.pieces)->childTotal();
    // Each piece counts once per step: with its HitBox off, passing over it again does nothing.
    setHitBox(piece, false);
    // Soap and water make the piece appear; the towel makes it disappear.
    piece->find<PictureView>()->setVisible(step.pictureShown);
    ++counter;
    UiSlider& bar = StatusSlider.get();
    bar.setValue(bar.value() + 1.0f / static_cast<float>(n));
    bar.object().setShown(true);
    // A rinse step has no branch here: the shower's sound is started and stopped by SpaDrag on
    // press and release.
    if (step.extra == WashStep::Extra::soap) {
        EffectEmitter& rubbing = RubbingEffect.get();
        rubbing.object().setPosition(piece->position());
        if (!rubbing.playing()) rubbing.play();
        playUnlessPlaying(bank().rubSound.get());
    } else if (step.extra == WashStep::Extra::dry) {
        playUnlessPlaying(bank().rubSound.get());
    }
    if (counter < n - step.goalBelowAll) return;
    flourish();
    // The tool that finished the step stops touching pieces until a later step arms it.
    setHitBox(obj, false);
    // Counter and bar are cleared before the completion runs, because the next step counts with
    // the same two.
    counter = 0;
    bar.setValue(0.0f);
    bar.object().setShown(false);
    (this->*step.completion)();
}

void TubManager::soapDone() {
    WaterDropParent->setShown(true);
    arm<RotateHelper>(ShowerTool);
    // The shower washes these bubbles away as it passes.
    forEachChild(SoapBubbleParent, &boxOn);
}

void TubManager::waterDone() {
    arm<ScaleHelper2>(TowelTool);
    // Washing switched off the HitBox of every drop it counted. The towel has to meet them all, so
    // every child is switched on again, including the two that may never have been touched.
    forEachChild(WaterDropParent, &boxOn);
    // Also removes bubbles that the shower did not pass over.
    SoapBubbleParent->setShown(false);
}

void TubManager::towelDone() {
    // The step ends with two drops left, so those are hidden here and can no longer be touched.
    forEachChild(WaterDropParent, [](const Ref<SceneObject>& drop) {
        setHitBox(drop, false);
        drop->find<PictureView>()->setVisible(false);
    });
    HornsWorking();
}

void TubManager::hornSoapDone() {
    HOrnHand->setShown(false);
    // The drops have to be active before the shower can meet them; the tool is armed in the same
    // step.
    HornWaterDropParent->setShown(true);
    arm<RotateHelper>(ShowerTool);
    // Soaping switched these boxes off, and the shower's "mask3" row needs them on to hide each
    // bubble as it passes.
    forEachChild(HornSoapParent, &boxOn);
}

void TubManager::hornWaterDone() {
    arm<ScaleHelper2>(TowelTool);
    // As in the body's rinse, the towel's count relies on the drops being touchable again.
    forEachChild(HornWaterDropParent, &boxOn);
    SoapBubbleParent->setShown(false);
    HornSoapParent->setShown(false);
}

void TubManager::hornTowelDone() {
    forEachChild(HornWaterDropParent, [](const Ref<SceneObject>& drop) {
        setHitBox(drop, false);
        drop->find<PictureView>()->setVisible(false);
    });
    // Leads on to the wrinkles after a pause of 2 s.
    startSequence(this, &TubManager::HandsWorking);
}

void TubManager::HornsWorking() {
    slideCamera(kCameraOnHorn);
    // Starts from 3.6, the zoom at which onFirstFrame left the camera.
    zoom(kZoomWide, kZoomHorn);
    tweenMove(HornLiquid, slide(kHornLiquidIn));
    StatusSlider->object().setShown(false);
    // The body's drops are finished, and hiding their parent takes them all out before the horn's
    // pieces come up.
    WaterDropParent->setShown(false);
    HornSoapParent->setShown(true);
    HOrnHand->setShown(true);
}

Sequence TubManager::HandsWorking() {
    co_await wait(kHandsWait);
    slideCamera(kCameraOnFace);
    // Starts from 2.2, where HornsWorking left the zoom.
    zoom(kZoomHorn, kZoomClose);
    StatusSlider->object().setShown(false);
    // The same shower now works on the wrinkles, through SpaDrag's stay rows, so its HitBox must
    // be on again.
    arm<RotateHelper>(ShowerTool);
    Wrinkles->setShown(true);
    Wrinkles2->setShown(true);
    // Shown by the drag script while a growing tool is held.
    HOrnHand->setLocalPosition(kHandOnFace);
}

// ---- the wrinkles --------------------------------------------------------------------

void TubManager::WrinkleCollider(Ref<SceneObject>, Ref<SceneObject> collision) {
    // Runs once per contact step, and each call takes a little alpha. Progress is kept in the
    // wrinkle's own colour, so lifting the shower off only pauses it.
    if (fade(cl, collision, kWrinkleFade) > kWrinkleGoneAt) return;
    wrinkleGone(collision, true);
}

// Differs from WrinkleCollider only in leaving the wrinkle's first child as it is.
void TubManager::WrinkleCollider2(Ref<SceneObject>, Ref<SceneObject> collision) {
    if (fade(cl, collision, kWrinkleFade) > kWrinkleGoneAt) return;
    wrinkleGone(collision, false);
}

void TubManager::wrinkleGone(Ref<SceneObject> wrinkle, bool hideFirstChild) {
    wrinkle->find<PictureView>()->setVisible(false);
    // Without this the next contact step would count the same wrinkle again.
    setHitBox(wrinkle, false);
    // A wrinkle without children is allowed; childAt(0) is reached only when there is one.
    if (hideFirstChild && wrinkle->childTotal() > 0) wrinkle->childAt(0)->setShown(false);
    ++WrinkleCouner;
    // Passes at exactly the second wrinkle, so the oil bottle is brought in once.
    if (WrinkleCouner != kWrinkleTotal) return;
    flourish();
    setHitBox(ShowerTool, false);
    tweenMove(OilBottle, slide(kOilIn));
    HOrnHand->setShown(false);
    // The oil bottle starts its step on an overlap, so these two need their HitBoxes on when it
    // arrives.
    setHitBox(wrinkleN1, true);
    setHitBox(wrinkleN2, true);
}

// ---- the ear ---------------------------------------------------------------------------

void TubManager::ShowEarZoom() {
    bank().GuggleSound->play();
    HOrnHand->setShown(false);
    EarZoom->setShown(true);
    // Hides the button whose press led here, so the close-up cannot be opened again with it. The
    // method therefore relies on being called from a button press.
    game().system<UiSelection>().pressed->setShown(false);
    tweenMove(EarTool, slide(kEarToolIn));
    StatusSlider->setValue(0.0f);
    // The germs count with the wash steps' counter, so it has to start from 0 here.
    counter = 0;
    tweenMove(GridParent, slide(kGridAway));
}

// Six germs end the step; a close-up holding fewer ends when all of them are
// clean instead of never.
int TubManager::germGoal() const {
    int germs = 0;
    EarZoom->walk([&germs](SceneObject& o) {
        if (o.tag() == kGermTag) ++germs;
    });
    // A close-up with 4 germs gives 4 and one with 9 gives 6. Cleaned germs still count, because
    // they are only shrunk and not removed, so the goal stays the same during the step.
    return std::min(kGermTotal, germs);
}

void TubManager::GermsCollider(Ref<SceneObject>, Ref<SceneObject> collision) {
    const float alpha = fade(cl, collision, kGermFade);
    // Sound and effect run on every contact step, before the alpha test, so rubbing shows a
    // response long before the germ is gone.
    playUnlessPlaying(bank().rubSound.get());
    EffectEmitter& rubbing = RubbingEffect.get();
    rubbing.object().setPosition(collision->position());
    if (!rubbing.playing()) rubbing.play();
    if (alpha > kGermGoneAt) return;
    // Off before the shrinking starts: during its 0.5 s the tool may still lie on the germ and
    // would count it again.
    setHitBox(collision, false);
    tweenScale(collision, TweenArgs().target(kGone).time(kGermShrinkTime).ease(EaseKind::linear));
    ++counter;
    bank().GuggleSound->play();
    // Only the count equal to the goal ends the step; a seventh germ cleaned afterwards returns
    // here and cannot start the machine twice.
    if (counter != germGoal()) return;
    flourish();
    tweenScale(EarZoom, TweenArgs().target(kGone).time(kEarZoomCloseTime).ease(EaseKind::linear).loop(LoopKind::none));
    EarTool->setShown(false);
    // The sequence waits 3 s first, so the close-up, which takes 1 s to shrink, is gone before the
    // scene changes.
    startSequence(this, &TubManager::StartMachineWorking);
}

// ---- the machine -------------------------------------------------------------------------

Sequence TubManager::StartMachineWorking() {
    co_await wait(kMachineComesWait);
    slideCamera(kCameraHome);
    tweenMove(Kitty1, slide(kKittyOnMachine));
    // The kitty starts its slide in the same step in which the tub is exchanged for the machine.
    tub->setShown(false);
    machine->setShown(true);
    machineButton->setShown(true);
    HOrnHand->setShown(true);
    doneButton->setShown(true);
    HOrnHand->setLocalPosition(kHandAtMachineButton);
    // From where the camera stands, not from a fixed zoom: no jump.
    zoom(currentZoom(), kZoomWide);
    co_await wait(kMachineSettledWait);
}

void TubManager::StartMachine() {
    // Set before the sequence starts, because VibrateOn2 ends at once when it finds the flag down.
    isMachine = true;
    playUnlessPlaying(bank().MachineSound.get());
    machine->childAt(kMachineRunningChildA)->setShown(true);
    machine->childAt(kMachineRunningChildB)->setShown(true);
    // One tick loop at a time: a press while the last loop's tick still waits
    // lets that loop go on, instead of a second one doubling the fill.
    if (!ticking_) startSequence(this, &TubManager::VibrateOn2);
}

void TubManager::StopMachine() {
    // Does not end the tick loop directly: VibrateOn2 reads the flag only after its pending tick.
    isMachine = false;
    machine->childAt(kMachineRunningChildA)->setShown(false);
    machine->childAt(kMachineRunningChildB)->setShown(false);
    bank().MachineSound->stop();
}

Sequence TubManager::VibrateOn2() {
    if (!isMachine) co_return;
    // Stays set across the waits, which is how StartMachine knows that a loop is still alive.
    ticking_ = true;
    // The flag is read after the tick, so letting go during the wait still gives one last tick.
    // Pressing again before that tick keeps this same loop going.
    do {
        co_await wait(HoldToRun::kTickWait);
        machineTick();
    } while (isMachine);
    ticking_ = false;
}

void TubManager::machineTick() {
    const Ref<SceneObject> wobbler = machine->childAt(kMachineWobbleChild);
    // An exception that got out of here would end VibrateOn2 with ticking_ still set, and
    // StartMachine would then start no further loop.
    try {
        UiSlider& bar = SatusSlider.get();
        bar.object().setShown(true);
        // Everything below runs only on the tick that completes the bar.
        if (!HoldToRun::tick(wobbler, bar)) return;
        bar.object().setShown(false);
        bar.setValue(0.0f);
        flourish();
        // Takes the button away, so a finished machine cannot be started with it again.
        machineButton->setShown(false);
        doneButton->setShown(true);
        // Lowers isMachine, so the loop that called this tick ends right after it; it also stops
        // the sound and hides the running parts.
        StopMachine();
        HOrnHand->setShown(false);
    } catch (const std::exception&) {
        // Swallowed on purpose: a tick that cannot fill the bar just passes.
    }
}

// ---- ways out -----------------------------------------------------------------------------

void TubManager::Next() { game().scenes().load(kNextScene); }
// Loads the bath's own scene again, so the chain starts over from the shower.
void TubManager::back() { game().scenes().load(kThisScene); }
void TubManager::home() { game().scenes().load(kHomeScene); }

}  // namespace careday
