#include "scenes/pony_salon/Level2Drag.h"

#include <span>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "scenes/pony_salon/Level2C.h"
#include "scenes/pony_salon/Level2Manager.h"
#include "shell/drag/DragMotion.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kHandSpaScene = "Level2C";
constexpr const char* kStripTag = "dummy";

Level2Manager& hoof() { return Level2Manager::instance.get(); }
Level2C& handSpa() { return Level2C::instance.get(); }

// Without a bank, or without its drop sound, the drag goes on silently.
void playDropSound() {
    try {
        SoundsManagerr::instance->DropSound->play();
    } catch (const std::exception&) {
        // Swallowed on purpose.
    }
}

bool matches(Level2Drag::By by, const char* key, const SceneObject& o) {
    return (by == Level2Drag::By::tag ? o.tag() : o.name()) == key;
}

// Every row is tested, in order, on the names and tags as they are by then;
// a row whose action took either object out of play ends the look.
void dispatch(std::span<const Level2Drag::OverlapRow> rows, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
    for (const Level2Drag::OverlapRow& row : rows) {
        const SceneObject* self = own.tryGet();
        const SceneObject* touched = other.tryGet();
        if (!self || !touched) return;
        if (matches(row.ownBy, row.own, *self) && matches(row.otherBy, row.other, *touched)) row.action(own, other);
    }
}

}  // namespace

const std::array<Level2Drag::OverlapRow, 7> Level2Drag::kOverlapBegin{{
    // An empty picker takes the item (and is tagged "done" before the next row).
    {By::tag, "sp", By::tag, "Player",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { hoof().PickPoo(own, other); }},
    {By::tag, "done", By::name, "dustbin",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { hoof().BinCollider(own, other); }},
    {By::name, "scrachTool", By::name, "scrachCollider",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { hoof().ScrachtToolCollder(own, other); }},
    {By::name, "NewIron", By::name, "scrachCollider",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { hoof().NewIronCollider(own, other); }},
    {By::tag, "dummy", By::name, "scrachCollider",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { hoof().NailColliderr(own, other); }},
    {By::name, "hammer", By::tag, "dummy",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { hoof().HammerCollider(own, other); }},
    // A wax strip on the hand.
    {By::tag, "dummy", By::name, "handCollider",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { handSpa().handCollider(own, other); }},
}};

const std::array<Level2Drag::OverlapRow, 1> Level2Drag::kOverlapStay{{
    {By::name, "RubbingTool", By::tag, "germs",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { hoof().DustCollider(own, other); }},
}};

void Level2Drag::describe(ClassBuilder<Level2Drag>& c) {
    c.field("isStop", &Level2Drag::isStop)
        .field("isDone", &Level2Drag::isDone)
        .field("order", &Level2Drag::order)
        .field("dragged", &Level2Drag::dragged)
        .field("startPos", &Level2Drag::startPos)
        .field("temp", &Level2Drag::temp)
        .field("TempParent", &Level2Drag::TempParent)
        .field("itemOrder", &Level2Drag::itemOrder)
        .field("tempSprite", &Level2Drag::tempSprite)
        .field("x", &Level2Drag::x)
        .field("y", &Level2Drag::y);
}
CAREDAY_REGISTER(Level2Drag);

void Level2Drag::onFirstFrame() { startPos = object().localPosition(); }

// A stopped object still sounds: the press does not look at isStop.
void Level2Drag::onPress() {
    SceneObject& self = object();
    isDone = false;
    startPos = self.localPosition();
    playDropSound();
    // A strip already on the hand is peeled off.
    if (game().scenes().activeName() == kHandSpaScene && self.tag() == kStripTag && handSpa().applied)
        startSequence(&handSpa(), &Level2C::Remove, self.ref());
}

void Level2Drag::onHold() {
    isDone = false;
    if (isStop) return;
    DragMotion::followPointer(object());
}

void Level2Drag::onFrame() {
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;
}

void Level2Drag::onRelease() {
    if (!isStop) isDone = true;
    playDropSound();
}

void Level2Drag::onOverlapBegin(Ref<SceneObject> other) { dispatch(kOverlapBegin, object().ref(), other); }

void Level2Drag::onOverlapStay(Ref<SceneObject> other) { dispatch(kOverlapStay, object().ref(), other); }

}  // namespace careday
