/*
 * Runs the house building through two scenes, told apart by the active scene's name. The building
 * scene goes from three crane digs to house parts, nails, hammering, painting and decoration, then
 * loads the wood scene, where house parts lead straight to painting and a horse closes the play.
 * Level4Drag's overlaps and the buttons call in here; a stage counts its touches and at the last
 * one brings in the next stage's panel or tool. Digs, parts, nails and hammer blows share counter,
 * so each of these stages must leave it at 0.
 */
#include "scenes/horse_house/Level4Manager.h"

#include <algorithm>
#include <array>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/services/MathUtil.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "scenes/horse_house/Level4Drag.h"
#include "shell/motion/Rotate.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kWoodScene = "Level4B";
constexpr const char* kBuildScene = "Level4";
constexpr const char* kHomeScene = "selection";
constexpr const char* kDoneTag = "done";
constexpr const char* kDigState = "DiggingAnimation";

// Everything slides in and out with a bounce in half a second.
constexpr float kSlideTime = 0.5f;

// The scene start.
const Vec3 kChokToolIn{3.26f, -1.0f, 0.0f};
const Vec3 kCrainIn{-2.04f, 0.0f, 0.0f};
constexpr float kCrainDriveTime = 5.0f;
// Matches kCrainDriveTime, so the wheels stop as the crane arrives; change the two together.
constexpr float kTyreStopWait = 5.0f;

// The arm.
const Vec3 kArmDown{0.0f, 0.0f, 80.0f};
const Vec3 kHandDown{0.0f, 0.0f, 80.0f};
const Vec3 kArmUp{0.0f, 0.0f, 0.0f};
const Vec3 kHandUp{0.0f, 0.0f, -15.0f};
constexpr float kArmTurnTime = 4.0f;

// One dig.
const std::array<Vec3, 3> kDigScales{{{0.3f, 0.3f, 0.3f}, {0.6f, 0.6f, 0.6f}, {1.0f, 1.0f, 1.0f}}};
constexpr float kDigGrowTime = 1.0f;
constexpr float kDigTime = 3.8f;
const Vec3 kArmAfterDig{0.0f, 0.0f, 72.0f};
const Vec3 kHandAfterDig{0.0f, 0.0f, 9.5f};
// Taken from the scales, one per dig: a fourth scale would add a fourth dig before the crane
// leaves.
constexpr int kDigs = static_cast<int>(kDigScales.size());

// The crane leaving.
const Vec3 kCrainAway{-20.0f, 0.0f, 0.0f};

// A part flies to its place.
const Vec3 kPartTurn{0.0f, 0.0f, 125.0f};
constexpr float kPartTurnTime = 0.3f;
// As long as kSlideTime, so the flying item has landed when hideItem or hideItem2 hides it. A
// longer slide needs a longer wait, or the item vanishes in mid-flight.
constexpr float kPlaceWait = 0.5f;
constexpr float kBumpTime = 0.2f;
const Vec3 kPartBump{0.0f, 1.0f, 0.0f};
const Vec3 kNailBump{0.0f, 0.2f, 0.0f};
const Rgba kPlacedTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kWoodSceneParts = 5;
constexpr int kBuildSceneParts = 8;
// Ends both the placing and the hammering. A slot counts once in each, so NailParent needs at
// least this many slots.
constexpr int kNails = 8;

// Hammering.
constexpr float kBlowDrop = 0.07f;
constexpr int kBlowsPerNail = 3;
const Vec3 kHammerIn{1.14f, -2.13f, 0.0f};
const Vec3 kHammerAway{1.14f, -20.0f, 0.0f};

// Painting.
const Vec3 kBrushIn{-4.3f, -2.44f, 0.0f};
const Vec3 kBrushAway{0.0f, -20.0f, 0.0f};
constexpr int kCellsLeftUnpainted = 3;

// Decoration.
const Vec3 kPanelAside{200.0f, 0.0f, 0.0f};
constexpr float kChosenGrowth = 0.1f;
constexpr float kFlyTime = 0.3f;
// Outlasts kFlyTime by a tenth of a second, so the copy reaches the spot before it is destroyed.
constexpr float kFlyLife = 0.4f;

// The drive-off of "Level4B".
const Vec3 kHorseIn{3.0f, -0.56f, 0.0f};
constexpr float kHorseWalkTime = 3.0f;
// Counted from the start of the walk, not its end: after 3 seconds of walking the horse stands for
// 2 before it leaves.
constexpr float kHorseStay = 5.0f;
const Vec3 kHorseAway{13.0f, -0.56f, 0.0f};
const Vec3 kBuggy2Away{12.67f, -6.02f, 0.0f};
constexpr float kCartsLeaveTime = 2.0f;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

// A move built here or by bounce aims at a world position unless the caller adds local(). Targets
// read from localPosition() and the fixed slide targets need it; flights to a place use position()
// and go without.
TweenArgs linear(const Vec3& to, float time) {
    return TweenArgs().target(to).time(time).ease(EaseKind::linear).loop(LoopKind::none);
}
TweenArgs bounce(const Vec3& to, float time) {
    return TweenArgs().target(to).time(time).ease(EaseKind::easeOutBounce).loop(LoopKind::none);
}

// A list panel comes to rest where the marker stands.
void slideToMarker(const Ref<SceneObject>& panel, const Ref<SceneObject>& marker) {
    // The marker's position is parent-relative and is used as the panel's own, so the two meet
    // only if their parents share the same space.
    tweenMove(panel, bounce(marker->localPosition(), kSlideTime).local());
}

void boxOn(const Ref<SceneObject>& o, bool on) { o->find<HitBox>()->setEnabled(on); }

void tyresTurn(const Ref<SceneObject>& tyre, bool on) { tyre->find<Rotate>()->setEnabled(on); }

}  // namespace

Ref<Level4Manager> Level4Manager::instance;

void Level4Manager::describe(ClassBuilder<Level4Manager>& c) {
    c.field("chokTool", &Level4Manager::chokTool)
        .field("sr", &Level4Manager::sr)
        .field("sr2", &Level4Manager::sr2)
        .field("RearTyre", &Level4Manager::RearTyre)
        .field("FrontTyre", &Level4Manager::FrontTyre)
        .field("Arm1", &Level4Manager::Arm1)
        .field("CrainHand", &Level4Manager::CrainHand)
        .field("Crain", &Level4Manager::Crain)
        .field("ControlButtons", &Level4Manager::ControlButtons)
        .field("counter", &Level4Manager::counter)
        .field("Dig", &Level4Manager::Dig)
        .field("truckSound", &Level4Manager::truckSound)
        .field("fullScreenEffect", &Level4Manager::fullScreenEffect)
        .field("hitEffect", &Level4Manager::hitEffect)
        .field("Dig2", &Level4Manager::Dig2)
        .field("partsGrid", &Level4Manager::partsGrid)
        .field("LeftPos", &Level4Manager::LeftPos)
        .field("Shadows", &Level4Manager::Shadows)
        .field("Shadows2", &Level4Manager::Shadows2)
        .field("PartsNumbers", &Level4Manager::PartsNumbers)
        .field("NailGrid", &Level4Manager::NailGrid)
        .field("NailParent", &Level4Manager::NailParent)
        .field("UpperButton", &Level4Manager::UpperButton)
        .field("LowerButton", &Level4Manager::LowerButton)
        .field("Hammer", &Level4Manager::Hammer)
        .field("Appliednail", &Level4Manager::Appliednail)
        .field("counter2", &Level4Manager::counter2)
        .field("PaintMaskParent", &Level4Manager::PaintMaskParent)
        .field("colorGrid", &Level4Manager::colorGrid)
        .field("PaintHands", &Level4Manager::PaintHands)
        .field("ColorParts", &Level4Manager::ColorParts)
        .field("currentColor", &Level4Manager::currentColor)
        .field("PaintTool", &Level4Manager::PaintTool)
        .field("tempSize", &Level4Manager::tempSize)
        .field("tempB", &Level4Manager::tempB)
        .field("doneButton", &Level4Manager::doneButton)
        .field("coun", &Level4Manager::coun)
        .field("done2", &Level4Manager::done2)
        .field("ButtonGrid", &Level4Manager::ButtonGrid)
        .field("decogrids", &Level4Manager::decogrids)
        .field("RightPos", &Level4Manager::RightPos)
        .field("Deco1Image", &Level4Manager::Deco1Image)
        .field("Deco1ImageSprites", &Level4Manager::Deco1ImageSprites)
        .field("Deco2Image", &Level4Manager::Deco2Image)
        .field("Deco2ImageSprites", &Level4Manager::Deco2ImageSprites)
        .field("Deco3Image", &Level4Manager::Deco3Image)
        .field("Deco3ImageSprites", &Level4Manager::Deco3ImageSprites)
        .field("DecoPrefabe", &Level4Manager::DecoPrefabe)
        .field("Deco4Image", &Level4Manager::Deco4Image)
        .field("Deco4ImageSprites", &Level4Manager::Deco4ImageSprites)
        .field("done5", &Level4Manager::done5)
        .field("Horse", &Level4Manager::Horse)
        .field("Buggy", &Level4Manager::Buggy)
        .field("Buggy2", &Level4Manager::Buggy2);
    c.method("Right", &Level4Manager::Right)
        .method("selectColor", &Level4Manager::selectColor)
        .method("ColorDone", &Level4Manager::ColorDone)
        .method("ShowButtonGrid", &Level4Manager::ShowButtonGrid)
        .method("showGrid", &Level4Manager::showGrid)
        .method("Deco1Func", &Level4Manager::Deco1Func)
        .method("Deco2Func", &Level4Manager::Deco2Func)
        .method("Deco3Func", &Level4Manager::Deco3Func)
        .method("Deco4Func", &Level4Manager::Deco4Func)
        .method("DecoDone", &Level4Manager::DecoDone)
        .method("DecoDone34456", &Level4Manager::DecoDone34456)
        .method("left", &Level4Manager::left)
        .method("Leave", &Level4Manager::Leave)
        .method("SkipCrain", &Level4Manager::SkipCrain)
        .method("Home", &Level4Manager::Home)
        .method("LLLLLoadLevel", &Level4Manager::LLLLLoadLevel).takesSceneName();
    addSequence(c, "StopeTyre", &Level4Manager::StopeTyre);
    addSequence(c, "hideHorse", &Level4Manager::hideHorse);
}
CAREDAY_REGISTER(Level4Manager);

// Set at creation, before any first-frame code, because Level4Drag and Level4BManager reach this
// manager through instance.
void Level4Manager::onCreate() { instance = refAs<Level4Manager>(); }

void Level4Manager::onFirstFrame() {
    // The wood scene has no crane stage: the chalk slides in and the method ends before the crane
    // or its wheels are touched.
    if (game().scenes().activeName() == kWoodScene) {
        tweenMove(chokTool, linear(kChokToolIn, kSlideTime).local());
        return;
    }
    // The wheels turn and the engine runs from the start, by the scene data.
    tweenMove(Crain, linear(kCrainIn, kCrainDriveTime).local());
    startSequence(this, &Level4Manager::StopeTyre);
}

Sequence Level4Manager::StopeTyre() {
    co_await wait(kTyreStopWait);
    tyresTurn(RearTyre, false);
    tyresTurn(FrontTyre, false);
}

// One emitter serves all the hits, so it is moved first and played second; the other order would
// start the burst at the previous spot.
void Level4Manager::hitAt(const Ref<SceneObject>& spot) {
    hitEffect->object().setPosition(spot->position());
    hitEffect->play();
}

// ---- the crane ------------------------------------------------------------------

// A held arrow turns the arm towards its end angle; the release stops it there.
void Level4Manager::Right() {
    // The time is fixed, not the speed: from 40 degrees the arm takes the same four seconds to
    // reach 80 as it does from 0.
    tweenRotate(Arm1, linear(kArmDown, kArmTurnTime).delay(0.0f).local());
    tweenRotate(CrainHand, linear(kHandDown, kArmTurnTime).delay(0.0f).local());
}

void Level4Manager::left() {
    tweenRotate(Arm1, linear(kArmUp, kArmTurnTime).delay(0.0f).local());
    tweenRotate(CrainHand, linear(kHandUp, kArmTurnTime).delay(0.0f).local());
}

void Level4Manager::Leave() {
    stopTweens(Arm1);
    stopTweens(CrainHand);
}

// Starts one dig and locks out a second: with both boxes off the hand can't report the ground
// again, and with the buttons dead the arm can't be turned during the animation. AnimWait undoes
// all of this when the dig ends normally.
void Level4Manager::PlayAnimtion(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    boxOn(obj, false);
    boxOn(collision, false);
    Ref<MotionMachine> digging = Crain->find<MotionMachine>();
    digging->setEnabled(true);
    digging->jumpTo(kDigState);
    for (const Ref<UiButton>& button : ControlButtons) button->clickable = false;
    startSequence(this, &Level4Manager::AnimWait, obj, collision);
}

Sequence Level4Manager::AnimWait(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // Digs 0, 1 and 2 grow Dig to 0.3, 0.6 and 1.0. The check keeps at() from throwing, since
    // counter can also be set from the scene data.
    if (counter >= 0 && counter < kDigs) tweenScale(Dig, linear(kDigScales.at(static_cast<std::size_t>(counter)), kDigGrowTime));
    co_await wait(kDigTime);

    // The skip took the crane away while it dug: the dig ends there, uncounted.
    if (crainGone_) {
        // By now crainLeaves has set counter back to 0 for the house parts. Going on would add a
        // dig to it, and the parts stage would end one part early.
        Crain->find<MotionMachine>()->setEnabled(false);
        co_return;
    }
    for (const Ref<UiButton>& button : ControlButtons) button->clickable = true;
    boxOn(obj, true);
    boxOn(collision, true);
    Crain->find<MotionMachine>()->setEnabled(false);
    hitAt(Dig);
    bank().hitSound->play();
    ++counter;
    // The pose after a dig; where the hand touches the ground again, the next dig begins.
    Arm1->setLocalRotation(kArmAfterDig);
    CrainHand->setLocalRotation(kHandAfterDig);
    if (counter >= kDigs) crainLeaves();
}

void Level4Manager::SkipCrain() {
    // Ignores a skip that comes after the crane has left by its last dig, so the farewell and the
    // reset of counter run once.
    if (crainGone_) return;
    game().system<UiSelection>().pressed->setShown(false);
    crainLeaves();
}

// Reached from the third dig or from the skip. The flag goes up first and stays up: it ends a dig
// still waiting in AnimWait and blocks later skips.
void Level4Manager::crainLeaves() {
    crainGone_ = true;
    fullScreenEffect->play();
    bank().CompletionSound->play();
    Dig->setShown(false);
    Dig2->setShown(true);
    tweenMove(Crain, bounce(kCrainAway, kCrainDriveTime).local());
    for (const Ref<UiButton>& button : ControlButtons) {
        button->object().setShown(false);
        tyresTurn(RearTyre, true);
        tyresTurn(FrontTyre, true);
    }
    slideToMarker(partsGrid, LeftPos);
    // The parts are counted from 0 even if the skip came after one or two digs.
    counter = 0;
    truckSound->stop();
    truckSound->object().setShown(false);
}

// ---- house parts and nails ----------------------------------------------------------

void Level4Manager::ApplyPart(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    boxOn(obj, false);
    // The child may still be holding the part; without this the next onHold would put it back
    // under the finger, against the flight started below.
    obj->find<Level4Drag>()->isStop = true;
    // A part flies to its own place, wherever it touched the house.
    Ref<SceneObject> place = collision->childAt(IndexNamedButton::parse(obj->name()));
    tweenMove(obj, bounce(place->position(), kSlideTime));
    tweenRotate(obj, TweenArgs().target(kPartTurn).time(kPartTurnTime));
    // The tag tells Level4Drag's onRelease that the place is filled, so a later release leaves it
    // showing.
    place->setTag(kDoneTag);
    // A part let go just before its touch was seen has had its outline hidden by the release.
    place->setShown(true);
    startSequence(this, &Level4Manager::hideItem, obj, collision);
}

// Finishes a part's flight: the dragged part is hidden on landing and its place, tinted to full
// white, stands for it from then on, with a short hop up and down. The part is counted after the
// hop, so with several parts under way the last one to land ends the stage.
Sequence Level4Manager::hideItem(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    co_await wait(kPlaceWait);
    Ref<SceneObject> place = collision->childAt(IndexNamedButton::parse(obj->name()));
    obj->setShown(false);
    bank().hitSound->play();
    place->find<PictureView>()->tintColor = kPlacedTint;
    tweenMove(place, bounce(place->position() + kPartBump, kBumpTime));
    co_await wait(kBumpTime);

    hitAt(place);
    // Reckoned from where the place is now, so the wait above must cover the whole hop: from y 2
    // it rises to 3 and returns to 2. A shorter wait would bring it down too low.
    tweenMove(place, bounce(place->position() - kPartBump, kBumpTime));
    ++counter;
    if (game().scenes().activeName() == kWoodScene) {
        if (counter < kWoodSceneParts) co_return;
        fullScreenEffect->play();
        bank().CompletionSound->play();
        counter = 0;
        boxOn(collision, false);
        slideToMarker(colorGrid, LeftPos);
        PaintMaskParent->setShown(true);
        PartsNumbers->setShown(true);
        // Here painting can be ended at once; on the way through ApplyNail the button is left to
        // the first painted cell.
        doneButton->setShown(true);
        co_return;
    }
    if (counter < kBuildSceneParts) co_return;
    fullScreenEffect->play();
    bank().CompletionSound->play();
    slideToMarker(NailGrid, LeftPos);
    counter = 0;
    NailParent->setShown(true);
    // The outline's box stays on until now because the same box receives all the parts.
    boxOn(collision, false);
    partsGrid->setShown(false);
}

void Level4Manager::ApplyPart2(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    boxOn(obj, false);
    // A slot takes one nail, so its box goes off at the first touch, unlike the house outline's.
    // It comes back on for the hammer when all the nails are placed.
    boxOn(collision, false);
    obj->find<Level4Drag>()->isStop = true;
    // A nail flies to the slot it touched.
    tweenMove(obj, bounce(collision->position(), kSlideTime));
    collision->setTag(kDoneTag);
    startSequence(this, &Level4Manager::hideItem2, obj, collision);
}

// Works as hideItem does, with a smaller hop, but on the touched slot itself: the dragged nail
// disappears and the slot, now tinted, is what the hammer will strike.
Sequence Level4Manager::hideItem2(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    co_await wait(kPlaceWait);
    obj->setShown(false);
    bank().hitSound->play();
    collision->find<PictureView>()->tintColor = kPlacedTint;
    tweenMove(collision, bounce(collision->position() + kNailBump, kBumpTime));
    co_await wait(kBumpTime);

    hitAt(collision);
    tweenMove(collision, bounce(collision->position() - kNailBump, kBumpTime));
    ++counter;
    if (counter < kNails) co_return;
    fullScreenEffect->play();
    bank().CompletionSound->play();
    counter = 0;
    // The placed slots, tagged "done", become the hammer's targets.
    for (int i = 0; i < NailParent->childTotal(); ++i) boxOn(NailParent->childAt(i), true);
    tweenMove(Hammer, bounce(kHammerIn, kSlideTime).local());
    NailGrid->setShown(false);
    if (game().scenes().activeName() == kBuildScene) {
        LowerButton->setShown(false);
        UpperButton->setShown(true);
    }
}

// One blow, reported each time the hammer's head comes into touch with a placed nail. The nail
// sinks 0.07 a blow, 0.21 in all, and its third blow finishes it.
void Level4Manager::ApplyNail(Ref<SceneObject> /*obj*/, Ref<SceneObject> collision) {
    Vec3 at = collision->localPosition();
    at.y -= kBlowDrop;
    collision->setLocalPosition(at);

    auto slot = std::find_if(nailBlows_.begin(), nailBlows_.end(),
                             [&](const auto& entry) { return entry.first == collision; });
    // Blows are kept per nail, so the child may change nails midway: two blows on one, one on
    // another, then one more on the first finishes the first. counter merely mirrors the struck
    // nail's number.
    if (slot == nailBlows_.end()) slot = nailBlows_.insert(nailBlows_.end(), {collision, 0});
    counter = ++slot->second;
    if (counter < kBlowsPerNail) return;

    counter = 0;
    boxOn(collision, false);
    hitAt(collision);
    ++counter2;
    collision->find<PictureView>()->picture = Appliednail;
    bank().hitSound->play();
    if (counter2 < kNails) return;

    bank().CompletionSound->play();
    fullScreenEffect->play();
    counter = 0;
    // Both counts go back to 0 at the end of the hammering; counter2 held the finished nails,
    // counter the blows.
    counter2 = 0;
    boxOn(Hammer, false);
    Hammer->find<Level4Drag>()->isStop = true;
    tweenMove(Hammer, bounce(kHammerAway, kSlideTime).local());
    slideToMarker(colorGrid, LeftPos);
    PaintMaskParent->setShown(true);
    PartsNumbers->setShown(true);
}

// ---- painting ----------------------------------------------------------------------------

void Level4Manager::selectColor() {
    Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    // Kept so that PaintCollider can lock this button once the colour is nearly done.
    tempB = pressed;
    IncreaseSize(pressed, pressed->parent());
    hitAt(pressed);
    bank().hitSound->play();
    // The button's name carries the colour's number, which must have an entry in both PaintHands
    // and ColorParts; at() throws otherwise.
    currentColor = IndexNamedButton::parse(pressed->name());
    for (const Ref<SceneObject>& hand : PaintHands) hand->setShown(false);
    PaintHands.at(static_cast<std::size_t>(currentColor))->setShown(true);
    // Only the chosen colour's cells take paint, painted ones too.
    for (const Ref<SceneObject>& cells : ColorParts)
        for (int i = 0; i < cells->childTotal(); ++i) boxOn(cells->childAt(i), false);
    const Ref<SceneObject>& chosen = ColorParts.at(static_cast<std::size_t>(currentColor));
    for (int i = 0; i < chosen->childTotal(); ++i) boxOn(chosen->childAt(i), true);
    tweenMove(PaintTool, linear(kBrushIn, kSlideTime).local());
    // Choosing a colour again arms its painted cells too, so its count has to start over with
    // them.
    coun = 0;
}

void Level4Manager::PaintCollider(Ref<SceneObject> /*obj*/, Ref<SceneObject> collision) {
    SoundSource& rub = bank().rubSound.get();
    if (!rub.playing()) rub.play();
    boxOn(collision, false);
    collision->find<RevealMask>()->setEnabled(true);
    // Counts touches since the last choice, repainted cells included: with 20 cells the 17th locks
    // the colour's button. The lock prevents a new choice only; the cells left over still take
    // paint.
    ++coun;
    // A colour is finished with all but three of its cells painted since it was chosen.
    if (coun >= collision->parent()->childTotal() - kCellsLeftUnpainted) tempB->find<UiButton>()->clickable = false;
    // The child may end the painting at any time after the first cell.
    doneButton->setShown(true);
    for (const Ref<SceneObject>& hand : PaintHands) hand->setShown(false);
}

void Level4Manager::ColorDone() {
    doneButton->setShown(false);
    slideToMarker(ButtonGrid, LeftPos);
    colorGrid->setShown(false);
    tweenMove(PaintTool, bounce(kBrushAway, kSlideTime).local());
}

// Brings in the same panel as ColorDone, but hides the brush at once instead of sliding it off,
// hides the part numbers too and leaves the colour list alone.
void Level4Manager::ShowButtonGrid() {
    slideToMarker(ButtonGrid, LeftPos);
    doneButton->setShown(false);
    PartsNumbers->setShown(false);
    PaintTool->setShown(false);
}

// ---- decoration ----------------------------------------------------------------------------

namespace {
// The item panels wait just right of where the shown one rests.
Vec3 panelAside(const Ref<SceneObject>& restingPlace) { return restingPlace->localPosition() + kPanelAside; }
}  // namespace

// Each row ties a spot on the house to its pictures; the flag makes the spot's first child take
// the picture as well. Deco1Func to Deco4Func pick their row by position, so the order must stay.
const std::array<Level4Manager::DecoRow, 4> Level4Manager::kDecoRows{{
    {&Level4Manager::Deco1Image, &Level4Manager::Deco1ImageSprites, true},
    {&Level4Manager::Deco2Image, &Level4Manager::Deco2ImageSprites, false},
    {&Level4Manager::Deco3Image, &Level4Manager::Deco3ImageSprites, false},
    {&Level4Manager::Deco4Image, &Level4Manager::Deco4ImageSprites, false},
}};

void Level4Manager::showGrid() {
    Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    // The category buttons of the building scene keep their size.
    if (game().scenes().activeName() != kBuildScene) IncreaseSize(pressed, pressed->parent());
    hitAt(pressed);
    bank().hitSound->play();
    // The chosen panel is sent aside with the others and called back below, so its own move has to
    // come after this loop.
    for (const Ref<SceneObject>& panel : decogrids) tweenMove(panel, linear(panelAside(RightPos), kSlideTime).local());
    const Ref<SceneObject>& chosen = decogrids.at(static_cast<std::size_t>(IndexNamedButton::parse(pressed->name())));
    tweenMove(chosen, linear(RightPos->localPosition(), kSlideTime).local());
    (game().scenes().activeName() == kBuildScene ? done2 : done5)->setShown(true);
}

void Level4Manager::Deco1Func() { decorate(kDecoRows.at(0)); }
void Level4Manager::Deco2Func() { decorate(kDecoRows.at(1)); }
void Level4Manager::Deco3Func() { decorate(kDecoRows.at(2)); }
void Level4Manager::Deco4Func() { decorate(kDecoRows.at(3)); }

void Level4Manager::decorate(const DecoRow& row) {
    Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    IncreaseSize(pressed, pressed->parent());
    hitAt(pressed);
    bank().hitSound->play();
    const std::vector<Picture>& pictures = this->*row.pictures;
    // The button's name is the index into the row's pictures; a number outside the list makes at()
    // throw before the spot is changed.
    const Picture& item = pictures.at(static_cast<std::size_t>(IndexNamedButton::parse(pressed->name())));
    PictureView& spot = (this->*row.spot).get();
    spot.picture = item;
    SceneObject& spotObject = spot.object();
    if (row.paintsFirstChild && spotObject.childTotal() > 0) spotObject.childAt(0)->find<PictureView>()->picture = item;
    // The spot shows the new item straight away; the copy spawned next is only a flourish and
    // arrives 0.3 seconds later.
    spotObject.setShown(true);

    // A copy of the item flies from the button to the spot.
    Ref<SceneObject> copy = game().spawn(DecoPrefabe, pressed->position());
    copy->find<PictureView>()->picture = item;
    // The copy has no parent: its world target is its parent-relative one.
    tweenMove(copy, linear(spotObject.position(), kFlyTime));
    game().destroy(copy, kFlyLife);
}

void Level4Manager::IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent) {
    const Vec3 scale = obj->localScale();
    // Catches a second press on the button already grown. From scale 1.0 the first press gives 1.1
    // and stores it in tempSize; without this test the next would set the siblings to 1.1 and the
    // button to 1.2. Pressing a sibling, still at 1.0, brings the whole row back to 1.0 and grows
    // that one.
    if (MathUtil::nearlyEqual(scale, tempSize)) return;
    // The siblings take the pressed button's former size; it stands out by a little.
    for (int i = 0; i < parent->childTotal(); ++i) parent->childAt(i)->setLocalScale(scale);
    tempSize = scale + Vec3(kChosenGrowth);
    obj->setLocalScale(tempSize);
}

void Level4Manager::DecoDone() { game().scenes().load(kWoodScene); }

// Clears the stage for the finale: panels, brush, hands and decoration spots go while the horse
// walks in. hideHorse starts together with the walk, which is why its wait includes the walking
// time.
void Level4Manager::DecoDone34456() {
    done5->setShown(false);
    for (const Ref<SceneObject>& panel : decogrids) tweenMove(panel, linear(panelAside(RightPos), kSlideTime).local());
    ButtonGrid->setShown(false);
    tweenMove(Horse, linear(kHorseIn, kHorseWalkTime).local());
    for (const Ref<SceneObject>& panel : {colorGrid, ButtonGrid, NailGrid, partsGrid, PaintTool}) panel->setShown(false);
    // Every decoration spot is cleared alike.
    for (const DecoRow& row : kDecoRows) (this->*row.spot)->object().setShown(false);
    for (const Ref<SceneObject>& hand : PaintHands) hand->setShown(false);
    startSequence(this, &Level4Manager::hideHorse);
}

Sequence Level4Manager::hideHorse() {
    co_await wait(kHorseStay);
    tweenMove(Horse, linear(kHorseAway, kCartsLeaveTime).local());
    // Horse and Buggy get the same target and time, while Buggy2 has a target of its own; all
    // three arrive together.
    tweenMove(Buggy, linear(kHorseAway, kCartsLeaveTime).local());
    tweenMove(Buggy2, linear(kBuggy2Away, kCartsLeaveTime).local());
}

// ---- scene links ------------------------------------------------------------------------

void Level4Manager::Home() { game().scenes().load(kHomeScene); }

// The scene comes from the caller here, and the name goes to the loader as it is given.
void Level4Manager::LLLLLoadLevel(std::string levelName) { game().scenes().load(levelName); }

}  // namespace careday
