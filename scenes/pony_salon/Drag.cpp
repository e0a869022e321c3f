/*
 * Moves the pressed object itself with the pointer and sends it back to its home position after
 * release. A press records the home and cancels a running glide, holding moves the object, and a
 * release sets isDone, which lets the frame update glide it back until it has arrived. Setting
 * isStop suspends both the following and the glide, but not the sounds or the overlaps. What a
 * carried object does on touching another is looked up in two tables, whose rows pass the work on
 * to the level managers and do nothing when the manager is absent.
 */
#include "scenes/pony_salon/Drag.h"

#include <algorithm>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "scenes/pony_salon/Level1B.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/drag/DragMotion.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kGermsTag = "germs";
constexpr const char* kShakeTag = "sp";

// The front hand stays inside this world rectangle, on the table.
constexpr const char* kFrontHandMove = "FrontHandMove";
constexpr float kFrontHandMinX = -0.14f;
constexpr float kFrontHandMaxX = 0.9f;
constexpr float kFrontHandMinY = -3.43f;
constexpr float kFrontHandMaxY = -2.87f;
constexpr float kFrontHandZ = 0.0f;

const Vec3 kShakeAmount{4.0f, 4.0f, 4.0f};
constexpr float kShakeTime = 0.5f;

void showBottleHand(bool shown) {
    if (Level1B* styling = Level1B::instance.tryGet()) styling->BottleHand->setShown(shown);
}

// Without a bank, or without the slot, the drag goes on silently.
void playIfPresent(Ref<SoundSource> SoundsManagerr::*slot) {
    // Fetching the bank is inside the try as well, so a missing bank is caught here just like an
    // empty slot, and the caller's remaining steps still run.
    try {
        (SoundsManagerr::instance.get().*slot)->play();
    } catch (const std::exception&) {
        // Swallowed on purpose.
    }
}

// Compares the whole text, case included, so a renamed or retagged scene object silently stops
// matching its row.
bool matches(Drag::By by, const char* key, const SceneObject& o) {
    return (by == Drag::By::tag ? o.tag() : o.name()) == key;
}

}  // namespace

// Every row is tested, in this order, independently of the others.
const std::array<Drag::OverlapRow, 2> Drag::kOverlapBegin{{
    // The comb lays the style where it touches.
    {By::name, "comb", By::tag, "mask2",
     [](Ref<SceneObject>, Ref<SceneObject> other) {
         Level1B* styling = Level1B::instance.tryGet();
         if (!styling) return;
         // Switched off so that this piece is not styled again by the same pass; without the
         // styling manager the return above leaves it on.
         other->find<HitBox>()->setEnabled(false);
         styling->StyleMaskCollider2(other);
     }},
    // A colour bottle poured into the colour machine.
    {By::tag, kGermsTag, By::name, "machine0",
     [](Ref<SceneObject> own, Ref<SceneObject> other) {
         if (Level1B* styling = Level1B::instance.tryGet()) styling->BottleCollider(own, other);
     }},
}};

const std::array<Drag::OverlapRow, 1> Drag::kOverlapStay{{
    {By::name, "MassageHand", By::name, "DummyCollider",
     [](Ref<SceneObject> own, Ref<SceneObject> other) {
         if (Level1Manager* salon = Level1Manager::instance.tryGet()) salon->MassageHandCollider(own, other);
     }},
}};

void Drag::describe(ClassBuilder<Drag>& c) {
    c.field("isStop", &Drag::isStop)
        .field("isDone", &Drag::isDone)
        .field("order", &Drag::order)
        .field("dragged", &Drag::dragged)
        .field("startPos", &Drag::startPos)
        .field("temp", &Drag::temp)
        .field("TempParent", &Drag::TempParent)
        .field("itemOrder", &Drag::itemOrder)
        .field("tempSprite", &Drag::tempSprite)
        .field("x", &Drag::x)
        .field("y", &Drag::y);
}
CAREDAY_REGISTER(Drag);

void Drag::onFirstFrame() { startPos = object().localPosition(); }

// A stopped object still sounds and shakes: the press does not look at isStop.
void Drag::onPress() {
    SceneObject& self = object();
    isDone = false;
    // Parent-relative like the glide's target, whereas the front hand's limits are world
    // coordinates.
    startPos = self.localPosition();
    playIfPresent(&SoundsManagerr::PickSound);
    if (self.tag() == kGermsTag) showBottleHand(true);
    if (self.tag() == kShakeTag) tweenJitterRotate(self.ref(), TweenArgs().amount(kShakeAmount).time(kShakeTime));
}

void Drag::onHold() {
    isDone = false;
    if (isStop) return;
    SceneObject& self = object();
    DragMotion::followPointer(self);
    if (self.name() != kFrontHandMove) return;
    const Vec3 at = self.position();
    // Clamped after the move, so the hand slides along the edge: carried to (1.5, -2.0), it ends
    // up at (0.9, -2.87).
    x = std::clamp(at.x, kFrontHandMinX, kFrontHandMaxX);
    y = std::clamp(at.y, kFrontHandMinY, kFrontHandMaxY);
    self.setPosition(Vec3(x, y, kFrontHandZ));
}

void Drag::onFrame() {
    // glideHome returns true once the object is home, which ends the glide; until then it advances
    // by one frame's time.
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;
}

void Drag::onRelease() {
    playIfPresent(&SoundsManagerr::DropSound);
    if (object().tag() == kGermsTag) showBottleHand(false);
    // An object stopped during the drag stays where it was dropped.
    isDone = !isStop;
}

void Drag::onOverlapBegin(Ref<SceneObject> other) {
    const Ref<SceneObject> own = object().ref();
    for (const OverlapRow& row : kOverlapBegin)
        if (matches(row.ownBy, row.own, own.get()) && matches(row.otherBy, row.other, other.get())) row.action(own, other);
}

void Drag::onOverlapStay(Ref<SceneObject> other) {
    const Ref<SceneObject> own = object().ref();
    for (const OverlapRow& row : kOverlapStay)
        if (matches(row.ownBy, row.own, own.get()) && matches(row.otherBy, row.other, other.get())) row.action(own, other);
}

}  // namespace careday
