/*
 * Turns a held comb or brush into strokes on the hair mask and sends it home afterwards. Press,
 * hold and release set two things: isDone, which onFrame reads to run the glide back to startPos,
 * and the scroll lock on the manager's lists. Touches take a separate path, through the overlap
 * table to level2HairManager, which is looked up at the moment of the touch.
 */
#include "scenes/girl_salon/lvl2hairDrag.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/physics/HitBox.h"
#include "scenes/girl_salon/level2HairManager.h"
#include "shell/drag/DragMotion.h"

namespace careday {

namespace {

level2HairManager& stylist() { return level2HairManager::instance.get(); }

}  // namespace

// Both rows are tested, in this order.
const std::array<lvl2hairDrag::OverlapRow, 2> lvl2hairDrag::kOverlapBegin{{
    {"Comb", "mask",
     [](Ref<SceneObject> own, Ref<SceneObject> other) {
         // The piece's hit box goes off before the manager hears of the stroke, so one piece
         // counts once however often the tool passes over it.
         other->find<HitBox>()->setEnabled(false);
         stylist().CombCollider(own, other);
     }},
    {"brushCollider", "mask",
     [](Ref<SceneObject> own, Ref<SceneObject> other) {
         other->find<HitBox>()->setEnabled(false);
         stylist().colorMaskCollider(own, other);
     }},
}};

void lvl2hairDrag::describe(ClassBuilder<lvl2hairDrag>& c) {
    c.field("isStop", &lvl2hairDrag::isStop)
        .field("isDone", &lvl2hairDrag::isDone)
        .field("order", &lvl2hairDrag::order)
        .field("dragged", &lvl2hairDrag::dragged)
        .field("startPos", &lvl2hairDrag::startPos)
        .field("temp", &lvl2hairDrag::temp)
        .field("TempParent", &lvl2hairDrag::TempParent)
        .field("itemOrder", &lvl2hairDrag::itemOrder)
        .field("tempSprite", &lvl2hairDrag::tempSprite)
        .field("x", &lvl2hairDrag::x)
        .field("y", &lvl2hairDrag::y);
}
CAREDAY_REGISTER(lvl2hairDrag);

// A scene without one of the lists skips it.
void lvl2hairDrag::lockLists(bool locked) {
    // The helper takes whether scrolling is on, hence the negation: locked = true passes false.
    level2HairManager& m = stylist();
    DragMotion::setVerticalScroll(m.colorScroller, !locked);
    DragMotion::setVerticalScroll(m.frontScroller, !locked);
}

void lvl2hairDrag::onFirstFrame() { startPos = object().localPosition(); }

void lvl2hairDrag::onPress() {
    isDone = false;
    // Home is taken anew at each press, in parent-relative terms, the same terms glideHome is
    // given in onFrame.
    startPos = object().localPosition();
    lockLists(true);
}

void lvl2hairDrag::onHold() {
    isDone = false;
    if (isStop) return;
    DragMotion::followPointer(object());
    lockLists(true);
}

void lvl2hairDrag::onRelease() {
    // A stopped tool gets no glide, but the lists are freed either way because onPress locks them
    // without looking at isStop.
    if (!isStop) isDone = true;
    lockLists(false);
}

// A released tool glides back to where it was pressed.
void lvl2hairDrag::onFrame() {
    // glideHome moves the tool one frame's share and returns true on arrival, which ends the
    // glide.
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;
}

// isDone and isStop play no part here, so a tool gliding home still strokes the pieces it crosses.
void lvl2hairDrag::onOverlapBegin(Ref<SceneObject> other) {
    const Ref<SceneObject> own = object().ref();
    for (const OverlapRow& row : kOverlapBegin)
        if (own->name() == row.ownName && other->tag() == row.otherTag) row.action(own, other);
}

}  // namespace careday
