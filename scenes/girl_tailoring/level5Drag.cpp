/*
 * Lets a tool's tip follow the finger, glide back when let go and report the rub pieces it meets
 * to level5. Press records the home position, release raises isDone, and onFrame moves the tip a
 * step each frame until glideHome returns true and the flag drops.
 */
#include "scenes/girl_tailoring/level5Drag.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/physics/HitBox.h"
#include "scenes/girl_tailoring/level5.h"
#include "shell/drag/DragMotion.h"

namespace careday {

// Tested in this order; every row spends the piece, then reports it.
const std::array<level5Drag::OverlapRow, 5> level5Drag::kOverlapBegin{{
    {"brushCollider", "mask"},
    {"lipCollider", "mask"},
    {"shadeCollider", "mask"},
    {"lashCollider", "mask"},
    {"sketchCollider", "mask"},
}};

void level5Drag::describe(ClassBuilder<level5Drag>& c) {
    c.field("isStop", &level5Drag::isStop)
        .field("isDone", &level5Drag::isDone)
        .field("startPos", &level5Drag::startPos);
}
CAREDAY_REGISTER(level5Drag);

void level5Drag::onFirstFrame() { startPos = object().localPosition(); }

void level5Drag::onPress() {
    isDone = false;
    startPos = object().localPosition();
}

// The tip's own hints stop; the tool's pulse, on the tip's parent, goes on.
void level5Drag::onHold() {
    isDone = false;
    if (isStop) return;
    DragMotion::followPointer(object());
}

void level5Drag::onRelease() {
    if (!isStop) isDone = true;
}

void level5Drag::onFrame() {
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;
}

// The piece's box goes off before the manager is told, so a tip moving to and fro over one piece
// reports it a single time until something arms the box again.
void level5Drag::onOverlapBegin(Ref<SceneObject> other) {
    const Ref<SceneObject> own = object().ref();
    for (const OverlapRow& row : kOverlapBegin) {
        if (own->name() != row.ownName || other->tag() != row.otherTag) continue;
        other->find<HitBox>()->setEnabled(false);
        level5::Instance()->MaskCollider(own, other);
    }
}

}  // namespace careday
