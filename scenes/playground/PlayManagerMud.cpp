// Heart bubbles, plant and mud house: the heart on a pet makes bubbles rise,
// the watering can grows the plant, and the mud spot becomes a house.
#include <algorithm>
#include <cstddef>

#include "platform/core/Game.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/playground/MakingDrag.h"
#include "scenes/playground/PlayManager.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// Targets are read in the parent's frame, so a slot at the origin means "back onto the parent"
// wherever that parent stands.
TweenArgs linearLocalMove(const Vec3& target, float time) {
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

// Carries no local(), so as a move target it is a world position; scales and rotations use it as
// well.
TweenArgs linear(const Vec3& target, float time) {
    return TweenArgs().target(target).ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

constexpr float kWalkTime = 0.5f;
const Vec3 kUpright{0.0f, 0.0f, 0.0f};
const Vec3 kSlot{0.0f, 0.0f, 0.0f};
const Rgba kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kStreamChild = 0;  // the pouring water or mud of a can or bucket

// Heart bubbles: five bubbles a cycle of 1.9 s; the heart rests 3 s.
constexpr int kHeartThreshold = 5;
const Vec3 kHeartPetPlace{-1.91f, -0.24f, 0.0f};
const Vec3 kSmallPetScale{0.41f, 0.41f, 0.41f};
const Vec3 kHeartedPetScale{1.0f, 1.0f, 1.0f};
constexpr float kFirstBubbleAfter = 0.1f;
// One cycle adds up to 0.1 + 5 x 0.3 + 0.3 = 1.9 s, so the bound of 15 bubbles is reached after
// three cycles if none is popped.
constexpr int kBubblesPerCycle = 5;
constexpr float kBubbleInterval = 0.3f;
constexpr float kCycleRest = 0.3f;
constexpr float kHeartRest = 3.0f;
constexpr float kListLockAfterReturn = 3.0f;
const Vec3 kBubbleGone{0.0f, 0.0f, 0.0f};
constexpr float kBubbleShrinkTime = 0.5f;

// The plant: the can hangs beside and above it and pours for 5 s.
const Vec3 kCanAbovePlant{3.0f, 1.3f, 0.0f};
const Vec3 kCanTipped{0.0f, 0.0f, 30.0f};
constexpr float kCanMoveTime = 1.0f;
const Vec3 kCanFullSize{1.0f, 1.0f, 1.0f};
const Vec3 kCanSlotSize{0.3f, 0.3f, 0.3f};
// Equal to the can's travel time, so the water starts once the can hangs over the plant. Counted
// from the touch: pouring from 1 s to 6 s, back in the slot at 7 s, reward at 7.1 s.
constexpr float kPourAfter = 1.0f;
constexpr float kPourTime = 5.0f;
constexpr float kCanBackTime = 1.0f;
constexpr float kRewardAfter = 1.1f;

// The mud house: mud poured, water poured, digging, house choice, three parts.
const Vec3 kItemComesIn{3.24f, -2.35f, 0.0f};
const Vec3 kMudHousePetPlace{3.2f, -1.62f, 0.0f};
const Vec3 kNoMud{0.0f, 0.0f, 0.0f};
const Vec3 kFullMud{1.0f, 1.0f, 1.0f};
const Vec3 kMudBucketOverSpot{0.0f, -0.53f, 0.0f};
const Vec3 kWaterBucketOverSpot{0.0f, 0.0f, 0.0f};
const Vec3 kBucketTipped{0.0f, 0.0f, 55.0f};
constexpr float kBucketTime = 0.5f;
const Vec3 kBucketGone{0.0f, -8.0f, 0.0f};
constexpr float kMudPourAfter = 1.0f;
// One second longer than the pouring: the stream stops 5 s after the touch, while the mud goes on
// growing until 6 s, when the water bucket starts to come in.
constexpr float kMudGrowTime = 5.0f;
constexpr float kMudPourTime = 4.0f;
constexpr float kWaterPourTime = 4.0f;
constexpr float kStepPause = 0.5f;
constexpr float kShakeAmount = 0.2f;
constexpr float kShakeTime = 5.0f;
constexpr float kShakeDelay = 0.2f;
// From an empty bar, 122 steps give 0.976 and the 123rd gives 0.984, which passes kBarFull and
// ends the digging.
constexpr float kDigStep = 0.008f;
constexpr float kBarFull = 0.98f;
const Vec3 kDiggerGone{0.0f, -6.0f, 0.0f};
constexpr float kPanelTime = 0.5f;
const Vec3 kToolComesIn{0.0f, -3.0f, 0.0f};
constexpr float kToolTime = 0.5f;
constexpr float kPartStep = 0.02f;
constexpr int kHouseParts = 3;

// Started by string, so these must match the names the two sequences are bound under; the compiler
// cannot catch a mismatch.
constexpr const char* kStopMud = "StopMud";
constexpr const char* kStopMud2 = "StopMud2";

// Keeps the colour, changes the alpha, through the manager's scratch colour.
void addAlpha(PictureView& view, float change, Rgba& scratch) {
    // The scratch is overwritten on each call and holds nothing between calls. Alpha is not
    // bounded here; ShowHouse does that for the mud and for the finished part.
    scratch = view.tintColor;
    scratch.a += change;
    view.tintColor = scratch;
}

// Takes an item out of the child's hand while tweens move it: no more contacts, no more dragging.
// The item must carry both a HitBox and a MakingDrag. ReEnable and BackWaterCatle undo it through
// rearm.
void freeze(const Ref<SceneObject>& item) {
    item->find<HitBox>()->setEnabled(false);
    item->find<MakingDrag>()->isStop = true;
}

void rearm(const Ref<SceneObject>& item) {
    item->find<HitBox>()->setEnabled(true);
    item->find<MakingDrag>()->isStop = false;
}

}  // namespace

// ---- heart bubbles ------------------------------------------------------------

// The pet waits beside the bubbles' spot for the heart.
void PlayManager::HeartClick() {
    // The mud house's button is locked while that activity runs, so the entries of the other
    // activities run the reset and then unlock it.
    DisAbleMudHouse();
    housButton->clickable = true;
    for (const Ref<SceneObject>& other :
         {ball, ropeButton, rope, spring, springButton, FrisBee, tapText, TryAgainText, Plant->parent()})
        other->setShown(false);
    const Ref<SceneObject> pet = playingPet();
    tweenMove(pet, linearLocalMove(kHeartPetPlace, kWalkTime));
    // Small while waiting; ApplyHeart brings the pet to full size when the heart reaches it.
    pet->setLocalScale(kSmallPetScale);
    for (const Ref<SceneObject>& other : {MusicPlayer, MusicButton, Piano}) other->setShown(false);
    // Choosing the heart is itself a counted action, with a threshold of 5 where a throw of ball
    // or frisbee passes 4.
    countAction(kHeartThreshold);
}

// Starts two sequences that run independently: GenerateBubble, which keeps renewing itself while
// isBubble is set, and ReEnable, which hands the heart back after its rest.
void PlayManager::ApplyHeart(Ref<SceneObject> collision) {
    for (const Ref<SceneObject>& other :
         {ball, tapText, TryAgainText, MouthHand, MusicButton, MusicPlayer, rope, ropeButton, FrisBee, Piano})
        other->setShown(false);
    DisAbleMudHouse();
    housButton->clickable = true;
    SoundsManagerr::instance->speakingSound();
    SoundsManagerr::instance->CompletionSound->play();
    spring->setShown(false);
    springButton->setShown(false);
    sb->scrollVertical = true;

    const Ref<SceneObject> pet = playingPet();
    pet->setShown(true);
    pet->setLocalScale(kHeartedPetScale);

    startSequence(this, &PlayManager::GenerateBubble, collision);

    // Just the picture is switched off, not the whole object; ReEnable switches it on again and
    // puts the heart back in its slot.
    HeartTool->find<UiPicture>()->setEnabled(false);
    freeze(HeartTool);
    startSequence(this, &PlayManager::ReEnable, HeartTool);

    // May be set after GenerateBubble was started, because the sequence first reads it at the end
    // of its cycle.
    isBubble = true;
    BubbleTool->setShown(true);
}

// One cycle; the next one is started while bubbles are still wanted.
Sequence PlayManager::GenerateBubble(Ref<SceneObject> collision) {
    co_await wait(kFirstBubbleAfter);
    for (int i = 0; i < kBubblesPerCycle; ++i) {
        spawnBubble();
        co_await wait(kBubbleInterval);
    }
    co_await wait(kCycleRest);
    // The flag is looked at just here, so clearing it lets the running cycle finish its five
    // bubbles before the stream ends. The collision is passed along and not otherwise used.
    if (isBubble) startSequence(this, &PlayManager::GenerateBubble, collision);
}

// Bubbles nobody pops would pile up for as long as the scene stays: past the
// bound, the oldest shrinks away to make room.
void PlayManager::spawnBubble() {
    // Popped bubbles leave absent references behind. They go first, or they would count towards
    // the bound and push out bubbles still in play.
    std::erase_if(bubbles_, [](const Ref<SceneObject>& b) { return !b; });
    // Tests for "at least", because one more is added below: with 15 in the list the oldest goes,
    // 14 remain, and the new one makes 15 again.
    while (static_cast<int>(bubbles_.size()) >= kMaxBubbles) {
        const Ref<SceneObject> oldest = bubbles_.front();
        bubbles_.erase(bubbles_.begin());
        // A bubble on its way out must not be touched any more. It has already left the list,
        // though its object lives on for the shrink.
        if (Ref<HitBox> box = oldest->find<HitBox>()) box->setEnabled(false);
        tweenScale(oldest, TweenArgs().target(kBubbleGone).ease(EaseKind::easeOutBounce).time(kBubbleShrinkTime));
        // The delay equals the shrink time, so the object goes just as it reaches size zero.
        game().destroy(oldest, kBubbleShrinkTime);
    }
    bubbles_.push_back(game().spawn(BubblePrefabe, BubblePos->position()));
}

Sequence PlayManager::ReEnable(Ref<SceneObject> heart) {
    co_await wait(kHeartRest);
    heart->find<UiPicture>()->setEnabled(true);
    rearm(heart);
    // The heart may have been let go anywhere, so it is put straight back at its parent's origin.
    heart->setLocalPosition(kSlot);
    co_await wait(kListLockAfterReturn);
    // Runs 6 s after the heart was applied, whatever the child is doing by then; BackWaterCatle
    // therefore repeats its own lock on the list.
    sb->scrollVertical = true;
}

// ---- plant --------------------------------------------------------------------

void PlayManager::ClearForPlant() {
    for (const Ref<SceneObject>& other : {ball, tapText, TryAgainText, MusicButton, MusicPlayer, rope, ropeButton,
                                          FrisBee, Piano, spring, springButton})
        other->setShown(false);
    DisAbleMudHouse();
    housButton->clickable = true;
    // Same place and size as for the heart. No action is counted here: the plant pays its reward
    // directly at the end of BackWaterCatle.
    const Ref<SceneObject> pet = playingPet();
    tweenMove(pet, linearLocalMove(kHeartPetPlace, kWalkTime));
    pet->setLocalScale(kSmallPetScale);
}

void PlayManager::PlantTouch() {
    SoundsManagerr::instance->ShowerSound->play();
    sb->scrollVertical = false;
    isPlant = true;
    // The can is about to be moved by tweens, and a drag would fight them. BackWaterCatle rearms
    // it after the pouring.
    freeze(waterCatle);
    tweenRotate(waterCatle, kCanTipped, kCanMoveTime);
    // The plant's place in its group, taken as a world position.
    tweenMove(waterCatle, linear(Plant->localPosition() + kCanAbovePlant, kCanMoveTime));
    tweenScale(waterCatle, linear(kCanFullSize, kCanMoveTime));
    startSequence(this, &PlayManager::BackWaterCatle);
    for (const Ref<SceneObject>& other : {Piano, spring, springButton}) other->setShown(false);
}

Sequence PlayManager::BackWaterCatle() {
    // The lock is set again at each step because another sequence, such as a ReEnable still
    // waiting, can unlock the list in between.
    sb->scrollVertical = false;
    co_await wait(kPourAfter);

    sb->scrollVertical = false;
    waterCatle->childAt(kStreamChild)->setShown(true);
    // Already on after the first watering: the plant grows once.
    Plant->find<ScaleHelper2>()->setEnabled(true);
    co_await wait(kPourTime);

    sb->scrollVertical = false;
    SoundsManagerr::instance->speakingSound();
    SoundsManagerr::instance->CompletionSound->play();
    waterCatle->childAt(kStreamChild)->setShown(false);
    rearm(waterCatle);
    tweenRotate(waterCatle, kUpright, kCanBackTime);
    // The way back is parent-relative, unlike the way out, so the can finds its slot even if the
    // list has moved.
    tweenMove(waterCatle, linearLocalMove(kSlot, kCanBackTime));
    tweenScale(waterCatle, linear(kCanSlotSize, kCanBackTime));
    sb->scrollVertical = true;
    // Slightly longer than the 1 s return, so the can is back in its slot before the coins come
    // and isPlant falls.
    co_await wait(kRewardAfter);

    isPlant = false;
    startSequence(this, &PlayManager::GenrateCoins);
}

// ---- mud house ----------------------------------------------------------------

void PlayManager::EnableMudHouse() {
    // DiggerCollider adds to whatever the bar holds, so it has to start from zero. From here the
    // steps hand over to one another: MudLayerTouch starts StopMud, which brings the water bucket;
    // waterLayerTouch starts StopMud2, which brings the digger; a full bar opens the house panel;
    // SelectHouse brings the tool that drives ShowHouse.
    sl->setValue(0.0f);
    DisAbleMudHouse();
    housButton->clickable = false;
    HouseWorking->setShown(true);
    tweenMove(MudBucket, linearLocalMove(kItemComesIn, kBucketTime));
    const Ref<SceneObject> pet = playingPet();
    tweenMove(pet, linearLocalMove(kMudHousePetPlace, kWalkTime));
    // The mud starts at size zero and StopMud grows it to full size.
    mudLayer->setLocalScale(kNoMud);
    pet->setLocalScale(kSmallPetScale);
    for (const Ref<SceneObject>& other : {ball, tapText, TryAgainText, MusicButton, MusicPlayer, rope, ropeButton,
                                          FrisBee, Piano, spring, springButton, Plant->parent()})
        other->setShown(false);
    houseBuilt_ = false;
}

void PlayManager::MudLayerTouch() {
    SoundsManagerr::instance->TeethSound->play();
    // Stops a second touch from starting the pouring again while the bucket is over the spot.
    freeze(MudBucket);
    tweenMove(MudBucket, linearLocalMove(kMudBucketOverSpot, kBucketTime));
    tweenRotate(MudBucket, linear(kBucketTipped, kBucketTime));
    for (const Ref<SceneObject>& other : {FirstMudHand, tapText, TryAgainText}) other->setShown(false);
    // By name, so that choosing another activity ends the pouring.
    startByName(this, kStopMud);
}

Sequence PlayManager::StopMud() {
    // The bucket needs 0.5 s to reach the spot and tip, so the mud does not flow before it is in
    // place.
    co_await wait(kMudPourAfter);
    MudBucket->childAt(kStreamChild)->setShown(true);
    tweenScale(mudLayer, linear(kFullMud, kMudGrowTime));
    co_await wait(kMudPourTime);

    MudBucket->childAt(kStreamChild)->setShown(false);
    tweenRotate(MudBucket, linear(kUpright, kBucketTime));
    fullScreeenEffect->play();
    SoundsManagerr::instance->CompletionSound->play();
    // Lets the bucket turn upright before it drops out of view; the next pause lets it leave
    // before the water bucket comes in.
    co_await wait(kStepPause);

    tweenMove(MudBucket, linearLocalMove(kBucketGone, kBucketTime));
    co_await wait(kStepPause);

    tweenMove(WaterBucket, linearLocalMove(kItemComesIn, kBucketTime));
}

void PlayManager::waterLayerTouch() {
    freeze(WaterBucket);
    // The water flows from the first moment, while the bucket is still moving; the mud waits a
    // second instead.
    WaterBucket->childAt(kStreamChild)->setShown(true);
    tweenMove(WaterBucket, linearLocalMove(kWaterBucketOverSpot, kBucketTime));
    tweenRotate(WaterBucket, linear(kBucketTipped, kBucketTime));
    TryAgainText->setShown(false);
    SoundsManagerr::instance->ShowerSound->play();
    startByName(this, kStopMud2);
}

Sequence PlayManager::StopMud2() {
    // Counted from the touch: water stops at 4 s, the bucket leaves at 4.5 s, and the digger
    // starts to come in at 5 s.
    co_await wait(kWaterPourTime);
    WaterBucket->childAt(kStreamChild)->setShown(false);
    fullScreeenEffect->play();
    SoundsManagerr::instance->CompletionSound->play();
    tweenRotate(WaterBucket, linear(kUpright, kBucketTime));
    co_await wait(kStepPause);

    tweenMove(WaterBucket, linearLocalMove(kBucketGone, kBucketTime));
    co_await wait(kStepPause);

    tweenMove(Digger, linearLocalMove(kItemComesIn, kBucketTime));
}

// Every physics step of the digger on the mud; the bar fills across liftings.
void PlayManager::DiggerCollider() {
    // The same shake asked for again is dropped, so it runs on undisturbed.
    tweenJitterMove(mudLayer, TweenArgs()
                                  .axisX(kShakeAmount)
                                  .axisY(kShakeAmount)
                                  .time(kShakeTime)
                                  .delay(kShakeDelay)
                                  .loop(LoopKind::pingPong)
                                  .ease(EaseKind::easeOutElastic));
    SoundSource& rub = SoundsManagerr::instance->rubSound.get();
    // This runs on every contact step, so an unconditional play would restart the sound over and
    // over.
    if (!rub.playing()) rub.play();
    sl->setValue(sl->value() + kDigStep);
    sl->object().setShown(true);
    if (sl->value() < kBarFull) return;

    // With the hit box off no further contact arrives, so the ending below runs once. The bar
    // stays at its full value until SelectHouse clears it.
    Digger->find<HitBox>()->setEnabled(false);
    // The shake loops back and forth and would not end by itself.
    stopTweens(mudLayer);
    fullScreeenEffect->play();
    SoundsManagerr::instance->CompletionSound->play();
    sl->object().setShown(false);
    HouseGrid->setShown(true);
    Digger->find<MakingDrag>()->isStop = true;
    tweenMove(Digger, linearLocalMove(kDiggerGone, kBucketTime));
    // The target is read in HouseGridPos's parent frame and applied in HouseGrid's, so the two
    // parents must match for the panel to land on the marker.
    tweenMove(HouseGrid, linearLocalMove(HouseGridPos->localPosition(), kPanelTime));
    TryAgainText->setShown(false);
}

// A house button is named by its house's index; another name or number ends
// the choice after the button has grown, with no house changed.
void PlayManager::SelectHouse() {
    // The handler gets no argument, so it depends on being run by a button press that UiSelection
    // has recorded.
    const Ref<SceneObject> button = game().system<UiSelection>().pressed;
    IncreaseSize(button, button->parent());
    HitEffect->setPosition(button->position());
    HitEffect->find<EffectEmitter>()->play();
    SoundsManagerr::instance->GuggleSound->play();
    secondHand->setShown(true);
    // The bar is still full from the digging; left so, the very first step of ShowHouse would
    // count as a finished part.
    sl->setValue(0.0f);
    childNumber = 0;
    const int chosen = IndexNamedButton::parse(button->name());
    // Looked up before anything about the houses changes. An index outside the list, including a
    // negative one, which turns huge in the cast, makes at() throw here, so the current house
    // stays as it was.
    const Ref<SceneObject> house = Housees.at(static_cast<std::size_t>(chosen));
    currentHouse = chosen;
    for (const Ref<SceneObject>& h : Housees) h->setShown(false);
    house->setShown(true);
    for (int part = 0; part < house->childTotal(); ++part) {
        PictureView& view = house->childAt(part)->find<PictureView>().get();
        cl = view.tintColor;
        // Parts start fully transparent but stay shown, so ShowHouse only has to raise their
        // alpha. Each child of a house needs a PictureView.
        cl.a = 0.0f;
        view.tintColor = cl;
    }
    tweenMove(tool, linearLocalMove(kToolComesIn, kToolTime));
    // An earlier house has faded the mud out; it has to be opaque again to fade under the new one.
    mudLayer->find<PictureView>()->tintColor = kOpaqueWhite;
    houseBuilt_ = false;
}

// Every physics step of the tool on the mud: the part fades in as the mud
// fades out; 50 steps a part.
void PlayManager::ShowHouse() {
    // Keeps the child index within the parts 0, 1 and 2. After the third part the number wraps to
    // 0, so it is houseBuilt_ that stops further building.
    if (childNumber > 2) return;
    // A finished house is not built again: more rubbing would replay its fanfare.
    if (houseBuilt_) return;
    // The bar was hidden when the digging ended and is not shown again here; it serves as the step
    // counter of the current part.
    sl->setValue(sl->value() + kPartStep);
    const Ref<SceneObject> part = Housees.at(static_cast<std::size_t>(currentHouse))->childAt(childNumber);
    PictureView& view = part->find<PictureView>().get();
    addAlpha(view, kPartStep, cl);
    PictureView& mud = mudLayer->find<PictureView>().get();
    addAlpha(mud, -kPartStep, cl);
    // The first part uses up nearly all of the mud's alpha, so during the second and third the
    // subtraction would run below zero.
    if (mud.tintColor.a < 0.0f) mud.tintColor.a = 0.0f;
    SoundSource& rub = SoundsManagerr::instance->rubSound.get();
    if (!rub.playing()) rub.play();
    if (sl->value() < kBarFull) return;

    SoundsManagerr::instance->CompletionSound->play();
    sl->setValue(0.0f);
    fullScreeenEffect->play();
    // The limit of 0.98 is reached just short of full alpha, so the part is set fully opaque here.
    view.tintColor = kOpaqueWhite;
    ++childNumber;
    if (childNumber < kHouseParts) return;
    childNumber = 0;
    secondHand->setShown(false);
    // Unlocked when the house is complete, so the child can start the mud house afresh; choosing
    // another house in the panel clears houseBuilt_ too.
    housButton->clickable = true;
    houseBuilt_ = true;
}

}  // namespace careday
