#include "scenes/horse_house/Level5Drag.h"

#include <exception>
#include <span>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/tween/Tweener.h"
#include "scenes/horse_house/Level5Manager.h"
#include "shell/drag/DragMotion.h"
#include "shell/motion/HeartBeatAnimationEffect.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kLitterTag = "sp";
constexpr const char* kBigItemTag = "Bigger";
constexpr int kBinHighlightChild = 0;  // the bin's glow while litter is held
const Vec3 kArrowWobble{1.5f, 1.5f, 1.5f};
constexpr float kArrowWobbleTime = 0.3f;

Level5Manager& stable() { return Level5Manager::instance.get(); }

// A food arrow pressed: it stops pulsing for good and wobbles.
void arrowPressed(SceneObject& arrow) {
    arrow.find<HeartBeatAnimationEffect>()->setEnabled(false);
    tweenWobbleScale(arrow.ref(), kArrowWobble, kArrowWobbleTime);
}

// Without a bank, or without its drop sound, the drag goes on silently.
void playDropSound() {
    try {
        SoundsManagerr::instance->DropSound->play();
    } catch (const std::exception&) {
        // Swallowed on purpose.
    }
}

// A big item is named by its number, which picks its outline.
Ref<SceneObject> outlineOf(const SceneObject& item) {
    return stable().shadows.at(static_cast<std::size_t>(IndexNamedButton::parse(item.name())));
}

bool matches(Level5Drag::By by, const char* key, const SceneObject& o, const SceneObject& own) {
    switch (by) {
        case Level5Drag::By::tag: return o.tag() == key;
        case Level5Drag::By::name: return o.name() == key;
        case Level5Drag::By::ownName: return o.name() == own.name();
    }
    return false;
}

// Every row is tested, in order, on the names and tags as they are by then;
// a row whose handler took either object out of play ends the look.
void dispatch(std::span<const Level5Drag::OverlapRow> rows, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
    for (const Level5Drag::OverlapRow& row : rows) {
        const SceneObject* self = own.tryGet();
        const SceneObject* touched = other.tryGet();
        if (!self || !touched) return;
        if (matches(row.ownBy, row.own, *self, *self) && matches(row.otherBy, row.other, *touched, *self))
            row.action(own, other);
    }
}

}  // namespace

const std::array<Level5Drag::OverlapRow, 13> Level5Drag::kOverlapBegin{{
    // A big item on the place of its own number.
    {By::tag, "Bigger", By::ownName, "",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { stable().ApplyShadow(own, other); }},
    // Litter into the bin.
    {By::tag, "sp", By::name, "Bin",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { stable().BinCollider2(own, other); }},
    // The net on a bee.
    {By::name, "netCollider", By::tag, "Player",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { stable().BeeCollider(own, other); }},
    // The yard: the rake pushes dung, the shovel takes it up and empties into the bin.
    {By::name, "pooCollider2", By::tag, "dummy",
     [](Ref<SceneObject>, Ref<SceneObject> other) { stable().PooTouch(other); }},
    {By::name, "pooCollider", By::tag, "dummy",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { stable().PooCollider(own, other); }},
    {By::name, "pooCollider", By::name, "Bin",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { stable().BinCollider(own, other); }},
    // The seed bucket on the lawn.
    {By::name, "GrassBucket", By::name, "dummyCollider",
     [](Ref<SceneObject> own, Ref<SceneObject>) { stable().bucketCollider(own); }},
    // The bin's wash: sponge on the dirt, shower on the foam and the bin, towel on the drops.
    {By::name, "spongeTool", By::tag, "tool",
     [](Ref<SceneObject>, Ref<SceneObject> other) { stable().SpongeCollider(other); }},
    {By::name, "shower", By::tag, "tool", [](Ref<SceneObject>, Ref<SceneObject> other) { other->setShown(false); }},
    {By::name, "shower", By::tag, "mask2",
     [](Ref<SceneObject>, Ref<SceneObject> other) { stable().waterCollider(other); }},
    {By::name, "towelTool", By::tag, "mask2",
     [](Ref<SceneObject>, Ref<SceneObject> other) { stable().TowelCollider(other); }},
    // The hammer on the tyre.
    {By::name, "hammer", By::name, "tyre", [](Ref<SceneObject>, Ref<SceneObject>) { stable().HammerCollider(); }},
    // A food at the horse's mouth.
    {By::name, "eatenFood", By::name, "Mouthcollider",
     [](Ref<SceneObject> own, Ref<SceneObject>) { stable().EatFood(own); }},
}};

// Rubbing works on every physics step of contact.
const std::array<Level5Drag::OverlapRow, 4> Level5Drag::kOverlapStay{{
    {By::name, "WebCollider", By::tag, "Player",
     [](Ref<SceneObject>, Ref<SceneObject> other) { stable().WebCollider(other); }},
    {By::name, "wallDust", By::tag, "Player",
     [](Ref<SceneObject>, Ref<SceneObject> other) { stable().WallDustCollider(other); }},
    {By::name, "waterCollider", By::tag, "Player",
     [](Ref<SceneObject>, Ref<SceneObject> other) { stable().WaterCollider(other); }},
    {By::name, "massageHand", By::name, "dummyCollider",
     [](Ref<SceneObject>, Ref<SceneObject>) { stable().GrassCollider(); }},
}};

void Level5Drag::describe(ClassBuilder<Level5Drag>& c) {
    c.field("isStop", &Level5Drag::isStop)
        .field("isDone", &Level5Drag::isDone)
        .field("dragged", &Level5Drag::dragged)
        .field("startPos", &Level5Drag::startPos);
}
CAREDAY_REGISTER(Level5Drag);

void Level5Drag::onFirstFrame() { startPos = object().localPosition(); }

void Level5Drag::onPress() {
    SceneObject& self = object();
    isDone = false;
    startPos = self.localPosition();
    playDropSound();
    if (self.name() == "rightz") {
        stable().Right();
        arrowPressed(self);
    }
    if (self.name() == "leftz") {
        stable().Left();
        arrowPressed(self);
    }
    if (self.tag() == kLitterTag) stable().Bin->childAt(kBinHighlightChild)->setShown(true);
    if (self.tag() == kBigItemTag) outlineOf(self)->setShown(true);
}

void Level5Drag::onHold() {
    isDone = false;
    if (isStop) return;
    DragMotion::followPointer(object());
}

void Level5Drag::onFrame() {
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;
}

void Level5Drag::onRelease() {
    SceneObject& self = object();
    if (self.tag() == kBigItemTag) outlineOf(self)->setShown(false);
    if (self.tag() == kLitterTag) stable().Bin->childAt(kBinHighlightChild)->setShown(false);
    isDone = !isStop;
    playDropSound();
}

void Level5Drag::onOverlapBegin(Ref<SceneObject> other) { dispatch(kOverlapBegin, object().ref(), other); }

void Level5Drag::onOverlapStay(Ref<SceneObject> other) { dispatch(kOverlapStay, object().ref(), other); }

}  // namespace careday
