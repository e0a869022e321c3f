/*
 * Runs the picking pass of the salon scene and registers the manager's fields and methods by name.
 * Touches reach it from level1Drag: pickerCollider takes an item onto the proxy's tip,
 * plateCollider moves its picture to a plate slot and starts goaway, and the fourth placement
 * sends the plate off and starts the next pass. The tip's tag decides which of the two handlers a
 * touch can reach, counter names the slot in use, and pickedItem remembers what a release has to
 * put back. onFirstFrame has to run before any of this, because the drag script finds the manager
 * through instance.
 */
#include "scenes/girl_salon/level1.h"

#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "shell/hints/ScaleHelper2.h"

namespace careday {

namespace {

// Put on the tip while it carries an item, and on the proxy itself once the plate is full. The
// spelling has to match the "done" row in level1Drag's overlap table.
constexpr const char* kProxyDone = "done";
constexpr const char* kTipTag = "Player";
constexpr int kTipChild = 0;

// The picker arms 0.1 s after the first frame and brings the plate in.
constexpr float kPickerBlinkWait = 0.1f;
const Vec3 kPlatePlace{-3.23f, 0.23f, 1.0f};  // world
constexpr float kPlateMoveTime = 0.2f;

// Each placement pops its slot's sea horse, then the plate takes the item.
const Vec3 kSeaHorseUp{0.0f, 0.5f, 1.0f};    // parent-relative
const Vec3 kSeaHorseRest{0.0f, 0.1f, 1.0f};  // parent-relative
constexpr float kSeaHorseMoveTime = 0.2f;
// Longer than the 0.2 s move, so the sea horse has been up for about 0.1 s before it is sent back.
constexpr float kPopWait = 0.3f;
constexpr float kPlacedWait = 0.2f;
constexpr int kPlateSlots = 4;
constexpr int kPlateFull = 5;  // the count once the plate has left
constexpr float kPlateLeaveWait = 0.5f;
const Vec3 kPlateAway{-15.0f, 0.0f, 1.0f};  // world, out of view
constexpr float kPlateLeaveTime = 0.5f;

// The target is a world position unless the caller adds local(), as the sea horse moves do and the
// plate moves do not.
TweenArgs linearMove(const Vec3& target, float time) {
    return TweenArgs().target(target).ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

// Turns a list that is too short for the index into a ScriptFault that names it. With four sea
// horses, index 4 gives "seaHorse has no entry 4 (4 entries)". The sign is tested before the cast,
// since a negative index would otherwise wrap to a huge unsigned value.
Ref<SceneObject> entryAt(const std::vector<Ref<SceneObject>>& list, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw ScriptFault(std::string(what) + " has no entry " + std::to_string(index) + " (" +
                          std::to_string(list.size()) + " entries)");
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

Ref<level1> level1::instance;

// The strings repeat the member names exactly. pickedItem is not registered, as it only holds
// state between a pick and the placement or release that ends it.
void level1::describe(ClassBuilder<level1>& c) {
    c.field("counter", &level1::counter)
        .field("towelturn", &level1::towelturn)
        .field("brushTurn", &level1::brushTurn)
        .field("pluckerturn", &level1::pluckerturn)
        .field("pickerTool", &level1::pickerTool)
        .field("plate", &level1::plate)
        .field("seaHorse", &level1::seaHorse)
        .field("shampooTool", &level1::shampooTool)
        .field("spongeTool", &level1::spongeTool)
        .field("showerTool", &level1::showerTool)
        .field("towelTool", &level1::towelTool)
        .field("brushTool", &level1::brushTool)
        .field("shampoodrops", &level1::shampoodrops)
        .field("soapParent", &level1::soapParent)
        .field("soapPaste", &level1::soapPaste)
        .field("maskFront", &level1::maskFront)
        .field("waterdrops", &level1::waterdrops)
        .field("waterParent", &level1::waterParent)
        .field("dust", &level1::dust)
        .field("dragged", &level1::dragged)
        .field("StatusSlider", &level1::StatusSlider)
        .field("fullScreenEffect", &level1::fullScreenEffect)
        .field("circularEffect", &level1::circularEffect)
        .field("showerParticle", &level1::showerParticle)
        .field("compSound", &level1::compSound)
        .field("pickSound", &level1::pickSound)
        .field("dragPlaceSound", &level1::dragPlaceSound)
        .field("sound", &level1::sound)
        .field("damagehair1", &level1::damagehair1)
        .field("scroller", &level1::scroller)
        .field("clickSound", &level1::clickSound)
        .field("handIndi", &level1::handIndi)
        .field("headCollider", &level1::headCollider)
        .field("handmsg", &level1::handmsg)
        .field("oildrop", &level1::oildrop)
        .field("growPart", &level1::growPart)
        .field("backhair", &level1::backhair)
        .field("steamerSound", &level1::steamerSound)
        .field("mermaid", &level1::mermaid)
        .field("fillValue", &level1::fillValue)
        .field("isSteamerWorking", &level1::isSteamerWorking)
        .field("dryerTurn", &level1::dryerTurn)
        .field("scisorTurn", &level1::scisorTurn)
        .field("growTurn", &level1::growTurn)
        .field("cl", &level1::cl)
        .field("applyEffect", &level1::applyEffect)
        .field("steamPart", &level1::steamPart)
        .field("dryerTool", &level1::dryerTool)
        .field("scisor", &level1::scisor)
        .field("growTool", &level1::growTool)
        .field("water", &level1::water)
        .field("steamerTool", &level1::steamerTool)
        .field("steamerBtn", &level1::steamerBtn)
        .field("steamMachine", &level1::steamMachine)
        .field("machineOnBtn", &level1::machineOnBtn)
        .field("machineOffBtn", &level1::machineOffBtn)
        .field("hairParent", &level1::hairParent)
        .field("hair", &level1::hair)
        .field("newhairParent", &level1::newhairParent)
        .field("girl", &level1::girl)
        .field("tail", &level1::tail)
        .field("hairTool", &level1::hairTool)
        .field("damagehair2", &level1::damagehair2)
        .field("oilTool", &level1::oilTool)
        .field("oilDropsParent", &level1::oilDropsParent)
        .field("maskpasteparent", &level1::maskpasteparent)
        .field("maskpaste", &level1::maskpaste)
        .field("combTool", &level1::combTool)
        .field("combSound", &level1::combSound)
        .field("scisorParticle", &level1::scisorParticle)
        .field("newHair", &level1::newHair)
        .field("doneBtn", &level1::doneBtn)
        .field("congratzSound", &level1::congratzSound)
        .field("levelUp", &level1::levelUp)
        .field("isSound", &level1::isSound)
        .field("SoundOn", &level1::SoundOn)
        .field("SoundOff", &level1::SoundOff)
        .field("bgSound", &level1::bgSound);
    // Methods that return a Sequence are registered through addSequence, the void ones after them
    // through method.
    addSequence(c, "pickerBlink", &level1::pickerBlink);
    addSequence(c, "goaway", &level1::goaway);
    addSequence(c, "shampooToolBlink", &level1::shampooToolBlink);
    addSequence(c, "spongeBlink", &level1::spongeBlink);
    addSequence(c, "showerBlink", &level1::showerBlink);
    addSequence(c, "towelBlink", &level1::towelBlink);
    addSequence(c, "brushBlink", &level1::brushBlink);
    addSequence(c, "dryerBlink", &level1::dryerBlink);
    addSequence(c, "steamerDone", &level1::steamerDone);
    addSequence(c, "sicorBlink", &level1::sicorBlink);
    addSequence(c, "hairGrowBlink", &level1::hairGrowBlink);
    addSequence(c, "mermaidChangePos", &level1::mermaidChangePos);
    addSequence(c, "oilBlink", &level1::oilBlink);
    addSequence(c, "combBlink", &level1::combBlink);
    c.method("steamerButtonclick", &level1::steamerButtonclick)
        .method("steamerOn", &level1::steamerOn)
        .method("steamerOFF", &level1::steamerOFF)
        .method("doneBtnclick", &level1::doneBtnclick)
        .method("lvlUpCall", &level1::lvlUpCall)
        .method("retry", &level1::retry)
        .method("mainPage", &level1::mainPage)
        .method("nextlevel", &level1::nextlevel)
        .method("SoundSwitch", &level1::SoundSwitch);
}
CAREDAY_REGISTER(level1);

// instance is set first because level1Drag reaches the manager only through it. The progress bar
// starts hidden, and picking never shows it: placements are counted by counter alone.
void level1::onFirstFrame() {
    instance = refAs<level1>();
    StatusSlider->object().setShown(false);
    startSequence(this, &level1::pickerBlink);
}

// ---- shared pieces of the passes ------------------------------------------------------

void level1::arm(const Ref<SceneObject>& tool, bool on) {
    tool->find<HitBox>()->setEnabled(on);
    tool->find<ScaleHelper2>()->setEnabled(on);
}

void level1::loopSound(int child, bool on) { sound->childAt(child)->setShown(on); }

Ref<SceneObject> level1::tip() const { return dragged->childAt(kTipChild); }

// ---- picking ------------------------------------------------------------------------

Sequence level1::pickerBlink() {
    co_await wait(kPickerBlinkWait);
    pickerTool->find<ScaleHelper2>()->setEnabled(true);
    pickerTool->find<HitBox>()->setEnabled(true);
    tweenMove(plate, linearMove(kPlatePlace, kPlateMoveTime));
}

// By the time this runs, the overlap row has already copied the item's picture to the tip.
// Retagging the tip to "done" stops it matching further items, so one item is carried at a time,
// and lets it match the plate.
void level1::pickerCollider(Ref<SceneObject>, Ref<SceneObject> collision) {
    pickSound->play();
    collision->setShown(false);
    collision->find<HitBox>()->setEnabled(false);
    tip()->setTag(kProxyDone);
    plate->find<HitBox>()->setEnabled(true);
    pickedItem = collision;
}

// The picture has to reach the slot before the tip's copy is cleared. Putting the tip's tag back
// to "Player" lets the same drag pick the next item without a new press.
void level1::plateCollider(Ref<SceneObject>, Ref<SceneObject>) {
    // The slot is the one counter names now: goaway raises it 0.3 s later.
    Ref<PictureView> tipView = tip()->find<PictureView>();
    plate->childAt(counter)->find<PictureView>()->picture = tipView->picture;
    tipView->picture = Picture();
    tip()->setTag(kTipTag);
    // With no item remembered, a later release leaves the placed one hidden and out of the hair.
    pickedItem = {};
    startSequence(this, &level1::goaway);
}

// Called at the release of every tool, so it does nothing when no item is carried. The tip keeps
// its "done" tag here; the next press sets it back to "Player".
void level1::putBackPickedItem() {
    if (!pickedItem) return;
    const Ref<SceneObject> item = pickedItem;
    pickedItem = {};
    tip()->find<PictureView>()->picture = Picture();
    item->setShown(true);
    item->find<HitBox>()->setEnabled(true);
}

// One run per placement; every step reads the slot from counter as it stands then.
Sequence level1::goaway() {
    tweenMove(entryAt(seaHorse, counter, "seaHorse"), linearMove(kSeaHorseUp, kSeaHorseMoveTime).local());
    co_await wait(kPopWait);

    // The hint is borrowed as a short pulse on the plate, on for the 0.2 s until the next step.
    plate->find<ScaleHelper2>()->setEnabled(true);
    tweenMove(entryAt(seaHorse, counter, "seaHorse"), linearMove(kSeaHorseRest, kSeaHorseMoveTime).local());
    ++counter;
    dragPlaceSound->play();
    circularEffect->play();
    co_await wait(kPlacedWait);

    plate->find<ScaleHelper2>()->setEnabled(false);
    // The first three placements end here. The fourth raises counter from 3 to 4 and goes on, so
    // the plate starts to leave 0.3 + 0.2 + 0.5 = 1.0 s after that item was placed.
    if (counter != kPlateSlots) co_return;
    // Moving past 4 lets only one run finish the pass when runs overlap. If run A raises counter
    // to 3 and run B raises it to 4 0.1 s later, A wakes first, sees 4 and stores 5; B then sees 5
    // and returns.
    counter = kPlateFull;
    co_await wait(kPlateLeaveWait);

    // Without the "dummy" tag the proxy matches none of the tool rows until the next press tags it
    // again.
    dragged->setTag(kProxyDone);
    tweenMove(plate, linearMove(kPlateAway, kPlateLeaveTime));
    fullScreenEffect->play();
    compSound->play();
    dragged->find<PictureView>()->setVisible(false);
    pickerTool->find<HitBox>()->setEnabled(false);
    pickerTool->find<ScaleHelper2>()->setEnabled(false);
    // Ends picking even if the pointer is still held. The next press of a tool switches the tip's
    // hit box and the proxy's picture on again.
    tip()->find<HitBox>()->setEnabled(false);

    // pluckerturn is 0 in the first picking, which leads on to the shampoo.
    if (pluckerturn == 0) {
        shampoodrops->setShown(true);
        startSequence(this, &level1::shampooToolBlink);
    } else {
        // The second picking leads to the damaged-hair spray.
        damagehair1->find<HitBox>()->setEnabled(true);
        startSequence(this, &level1::hairGrowBlink);
    }
}

}  // namespace careday
