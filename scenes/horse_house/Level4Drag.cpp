#include "scenes/horse_house/Level4Drag.h"

#include <span>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/services/IndexNamedButton.h"
#include "scenes/horse_house/Level4BManager.h"
#include "scenes/horse_house/Level4Manager.h"
#include "shell/drag/DragMotion.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kDoneTag = "done";

Level4Manager& house() { return Level4Manager::instance.get(); }
Level4BManager& wood() { return Level4BManager::instance.get(); }

// Without a bank, or without its drop sound, the drag goes on silently.
void playDropSound() {
    try {
        SoundsManagerr::instance->DropSound->play();
    } catch (const std::exception&) {
        // Swallowed on purpose.
    }
}

// The two lists the child takes things from: house parts and nails. A held
// item shows its place (its outline, or its slot) and its list stops scrolling.
struct ListKind {
    const char* tag;
    std::vector<Ref<SceneObject>> Level4Manager::*places;
    Ref<UiScrollView> Level4Manager::*list;
};
constexpr std::array<ListKind, 2> kLists{{
    {"Finish", &Level4Manager::Shadows, &Level4Manager::sr},
    {"dummy", &Level4Manager::Shadows2, &Level4Manager::sr2},
}};

const ListKind* listOf(const SceneObject& o) {
    for (const ListKind& kind : kLists)
        if (o.tag() == kind.tag) return &kind;
    return nullptr;
}

Ref<SceneObject> placeOf(const ListKind& kind, const SceneObject& item) {
    const std::vector<Ref<SceneObject>>& places = house().*kind.places;
    return places.at(static_cast<std::size_t>(IndexNamedButton::parse(item.name())));
}

bool matches(Level4Drag::By by, const char* key, const SceneObject& o) {
    return (by == Level4Drag::By::tag ? o.tag() : o.name()) == key;
}

// Every row is tested, in order, on the names and tags as they are by then;
// a row whose handler took either object out of play ends the look.
void dispatch(std::span<const Level4Drag::OverlapRow> rows, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
    for (const Level4Drag::OverlapRow& row : rows) {
        const SceneObject* self = own.tryGet();
        const SceneObject* touched = other.tryGet();
        if (!self || !touched) return;
        if (matches(row.ownBy, row.own, *self) && matches(row.otherBy, row.other, *touched)) row.action(own, other);
    }
}

}  // namespace

const std::array<Level4Drag::OverlapRow, 7> Level4Drag::kOverlapBegin{{
    // The crane's hand reaches the ground: one dig.
    {By::name, "hand", By::name, "DigCollider",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { house().PlayAnimtion(own, other); }},
    // A house part on the house outline.
    {By::tag, "Finish", By::name, "HouseParts",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { house().ApplyPart(own, other); }},
    // A nail on its slot.
    {By::tag, "dummy", By::tag, "tool",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { house().ApplyPart2(own, other); }},
    // The hammer's head on a placed nail.
    {By::name, "HammerCollider", By::tag, "done",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { house().ApplyNail(own, other); }},
    // The brush on a paint cell.
    {By::name, "PaintCollider", By::tag, "sp",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { house().PaintCollider(own, other); }},
    // The chalk and the saw on a cell of the wood design.
    {By::name, "chockCollider", By::tag, "tool",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { wood().PaintCollider(own, other); }},
    {By::name, "sawCollider", By::tag, "tool",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { wood().sawCollider(own, other); }},
}};

void Level4Drag::describe(ClassBuilder<Level4Drag>& c) {
    c.field("isStop", &Level4Drag::isStop).field("isDone", &Level4Drag::isDone).field("startPos", &Level4Drag::startPos);
}
CAREDAY_REGISTER(Level4Drag);

void Level4Drag::onFirstFrame() { startPos = object().localPosition(); }

void Level4Drag::onPress() {
    SceneObject& self = object();
    startPos = self.localPosition();
    playDropSound();
    const ListKind* kind = listOf(self);
    if (!kind) return;
    placeOf(*kind, self)->setShown(true);
    (house().*kind->list)->scrollVertical = false;
}

void Level4Drag::onHold() {
    isDone = false;
    if (isStop) return;
    DragMotion::followPointer(object());
}

void Level4Drag::onFrame() {
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;
}

void Level4Drag::onRelease() {
    if (!isStop) isDone = true;
    playDropSound();
    const ListKind* kind = listOf(object());
    if (!kind) return;
    // A placed item's place keeps showing.
    Ref<SceneObject> place = placeOf(*kind, object());
    if (place->tag() != kDoneTag) place->setShown(false);
    (house().*kind->list)->scrollVertical = true;
}

void Level4Drag::onOverlapBegin(Ref<SceneObject> other) { dispatch(kOverlapBegin, object().ref(), other); }

}  // namespace careday
