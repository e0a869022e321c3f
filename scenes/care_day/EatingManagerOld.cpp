/*
 * Runs the making of the milk as a chain of touches and timed sequences. A touch method plays a
 * sound or hides a hint, starts the tweens, locks the piece that was dropped and starts a
 * sequence, which waits out the tweens and then unlocks the next piece: bottle, spoon, feeder,
 * machine button. The milk is finished either by the full bar or by the tick button, and both
 * paths set the same flags and put the feeder back among the zoom's children. Two counters tell
 * old sequences to end: flowRun_ changes when the zoom opens, milkCompletions_ when the milk is
 * made.
 */
#include "scenes/care_day/EatingManagerOld.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "scenes/care_day/EatingDrag.h"
#include "scenes/care_day/EatingManager.h"
#include "scenes/care_day/FeedingSlots.h"
#include "shell/drag/HoldToRun.h"
#include "shell/hints/MoveHelperGen.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// The zoom's pieces by child position; the scene data keeps this order.
constexpr int kZoomFeederChild = 1;
constexpr int kZoomMachineChild = 2;
constexpr int kFeederLevelChild = 0;    // the milk level, grown by its ScaleHelper2
constexpr int kFeederCapChild = 2;
constexpr int kFeederRunningChild = 3;  // shown while the machine runs
constexpr int kBottleStreamChild = 0;   // shown while the milk pours
constexpr int kSpoonStirChild = 0;      // shown while the sugar is stirred in
constexpr int kSpoonSugarChild = 1;     // the sugar on the spoon, shown when it is picked up
constexpr int kJarSpoonChild = 0;
constexpr int kButtonPressedChild = 0;
constexpr int kButtonIdleChild = 1;
constexpr const char* kMilkBottle = "MilkBottle";

// The zoom as it opens.
constexpr float kZoomTime = 0.5f;
const Vec3 kZoomOpen{1.0f, 1.0f, 1.0f};
const Vec3 kZoomClosed{0.0f, 0.0f, 0.0f};
const Vec3 kFeederOpenAt{-0.37126f, -0.2766252f, 0.0f};
// Almost flat in height (0.02) but already 0.6 wide, so the level has only to grow upwards from
// the bottom.
const Vec3 kLevelEmpty{0.6f, 0.02f, 0.0f};
constexpr float kFeederOpenScale = 0.65f;
const Vec3 kMachineParked{1.543277f, -4.789983f, 0.0f};
constexpr float kMachineScale = 0.72f;
const Vec3 kCapAside{2.59f, -0.23f, 0.0f};

// Pouring.
const Vec3 kPourOffset{2.5f, 1.1f, 0.0f};  // from the feeder, world
constexpr float kPourMoveTime = 0.5f;
const Vec3 kBottleTilted{0.0f, 0.0f, 45.0f};
constexpr float kBottleTiltTime = 0.5f;
// As long as the bottle's move and tilt, which start in the same touch, so the stream appears just
// as the bottle comes to rest over the feeder.
constexpr float kPourStartWait = 0.5f;
// From the touch, the stream shows from 0.5 s to 5.5 s, the bottle starts home at 6.0 s and the
// spoon is unlocked at 6.5 s.
constexpr float kPourWait = 5.0f;
const Vec3 kBottleUpright{0.0f, 0.0f, 0.0f};
constexpr float kBottleUprightTime = 0.3f;
// Longer than the 0.3 s turn, which leaves the bottle upright and still for 0.2 s before it moves
// home.
constexpr float kBottleUprightWait = 0.5f;
const Vec3 kBottleHome{0.05f, 0.52f, 0.0f};
constexpr float kBottleHomeTime = 0.5f;
constexpr float kBottleHomeWait = 0.5f;

// Stirring.
const Vec3 kStirOffset{-1.5f, 1.5f, 0.0f};  // from the feeder, world
constexpr float kStirMoveTime = 0.5f;
const Vec3 kSpoonUpright{0.0f, 0.0f, 0.0f};
constexpr float kSpoonUprightTime = 0.5f;
constexpr float kStirStartWait = 0.5f;
constexpr float kStirWait = 5.0f;
const Vec3 kSpoonTilted{0.0f, 0.0f, 45.0f};
constexpr float kSpoonTiltTime = 0.3f;
constexpr float kSpoonTiltWait = 0.5f;
const Vec3 kSpoonHome{0.312f, 0.562f, 0.0f};
constexpr float kSpoonHomeTime = 0.5f;
constexpr float kSpoonHomeWait = 0.5f;
const Vec3 kCapOn{0.0f, 2.0f, 0.0f};
constexpr float kCapTime = 0.5f;
// The cap lands after 0.5 s and rests for 0.2 s before the feeder moves and takes it along as its
// child.
constexpr float kCapWait = 0.7f;
const Vec3 kFeederReady{-1.68f, 0.0f, 0.0f};
constexpr float kFeederReadyScale = 0.67f;
constexpr float kFeederReadyTime = 0.5f;
constexpr float kFeederReadyWait = 0.5f;
const Vec3 kMachineIn{1.21f, 0.0f, 0.0f};
constexpr float kMachineInTime = 0.5f;
constexpr float kMachineInWait = 0.5f;

// The feeder on the machine.
const Vec3 kOnMachineOffset{0.0f, -0.2f, 0.0f};  // from the machine, world
constexpr float kOnMachineTime = 0.5f;
const Vec3 kFeederUpright{0.0f, 0.0f, 0.0f};
constexpr float kFeederUprightTime = 0.5f;
// Must stay longer than the feeder's 0.5 s move and turn. Those head for a fixed world place
// worked out from the machine's position, so the machine may not move until they have ended; 0.3 s
// is to spare.
constexpr float kMachineSettleWait = 0.8f;
const Vec3 kMachineRunsAt{-2.0f, 0.18f, 0.0f};  // world
constexpr float kMachineRunsTime = 0.5f;

// The milk made.
const Vec3 kDrinkingFeederAt{13.3f, 0.78f, 0.0f};  // in the zoom
constexpr float kDrinkingFeederMoveTime = 0.5f;
constexpr float kDrinkingFeederScale = 0.35f;
constexpr float kDrinkingFeederScaleTime = 1.0f;
// Equal to kZoomTime: the zoom is hidden when it has finished shrinking. A shorter wait would cut
// the closing off.
constexpr float kHidePopWait = 0.5f;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }
// For pieces known to carry an EatingDrag. Code that may meet a piece without one tests the Ref
// first, as restartMilkFlow does.
EatingDrag& dragOf(const Ref<SceneObject>& o) { return o->find<EatingDrag>().get(); }
void setHitBox(const Ref<SceneObject>& o, bool on) { o->find<HitBox>()->setEnabled(on); }

// The shared base of the moves and scalings: constant speed, played once. A target is a world
// position unless the caller adds local(), as moveLocal does.
TweenArgs linear(float time) { return TweenArgs().time(time).ease(EaseKind::linear).loop(LoopKind::none); }
void moveWorld(const Ref<SceneObject>& o, const Vec3& to, float time) { tweenMove(o, linear(time).target(to)); }
void moveLocal(const Ref<SceneObject>& o, const Vec3& to, float time) { tweenMove(o, linear(time).target(to).local()); }
void scaleTo(const Ref<SceneObject>& o, const Vec3& to, float time) { tweenScale(o, linear(time).target(to)); }
// Turns take the tween defaults: world angles, easeOutExpo.
void turnTo(const Ref<SceneObject>& o, const Vec3& to, float time) { tweenRotate(o, to, time); }

// Takes a piece out of the child's hands while the flow moves it, so that a drag and a tween don't
// both set its position. The lock lasts until code clears isStop and turns the hit box on again,
// which restartMilkFlow does for the bottle, spoon and feeder.
void freeze(const Ref<SceneObject>& o) {
    setHitBox(o, false);
    EatingDrag& drag = dragOf(o);
    drag.isStop = true;
    drag.isDone = false;
}

}  // namespace

Ref<EatingManagerOld> EatingManagerOld::instance;

// The strings are the names under which members are registered, apart from the C++ identifiers. A
// member renamed in the class should keep its string, odd spelling included, or data bound to that
// name no longer finds it.
void EatingManagerOld::describe(ClassBuilder<EatingManagerOld>& c) {
    c.field("TempScale1", &EatingManagerOld::TempScale1)
        .field("MouthCollider", &EatingManagerOld::MouthCollider)
        .field("MakingFeeder", &EatingManagerOld::MakingFeeder)
        .field("MakingFeeder2", &EatingManagerOld::MakingFeeder2)
        .field("Sugar", &EatingManagerOld::Sugar)
        .field("Sugar2", &EatingManagerOld::Sugar2)
        .field("FeederMachine", &EatingManagerOld::FeederMachine)
        .field("FeederMachine2", &EatingManagerOld::FeederMachine2)
        .field("AnimatedHand", &EatingManagerOld::AnimatedHand)
        .field("SatusSlider", &EatingManagerOld::SatusSlider)
        .field("MachineButton", &EatingManagerOld::MachineButton)
        .field("feederdone", &EatingManagerOld::feederdone)
        .field("isMachine", &EatingManagerOld::isMachine)
        .field("isMachine2", &EatingManagerOld::isMachine2)
        .field("FullScreenEffect", &EatingManagerOld::FullScreenEffect)
        .field("Zoom1", &EatingManagerOld::Zoom1)
        .field("Zoom2", &EatingManagerOld::Zoom2)
        .field("isSecond", &EatingManagerOld::isSecond)
        .field("FeederTick", &EatingManagerOld::FeederTick)
        .field("TableFeeder", &EatingManagerOld::TableFeeder)
        .field("fish", &EatingManagerOld::fish)
        .field("DrinkingFeeder", &EatingManagerOld::DrinkingFeeder)
        .field("Feeder1", &EatingManagerOld::Feeder1)
        .field("Feeder2", &EatingManagerOld::Feeder2)
        .field("Mommy", &EatingManagerOld::Mommy)
        .field("BabySitting", &EatingManagerOld::BabySitting)
        .field("Table1", &EatingManagerOld::Table1)
        .field("Table2", &EatingManagerOld::Table2)
        .field("ItemGrid", &EatingManagerOld::ItemGrid)
        .field("skipButton", &EatingManagerOld::skipButton)
        .field("nextbtn", &EatingManagerOld::nextbtn)
        .field("index", &EatingManagerOld::index)
        .field("Dummy", &EatingManagerOld::Dummy)
        .field("CoinsText", &EatingManagerOld::CoinsText)
        .field("tempInt", &EatingManagerOld::tempInt)
        .field("CoinPrefabe", &EatingManagerOld::CoinPrefabe)
        .field("CoinBar", &EatingManagerOld::CoinBar)
        .field("EatingEffect", &EatingManagerOld::EatingEffect)
        .method("MilkTouch", &EatingManagerOld::MilkTouch)
        .method("MilkBottleTouch", &EatingManagerOld::MilkBottleTouch)
        .method("SpoonTouch", &EatingManagerOld::SpoonTouch)
        .method("MachineTouch", &EatingManagerOld::MachineTouch)
        .method("StartMachine", &EatingManagerOld::StartMachine)
        .method("StopMachine", &EatingManagerOld::StopMachine)
        .method("FeederTickCllick", &EatingManagerOld::FeederTickCllick)
        .method("ResetTool", &EatingManagerOld::ResetTool)
        .method("StartMachine2", &EatingManagerOld::StartMachine2)
        .method("StopMachine2", &EatingManagerOld::StopMachine2)
        .method("Skip", &EatingManagerOld::Skip)
        .method("FeederCompletion", &EatingManagerOld::FeederCompletion)
        .method("GridClick", &EatingManagerOld::GridClick)
        .method("Home", &EatingManagerOld::Home)
        .method("Next", &EatingManagerOld::Next);
    // Sequences registered by name. GoAway is not among them: it takes two objects, and
    // MilkBottleTouch starts it through its member pointer.
    addSequence(c, "GoAway2", &EatingManagerOld::GoAway2);
    addSequence(c, "GoAway3", &EatingManagerOld::GoAway3);
    addSequence(c, "VibrateOn2", &EatingManagerOld::VibrateOn2);
    addSequence(c, "hidepop", &EatingManagerOld::hidepop);
    addSequence(c, "VibrateOn3", &EatingManagerOld::VibrateOn3);
}
CAREDAY_REGISTER(EatingManagerOld);

void EatingManagerOld::onFirstFrame() {
    instance = refAs<EatingManagerOld>();
    isSecond = false;
    game().time().speedFactor = 1.0f;
    // How the pieces that the flow moves stood at the start, so that a second
    // opening of the zoom can be played through again.
    if (Zoom1) noteStart(bottleStart_, Zoom1->findChild(kMilkBottle));
    if (Sugar) {
        noteStart(jarStart_, Sugar);
        // A jar without children gives a null spoon, which noteStart records as an empty start and
        // restartMilkFlow then passes over.
        noteStart(spoonStart_, Sugar->childTotal() > kJarSpoonChild ? Sugar->childAt(kJarSpoonChild) : Ref<SceneObject>());
    }
    // Only the drag and the hit box are noted for the feeder, because MilkTouch gives it a fixed
    // position and scale at each opening. Where a component is absent, the field keeps its
    // default.
    if (MakingFeeder) {
        if (Ref<EatingDrag> drag = MakingFeeder->find<EatingDrag>()) feederDragAtStart_ = drag->enabled();
        if (Ref<HitBox> box = MakingFeeder->find<HitBox>()) feederHitBoxAtStart_ = box->enabled();
    }
}

// Clears the record first, so a null piece leaves one whose piece is null, the mark for nothing to
// restore. Position, rotation and scale are local, so they stay right whatever scale the zoom has
// at the time.
void EatingManagerOld::noteStart(PieceStart& start, Ref<SceneObject> piece) {
    start = PieceStart{};
    if (!piece) return;
    start.piece = piece;
    start.position = piece->localPosition();
    start.rotation = piece->localRotation();
    start.scale = piece->localScale();
    start.shown = piece->shownSelf();
    if (Ref<HitBox> box = piece->find<HitBox>()) start.hitBox = box->enabled();
    if (Ref<RotateHelper> hint = piece->find<RotateHelper>()) start.rotateHint = hint->enabled();
}

// Found by place, so this and machine() hold only while the feeder is a child of the zoom. From
// MachineTouch until feederBackIntoZoom it hangs under the machine; steps in between use the
// MakingFeeder and FeederMachine fields.
Ref<SceneObject> EatingManagerOld::feeder() const { return Zoom1->childAt(kZoomFeederChild); }
Ref<SceneObject> EatingManagerOld::machine() const { return Zoom1->childAt(kZoomMachineChild); }

// ---- opening the zoom ----------------------------------------------------------

void EatingManagerOld::MilkTouch(Ref<SceneObject> obj) {
    bank().GuggleSound->play();
    FeederTick->setShown(true);
    feederdone = false;
    EatingManager::instance->DisabelTool();
    // The mouth gives no touches while pieces are dragged in the zoom. StartMachine or
    // FeederTickCllick turns it on again.
    setHitBox(MouthCollider, false);
    Zoom1->setShown(true);
    const Ref<SceneObject> making = feeder();
    const Ref<SceneObject> milkMachine = machine();
    // Tweens left from an earlier opening have to stop before the positions are set, or they would
    // carry the pieces off again on the next frame.
    stopTweens(making);
    stopTweens(milkMachine);
    making->setLocalPosition(kFeederOpenAt);
    const Ref<SceneObject> level = making->childAt(kFeederLevelChild);
    // The helper goes off before the level is flattened, since it would otherwise go on growing
    // it. MilkBottleTouch turns it on when the pouring starts.
    level->find<ScaleHelper2>()->setEnabled(false);
    level->setLocalScale(kLevelEmpty);
    making->setLocalScale(Vec3(kFeederOpenScale));
    milkMachine->setLocalPosition(kMachineParked);
    milkMachine->setLocalScale(Vec3(kMachineScale));
    making->childAt(kFeederCapChild)->setLocalPosition(kCapAside);
    // Has to run before anything can be touched, as the new run number is what ends the waiting
    // steps of the last opening, among them a hidepop that would hide this zoom.
    restartMilkFlow();
    scaleTo(Zoom1, kZoomOpen, kZoomTime);
    ResetTool(obj);
}

// The bottle, the jar and its spoon, the feeder's drag and the machine's
// button as they were at the start: an earlier opening left them used up, and
// its steps still under way stop here.
void EatingManagerOld::restartMilkFlow() {
    // Sequences keep the number they started with. If hidepop started in run 1 and the zoom is
    // opened again within its 0.5 s, the number is 2 when it wakes, flowGoesOn(1) is false and the
    // zoom stays shown.
    ++flowRun_;
    SatusSlider->setValue(0.0f);
    const Ref<SceneObject> making = feeder();
    stopTweens(making->childAt(kFeederLevelChild));
    // MilkTouch has already laid the cap aside. A cap tween still running from GoAway2 or the tick
    // button would put it back on.
    stopTweens(making->childAt(kFeederCapChild));
    making->childAt(kFeederRunningChild)->setShown(false);
    // GoAway2 enabled this drag and MachineTouch froze it. Back in its starting state, the feeder
    // waits again for the sugar step.
    if (Ref<EatingDrag> drag = making->find<EatingDrag>()) {
        drag->setEnabled(feederDragAtStart_);
        drag->isStop = false;
        drag->isDone = false;
    }
    if (Ref<HitBox> box = making->find<HitBox>()) box->setEnabled(feederHitBoxAtStart_);

    // Puts one noted piece back. Tweens stop first so that they can't overwrite the restored
    // values, and hit box and drag are each optional. The drag flags are cleared because freeze
    // left isStop set.
    auto restore = [](const PieceStart& start) {
        const Ref<SceneObject>& piece = start.piece;
        if (!piece) return;
        stopTweens(piece);
        piece->setLocalPosition(start.position);
        piece->setLocalRotation(start.rotation);
        piece->setLocalScale(start.scale);
        piece->setShown(start.shown);
        if (Ref<HitBox> box = piece->find<HitBox>()) box->setEnabled(start.hitBox);
        if (Ref<EatingDrag> drag = piece->find<EatingDrag>()) {
            drag->isStop = false;
            drag->isDone = false;
        }
    };
    restore(jarStart_);
    // GoAway turns this hint on once the milk is poured, so it has to be off while the bottle is
    // still the next step.
    if (Ref<MoveHelperGen> hint = Sugar ? Sugar->find<MoveHelperGen>() : Ref<MoveHelperGen>()) hint->setEnabled(false);
    restore(bottleStart_);
    if (const Ref<SceneObject>& bottle = bottleStart_.piece) {
        bottle->childAt(kBottleStreamChild)->setShown(false);
        if (Ref<RotateHelper> hint = bottle->find<RotateHelper>()) {
            // Off first, then to the noted state: a hint that was on at the start gets a real
            // change from off to on and begins anew, even if it is still enabled now.
            hint->setEnabled(false);
            hint->setEnabled(bottleStart_.rotateHint);
        }
    }
    restore(spoonStart_);
    if (const Ref<SceneObject>& spoon = spoonStart_.piece) {
        spoon->childAt(kSpoonStirChild)->setShown(false);
        const Ref<SceneObject> sugar = spoon->childAt(kSpoonSugarChild);
        // The helper changes the sugar's scale, so it is stopped before the scale goes back to 1.
        // GoAway2 starts it again for the next stir.
        sugar->find<ScaleHelper2>()->setEnabled(false);
        stopTweens(sugar);
        sugar->setShown(false);
        sugar->setLocalScale(Vec3(1.0f));
    }
    MachineButton->setShown(false);
    MachineButton->childAt(kButtonPressedChild)->setShown(false);
    // Needed here because both ways of finishing the milk hide the idle look, and GoAway3 enables
    // only its picture without showing the child.
    MachineButton->childAt(kButtonIdleChild)->setShown(true);
}

void EatingManagerOld::ResetTool(Ref<SceneObject> obj) { FeedingSlots::freezeInSlot(obj); }

// ---- pouring and stirring --------------------------------------------------------

void EatingManagerOld::MilkBottleTouch(Ref<SceneObject> obj) {
    bank().ShampoSound->play();
    // The feeder's position is read once, at the touch; the tween does not follow it afterwards.
    moveWorld(obj, MakingFeeder->position() + kPourOffset, kPourMoveTime);
    startSequence(this, &EatingManagerOld::GoAway, obj, Sugar);
    MakingFeeder->childAt(kFeederLevelChild)->find<ScaleHelper2>()->setEnabled(true);
    // The hint goes off before the tilt, so that the two don't turn the bottle at the same time.
    obj->find<RotateHelper>()->setEnabled(false);
    turnTo(obj, kBottleTilted, kBottleTiltTime);
    freeze(obj);
}

// Takes the run number before the first wait and compares it after each one, since the zoom can be
// opened again during any of them. On a mismatch it leaves at once and touches nothing, because
// the pieces then belong to the new run. GoAway2, GoAway3 and hidepop keep the same rule; a new
// wait needs its own check.
Sequence EatingManagerOld::GoAway(Ref<SceneObject> obj, Ref<SceneObject> next) {
    const int run = flowRun_;
    co_await wait(kPourStartWait);
    if (!flowGoesOn(run)) co_return;
    obj->childAt(kBottleStreamChild)->setShown(true);
    co_await wait(kPourWait);
    if (!flowGoesOn(run)) co_return;
    bank().ShampoSound->stop();
    obj->childAt(kBottleStreamChild)->setShown(false);
    turnTo(obj, kBottleUpright, kBottleUprightTime);
    co_await wait(kBottleUprightWait);
    if (!flowGoesOn(run)) co_return;
    moveLocal(obj, kBottleHome, kBottleHomeTime);
    co_await wait(kBottleHomeWait);
    if (!flowGoesOn(run)) co_return;
    // Hands over to the next step: the jar's hint starts and the spoon can be touched, which leads
    // to SpoonTouch.
    next->find<MoveHelperGen>()->setEnabled(true);
    setHitBox(next->childAt(kJarSpoonChild), true);
}

void EatingManagerOld::SpoonTouch(Ref<SceneObject> obj) {
    setHitBox(MouthCollider, false);
    bank().SteamerSound->play();
    moveWorld(obj, MakingFeeder->position() + kStirOffset, kStirMoveTime);
    turnTo(obj, kSpoonUpright, kSpoonUprightTime);
    // Stays locked for the rest of this run: GoAway2 moves the spoon home and hides it, and only
    // restartMilkFlow brings it back.
    freeze(obj);
    startSequence(this, &EatingManagerOld::GoAway2, obj);
}

Sequence EatingManagerOld::GoAway2(Ref<SceneObject> obj) {
    const int run = flowRun_;
    co_await wait(kStirStartWait);
    if (!flowGoesOn(run)) co_return;
    obj->childAt(kSpoonStirChild)->setShown(true);
    // Starts together with the stirring look and works on the sugar alone, which is a child of the
    // spoon.
    obj->childAt(kSpoonSugarChild)->find<ScaleHelper2>()->setEnabled(true);
    co_await wait(kStirWait);
    if (!flowGoesOn(run)) co_return;
    SoundsManagerr& sounds = bank();
    sounds.SteamerSound->stop();
    sounds.CompletionSound->play();
    obj->childAt(kSpoonStirChild)->setShown(false);
    turnTo(obj, kSpoonTilted, kSpoonTiltTime);
    co_await wait(kSpoonTiltWait);
    if (!flowGoesOn(run)) co_return;
    moveLocal(obj, kSpoonHome, kSpoonHomeTime);
    co_await wait(kSpoonHomeWait);
    if (!flowGoesOn(run)) co_return;
    obj->setShown(false);
    moveLocal(MakingFeeder->childAt(kFeederCapChild), kCapOn, kCapTime);
    co_await wait(kCapWait);
    if (!flowGoesOn(run)) co_return;
    moveLocal(MakingFeeder, kFeederReady, kFeederReadyTime);
    scaleTo(MakingFeeder, Vec3(kFeederReadyScale), kFeederReadyTime);
    co_await wait(kFeederReadyWait);
    if (!flowGoesOn(run)) co_return;
    moveLocal(FeederMachine, kMachineIn, kMachineInTime);
    co_await wait(kMachineInWait);
    if (!flowGoesOn(run)) co_return;
    // The feeder becomes draggable only now, with cap on and machine in place, so MachineTouch
    // can't come before the sugar is in. The script is enabled and isStop cleared, since either
    // could hold the drag back.
    EatingDrag& drag = dragOf(MakingFeeder);
    drag.setEnabled(true);
    drag.isStop = false;
}

// ---- the machine -------------------------------------------------------------------

void EatingManagerOld::MachineTouch(Ref<SceneObject> obj) {
    AnimatedHand->setShown(false);
    // As a child of the machine the feeder rides along when GoAway3 moves the machine, with no
    // tween of its own. It also leaves the zoom's child list, which feederBackIntoZoom later
    // mends.
    obj->setParent(FeederMachine, true);
    moveWorld(obj, FeederMachine->position() + kOnMachineOffset, kOnMachineTime);
    turnTo(obj, kFeederUpright, kFeederUprightTime);
    freeze(obj);
    startSequence(this, &EatingManagerOld::GoAway3);
}

Sequence EatingManagerOld::GoAway3() {
    const int run = flowRun_;
    co_await wait(kMachineSettleWait);
    if (!flowGoesOn(run)) co_return;
    moveWorld(FeederMachine, kMachineRunsAt, kMachineRunsTime);
    // The tick button can finish the milk during the wait without changing flowRun_, so the run
    // check alone would let the hold button appear after the milk is made.
    if (feederdone) co_return;
    // Turned off by both ways of finishing the milk, so a later run has to enable it again.
    MachineButton->find<UiPicture>()->setEnabled(true);
    MachineButton->setShown(true);
    MachineButton->childAt(kButtonPressedChild)->setShown(false);
    MachineButton->childAt(kButtonIdleChild)->find<UiPicture>()->setEnabled(true);
}

void EatingManagerOld::StartMachine() {
    // Set before the sequence starts, because VibrateOn2 ends at once when it finds the flag
    // false.
    isMachine = true;
    MachineButton->childAt(kButtonPressedChild)->setShown(true);
    MachineButton->childAt(kButtonIdleChild)->setShown(false);
    setHitBox(MouthCollider, true);
    MakingFeeder->childAt(kFeederRunningChild)->setShown(true);
    // The bar shows whenever the machine runs, not only as the scene starts.
    SatusSlider->object().setShown(true);
    startSequence(this, &EatingManagerOld::VibrateOn2);
}

void EatingManagerOld::StopMachine() {
    // Clearing the flag is what ends the loop in VibrateOn2. The bar keeps its value, so a release
    // does not throw away the progress shown.
    isMachine = false;
    MachineButton->childAt(kButtonPressedChild)->setShown(false);
    MachineButton->childAt(kButtonIdleChild)->setShown(true);
    bank().MachineSound->stop();
    MakingFeeder->childAt(kFeederRunningChild)->setShown(false);
}

// The flag is tested after each tick, so a release during a wait lets one more
// tick run. A sequence still waiting when the milk was made (after a quick
// release and press, or by the tick button) ends instead: its tick would
// start the machine's sound again with no button left to stop it.
Sequence EatingManagerOld::VibrateOn2() {
    if (!isMachine) co_return;
    // A count is kept rather than a flag, because a new opening clears feederdone and a new press
    // sets isMachine. A sequence that started at 0 still finds 1 after the milk is made, and ends.
    const int madeAtStart = milkCompletions_;
    do {
        co_await wait(HoldToRun::kTickWait);
        if (milkCompletions_ != madeAtStart) co_return;
        const bool full = HoldToRun::tickAtRest(FeederMachine, SatusSlider.get());
        SoundSource& sound = bank().MachineSound.get();
        // Started again whenever it has run out, so the sound covers a hold of any length.
        if (!sound.playing()) sound.play();
        // Clears isMachine, so the loop condition fails and this is the last tick.
        if (full) machineFull();
    } while (isMachine);
}

// ---- the milk made ---------------------------------------------------------------

void EatingManagerOld::machineFull() {
    // The button may still be held at this point, so everything a release would do is done here
    // too: flag cleared, sound stopped, running picture hidden.
    ++milkCompletions_;
    SoundsManagerr& sounds = bank();
    sounds.CompletionSound->play();
    sounds.speakingSound();
    sounds.MachineSound->stop();
    MachineButton->setShown(false);
    feederdone = true;
    isMachine = false;
    UiSlider& bar = SatusSlider.get();
    bar.object().setShown(false);
    // The bar is shared with the fish machine, so it goes back to zero for whichever machine runs
    // next.
    bar.setValue(0.0f);
    FullScreenEffect->play();
    MachineButton->childAt(kButtonIdleChild)->setShown(false);
    MachineButton->find<UiPicture>()->setEnabled(false);
    scaleTo(Zoom1, kZoomClosed, kZoomTime);
    FeederMachine->setLocalPosition(kMachineParked);
    DrinkingFeeder->setParent(Zoom1, true);
    moveLocal(DrinkingFeeder, kDrinkingFeederAt, kDrinkingFeederMoveTime);
    scaleTo(DrinkingFeeder, Vec3(kDrinkingFeederScale), kDrinkingFeederScaleTime);
    setHitBox(DrinkingFeeder, true);
    // Clears the lock that freeze would set; with the hit box on as well, the filled feeder can be
    // dragged.
    dragOf(DrinkingFeeder).isStop = false;
    FeederTick->setShown(false);
    TableFeeder->setShown(true);
    MachineButton->setShown(false);
    feederBackIntoZoom();
    MakingFeeder->childAt(kFeederRunningChild)->setShown(false);
}

void EatingManagerOld::feederBackIntoZoom() {
    MakingFeeder->setParent(Zoom1, true);
    // The index matters as much as the parent. With the feeder gone from place 1, the machine
    // slides from 2 to 1 and feeder() would return the machine; putting the feeder back at 1 moves
    // the machine to 2 again.
    MakingFeeder->setSiblingIndex(kZoomFeederChild);
}

void EatingManagerOld::FeederTickCllick() {
    // A tick sequence may be waiting when this button is pressed; the changed count makes it end
    // before it can move the bar or start the sound.
    ++milkCompletions_;
    SoundsManagerr& sounds = bank();
    sounds.CompletionSound->play();
    sounds.speakingSound();
    FeederTick->setShown(false);
    MachineButton->setShown(false);
    feederdone = true;
    // Needed on this path because the machine may never have been started, and StartMachine is the
    // other place that turns the mouth on.
    setHitBox(MouthCollider, true);
    // The flow may have been cut short before GoAway2 reached the cap, so the cap is put on here.
    // If it is already on, the move ends where it began.
    moveLocal(MakingFeeder->childAt(kFeederCapChild), kCapOn, kCapTime);
    isMachine = false;
    UiSlider& bar = SatusSlider.get();
    bar.object().setShown(false);
    bar.setValue(0.0f);
    FullScreenEffect->play();
    MachineButton->childAt(kButtonIdleChild)->setShown(false);
    MachineButton->find<UiPicture>()->setEnabled(false);
    scaleTo(Zoom1, kZoomClosed, kZoomTime);
    FeederMachine->setLocalPosition(kMachineParked);
    DrinkingFeeder->setParent(Zoom1, true);
    setHitBox(DrinkingFeeder, true);
    dragOf(DrinkingFeeder).isStop = false;
    TableFeeder->setShown(true);
    startSequence(this, &EatingManagerOld::hidepop);
    // The feeder may sit on the machine by now; the next opening finds the
    // zoom's pieces by their places among its children.
    feederBackIntoZoom();
    MakingFeeder->childAt(kFeederRunningChild)->setShown(false);
}

Sequence EatingManagerOld::hidepop() {
    const int run = flowRun_;
    co_await wait(kHidePopWait);
    // An opening during the wait has already shown the zoom again, and hiding it now would take it
    // away from the new run.
    if (!flowGoesOn(run)) co_return;
    Zoom1->setShown(false);
}

}  // namespace careday
