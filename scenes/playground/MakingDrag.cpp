/*
 * Turns pointer and overlap events on a playground item into movement and calls on PlayManager.
 * What an item does depends on its object's name, looked up in tables whose rows are all tested,
 * so several can fire for one event. A press records the home, a hold moves the item, a release
 * sets isDone, and onFrame then carries out the glide until the item is home. While isStop is set,
 * the item does not follow the pointer and a release starts no glide; done2 marks a freeze that
 * the next release lifts.
 */
#include "scenes/playground/MakingDrag.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/input/PointerInput.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/services/MathUtil.h"
#include "platform/tween/Tweener.h"
#include "scenes/playground/PlayManager.h"
#include "shell/drag/DragMotion.h"
#include "shell/hints/MoveHelperGen.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kPlayGround = "PlayGround";
constexpr const char* kBlackStrip = "Black Strip";
// These two never glide: their release puts them back in their slots.
constexpr const char* kHeartKiss = "HeartKiss";
constexpr const char* kWaterCatle = "WaterCatle";
// Keeps animating while dragged.
constexpr const char* kHandGrander = "HandGrander";
const Vec3 kSlot{0.0f, 0.0f, 0.0f};
constexpr const char* kPlayer = "Player";
constexpr const char* kPlant = "Plant";
constexpr const char* kMudCollider = "MudCollider";
constexpr const char* kDigger = "Digger";

// Without a bank, or without the slot, the drag goes on silently.
void playIfPresent(Ref<SoundSource> SoundsManagerr::*slot) {
    // The slot is a pointer to member, so the caller can name a sound before it is known whether a
    // bank exists. A missing bank or sound ends at the null checks, and whatever throws is caught
    // below.
    try {
        if (SoundsManagerr* bank = SoundsManagerr::instance.tryGet())
            if (SoundSource* sound = (bank->*slot).tryGet()) sound->play();
    } catch (const std::exception&) {
        // Swallowed on purpose.
    }
}

bool isNamed(const SceneObject& o, const char* name) { return o.name() == name; }

bool matches(const MakingDrag::OverlapRow& row, const SceneObject& own, const SceneObject& other) {
    // A row without an own name fits whichever item carries the script, which is how the strip
    // freezes them all.
    if (row.own && !isNamed(own, row.own)) return false;
    return (row.otherBy == MakingDrag::By::name ? other.name() : other.tag()) == row.other;
}

PlayManager& manager() { return PlayManager::instance.get(); }

}  // namespace

// Independent rows, tested in this order on every press.
const std::array<MakingDrag::PressRow, 6> MakingDrag::kPressRows{{
    {"Spoon",
     [](MakingDrag& item) {
         // The spoon needs a parent that has a MoveHelperGen and at least two children of its own,
         // as index 1 is the second.
         SceneObject& self = item.object();
         self.find<PictureView>()->setVisible(true);
         self.childAt(1)->setShown(true);
         self.parent()->find<MoveHelperGen>()->setEnabled(false);
     }},
    {"mudBucket", [](MakingDrag&) { manager().TryAgainText->setShown(false); }},
    {"Ball", [](MakingDrag&) { manager().TapOnBall(); }},
    {"Frisbee", [](MakingDrag&) { manager().TapOnBall2(); }},
    // The plant set-up's reset unlocks the list again at once.
    {kWaterCatle,
     [](MakingDrag&) {
         PlayManager& play = manager();
         play.Plant->parent()->setShown(true);
         play.tapText->setShown(false);
         play.TryAgainText->setShown(false);
         play.sb->scrollVertical = false;
         play.ClearForPlant();
     }},
    {kHeartKiss,
     [](MakingDrag&) {
         PlayManager& play = manager();
         play.sb->scrollVertical = false;
         play.tapText->setShown(false);
         play.TryAgainText->setShown(false);
         play.MouthHand->setShown(true);
     }},
}};

// Independent rows, tested in this order on every overlap that begins.
const std::array<MakingDrag::OverlapRow, 6> MakingDrag::kOverlapBegin{{
    // The freeze: home at once, deaf to the pointer until the release.
    {nullptr, By::name, kBlackStrip,
     [](MakingDrag& item, Ref<SceneObject>) {
         // With isStop set, onHold returns early although the pointer is still down; clearing
         // isDone ends a glide under way. The item lands where it was last pressed, and done2
         // leaves the undoing to onFrame.
         item.isStop = true;
         item.isDone = false;
         item.object().setPosition(item.startPos);
         item.done2 = true;
     }},
    {kHeartKiss, By::tag, kPlayer, [](MakingDrag&, Ref<SceneObject> other) { manager().ApplyHeart(other); }},
    {kWaterCatle, By::name, kPlant, [](MakingDrag&, Ref<SceneObject>) { manager().PlantTouch(); }},
    {"mudBucket", By::name, kMudCollider, [](MakingDrag&, Ref<SceneObject>) { manager().MudLayerTouch(); }},
    {"waterBucket", By::name, kMudCollider, [](MakingDrag&, Ref<SceneObject>) { manager().waterLayerTouch(); }},
    {kDigger, By::name, kMudCollider, [](MakingDrag&, Ref<SceneObject>) { manager().DiggerCollider(); }},
}};

// Every physics step of an overlap.
const std::array<MakingDrag::OverlapRow, 2> MakingDrag::kOverlapStay{{
    {kDigger, By::name, kMudCollider, [](MakingDrag&, Ref<SceneObject>) { manager().DiggerCollider(); }},
    {"Tool", By::name, kMudCollider, [](MakingDrag&, Ref<SceneObject>) { manager().ShowHouse(); }},
}};

// The digger lifted off the mud: the mud stops shaking.
const std::array<MakingDrag::OverlapRow, 1> MakingDrag::kOverlapEnd{{
    {kDigger, By::name, kMudCollider, [](MakingDrag&, Ref<SceneObject>) { stopTweens(manager().mudLayer); }},
}};

void MakingDrag::describe(ClassBuilder<MakingDrag>& c) {
    c.field("isStop", &MakingDrag::isStop)
        .field("isDone", &MakingDrag::isDone)
        .field("order", &MakingDrag::order)
        .field("startPos", &MakingDrag::startPos)
        .field("temp", &MakingDrag::temp)
        .field("TempParent", &MakingDrag::TempParent)
        .field("tempSprite", &MakingDrag::tempSprite)
        .field("done2", &MakingDrag::done2);
    c.method("ReActive", &MakingDrag::ReActive);
}
CAREDAY_REGISTER(MakingDrag);

void MakingDrag::onFirstFrame() { startPos = object().position(); }

// A press while gliding makes the current place the new home.
void MakingDrag::onPress() {
    SceneObject& self = object();
    isDone = false;
    playIfPresent(&SoundsManagerr::PickSound);
    // Must be read before the first onHold, which moves the item to the pointer.
    startPos = self.position();
    // A plain release does not bring these hints back. In this class only ReActive does, and only
    // for ScaleHelper2.
    DragMotion::switchIfPresent<ScaleHelper2>(self, false);
    DragMotion::switchIfPresent<MoveHelperGen>(self, false);
    DragMotion::switchIfPresent<RotateHelper>(self, false);
    for (const PressRow& row : kPressRows)
        if (isNamed(self, row.name)) row.action(*this);
}

void MakingDrag::onHold() {
    // Cleared even for a stopped item, so that a glide from an earlier release does not go on
    // under the finger.
    isDone = false;
    if (isStop) return;
    SceneObject& self = object();
    DragMotion::moveToPointer(self);
    if (isNamed(self, kHandGrander)) return;
    if (Ref<ClipPlayer> clip = self.find<ClipPlayer>()) clip->stop();
    DragMotion::switchIfPresent<MotionMachine>(self, false);
}

void MakingDrag::onRelease() {
    playIfPresent(&SoundsManagerr::DropSound);
    // A stopped item gets no glide; after a freeze it already stands at startPos.
    if (!isStop) isDone = true;
    // What follows needs a PlayManager, so it is kept to the playground scene. The sound and the
    // glide above work in others too.
    if (game().scenes().activeName() != kPlayGround) return;
    SceneObject& self = object();
    if (isNamed(self, kHeartKiss)) {
        PlayManager& play = manager();
        self.setLocalPosition(kSlot);
        play.MouthHand->setShown(false);
        play.sb->scrollVertical = true;
    } else if (isNamed(self, kWaterCatle)) {
        PlayManager& play = manager();
        // Once isPlant is set, the can stays where it was let go and the list is not unlocked
        // here.
        if (play.isPlant) return;
        self.setLocalPosition(kSlot);
        play.sb->scrollVertical = true;
    }
}

void MakingDrag::onFrame() {
    SceneObject& self = object();
    if (isDone) {
        // For the heart and the can isDone moves nothing; it merely stays set until they are found
        // at startPos.
        const bool glides = !isNamed(self, kHeartKiss) && !isNamed(self, kWaterCatle);
        if (glides) DragMotion::glideHomeInWorld(self, startPos, game().time().frameDelta);
        if (MathUtil::nearlyEqual(self.position(), startPos)) isDone = false;
    }
    // It does not matter whether this or onRelease runs first. If onRelease does, isStop still
    // blocks the glide; if this does, a glide is started for an item already at home and ends in
    // the next check.
    if (game().system<PointerInput>().wasReleased() && done2) ReActive();
}

void MakingDrag::ReActive() {
    // Clears isStop whoever set it, so a stop written by a manager is lifted as well.
    isStop = false;
    DragMotion::switchIfPresent<ScaleHelper2>(object(), true);
    done2 = false;
}

void MakingDrag::onOverlapBegin(Ref<SceneObject> other) {
    for (const OverlapRow& row : kOverlapBegin)
        if (matches(row, object(), other.get())) row.action(*this, other);
}

void MakingDrag::onOverlapStay(Ref<SceneObject> other) {
    // The walk repeats for as long as the touch lasts, so the PlayManager methods named in these
    // rows have to bear being called many times over.
    for (const OverlapRow& row : kOverlapStay)
        if (matches(row, object(), other.get())) row.action(*this, other);
}

void MakingDrag::onOverlapEnd(Ref<SceneObject> other) {
    for (const OverlapRow& row : kOverlapEnd)
        if (matches(row, object(), other.get())) row.action(*this, other);
}

}  // namespace careday
