/*
 * Moves the hoof care on by switching hit boxes and sliding things in and out, so progress shows
 * largely in which boxes are on. Level2Drag's overlaps enter through the collider handlers; binned
 * items run through a stage table, while the later steps start their successor directly. Filing,
 * hammering and the door interlude finish in sequences that wait and then carry the chain on.
 * `counter` is shared: it counts binned items, then gives the slot of the next new nail, then
 * counts hammered nails, so it must be back at 0 whenever its use changes.
 */
#include "scenes/pony_salon/Level2Manager.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "scenes/pony_salon/Level2Drag.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// Level2Drag's overlap table spells "done" and "sp" as its own literals. Changing a tag here alone
// would stop its rows from matching, and picking or binning would no longer happen.
constexpr const char* kDoneTag = "done";
constexpr const char* kEmptyPickerTag = "sp";
constexpr const char* kOldShoeName = "ironPart";
constexpr const char* kSalonScene = "Level1";

// The bin's child that shows the item falling in.
constexpr int kBinFallChild = 2;
// The first child: a picker's carried item, a new nail's marker, the old shoe's look in the bin.
constexpr int kFirstChild = 0;

// Everything slides in and out with a bounce.
constexpr float kSlideTime = 0.5f;

// The bin's stages and how many binned items complete each.
constexpr int kNailStage = 1;
constexpr int kShoeStage = 2;
constexpr int kDustStage = 3;
constexpr int kStoneStage = 4;
constexpr int kBinGoneStage = 5;
// Except for the first, which StartGame sets, a limit is installed by the table row of the stage
// before it: completing stage 1 sets stage 2 with limit 1, completing that sets stage 3 with limit
// 18.
constexpr int kOldNails = 6;
constexpr int kOldShoes = 1;
constexpr int kDustBits = 18;
constexpr int kStones = 6;
constexpr int kAfterTheBin = 6;  // never reached: the bin is hidden

// The first frame.
const Vec3 kFootIn{0.0f, 0.0f, 0.0f};
const Vec3 kNailPluckerIn{3.23f, -0.23f, 0.0f};

// Stage completions.
const Vec3 kPooToolAway{0.0f, -10.0f, 0.0f};
const Vec3 kNailPluckerStageIn{2.77f, -1.86f, 0.0f};  // when the poo opened the chain
const Vec3 kNailPluckerAway{0.0f, -10.0f, 0.0f};
const Vec3 kPickerIn{2.89f, 0.12f, 0.0f};  // the dust and stone pickers and the rubber
const Vec3 kPickerAway{3.0f, -10.0f, 0.0f};

// Germs.
constexpr float kGermFadePerStep = 0.007f;
// A germ that starts at alpha 1 takes 115 steps: after 114 it stands at about 0.202 and stays,
// after 115 at about 0.195 and goes.
constexpr float kGermGoneBelow = 0.2f;
constexpr int kGerms = 6;
const Vec3 kFileIn{3.0f, -1.71f, 0.0f};
const Vec3 kRubberAway{3.0f, -10.0f, 0.0f};

// Filing and the new shoe.
constexpr float kFilingTime = 6.0f;
const Vec3 kNewIronIn{3.8f, -1.15f, 0.0f};
const Vec3 kOnWorkArea{0.0f, 0.0f, 0.0f};
const Vec3 kNailPlateIn{3.11f, -2.21f, 0.0f};

// Hammering.
const Vec3 kHammerIn{3.28f, -2.1f, 0.0f};
const Vec3 kHammerAtNail{0.7f, 0.0f, 0.0f};  // from the nail, world
constexpr float kBlowTime = 3.0f;
constexpr float kHammerBackTime = 0.2f;
constexpr float kHammerRestTime = 0.5f;
constexpr int kNewNails = 6;
const Vec3 kHammerAway{0.0f, -10.0f, 0.0f};

// The design.
const Vec3 kDesignWobble{1.0f, 1.0f, 1.0f};
constexpr float kDesignWobbleTime = 0.5f;
constexpr float kDecoFlyTime = 0.3f;
// Longer than the flight, so the copy arrives after 0.3 s and rests on the design for about 0.1 s
// before it is destroyed.
constexpr float kDecoLife = 0.4f;

// The door interlude.
const Vec3 kToolListAside{-400.0f, 0.0f, 0.0f};
constexpr float kToolListAsideTime = 0.3f;
const Vec3 kDoorIn{-1.47f, -1.15f, 0.0f};
const Vec3 kClockIn{5.28f, -0.28f, 0.0f};
// Counted from the start of the slide in, which itself takes 0.5 s, so door and clock stand still
// for about 4.5 s.
constexpr float kDoorStay = 5.0f;
const Vec3 kDoorAway{-11.63f, -1.15f, 0.0f};
const Vec3 kClockAway{14.11f, -0.28f, 0.0f};
const Vec3 kPooToolIn{2.52f, -1.0f, 0.0f};

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }
Level1Manager& salon() { return Level1Manager::instance.get(); }

// The target is relative to the object's parent at that time. An object that changes parent must
// do so before the slide, as the new shoe and its nails do.
void slide(const Ref<SceneObject>& object, const Vec3& to) {
    tweenMove(object, TweenArgs().target(to).local().ease(EaseKind::easeOutBounce).loop(LoopKind::none).time(kSlideTime));
}

void boxOn(const Ref<SceneObject>& object, bool on) { object->find<HitBox>()->setEnabled(on); }

// A used tool leaves: it no longer takes part, drags or glides.
void retire(const Ref<SceneObject>& tool, const Vec3& to) {
    boxOn(tool, false);
    tool->find<Level2Drag>()->isStop = true;
    slide(tool, to);
}

// Opens a whole group of pieces when its stage begins. Every child must have a HitBox, because
// boxOn uses it without a test.
void armChildren(const Ref<SceneObject>& parent) {
    for (int i = 0; i < parent->childTotal(); ++i) boxOn(parent->childAt(i), true);
}

// One emitter serves many places, so it is moved first and then played.
void playAt(EffectEmitter& effect, const Vec3& world) {
    effect.object().setPosition(world);
    effect.play();
}

}  // namespace

Ref<Level2Manager> Level2Manager::instance;

// Indexed by the stage (0: the poo, when the data keeps the manager off at the
// start); stage 5 and above complete with the effects alone.
const std::array<Level2Manager::BinStage, 5> Level2Manager::kBinStages{{
    {&Level2Manager::pooDone, kNailStage, kOldNails},
    {&Level2Manager::oldNailsDone, kShoeStage, kOldShoes},
    {&Level2Manager::oldShoeDone, kDustStage, kDustBits},
    {&Level2Manager::dustDone, kStoneStage, kStones},
    {&Level2Manager::stonesDone, kBinGoneStage, kAfterTheBin},
}};

// The first three slots lie at positive x from high to low, the other three at negative x in the
// same order. The array's size also decides in NailColliderr which nail is the last.
const std::array<Vec3, 6> Level2Manager::kNailSlots{{
    {1.522f, 0.553f, 0.0f},
    {1.558f, -0.292f, 0.0f},
    {1.286f, -1.055f, 0.0f},
    {-1.471f, 0.535f, 0.0f},
    {-1.497f, -0.337f, 0.0f},
    {-1.177f, -1.098f, 0.0f},
}};

void Level2Manager::describe(ClassBuilder<Level2Manager>& c) {
    c.field("limit", &Level2Manager::limit)
        .field("door", &Level2Manager::door)
        .field("clock", &Level2Manager::clock)
        .field("PooParent", &Level2Manager::PooParent)
        .field("PooTool", &Level2Manager::PooTool)
        .field("Poohand", &Level2Manager::Poohand)
        .field("HitEffect", &Level2Manager::HitEffect)
        .field("FullScreenEffect", &Level2Manager::FullScreenEffect)
        .field("counter", &Level2Manager::counter)
        .field("cl", &Level2Manager::cl)
        .field("DustCounter", &Level2Manager::DustCounter)
        .field("RubbingTool", &Level2Manager::RubbingTool)
        .field("RubbingDustParent", &Level2Manager::RubbingDustParent)
        .field("nailparent", &Level2Manager::nailparent)
        .field("workingCounter", &Level2Manager::workingCounter)
        .field("FootParent", &Level2Manager::FootParent)
        .field("NailPlucker", &Level2Manager::NailPlucker)
        .field("ironHand", &Level2Manager::ironHand)
        .field("ironPart", &Level2Manager::ironPart)
        .field("DustParent", &Level2Manager::DustParent)
        .field("DustPicker", &Level2Manager::DustPicker)
        .field("StoneParent", &Level2Manager::StoneParent)
        .field("StonePicker", &Level2Manager::StonePicker)
        .field("ScratchTool", &Level2Manager::ScratchTool)
        .field("ScratchCollider", &Level2Manager::ScratchCollider)
        .field("NewIron", &Level2Manager::NewIron)
        .field("NailPlate", &Level2Manager::NailPlate)
        .field("Hammer", &Level2Manager::Hammer)
        .field("PlateNailss", &Level2Manager::PlateNailss)
        .field("Appliednail", &Level2Manager::Appliednail)
        .field("NailGrid", &Level2Manager::NailGrid)
        .field("NailGridPos", &Level2Manager::NailGridPos)
        .field("NailDone", &Level2Manager::NailDone)
        .field("DustBin", &Level2Manager::DustBin)
        .field("DecoPrefabe", &Level2Manager::DecoPrefabe)
        .field("NewNails", &Level2Manager::NewNails);
    c.method("StartGame", &Level2Manager::StartGame)
        .method("DoorCome", &Level2Manager::DoorCome)
        .method("ChangeNail", &Level2Manager::ChangeNail)
        .method("NailDoneClick", &Level2Manager::NailDoneClick)
        .method("DoneClick", &Level2Manager::DoneClick);
    // These two take no arguments and are registered by name; hammerWait needs the hammer and the
    // nail and is started from HammerCollider.
    addSequence(c, "AfterPoo", &Level2Manager::AfterPoo);
    addSequence(c, "ScrachWait", &Level2Manager::ScrachWait);
}
CAREDAY_REGISTER(Level2Manager);

void Level2Manager::onCreate() { instance = refAs<Level2Manager>(); }

void Level2Manager::onFirstFrame() { StartGame(); }

// Enters the bin's table at stage 1, so the poo row is passed over. `counter` is left as it is;
// the stage completes after six nails only if it starts at 0.
void Level2Manager::StartGame() {
    slide(FootParent, kFootIn);
    slide(NailPlucker, kNailPluckerIn);
    workingCounter = kNailStage;
    limit = kOldNails;
    armChildren(nailparent);
}

// ---- picking and the bin ------------------------------------------------------

void Level2Manager::PickPoo(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // A picker that already carries something takes nothing more and leaves the touched piece
    // where it is; only the hint is hidden.
    if (obj->tag() != kDoneTag) {
        Ref<SceneObject> carried = obj->childAt(kFirstChild);
        carried->setShown(true);
        // The picture has to be taken over before the piece is destroyed on the next line.
        carried->find<PictureView>()->picture = collision->find<PictureView>()->picture;
        game().destroy(collision);
        obj->setTag(kDoneTag);
        salon().DustBinHand->setShown(true);
    }
    Poohand->setShown(false);
}

void Level2Manager::BinCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // The old shoe is its own carrier, with no picker to empty, so the whole object disappears.
    if (obj->name() == kOldShoeName) obj->setShown(false);
    // Empties the picker: it no longer matches the bin's row, so one pick counts once, and it can
    // take the next piece.
    obj->setTag(kEmptyPickerTag);
    bank().DropSound->play();
    salon().DustBinHand->setShown(false);
    playAt(HitEffect.get(), collision->position());
    ++counter;
    Ref<SceneObject> falling = collision->childAt(kBinFallChild);
    // An object without children leaves the falling child with the picture it already had.
    const bool carries = obj->childTotal() > 0;
    if (carries) falling->find<PictureView>()->picture = obj->childAt(kFirstChild)->find<PictureView>()->picture;
    falling->find<ClipPlayer>()->play();
    // Must come before the stage's action: oldNailsDone shows this hint again for the shoe, and
    // hiding it afterwards would lose it.
    ironHand->setShown(false);
    if (carries) obj->childAt(kFirstChild)->setShown(false);
    if (counter < limit) return;

    FullScreenEffect->play();
    bank().CompletionSound->play();
    bank().speakingSound();
    counter = 0;
    // Outside the table the effects have played and the count starts again, but stage and limit
    // stay as they are.
    if (workingCounter < 0 || workingCounter >= static_cast<int>(kBinStages.size())) return;
    const BinStage& stage = kBinStages.at(static_cast<std::size_t>(workingCounter));
    (this->*stage.onComplete)();
    // Stage and limit change after the action has run. For the sixth old nail, oldNailsDone runs
    // first, then stage 2 and limit 1 are set, so the shoe alone completes the next round.
    workingCounter = stage.nextStage;
    limit = stage.nextLimit;
}

void Level2Manager::pooDone() {
    retire(PooTool, kPooToolAway);
    slide(FootParent, kFootIn);
    slide(NailPlucker, kNailPluckerStageIn);
    armChildren(nailparent);
}

void Level2Manager::oldNailsDone() {
    retire(NailPlucker, kNailPluckerAway);
    boxOn(ironPart, true);
    ironPart->find<ScaleHelper2>()->setEnabled(true);
    ironHand->setShown(true);
}

// Nothing is retired here, since BinCollider has already hidden the shoe.
void Level2Manager::oldShoeDone() {
    armChildren(DustParent);
    slide(DustPicker, kPickerIn);
}

void Level2Manager::dustDone() {
    retire(DustPicker, kPickerAway);
    DustPicker->childAt(kFirstChild)->setShown(false);
    armChildren(StoneParent);
    slide(StonePicker, kPickerIn);
}

void Level2Manager::stonesDone() {
    retire(StonePicker, kPickerAway);
    StonePicker->childAt(kFirstChild)->setShown(false);
    slide(RubbingTool, kPickerIn);
    armChildren(RubbingDustParent);
    DustBin->setShown(false);
}

// ---- germs ----------------------------------------------------------------------

void Level2Manager::DustCollider(Ref<SceneObject>, Ref<SceneObject> collision) {
    SoundSource& rub = bank().rubSound.get();
    if (!rub.playing()) rub.play();
    PictureView& germ = collision->find<PictureView>().get();
    // Reloaded from the touched germ on every call, so `cl` carries nothing from one germ to
    // another and two germs can fade in turn.
    cl = germ.tintColor;
    cl.a -= kGermFadePerStep;
    germ.tintColor = cl;
    if (germ.tintColor.a >= kGermGoneBelow) return;

    collision->setShown(false);
    ++DustCounter;
    playAt(HitEffect.get(), collision->position());
    if (DustCounter >= kGerms) germsDone();
}

// The work area appears together with the file, as the file's overlap needs it to touch.
void Level2Manager::germsDone() {
    FullScreenEffect->play();
    bank().CompletionSound->play();
    boxOn(RubbingTool, false);
    RubbingTool->find<Level2Drag>()->isStop = true;
    slide(ScratchTool, kFileIn);
    ScratchCollider->setShown(true);
    slide(RubbingTool, kRubberAway);
}

// ---- file, shoe and nails -----------------------------------------------------------

void Level2Manager::ScrachtToolCollder(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // Both boxes close so that the filing starts only once; the work area's box opens again when
    // ScrachWait ends.
    boxOn(collision, false);
    boxOn(obj, false);
    obj->find<Level2Drag>()->isStop = true;
    obj->find<ClipPlayer>()->play();
    startSequence(this, &Level2Manager::ScrachWait);
}

Sequence Level2Manager::ScrachWait() {
    co_await wait(kFilingTime);
    // Lets the new shoe land. The box then stays on for the nails, until the sixth one closes it.
    boxOn(ScratchCollider, true);
    slide(NewIron, kNewIronIn);
}

void Level2Manager::NewIronCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    boxOn(obj, false);
    obj->find<Level2Drag>()->isStop = true;
    // Reparenting comes first, so that the zero target of the slide means the middle of the work
    // area.
    obj->setParent(collision);
    slide(NewIron, kOnWorkArea);
    FullScreenEffect->play();
    // From here on `counter` is the index of the next free nail slot.
    counter = 0;
    slide(NailPlate, kNailPlateIn);
}

void Level2Manager::NailColliderr(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    boxOn(obj, false);
    obj->find<Level2Drag>()->isStop = true;
    obj->setParent(collision);
    obj->find<PictureView>()->mirrorX = true;
    const int slot = counter;  // the slots fill in arrival order, whichever nail it is
    const bool last = slot + 1 == static_cast<int>(kNailSlots.size());
    // The sixth nail, slot 5, closes the work area, so no further arrival can ask for a slot past
    // the end.
    if (last) boxOn(collision, false);
    slide(obj, kNailSlots.at(static_cast<std::size_t>(slot)));
    if (!last) {
        ++counter;
        return;
    }
    slide(Hammer, kHammerIn);
    NailPlate->setShown(false);
    // The count now restarts for hammering, where it is an index into PlateNailss. That list's
    // order decides which nail waits, not the order in which the nails were placed.
    counter = 0;
    Ref<SceneObject> first = PlateNailss.at(0);
    boxOn(first, true);
    first->childAt(kFirstChild)->setShown(true);
}

void Level2Manager::HammerCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    boxOn(collision, false);
    collision->childAt(kFirstChild)->setShown(false);
    // With its box closed and isStop set, the hammer stays at the nail during the blow: it neither
    // follows a held pointer nor hits another nail.
    boxOn(obj, false);
    obj->find<Level2Drag>()->isStop = true;
    obj->setPosition(collision->position() + kHammerAtNail);
    obj->find<ClipPlayer>()->play();
    startSequence(this, &Level2Manager::hammerWait, obj, collision);
    bank().bp->play();
}

// Finishes one blow and opens the next nail. The hammer may be dragged again as soon as it starts
// back, but its box stays closed through the 0.5 s rest, which outlasts the 0.2 s return.
Sequence Level2Manager::hammerWait(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    co_await wait(kBlowTime);
    collision->find<PictureView>()->picture = Appliednail;
    obj->find<ClipPlayer>()->stop();
    tweenMove(Hammer,
              TweenArgs().target(kHammerIn).local().ease(EaseKind::easeOutBounce).loop(LoopKind::none).time(kHammerBackTime));
    obj->find<ScaleHelper2>()->setEnabled(true);
    obj->find<Level2Drag>()->isStop = false;
    playAt(HitEffect.get(), collision->position());
    co_await wait(kHammerRestTime);

    boxOn(obj, true);
    // Raised before the lookup below, so it names the next nail: after the first blow it is 1 and
    // PlateNailss.at(1) gets its box and marker. After the sixth it is 6, and a list of six yields
    // no further nail.
    ++counter;
    if (counter >= kNewNails) {
        FullScreenEffect->play();
        // Takes back the box and the dragging just restored above, because no nail is left to hit.
        boxOn(Hammer, false);
        Hammer->find<ScaleHelper2>()->setEnabled(false);
        Hammer->find<Level2Drag>()->isStop = true;
        slide(NailGrid, NailGridPos->localPosition());
        slide(Hammer, kHammerAway);
    }
    if (counter < static_cast<int>(PlateNailss.size())) {
        Ref<SceneObject> next = PlateNailss.at(static_cast<std::size_t>(counter));
        boxOn(next, true);
        next->childAt(kFirstChild)->setShown(true);
    }
}

// ---- the design -----------------------------------------------------------------------

void Level2Manager::ChangeNail() {
    Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    // Shown at every choice, so picking another design after NailDoneClick brings it back.
    NailDone->setShown(true);
    const Picture& design = pressed->find<UiPicture>()->picture;
    NewNails->find<PictureView>()->picture = design;
    tweenWobbleScale(NewNails, kDesignWobble, kDesignWobbleTime);
    Ref<SceneObject> copy = game().spawn(DecoPrefabe, pressed->position());
    copy->find<PictureView>()->picture = design;
    // The copy has no parent: its world target is its parent-relative one.
    tweenMove(copy, TweenArgs().target(NewNails->position()).ease(EaseKind::linear).loop(LoopKind::none).time(kDecoFlyTime));
    game().destroy(copy, kDecoLife);
}

void Level2Manager::NailDoneClick() {
    NailDone->setShown(false);
    FullScreenEffect->play();
}

void Level2Manager::DoneClick() { game().scenes().load(kSalonScene); }

// ---- the door interlude -------------------------------------------------------------------

void Level2Manager::DoorCome() {
    Ref<SceneObject> tools = salon().toolGrid;
    // The target is an offset from where the list stands now: from x 100 it goes to -300. A second
    // call would push it another 400 aside.
    tweenMove(tools, TweenArgs()
                         .target(tools->localPosition() + kToolListAside)
                         .local()
                         .ease(EaseKind::linear)
                         .loop(LoopKind::none)
                         .time(kToolListAsideTime));
    slide(door, kDoorIn);
    slide(clock, kClockIn);
    startSequence(this, &Level2Manager::AfterPoo);
}

Sequence Level2Manager::AfterPoo() {
    co_await wait(kDoorStay);
    slide(door, kDoorAway);
    slide(clock, kClockAway);
    // The pieces and their picker come only now, as the door and clock start to leave.
    PooParent->setShown(true);
    slide(PooTool, kPooToolIn);
    Poohand->setShown(true);
}

}  // namespace careday
