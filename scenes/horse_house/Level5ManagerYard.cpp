// The yard chain of the stable: dung shovelled and raked into the bin, the
// lawn sown and grown, the bin scrubbed, showered, dried and mended.
#include <string>

#include "platform/core/Game.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "scenes/horse_house/Level5Drag.h"
#include "scenes/horse_house/Level5Manager.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr float kSlideTime = 0.5f;

// The way in: the category buttons step aside while the yard is cleaned.
const Vec3 kGridAway{-600.0f, 0.0f, 0.0f};
// Where the parked category panels stand, below the open one.
constexpr float kParkedPanelDrop = 500.0f;

// The dung passes.
constexpr int kDungPerPass = 6;
// Measured from the tool: a dung piece is hung under it before sliding here, so the spot travels
// with the shovel.
const Vec3 kShovelPan{-0.37f, 0.472f, 0.0f};
const Vec3 kShovelRest{-1.15f, -1.74f, 0.0f};
const Vec3 kRakeSpot{3.74f, -0.41f, 0.0f};
const Vec3 kShovelSecondStart{-3.52f, -1.92f, 0.0f};  // world
// The exits keep the x of the resting spots and change only y, so the tools slide straight down,
// the shovel from -1.74 to -10.
const Vec3 kShovelExit{-1.15f, -10.0f, 0.0f};
const Vec3 kRakeExit{3.74f, -10.0f, 0.0f};
constexpr float kRakePush = 0.3f;
// What the shovel empties: the pieces it holds, the one whose picture the bin shows.
constexpr int kPiecesRead = 3;
constexpr int kShownPiece = 1;
// The bin's children: the dump, the first heap, the second heap.
constexpr int kBinDump = 1;
constexpr int kBinFirstHeap = 3;
constexpr int kBinSecondHeap = 4;
constexpr const char* kFirstEmptiedLine = "true";

// The lawn.
const Vec3 kBucketSpot{-2.38f, -2.56f, 0.0f};
const Vec3 kSownGrass{0.1f, 0.3f, 1.0f};
constexpr float kSowTime = 4.0f;
// Counted from the same moment as the 4 s of kSowTime, so the hand sets out one second after the
// grass has stopped stretching.
constexpr float kHandWait = 5.0f;
const Vec3 kMassageHandSpot{-4.05f, -2.75f, 0.0f};
constexpr float kGrassStep = 0.01f;
constexpr float kGrownGrass = 0.57f;

// The bin's wash.
const Vec3 kBinPanelSpot{-2.88f, -0.55f, 0.0f};
const Vec3 kWashToolSpot{1.75f, -2.09f, 0.0f};
const Vec3 kWashToolExit{1.75f, -10.0f, 0.0f};
const Vec3 kHammerSpot{1.5f, -2.42f, 0.0f};
constexpr int kTyreMarker = 0;

// The hammer's timeline.
constexpr float kFirstBlow = 3.0f;
constexpr float kSecondBlow = 3.0f;
constexpr float kOldBinStays = 2.0f;
const Vec3 kTyreTurned{0.0f, 0.0f, 16.0f};
const Vec3 kNewBinSpot{5.631f, -2.694f, 0.0f};
const Vec3 kNewBinScale{0.37f, 0.37f, 0.37f};

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

// The yard's moves all go through here, so their targets are relative to each object's parent. A
// spot read off in world coordinates fits only an object that has none.
TweenArgs linear(const Vec3& to, float time = kSlideTime) {
    return TweenArgs().target(to).time(time).ease(EaseKind::linear).loop(LoopKind::none).local();
}

void boxOn(const Ref<SceneObject>& o, bool on) { o->find<HitBox>()->setEnabled(on); }
void stopped(const Ref<SceneObject>& tool, bool stop) { tool->find<Level5Drag>()->isStop = stop; }
void hintOn(const Ref<SceneObject>& o) { o->find<ScaleHelper2>()->setEnabled(true); }
void pictureShown(const Ref<SceneObject>& o, bool on) { o->find<PictureView>()->setVisible(on); }
void startUnlessPlaying(SoundSource& s) {
    if (!s.playing()) s.play();
}
// The wash steps end one piece short of all.
bool allButOne(int counter, const Ref<SceneObject>& parent) { return counter >= parent->childTotal() - 1; }

// The count is read anew on each pass and the index goes up regardless, so a callback that took a
// child out on the spot would make the walk skip the next one.
template <class F>
void forEachChild(const Ref<SceneObject>& parent, F&& f) {
    for (int i = 0; i < parent->childTotal(); ++i) f(parent->childAt(i));
}

}  // namespace

// ---- the way in ---------------------------------------------------------------------

void Level5Manager::OpenYard() {
    // A repeated call must not get through: it would set the count back to 0 in the middle of a
    // step and send the shovel to its rest.
    if (yardOpened_) return;
    yardOpened_ = true;
    // The stable chain is over; its last step left the count standing.
    counter = 0;
    yardButton->setShown(false);
    dcobuton->setShown(false);
    tweenMove(buttonGrid, linear(Leftpos->localPosition() + kGridAway));
    // With RightPos at y 40 the panels park at y -460. All of them get the same spot and lie on
    // top of one another there.
    const Vec3 parked = RightPos->localPosition() - Vec3(0.0f, kParkedPanelDrop, 0.0f);
    for (const Ref<SceneObject>& panel : decogrids) tweenMove(panel, linear(parked));
    Bin->setShown(true);
    stopped(pooTool, false);
    tweenMove(pooTool, linear(kShovelRest));
    pooHand->setShown(true);
}

// ---- 1-3. the dung --------------------------------------------------------------------

void Level5Manager::PooCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // Reparenting comes before the slide because kShovelPan is measured from the tool; under its
    // old parent the piece would head for some spot in the yard instead.
    collision->setParent(obj, true);
    // With its box off, a piece on the shovel cannot report a second touch and be counted twice.
    boxOn(collision, false);
    bank().hitSound->play();
    tweenMove(collision, linear(kShovelPan));
    ++counter;
    hitAt(collision->position());
    pooHand->setShown(false);
    GrassHand->setShown(false);
    // The first five pieces end here. The sixth brings up the bin's hint, frees the shovel and
    // holds the rake still until BinCollider releases it.
    if (counter < kDungPerPass) return;

    dustbinHand->setShown(true);
    pooHand->setShown(false);
    GrassHand->setShown(false);
    stopped(obj, false);
    hintOn(obj);
    PlayEffect();
    stopped(pooTool2, true);
    bank().CompletionSound->play();
}

void Level5Manager::PooTouch(Ref<SceneObject> collision) {
    DustEffect->object().setPosition(collision->position());
    if (!DustEffect->playing()) DustEffect->play();
    // Nothing is counted here; a touch only shifts the piece along its parent's x axis, for
    // example from 1.0 to 0.7, and leaves its box on for PooCollider.
    Vec3 at = collision->localPosition();
    at.x -= kRakePush;
    collision->setLocalPosition(at);
}

void Level5Manager::BinCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // An empty or nearly empty shovel touching the bin has nothing to tip out.
    if (obj->childTotal() < kPiecesRead) return;
    dustbinHand->setShown(false);
    bank().hitSound->play();
    for (int i = 0; i < kPiecesRead; ++i) obj->childAt(i)->setShown(false);
    const Ref<SceneObject> dump = collision->childAt(kBinDump);
    dump->setShown(true);
    // The picture has to be read before the pieces are destroyed below. Index 1 is within the
    // three children that the check at the top has made sure of.
    dump->find<PictureView>()->picture = obj->childAt(kShownPiece)->find<PictureView>()->picture;
    dump->find<ClipPlayer>()->play();
    hitAt(collision->position());
    stopped(obj, true);
    tweenMove(pooTool2, linear(kRakeSpot));
    tweenMove(obj, linear(kShovelRest));
    stopped(pooTool2, false);
    hintOn(pooTool2);
    // Left at 6, the count would let the very first piece of the next pass reach the end of
    // PooCollider.
    counter = 0;
    forEachChild(obj, [this](const Ref<SceneObject>& piece) { game().destroy(piece); });
    forEachChild(GrassParent, [](const Ref<SceneObject>& piece) { boxOn(piece, true); });
    // Tells the two visits to the bin apart: the first sets up another pass with both tools, the
    // second sends them off and opens the lawn.
    if (!isSecond) {
        isSecond = true;
        stopped(obj, true);
        // This call takes world coordinates, while the slide that follows heads for a local spot,
        // so the two constants cannot be compared directly.
        obj->setPosition(kShovelSecondStart);
        tweenMove(pooTool2, linear(kRakeSpot));
        tweenMove(obj, linear(kShovelRest));
        stopped(pooTool2, false);
        hintOn(pooTool2);
        collision->childAt(kBinFirstHeap)->setShown(true);
        GrassHand->setShown(true);
        game().log().line(kFirstEmptiedLine);
    } else {
        stopped(obj, true);
        stopped(pooTool2, true);
        tweenMove(pooTool2, linear(kRakeExit));
        tweenMove(obj, linear(kShovelExit));
        // The ordinary way on to the lawn, whatever the name suggests; no step is passed over
        // here.
        SkipStep();
        collision->childAt(kBinSecondHeap)->setShown(true);
    }
}

void Level5Manager::SkipStep() {
    bank().CompletionSound->play();
    park(watertool);
    PlayEffect();
    tweenMove(bucket, linear(kBucketSpot));
    counter = 0;
    DummyCollider->setShown(true);
    // Not the same member as GrassHand, which differs only in its capital. This one is hidden
    // again by bucketCollider, the other by PooCollider and GrassCollider.
    grassHand->setShown(true);
}

// ---- 5-6. the lawn ----------------------------------------------------------------------

void Level5Manager::bucketCollider(Ref<SceneObject> obj) {
    // Box and drag go off first, so that one touch starts one stretch of the grass and one
    // StartRubing.
    boxOn(obj, false);
    stopped(obj, true);
    obj->find<ClipPlayer>()->play();
    tweenScale(GrassLayer, TweenArgs().target(kSownGrass).time(kSowTime).ease(EaseKind::linear).loop(LoopKind::none));
    startSequence(this, &Level5Manager::StartRubing);
    grassHand->setShown(false);
    bank().hitSound->play();
}

// Runs beside the grass tween that bucketCollider started and does not look at it; only kSowTime
// and kHandWait keep the two in order.
Sequence Level5Manager::StartRubing() {
    co_await wait(kHandWait);
    tweenMove(MassageHand, linear(kMassageHandSpot));
}

void Level5Manager::GrassCollider() {
    GrassHand->setShown(false);
    Vec3 scale = GrassLayer->localScale();
    // From the sown 0.1 by 0.3, y stops growing after about 27 touches and x after about 47. That
    // is why the end of the step is judged by x alone; either may overshoot 0.57 by up to one
    // step.
    if (scale.x <= kGrownGrass) scale.x += kGrassStep;
    if (scale.y <= kGrownGrass) scale.y += kGrassStep;
    GrassLayer->setLocalScale(scale);
    if (scale.x < kGrownGrass) return;

    PlayEffect();
    bank().CompletionSound->play();
    tweenMove(DustBinPopUp, linear(kBinPanelSpot));
    hintOn(spongeTool);
    tweenMove(spongeTool, linear(kWashToolSpot));
    counter = 0;
    MassageHand->setShown(false);
    DummyCollider->setShown(false);
}

// ---- 7-9. the bin's wash ---------------------------------------------------------------

void Level5Manager::SpongeCollider(Ref<SceneObject> collision) {
    // A foam piece counts once, since its box goes off at the first touch. The boxes come back on
    // when the step ends.
    boxOn(collision, false);
    hintOn(collision);
    pictureShown(collision, true);
    ++counter;
    startUnlessPlaying(bank().rubSound.get());
    // With 12 foam pieces the step ends on the 11th touch, so a single missed piece does not hold
    // up the chain.
    if (!allButOne(counter, spongParent)) return;

    PlayEffect();
    bank().CompletionSound->play();
    boxOn(spongeTool, false);
    stopped(spongeTool, true);
    tweenMove(spongeTool, linear(kWashToolExit));
    tweenMove(shower, linear(kWashToolSpot));
    binDustLayer->setShown(false);
    waterDropParent->setShown(true);
    counter = 0;
    // The shower rinses the foam off next.
    forEachChild(spongParent, [](const Ref<SceneObject>& foam) { boxOn(foam, true); });
}

void Level5Manager::waterCollider(Ref<SceneObject> collision) {
    boxOn(collision, false);
    hintOn(collision);
    pictureShown(collision, true);
    ++counter;
    // Progress is measured against the drops, not the foam. The foam disappears in one go when its
    // parent is hidden at the end of the step.
    if (!allButOne(counter, waterDropParent)) return;

    PlayEffect();
    bank().CompletionSound->play();
    boxOn(shower, false);
    stopped(shower, true);
    tweenMove(shower, linear(kWashToolExit));
    tweenMove(TowelTool, linear(kWashToolSpot));
    counter = 0;
    // The towel dries the same drops next.
    forEachChild(waterDropParent, [](const Ref<SceneObject>& drop) { boxOn(drop, true); });
    spongParent->setShown(false);
}

void Level5Manager::TowelCollider(Ref<SceneObject> collision) {
    boxOn(collision, false);
    // The reverse of the shower: there a touched drop got its picture, here it loses it.
    pictureShown(collision, false);
    startUnlessPlaying(bank().rubSound.get());
    ++counter;
    if (!allButOne(counter, waterDropParent)) return;

    PlayEffect();
    bank().CompletionSound->play();
    boxOn(TowelTool, false);
    stopped(TowelTool, true);
    tweenMove(shower, linear(kWashToolExit));
    tweenMove(TowelTool, linear(kWashToolExit));
    tweenMove(Hammer, linear(kHammerSpot));
    counter = 0;
    // The step ends with a drop left over whose box is still on; switching them all off keeps it
    // from adding to the count later.
    forEachChild(waterDropParent, [](const Ref<SceneObject>& drop) { boxOn(drop, false); });
    tyre->childAt(kTyreMarker)->setShown(true);
}

// ---- 10. the hammer -------------------------------------------------------------------------

void Level5Manager::HammerCollider() {
    tyre->childAt(kTyreMarker)->setShown(false);
    // The box goes off before the timeline starts, so further contact cannot start a second one.
    boxOn(Hammer, false);
    stopped(Hammer, true);
    Hammer->find<ClipPlayer>()->play();
    startSequence(this, &Level5Manager::HideHammer);
}

// Timeline from the hammer's touch: first blow at 3 s, second blow and the new bin's entry at 6 s,
// old bin gone and decoration opened at 8 s. Despite the name, nothing here hides the hammer.
Sequence Level5Manager::HideHammer() {
    co_await wait(kFirstBlow);
    hitEffect->play();
    tyre->setLocalRotation(kTyreTurned);
    co_await wait(kSecondBlow);
    hitAt(tyre->position());
    bank().hitSound->play();
    // The rotation is set, not added, so the second blow leaves the tyre at the same 16 as the
    // first.
    tyre->setLocalRotation(kTyreTurned);
    PlayEffect();
    // The mended bin takes the old one's place in the yard.
    BlueBin->detach();
    // Detached just before, the bin has no parent, so this local target is a place in the world.
    tweenMove(BlueBin, linear(kNewBinSpot));
    tweenScale(BlueBin, TweenArgs().target(kNewBinScale).time(kSlideTime).ease(EaseKind::linear));
    co_await wait(kOldBinStays);
    oldBin->setShown(false);
    ShowDeco();
}

}  // namespace careday
