// The salon's wash chain: pluck and bin, shampoo, sponge, shower and towel.
// Each touch of a piece counts it once and fills the bar; the last piece ends
// the step, retires its tool, sends the proxy home and arms the next tool.
#include "platform/core/Game.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Drag2.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "scenes/pony_salon/Level2Manager.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// Tags record how far the chain has got: a tool becomes "done" when its step ends, the towel and
// the dryer become "tool" when their turn comes, and the proxy returns to "dummy" after each drop
// in the bin.
constexpr const char* kToolTag = "tool";
constexpr const char* kDummyTag = "dummy";
constexpr const char* kDoneTag = "done";
constexpr const char* kHoofScene = "Level2";
constexpr const char* kHandSpaScene = "Level2C";

// The proxy's children, by index.
constexpr int kSprayChild = 0;
constexpr int kPluckedItemChild = 3;
// The bin's child that shows the item falling in.
constexpr int kBinFallChild = 2;

// Pluck and bin.
const Vec3 kCarriedItemOffset{-1.28f, 0.19f, 0.0f};  // relative to the proxy, at the plucker's tip
// These three times overlap on purpose. The plucked item flies for 0.3 s, the proxy's own child
// appears after 0.3 s, and the item is destroyed at 0.4 s, so for about 0.1 s both exist and the
// item never blinks out. Keep the destroy delay the longest.
constexpr float kItemFlyTime = 0.3f;
constexpr float kItemShownWait = 0.3f;
constexpr float kItemDestroyDelay = 0.4f;
constexpr float kBinItemHideWait = 0.2f;
// A fixed number, unlike the later steps, which count the children of their drop parent. The scene
// must offer at least this many items or the pluck step can't end.
constexpr int kBinDrops = 8;
const Vec3 kBinAway{5.47f, -10.0f, 0.0f};
constexpr float kBinAwayTime = 0.5f;
// The bin stays put for 1 s after the last drop, while the falling item's clip starts on its
// child, then slides for 0.5 s, so it is away after 1.5 s.
constexpr float kBinAwayDelay = 1.0f;

// After the shower the tool list scrolls down to the towel.
constexpr float kTowelScroll = 0.431f;
constexpr float kListScrollTime = 0.5f;
// SoupReady leaves the list here.
constexpr float kSoupReadyScroll = 0.744f;

const Vec3 kDryerIconScale{0.75f, 0.75f, 0.75f};
const Vec3 kNoRotation{0.0f, 0.0f, 0.0f};

bool isActiveScene(Game& game, const char* name) { return game.scenes().activeName() == name; }

// Visits direct children only. The total is read again on each pass, so fn must not add, remove or
// reparent children, or some would be skipped. The box helpers use the found HitBox unchecked, so
// every child needs one.
void forEachPiece(const Ref<SceneObject>& parent, void (*fn)(SceneObject&)) {
    for (int i = 0; i < parent->childTotal(); ++i) fn(parent->childAt(i).get());
}
void boxOn(SceneObject& piece) { piece.find<HitBox>()->setEnabled(true); }
void boxOff(SceneObject& piece) { piece.find<HitBox>()->setEnabled(false); }
void boxOffAndHidden(SceneObject& piece) {
    boxOff(piece);
    piece.setShown(false);
}
void rinsed(SceneObject& piece) {
    boxOff(piece);
    piece.find<RevealMask>()->setEnabled(false);
}

// The target is local, so an object must already have its final parent when this is used. The
// arguments are returned rather than started, which lets a caller add to them, as the bin does
// with its delay.
TweenArgs linearMove(const Vec3& target, float time) {
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

}  // namespace

// Entries match the fields of WashSet by position alone, so a new field needs its entry at the
// same place here and in headSet. The final flag is head, which towelEnd uses to choose what
// follows the towel.
Level1Manager::WashSet Level1Manager::bodySet() const {
    return {PluckerTool, ShampoTool,     SpongeTool, showerTool, TowelTool, ShamoDropParent, spongeDropParent,
            waterDropParent, sb, &Level1Manager::tweenOnUpdateCallBack1, false};
}

Level1Manager::WashSet Level1Manager::headSet() const {
    return {PluckerTool2,     ShampoTool2, SpongeTool2, showerTool2, TowelTool2, ShamoDropParent2, spongeDropParent2,
            waterDropParent2, sb2,         &Level1Manager::tweenOnUpdateCallBack12, true};
}

// Both flags set (scene data): the body's end runs first, then the head's.
void Level1Manager::endForActivities(void (Level1Manager::*end)(const Ref<SceneObject>&, const WashSet&),
                                     const Ref<SceneObject>& obj) {
    // At least one flag must be set for a step to close, since the end functions arm the next tool
    // and, after the pluck step, also clear the counter. With both set, everything in an end that
    // isn't taken from the set runs twice, so such lines must bear repeating.
    if (isFirstActivity) (this->*end)(obj, bodySet());
    if (isSecondActivity) (this->*end)(obj, headSet());
}

// Pieces can be touched in quick succession; one run of the sound carries on through them instead
// of being started again by each touch.
void Level1Manager::playUnlessPlaying(const Ref<SoundSource>& sound) {
    if (!sound->playing()) sound->play();
}

void Level1Manager::playUnlessPlaying(const Ref<EffectEmitter>& effect) {
    if (!effect->playing()) effect->play();
}

void Level1Manager::completionSounds() {
    bank().CompletionSound->play();
    bank().speakingSound();
}

// The counter is shared by every step of the chain, so each step has to leave it at zero for the
// next. Switching the box off is what stops a piece from being counted twice; a later step that
// reuses the pieces must switch their boxes on again.
void Level1Manager::touchPiece(const Ref<SceneObject>& piece, bool pictureShown) {
    piece->find<HitBox>()->setEnabled(false);  // counts once
    piece->find<ScaleHelper2>()->setEnabled(true);
    piece->find<PictureView>()->setVisible(pictureShown);
    ++counter;
}

// Adds one piece's share to whatever the bar shows, so it must be empty when a step starts. With 8
// pieces each touch adds 0.125 and the eighth brings it to 1. The end of a step is decided by the
// counter, not by this value, so rounding can't hold it up. The piece count must not be zero.
void Level1Manager::fillBar(int pieces) {
    StatusSlider->setValue(StatusSlider->value() + 1.0f / static_cast<float>(pieces));
    StatusSlider->object().setShown(true);
}

void Level1Manager::emptyBar() {
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
}

// ---- pluck and bin -------------------------------------------------------------------

void Level1Manager::PickItem(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    collision->find<HitBox>()->setEnabled(false);
    // Must come before the move below, whose target is an offset local to the proxy.
    collision->setParent(obj);  // travels with the proxy
    bank().DropSound->play();
    // Handed over while the plucked item still exists; HideItems2 then shows the child, and
    // BinCollider reads the same picture from it for the fall.
    dragged->childAt(kPluckedItemChild)->find<PictureView>()->picture = collision->find<PictureView>()->picture;
    tweenMove(collision, linearMove(kCarriedItemOffset, kItemFlyTime));
    startSequence(this, &Level1Manager::HideItems2);
    // By then the proxy's own child shows the item.
    game().destroy(collision, kItemDestroyDelay);
}

Sequence Level1Manager::HideItems2() {
    co_await wait(kItemShownWait);
    dragged->childAt(kPluckedItemChild)->setShown(true);
    DustBinHand->setShown(true);
}

void Level1Manager::BinCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    bank().DropSound->play();
    DustBinHand->setShown(false);
    Ref<SceneObject> carried = dragged->childAt(kPluckedItemChild);
    carried->setShown(false);
    dragged->setTag(kDummyTag);  // ready for the next item

    // The bin has its own child for the fall, so the proxy is free at once for another item. The
    // picture is set before the clip starts, so the clip shows the item just dropped.
    Ref<SceneObject> falling = collision->childAt(kBinFallChild);
    falling->find<PictureView>()->picture = carried->find<PictureView>()->picture;
    falling->find<ClipPlayer>()->play();
    HitEffect->object().setPosition(collision->position());
    HitEffect->play();

    ++counter;
    startSequence(this, &Level1Manager::HideBinItem);
    // Drops one to seven stop here. The eighth raises the counter from 7 to 8, passes this test
    // and closes the step.
    if (counter < kBinDrops) return;

    PlayEffect();
    bank().CompletionSound->play();
    bank().speakingSound();
    counter = 0;
    collision->find<HitBox>()->setEnabled(false);
    DustBinHand->setShown(false);
    tweenMove(Binnn, linearMove(kBinAway, kBinAwayTime).delay(kBinAwayDelay));
    endForActivities(&Level1Manager::pluckEnd, obj);
}

// The proxy isn't needed here; the parameter stays so that the signature fits endForActivities.
void Level1Manager::pluckEnd(const Ref<SceneObject>&, const WashSet& set) {
    retirePlucker(set.plucker, set.shampoo, set.shampooDrops);
}

// Hides the carried item a second time, in case HideItems2 was still waiting at the drop. An item
// dropped 0.15 s after it was plucked is shown again at 0.3 s and hidden here at 0.35 s.
Sequence Level1Manager::HideBinItem() {
    co_await wait(kBinItemHideWait);
    DustBinHand->setShown(false);
    dragged->childAt(kPluckedItemChild)->setShown(false);
}

// ---- shampoo -----------------------------------------------------------------------

void Level1Manager::ShampoDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    DustBinHand->setShown(false);
    touchPiece(collision, true);
    playUnlessPlaying(bank().ShampoSound);
    const int pieces = ShamoDropParent->childTotal();
    fillBar(pieces);
    playUnlessPlaying(RubbingEffect);
    if (counter < pieces) return;
    endForActivities(&Level1Manager::shampooEnd, obj);
}

void Level1Manager::shampooEnd(const Ref<SceneObject>& obj, const WashSet& set) {
    bank().speakingSound();
    set.shampoo->setTag(kDoneTag);
    bank().CompletionSound->play();
    // The sponge's pieces have to be visible before that step starts. The shampoo pieces stay too,
    // and get their boxes back below because touchPiece switched each one off.
    set.spongeDrops->setShown(true);
    obj->find<HitBox>()->setEnabled(false);
    dragged->find<HitBox>()->setEnabled(false);
    PlayEffect();
    startSequence(this, &Level1Manager::dummyReposition);
    set.shampoo->find<HitBox>()->setEnabled(false);
    set.sponge->find<HitBox>()->setEnabled(true);
    set.sponge->find<RotateHelper>()->setEnabled(true);
    counter = 0;
    emptyBar();
    // The sponge wipes the foam away next.
    forEachPiece(set.shampooDrops, &boxOn);
    set.shampoo->setLocalRotation(kNoRotation);
}

// Opens the sponge step for the body without going through shampooEnd: the shampoo's tag and boxes
// are left alone and no sound plays. The list jumps straight to its place instead of scrolling
// there.
void Level1Manager::SoupReady() {
    spongeDropParent->setShown(true);
    dragged->find<HitBox>()->setEnabled(false);
    PlayEffect();
    startSequence(this, &Level1Manager::dummyReposition);
    SpongeTool->find<HitBox>()->setEnabled(true);
    SpongeTool->find<RotateHelper>()->setEnabled(true);
    counter = 0;
    emptyBar();
    toolGrid->setShown(true);
    sb->setValue(kSoupReadyScroll);
}

// ---- sponge ------------------------------------------------------------------------

void Level1Manager::SpongeDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    touchPiece(collision, true);
    const int pieces = spongeDropParent->childTotal();
    fillBar(pieces);
    playUnlessPlaying(RubbingEffect);
    playUnlessPlaying(bank().rubSound);
    if (counter < pieces) return;
    endForActivities(&Level1Manager::spongeEnd, obj);
}

void Level1Manager::spongeEnd(const Ref<SceneObject>& obj, const WashSet& set) {
    set.sponge->setTag(kDoneTag);
    completionSounds();
    set.shampoo->find<HitBox>()->setEnabled(false);
    set.sponge->find<HitBox>()->setEnabled(false);
    set.waterDrops->setShown(true);
    obj->find<HitBox>()->setEnabled(false);
    startSequence(this, &Level1Manager::dummyReposition);
    PlayEffect();
    set.shower->find<HitBox>()->setEnabled(true);
    set.shower->find<RotateHelper>()->setEnabled(true);
    counter = 0;
    emptyBar();
    // The shower washes the suds away next.
    forEachPiece(set.spongeDrops, &boxOn);
    // The foam is hidden only now, as it had to stay in view while the sponge worked on it.
    set.shampooDrops->setShown(false);
    counter = 0;
}

// ---- shower ------------------------------------------------------------------------

void Level1Manager::waterDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    touchPiece(collision, true);
    const int pieces = waterDropParent->childTotal();
    fillBar(pieces);
    if (counter < pieces) return;
    endForActivities(&Level1Manager::showerEnd, obj);
}

void Level1Manager::showerEnd(const Ref<SceneObject>& obj, const WashSet& set) {
    set.shower->setTag(kDoneTag);
    dragged->childAt(kSprayChild)->setShown(false);
    completionSounds();
    set.shower->find<HitBox>()->setEnabled(false);
    set.waterDrops->setShown(true);
    obj->find<HitBox>()->setEnabled(false);
    startSequence(this, &Level1Manager::dummyReposition);
    PlayEffect();
    set.towel->find<HitBox>()->setEnabled(true);
    set.towel->find<ScaleHelper2>()->setEnabled(true);
    set.towel->setTag(kToolTag);
    counter = 0;
    emptyBar();
    // The towel dries the same pieces next.
    forEachPiece(set.waterDrops, &boxOn);
    // The list scrolls only in the first round and outside the hoof and hand spa scenes. The tween
    // runs from the bar's present value, so it doesn't jump, and hands each value to the receiver
    // in the set, because body and head have separate scrollbars.
    const bool listScrolls =
        !isActiveScene(game(), kHoofScene) && !isActiveScene(game(), kHandSpaScene) && !isSecond;
    if (listScrolls)
        tweenValue(objectRef(), TweenArgs()
                                    .from(set.scrollbar->value())
                                    .to(kTowelScroll)
                                    .time(kListScrollTime)
                                    .ease(EaseKind::linear)
                                    .onValue(this, set.scrollReceiver));
    set.spongeDrops->setShown(false);
    if (isSecond) {
        // The second rinse, after the mask, takes the mask off.
        forEachPiece(Masklayer->childAt(0), &rinsed);
        Masklayer->setShown(false);
    }
    // Undoes the boxes that spongeEnd switched on, so no sponge piece can be touched during the
    // towel step.
    forEachPiece(set.spongeDrops, &boxOffAndHidden);
}

// ---- towel -------------------------------------------------------------------------

void Level1Manager::towelDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // The other steps make a piece's picture visible on touch; the towel hides it, so the drops
    // vanish as they are dried. They are the shower's own pieces, hence the same parent for the
    // total.
    touchPiece(collision, false);
    playUnlessPlaying(bank().rubSound);
    const int pieces = waterDropParent->childTotal();
    fillBar(pieces);
    playUnlessPlaying(RubbingEffect);
    if (counter < pieces) return;
    endForActivities(&Level1Manager::towelEnd, obj);
}

void Level1Manager::towelEnd(const Ref<SceneObject>& obj, const WashSet& set) {
    completionSounds();
    set.towel->setTag(kDoneTag);
    set.towel->find<HitBox>()->setEnabled(false);
    obj->find<HitBox>()->setEnabled(false);
    startSequence(this, &Level1Manager::dummyReposition);
    PlayEffect();
    // The body goes on to the dryer, the head to the oil further down. The dryer's box is switched
    // on in either round, but its tag is set only in the second.
    if (!set.head) {
        DryerTool->find<HitBox>()->setEnabled(true);
        DryerTool->find<RotateHelper>()->setEnabled(true);
        DryerTool->setLocalScale(kDryerIconScale);
    }
    counter = 0;
    emptyBar();
    sliderValue = 0.0f;
    // The water drops were armed by showerEnd for the towel, and no later wash step needs them.
    forEachPiece(set.waterDrops, &boxOff);
    if (set.head) {
        // The head goes on to the oil.
        OilDropParent->setShown(true);
        OilBottle->find<HitBox>()->setEnabled(true);
        OilBottle->find<RotateHelper>()->setEnabled(true);
        // Leaving here keeps the dryer tag, the door and the mask to the body's end. When both
        // activities are on, the body's call has already dealt with them.
        return;
    }
    // For the body, the hoof scene's first towel leads to the mask and its second to the dryer tag
    // and the door. The hand spa's second towel sets just the tag, and a first towel in other
    // scenes does nothing more.
    if (isSecond) {
        DryerTool->setTag(kToolTag);
        // The hoof care's door comes after the second towel.
        if (isActiveScene(game(), kHoofScene)) Level2Manager::instance->DoorCome();
    }
    // The first towel of the hoof and hand spa scenes leads to the mask.
    if ((isActiveScene(game(), kHoofScene) || isActiveScene(game(), kHandSpaScene)) && !isSecond) MaskToolReady();
}

}  // namespace careday
