/*
 * Turns pointer events on a draggable object into movement, and overlaps into painting or
 * dressing. A press records the home position and, for a list item, dresses up the shared proxy;
 * holding moves the object or the proxy; a release starts the glide home and puts the proxy away.
 * Overlaps go through the table kOverlapBegin, whose actions hand the pair of objects to
 * MakeUpManager. The isDone flag links the handlers: a release sets it, onFrame glides while it is
 * set, and a press or hold clears it.
 */
#include "scenes/dress_up/MakeUpDrag.h"

#include <exception>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/input/PointerInput.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/services/MathUtil.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/dress_up/DressUpManager.h"
#include "scenes/dress_up/MakeUpManager.h"
#include "shell/drag/DragMotion.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kGermsTag = "germs";
constexpr const char* kToolTag = "tool";
constexpr const char* kDummyTag = "dummy";
constexpr const char* kMaskTag = "mask";
constexpr const char* kShovel = "shovel";

// Parent-relative like startPos, whose place it takes in the glide.
const Vec3 kShovelPark{550.0f, -80.0f, 0.0f};
constexpr int kItemPictureChild = 0;

using DragMotion::switchIfPresent;

// The dress-up manager exists only in "DressUp".
DressUpManager* dressUp() { return DressUpManager::instance.tryGet(); }

// Locks the open panel's list during a drag, so that carrying an item does not scroll it as well.
// Without a dress-up manager, or before a category has been opened, there is no list to lock and
// nothing happens.
void allowListScrolling(bool on) {
    if (DressUpManager* d = dressUp())
        if (UiScrollView* grid = d->CurrentGrid.tryGet()) grid->scrollVertical = on;
}

// The piece's hit box goes off before the piece is counted, so that rubbing over it again does not
// count it twice.
void paint(Ref<SceneObject> own, Ref<SceneObject> other) {
    other->find<HitBox>()->setEnabled(false);
    MakeUpManager::instance->MaskCollider(own, other);
}

// The carried item goes on: the make-up manager dresses the part with the
// proxy's picture, as in the accessory scenes.
void wear(Ref<SceneObject> own, Ref<SceneObject> other) { MakeUpManager::instance->ApplyDress(own, other); }

}  // namespace

// Every row is tested, in this order. The last serves "DressUp", whose list
// items would otherwise come to nothing when dropped on the pony.
const std::array<MakeUpDrag::OverlapRow, 3> MakeUpDrag::kOverlapBegin{{
    {"BlushOnCollider", nullptr, kMaskTag, false, &paint},
    {"EyeShadowCollider", nullptr, kMaskTag, false, &paint},
    {nullptr, kDummyTag, nullptr, true, &wear},
}};

// A null column is skipped, so a row demands just what it fills in. The last row takes a carrier
// tagged "dummy" and an object of any tag, provided that both have the same name.
bool MakeUpDrag::OverlapRow::meets(const SceneObject& carrier, const SceneObject& other) const {
    if (own && carrier.name() != own) return false;
    if (ownTag && carrier.tag() != ownTag) return false;
    if (otherTag && other.tag() != otherTag) return false;
    return !sameName || carrier.name() == other.name();
}

void MakeUpDrag::describe(ClassBuilder<MakeUpDrag>& c) {
    c.field("isStop", &MakeUpDrag::isStop)
        .field("isDone", &MakeUpDrag::isDone)
        .field("order", &MakeUpDrag::order)
        .field("dragged", &MakeUpDrag::dragged)
        .field("startPos", &MakeUpDrag::startPos)
        .field("temp", &MakeUpDrag::temp)
        .field("TempParent", &MakeUpDrag::TempParent)
        .field("itemOrder", &MakeUpDrag::itemOrder)
        .field("tempSprite", &MakeUpDrag::tempSprite)
        .field("x", &MakeUpDrag::x)
        .field("y", &MakeUpDrag::y);
}
CAREDAY_REGISTER(MakeUpDrag);

void MakeUpDrag::onFirstFrame() { startPos = object().localPosition(); }

void MakeUpDrag::playDropSound() {
    // Any failure is swallowed: without a bank, its slot or a working sound
    // device the press drops silently.
    try {
        SoundsManagerr::instance->DropSound->play();
    } catch (const std::exception&) {
    }
}

void MakeUpDrag::onPress() {
    if (object().tag() == kGermsTag) MakeUpManager::instance->PonyZoomIn();
    playDropSound();
    isDone = false;
    startPos = object().localPosition();
    // Objects without the tool tag, or without a proxy, are dragged themselves and need none of
    // the set-up below.
    if (object().tag() != kToolTag || !dragged) return;
    SceneObject& proxy = dragged.get();
    if (DressUpManager* d = dressUp()) d->CurrentHand->setShown(true);
    // The list's name decides which part of the pony the proxy fits, through the sameName row, so
    // it must be set before the hit box is switched on.
    proxy.setName(object().parent()->name());
    switchIfPresent<UiPicture>(proxy, true);
    switchIfPresent<PictureView>(proxy, true);
    allowListScrolling(false);
    proxy.find<HitBox>()->setEnabled(true);
    proxy.find<PictureView>()->picture = object().childAt(kItemPictureChild)->find<UiPicture>()->picture;
}

void MakeUpDrag::onHold() {
    isDone = false;
    if (isStop) return;
    DragMotion::followPointer(object());
}

void MakeUpDrag::onFrame() {
    if (isDone) {
        // The shovel glides to its parking place and keeps gliding there.
        if (object().name() == kShovel)
            DragMotion::glideHome(object(), kShovelPark, game().time().frameDelta);
        else if (DragMotion::glideHome(object(), startPos, game().time().frameDelta))
            isDone = false;
    }
    PointerInput& pointer = game().system<PointerInput>();
    // This asks about the pointer, not about a press on this object, so scripts that share the
    // proxy all move it, and to the same point.
    if (pointer.isHeld() && dragged) {
        const Vec3 at = pointer.pointerWorld();
        dragged->setPosition(Vec3(at.x, at.y, 0.0f));
    }
    // Repeats part of onRelease for the proxy, so its hit box goes off and the list scrolls again
    // even if this object gets no release event of its own.
    if (pointer.wasReleased() && dragged && dragged->tag() == kDummyTag) {
        dragged->find<HitBox>()->setEnabled(false);
        allowListScrolling(true);
    }
}

void MakeUpDrag::onRelease() {
    if (object().tag() == kGermsTag) MakeUpManager::instance->PonyZoomOut();
    playDropSound();
    // Starts the glide in onFrame, unless isStop pins the object where it is.
    isDone = !isStop;
    if (object().tag() != kToolTag) return;
    if (DressUpManager* d = dressUp()) d->CurrentHand->setShown(false);
    allowListScrolling(true);
    SceneObject& proxy = dragged.get();
    proxy.find<HitBox>()->setEnabled(false);
    switchIfPresent<UiPicture>(proxy, false);
    switchIfPresent<PictureView>(proxy, false);
}

void MakeUpDrag::onOverlapBegin(Ref<SceneObject> other) {
    Ref<SceneObject> own = objectRef();
    // The loop does not stop at a match, so one overlap can run the actions of several rows.
    for (const OverlapRow& row : kOverlapBegin)
        if (row.meets(own.get(), other.get())) row.action(own, other);
}

}  // namespace careday
