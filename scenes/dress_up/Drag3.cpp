/*
 * Runs one script on two kinds of object, told apart by tag: the icons of a list and the proxy
 * that is carried in their place. A press on an icon loads the proxy with the list's name and the
 * icon's picture, enables its hit box and zooms the pony. While the pointer is held, onFrame keeps
 * the proxy under it. An overlap then reaches onOverlapBegin on the proxy, which passes a matching
 * body part to the scene's manager. Release switches the proxy off and returns the pony to its
 * resting pose, so press and release must stay mirror images.
 */
#include "scenes/dress_up/Drag3.h"

#include <algorithm>
#include <exception>
#include <span>

#include "platform/data/FieldCodec.h"
#include "shell/drag/DragMotion.h"

#include "platform/core/Game.h"
#include "platform/input/PointerInput.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/services/MathUtil.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/dress_up/MakeUpManager.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kToolTag = "tool";
constexpr const char* kDummyTag = "dummy";
constexpr const char* kMakeUp3 = "MakeUp3";
constexpr const char* kPrincessScene = "PrincessDressUp";

constexpr int kItemPictureChild = 0;
// Fills the unused slots of a row. It must stay outside the category numbers, because zoomFor
// compares pads like any other entry.
constexpr int kPad = -1;

// "MakeUp3": the make-up manager's pony, whatever the category, and back.
const PonyDressUpManager::Pose kMakeUp3Zoom{{0.24f, -3.33f, 0.0f}, true, {0.93f, 0.93f, 0.576f}};
const PonyDressUpManager::Pose kMakeUp3Rest{{0.0f, 0.0f, 0.0f}, true, {0.334f, 0.334f, 0.576f}};

using DragMotion::switchIfPresent;

// Absent in "MakeUp3", and a manager left from an earlier scene tests absent:
// outside "MakeUp3" every step that reaches the manager asks first.
PonyDressUpManager* manager() { return PonyDressUpManager::instance.tryGet(); }

// Without a manager or an open grid this does nothing, so callers need no test of their own.
void allowListScrolling(bool on) {
    if (PonyDressUpManager* m = manager())
        if (UiScrollView* grid = m->CurrentGrid.tryGet()) grid->scrollVertical = on;
}

// The first row that lists the category wins. In kPrincessZoom category 9 fails the first three
// rows and matches the fourth, giving position (1.0, -1.55) at scale 1. The result refers into the
// rows or `other`, so both must outlive its use.
const PonyDressUpManager::Pose& zoomFor(std::span<const Drag3::ZoomRow> rows, const Drag3::ZoomRow& other, int category) {
    for (const Drag3::ZoomRow& row : rows)
        if (std::find(row.categories.begin(), row.categories.end(), category) != row.categories.end()) return row.pose;
    return other.pose;
}

}  // namespace

// The rows cover categories 0 to 15 once each; a new category needs a slot here and in
// kChosenZoom.
const std::array<Drag3::ZoomRow, 5> Drag3::kPrincessZoom{{
    {{0, 1, 2, 3, 4, 5, 6, kPad}, {{-0.54f, -1.78f, 0.0f}, true, Vec3(0.576f)}},
    {{7, kPad, kPad, kPad, kPad, kPad, kPad, kPad}, {{-0.54f, 3.16f, 0.0f}, true, Vec3(0.576f)}},
    {{8, 11, kPad, kPad, kPad, kPad, kPad, kPad}, {{0.51f, 0.0f, 0.0f}, true, Vec3(1.0f)}},
    {{9, 10, 12, 13, kPad, kPad, kPad, kPad}, {{1.0f, -1.55f, 0.0f}, true, Vec3(1.0f)}},
    {{14, 15, kPad, kPad, kPad, kPad, kPad, kPad}, {{0.47f, -0.34f, 0.0f}, true, Vec3(1.0f)}},
}};
// The same pose that onRelease restores, so a category that falls through to it shows no zoom of
// its own.
const Drag3::ZoomRow Drag3::kPrincessZoomOther{{}, PonyDressUpManager::kPrincessRest};

// Grouped differently from kPrincessZoom: category 1 goes to (0.47, -0.34) at scale 1 here, but to
// (-0.54, -1.78) at 0.576 there.
const std::array<Drag3::ZoomRow, 3> Drag3::kChosenZoom{{
    {{1, 14, 15, kPad, kPad, kPad, kPad, kPad}, {{0.47f, -0.34f, 0.0f}, true, Vec3(1.0f)}},
    {{3, 7, 8, 11, kPad, kPad, kPad, kPad}, {{0.51f, 0.0f, 0.0f}, true, Vec3(1.0f)}},
    {{2, 4, 5, 6, 9, 10, 12, 13}, {{1.0f, -1.55f, 0.0f}, true, Vec3(1.0f)}},
}};
// Category 0 and any number outside 0 to 15.
const Drag3::ZoomRow Drag3::kChosenZoomOther{{}, {{1.63f, -1.94f, 0.0f}, true, Vec3(1.0f)}};

void Drag3::describe(ClassBuilder<Drag3>& c) {
    c.field("isStop", &Drag3::isStop)
        .field("isDone", &Drag3::isDone)
        .field("order", &Drag3::order)
        .field("dragged", &Drag3::dragged)
        .field("startPos", &Drag3::startPos)
        .field("temp", &Drag3::temp)
        .field("TempParent", &Drag3::TempParent)
        .field("itemOrder", &Drag3::itemOrder)
        .field("tempSprite", &Drag3::tempSprite)
        .field("x", &Drag3::x)
        .field("y", &Drag3::y);
}
CAREDAY_REGISTER(Drag3);

bool Drag3::inMakeUp3() const { return game().scenes().activeName() == kMakeUp3; }

void Drag3::onFirstFrame() { startPos = object().localPosition(); }

void Drag3::playDropSound() {
    // Any failure is swallowed: without a bank, its slot or a working sound
    // device the press drops silently.
    try {
        SoundsManagerr::instance->DropSound->play();
    } catch (const std::exception&) {
    }
}

void Drag3::onPress() {
    const bool makeUp3 = inMakeUp3();
    if (!makeUp3 && manager()) manager()->HandOn();
    isDone = false;
    startPos = object().localPosition();
    playDropSound();
    // Objects dragged as they are stop here: they have their home position and sound, and need no
    // proxy.
    if (object().tag() != kToolTag || !dragged) return;
    SceneObject& proxy = dragged.get();
    // onOverlapBegin compares this name with the body part's, so it has to be set before the hit
    // box is enabled.
    proxy.setName(object().parent()->name());
    // The proxy carries just the list's name, so the item's number travels through the manager.
    if (!makeUp3 && manager()) manager()->ItemNumber = IndexNamedButton::parse(object().name());
    switchIfPresent<UiPicture>(proxy, true);
    switchIfPresent<PictureView>(proxy, true);
    if (!makeUp3) allowListScrolling(false);
    proxy.find<HitBox>()->setEnabled(true);
    // The icon needs a first child with a UiPicture, and the proxy needs a PictureView, whichever
    // of the two kinds it is shown by.
    proxy.find<PictureView>()->picture = object().childAt(kItemPictureChild)->find<UiPicture>()->picture;
    zoom();
}

void Drag3::zoom() {
    if (inMakeUp3()) {
        PonyDressUpManager::takePose(MakeUpManager::instance->CurrentPony, kMakeUp3Zoom);
        return;
    }
    PonyDressUpManager* m = manager();
    if (!m) return;
    if (game().scenes().activeName() == kPrincessScene)
        PonyDressUpManager::takePose(m->CurrentPony, zoomFor(kPrincessZoom, kPrincessZoomOther, m->gridNumber));
    else
        PonyDressUpManager::takePose(m->CurrentPony, zoomFor(kChosenZoom, kChosenZoomOther, m->gridNumber));
}

// Clearing isDone on each hold keeps the glide in onFrame from pulling against the pointer.
void Drag3::onHold() {
    isDone = false;
    if (isStop) return;
    DragMotion::followPointer(object());
}

void Drag3::onFrame() {
    // A true result from glideHome ends the glide; until then the flag stays set and the next
    // frame moves on.
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;
    PointerInput& pointer = game().system<PointerInput>();
    // Tests the pointer, not this object's own press, so any held pointer moves the proxy of each
    // script that has one. Its depth is set to 0.
    if (pointer.isHeld() && dragged) {
        const Vec3 at = pointer.pointerWorld();
        dragged->setPosition(Vec3(at.x, at.y, 0.0f));
    }
    // Closes the drag from the pointer's state too, so the hit box goes off and the list scrolls
    // again even if this object gets no onRelease.
    if (pointer.wasReleased() && dragged && dragged->tag() == kDummyTag) {
        dragged->find<HitBox>()->setEnabled(false);
        allowListScrolling(true);
    }
}

void Drag3::onRelease() {
    const bool makeUp3 = inMakeUp3();
    if (!isStop) isDone = true;
    if (object().tag() == kToolTag) {
        if (!makeUp3) {
            if (manager()) manager()->HandOff();
            allowListScrolling(true);
        } else {
            PonyDressUpManager::takePose(MakeUpManager::instance->CurrentPony, kMakeUp3Rest);
        }
        SceneObject& proxy = dragged.get();
        proxy.find<HitBox>()->setEnabled(false);
        switchIfPresent<UiPicture>(proxy, false);
        switchIfPresent<PictureView>(proxy, false);
    }
    // Reached by objects of any tag, so releasing something that is not an icon also puts the pony
    // to rest. "MakeUp3" has set its own rest pose above.
    if (makeUp3 || !manager()) return;
    if (game().scenes().activeName() == kPrincessScene)
        PonyDressUpManager::takePose(manager()->CurrentPony, PonyDressUpManager::kPrincessRest);
    else
        PonyDressUpManager::takePose(manager()->CurrentPony, PonyDressUpManager::kChosenRest);
}

// Acts when the contact begins, while the pointer may still be down; the item is applied then and
// not on release.
void Drag3::onOverlapBegin(Ref<SceneObject> other) {
    // A drop is the proxy's, on the body part named like the item's list.
    // Every list names its icons "0", "1", "2", so an icon carried over, or
    // parked on, another list's icon of its number is no drop.
    if (object().tag() != kDummyTag) return;
    if (object().name() != other->name()) return;
    if (inMakeUp3()) {
        MakeUpManager::instance->ApplyDress(objectRef(), other);
    } else if (PonyDressUpManager* m = manager()) {
        m->ApplyDress(objectRef(), other);
    }
}

}  // namespace careday
