/*
 * Keeps the pet choice in the settings store and reloads the scene, so that the first frame can
 * bring the chosen pet on stage. The pressed button's name carries the choice, both for the pet
 * and for the riding background. One count of actions leads to the coin reward, whose coins start
 * from the chosen pet and are added to the stored total one at a time. The activity reset puts the
 * mud house's items, mud and houses back to their resting state. MakingDrag and the bubble effect
 * reach this object through the static instance, which is filled in on the first frame.
 */
#include "scenes/playground/PlayManager.h"

#include <cstddef>
#include <string>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/services/MathUtil.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "scenes/playground/MakingDrag.h"
#include "shell/motion/Bubble.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// A bubble popped outside the salon hub borrows the playground's effect.
Ref<EffectEmitter> playgroundPop() { return PlayManager::instance->HitEffect->find<EffectEmitter>(); }
// The constant exists for the sake of its initializer, which runs during static initialization,
// ahead of the definition of instance further down. It therefore hands over the function and not
// its result: instance is read only when the function is called, and by then the scene must have
// set it.
const bool kBubbleRowAdded = Bubble::addPopRow({Bubble::kEveryOtherScene, &playgroundPop});

constexpr const char* kPlayGround = "PlayGround";
constexpr const char* kEatingLevel = "EatingLevel";
constexpr const char* kMainMenu = "MainMenu";
constexpr const char* kRiding = "Riding";

constexpr const char* kKittyNumber = "kittyNumber";
constexpr const char* kStartPlaying = "startPlaying";
constexpr const char* kMode = "Mode";
constexpr const char* kTotalCoins = "TotalCoins";

// The pet choice: the chosen pet comes to the stage, the other leaves the view.
const Vec3 kStageSpot{0.0f, -1.0f, 0.0f};
const Vec3 kOutOfView{0.0f, -10.0f, 0.0f};
constexpr float kPetEntryTime = 1.0f;

// Where the activity reset parks the mud house's items.
const Vec3 kMudItemRest{2.82f, -5.53f, 0.0f};
const Vec3 kHouseToolRest{-3.0f, -5.78f, 0.0f};
const Vec3 kUpright{0.0f, 0.0f, 0.0f};
const Rgba kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kHouseParts = 3;

// The reward: five coins 0.3 s apart, each with a praise picture.
constexpr int kRewardCoins = 5;
constexpr float kWordMinX = -4.5f;
constexpr float kWordMaxX = 4.5f;
constexpr float kWordY = -0.8f;
constexpr float kWordLife = 3.0f;
// Equal to kCoinLife, so a coin is destroyed just as it reaches the bar. Lengthening the flight
// alone would make coins vanish in mid-air.
constexpr float kCoinFlightTime = 2.0f;
constexpr float kCoinLife = 2.0f;
constexpr float kCoinInterval = 0.3f;

constexpr float kGrowStep = 0.1f;

TweenArgs linearLocalMove(const Vec3& target, float time) {
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

void setAlpha(PictureView& view, float alpha, Rgba& scratch) {
    // The colour is copied, changed and written back whole, so red, green and blue stay as they
    // were. The scratch belongs to the caller and keeps the last colour written.
    scratch = view.tintColor;
    scratch.a = alpha;
    view.tintColor = scratch;
}

}  // namespace

Ref<PlayManager> PlayManager::instance;

void PlayManager::describe(ClassBuilder<PlayManager>& c) {
    c.field("tempSize", &PlayManager::tempSize)
        .field("sb", &PlayManager::sb)
        .field("CoinsText", &PlayManager::CoinsText)
        .field("tempInt", &PlayManager::tempInt)
        .field("CoinPrefabe", &PlayManager::CoinPrefabe)
        .field("CoinBar", &PlayManager::CoinBar)
        .field("temp", &PlayManager::temp)
        .field("words", &PlayManager::words)
        .field("wordPrefabe", &PlayManager::wordPrefabe)
        .field("kitty1", &PlayManager::kitty1)
        .field("kitty2", &PlayManager::kitty2)
        .field("isKitty1", &PlayManager::isKitty1)
        .field("Grid", &PlayManager::Grid)
        .field("kitty1Button", &PlayManager::kitty1Button)
        .field("kitty2Button", &PlayManager::kitty2Button)
        .field("nextBtn", &PlayManager::nextBtn)
        .field("ball", &PlayManager::ball)
        .field("Poses", &PlayManager::Poses)
        .field("rand", &PlayManager::rand)
        .field("isHit", &PlayManager::isHit)
        .field("tapText", &PlayManager::tapText)
        .field("TryAgainText", &PlayManager::TryAgainText)
        .field("coinsCounter", &PlayManager::coinsCounter)
        .field("FrisBee", &PlayManager::FrisBee)
        .field("isHit2", &PlayManager::isHit2)
        .field("HitEffect", &PlayManager::HitEffect)
        .field("ropeButton", &PlayManager::ropeButton)
        .field("rope", &PlayManager::rope)
        .field("isRope", &PlayManager::isRope)
        .field("isJumping", &PlayManager::isJumping)
        .field("MusicPlayer", &PlayManager::MusicPlayer)
        .field("MusicButton", &PlayManager::MusicButton)
        .field("MusicEffect", &PlayManager::MusicEffect)
        .field("Kitty1Heart", &PlayManager::Kitty1Heart)
        .field("Kitty2Heart", &PlayManager::Kitty2Heart)
        .field("HeartEffect", &PlayManager::HeartEffect)
        .field("HeartTool", &PlayManager::HeartTool)
        .field("BubbleTool", &PlayManager::BubbleTool)
        .field("isBubble", &PlayManager::isBubble)
        .field("BubblePrefabe", &PlayManager::BubblePrefabe)
        .field("BubblePos", &PlayManager::BubblePos)
        .field("Plant", &PlayManager::Plant)
        .field("waterCatle", &PlayManager::waterCatle)
        .field("isPlant", &PlayManager::isPlant)
        .field("Piano", &PlayManager::Piano)
        .field("PianoButtonParent", &PlayManager::PianoButtonParent)
        .field("cl", &PlayManager::cl)
        .field("pianoParticles", &PlayManager::pianoParticles)
        .field("isPiano", &PlayManager::isPiano)
        .field("pianoSounds", &PlayManager::pianoSounds)
        .field("spring", &PlayManager::spring)
        .field("springButton", &PlayManager::springButton)
        .field("rand2", &PlayManager::rand2)
        .field("SpringBottom", &PlayManager::SpringBottom)
        .field("UnicornParent", &PlayManager::UnicornParent)
        .field("MudBucket", &PlayManager::MudBucket)
        .field("mudLayer", &PlayManager::mudLayer)
        .field("HouseWorking", &PlayManager::HouseWorking)
        .field("bgSound", &PlayManager::bgSound)
        .field("MouthHand", &PlayManager::MouthHand)
        .field("housButton", &PlayManager::housButton)
        .field("FirstMudHand", &PlayManager::FirstMudHand)
        .field("WaterBucket", &PlayManager::WaterBucket)
        .field("Digger", &PlayManager::Digger)
        .field("HouseGrid", &PlayManager::HouseGrid)
        .field("HouseGridPos", &PlayManager::HouseGridPos)
        .field("sl", &PlayManager::sl)
        .field("currentHouse", &PlayManager::currentHouse)
        .field("Housees", &PlayManager::Housees)
        .field("secondHand", &PlayManager::secondHand)
        .field("tool", &PlayManager::tool)
        .field("childNumber", &PlayManager::childNumber)
        .field("fullScreeenEffect", &PlayManager::fullScreeenEffect);
    c.method("SelectKityFirst", &PlayManager::SelectKityFirst)
        .method("SelectKitty", &PlayManager::SelectKitty)
        .method("Next", &PlayManager::Next)
        .method("Home", &PlayManager::Home)
        .method("PreveLevel", &PlayManager::PreveLevel).takesSceneName()
        .method("LLLLLoadLevel", &PlayManager::LLLLLoadLevel).takesSceneName()
        .method("SelectMode", &PlayManager::SelectMode)
        .method("RidingLevel", &PlayManager::RidingLevel)
        .method("DisAbleMudHouse", &PlayManager::DisAbleMudHouse)
        .method("BallClick", &PlayManager::BallClick)
        .method("FrisbeeClick", &PlayManager::FrisbeeClick)
        .method("TapOnBall", &PlayManager::TapOnBall)
        .method("TapOnBall2", &PlayManager::TapOnBall2)
        .method("RopeClick", &PlayManager::RopeClick)
        .method("StartJumping", &PlayManager::StartJumping)
        .method("StopJumping", &PlayManager::StopJumping)
        .method("MusicClick", &PlayManager::MusicClick)
        .method("StartMusic", &PlayManager::StartMusic)
        .method("StopMusic", &PlayManager::StopMusic)
        .method("ShowPiano", &PlayManager::ShowPiano)
        .method("PlayPiano", &PlayManager::PlayPiano)
        .method("StopPiano", &PlayManager::StopPiano)
        .method("EnableSpring", &PlayManager::EnableSpring)
        .method("StartSpring", &PlayManager::StartSpring)
        .method("StopSpring", &PlayManager::StopSpring)
        .method("HeartClick", &PlayManager::HeartClick)
        .method("ApplyHeart", &PlayManager::ApplyHeart)
        .method("ClearForPlant", &PlayManager::ClearForPlant)
        .method("PlantTouch", &PlayManager::PlantTouch)
        .method("EnableMudHouse", &PlayManager::EnableMudHouse)
        .method("MudLayerTouch", &PlayManager::MudLayerTouch)
        .method("waterLayerTouch", &PlayManager::waterLayerTouch)
        .method("DiggerCollider", &PlayManager::DiggerCollider)
        .method("SelectHouse", &PlayManager::SelectHouse)
        .method("ShowHouse", &PlayManager::ShowHouse);
    // The members that return a Sequence are registered through addSequence instead of c.method,
    // so a new coroutine belongs in this list.
    addSequence(c, "GenrateCoins", &PlayManager::GenrateCoins);
    addSequence(c, "hit", &PlayManager::hit);
    addSequence(c, "hit2", &PlayManager::hit2);
    addSequence(c, "BallBack", &PlayManager::BallBack);
    addSequence(c, "BallBack2", &PlayManager::BallBack2);
    addSequence(c, "repos", &PlayManager::repos);
    addSequence(c, "Jumping", &PlayManager::Jumping);
    addSequence(c, "GenerateBubble", &PlayManager::GenerateBubble);
    addSequence(c, "ReEnable", &PlayManager::ReEnable);
    addSequence(c, "BackWaterCatle", &PlayManager::BackWaterCatle);
    addSequence(c, "StopMud", &PlayManager::StopMud);
    addSequence(c, "StopMud2", &PlayManager::StopMud2);
}
CAREDAY_REGISTER(PlayManager);

// ---- opening and the pet choice ---------------------------------------------

// Entered with "startPlaying" 1 the scene was reloaded after a choice: the flag
// is used up, so the next entry shows the choice again.
void PlayManager::onFirstFrame() {
    // Set before anything else, because manager() in MakingDrag and playgroundPop both find this
    // object through it.
    instance = refAs<PlayManager>();
    ball->setShown(false);
    SettingsStore& store = game().settings();
    if (store.readInt(kStartPlaying) != 1) return;
    store.writeInt(kStartPlaying, 0);
    SelectKitty();
}

// A pet button is named by its pet's place: "0" for the first, any other
// whole number for the second. A name that is no number stores nothing.
void PlayManager::SelectKityFirst() {
    const Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    const int number = IndexNamedButton::parse(pressed->name());
    SettingsStore& store = game().settings();
    // Button names count from 0 and the stored number from 1: "0" is stored as 1, "1" as 2, and
    // "7" as 2 too.
    store.writeInt(kKittyNumber, number == 0 ? 1 : 2);
    // Both settings have to be written before the load, since after it onFirstFrame and
    // SelectKitty know the choice only from the store.
    store.writeInt(kStartPlaying, 1);
    game().scenes().load(kPlayGround);
}

// The chosen pet is the one every activity plays with. The pet buttons go:
// a tap on the chosen pet would otherwise choose again and reload the scene.
void PlayManager::SelectKitty() {
    Grid->setShown(true);
    nextBtn->setShown(true);
    const int number = game().settings().readInt(kKittyNumber);
    // Only a stored 1 means the first pet; whatever else is found there picks kitty2.
    isKitty1 = number == 1;
    kitty1Button->setShown(false);
    kitty2Button->setShown(false);
    const Ref<SceneObject> chosen = isKitty1 ? kitty1 : kitty2;
    const Ref<SceneObject> other = isKitty1 ? kitty2 : kitty1;
    // The two tweens run side by side for one second, and their targets are relative to each pet's
    // parent.
    tweenMove(chosen, linearLocalMove(kStageSpot, kPetEntryTime));
    tweenMove(other, linearLocalMove(kOutOfView, kPetEntryTime));
}

// Follows isKitty1, which SelectKitty sets from the store, so the answer reflects the child's
// choice only after that call.
Ref<SceneObject> PlayManager::playingPet() const { return isKitty1 ? kitty1 : kitty2; }

// ---- ways out -----------------------------------------------------------------

void PlayManager::Next() { game().scenes().load(kEatingLevel); }

void PlayManager::Home() { game().scenes().load(kMainMenu); }

void PlayManager::PreveLevel(std::string LevelName) { game().scenes().load(LevelName); }

// Does the same as PreveLevel. Both are registered under their own names, so neither can be
// dropped without looking at who calls it by name.
void PlayManager::LLLLLoadLevel(std::string levelName) { game().scenes().load(levelName); }

// A riding button is named by the background it shows; a name that is no
// number stores nothing and stays here.
void PlayManager::SelectMode() {
    const Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    const int mode = IndexNamedButton::parse(pressed->name());
    // Written before the load so that the value is in the store when the next scene opens.
    // RidingLevel loads the same scene without touching it, and the last stored mode then stays in
    // force.
    game().settings().writeInt(kMode, mode);
    game().scenes().load(kRiding);
}

void PlayManager::RidingLevel() { game().scenes().load(kRiding); }

// ---- the activity reset -------------------------------------------------------

void PlayManager::DisAbleMudHouse() {
    endRunningActivities();

    isBubble = false;
    bgSound->play();

    MouthHand->setShown(false);
    for (const Ref<SoundSource>& note : pianoSounds) note->stop();
    BubbleTool->setShown(false);

    SoundsManagerr::instance->GuggleSound->play();

    HouseWorking->setShown(false);

    // World coordinates, unlike the local rotation below. The buckets and the digger share one
    // resting spot and lie on one another; the house tool has its own.
    MudBucket->setPosition(kMudItemRest);
    WaterBucket->setPosition(kMudItemRest);
    Digger->setPosition(kMudItemRest);
    tool->setPosition(kHouseToolRest);

    for (const Ref<SceneObject>& bucket : {MudBucket, WaterBucket}) {
        // Stopping comes first: a tween still turning the bucket would write over the upright
        // rotation on its next step.
        stopTweens(bucket);
        bucket->setLocalRotation(kUpright);
        bucket->childAt(0)->setShown(false);
    }

    housButton->clickable = true;
    HouseGrid->setShown(false);

    // All four need both a HitBox and a MakingDrag. The box lets them be touched and the cleared
    // isStop lets them follow the pointer, so both are restored together, whichever of the two an
    // earlier step had switched off.
    for (const Ref<SceneObject>& item : {MudBucket, WaterBucket, Digger, tool}) {
        item->find<HitBox>()->setEnabled(true);
        item->find<MakingDrag>()->isStop = false;
    }

    // Lifts the lock that pressing the heart or the watering can puts on the list.
    sb->scrollVertical = true;

    // Again the tweens stop before the values are set, or a shake still running could undo them. A
    // scale of 0 makes the mud vanish without switching its object off, and each activity that
    // shows it has to scale it up again.
    stopTweens(mudLayer);
    mudLayer->setLocalScale(Vec3(0.0f));
    // Full white with alpha 1 leaves the picture's own colours as they are, which undoes any
    // earlier fading or tinting of the mud.
    mudLayer->find<PictureView>()->tintColor = kOpaqueWhite;

    // Each house needs at least three children with a PictureView. The parts become transparent
    // but stay switched on, so showing them again is a matter of alpha alone. The field cl is only
    // the scratch colour and ends up holding that of the last part.
    for (const Ref<SceneObject>& house : Housees)
        for (int part = 0; part < kHouseParts; ++part) setAlpha(house->childAt(part)->find<PictureView>().get(), 0.0f, cl);
}

// ---- the coin rule and the reward -------------------------------------------

void PlayManager::countAction(int threshold) {
    // With a threshold of 3, the calls bring the count to 1, 2 and 3, and the third one pays out
    // and leaves 0. The count is shared by all callers while the threshold comes with each call,
    // so a count of 4 and a call with threshold 3 pays at once.
    ++coinsCounter;
    if (coinsCounter < threshold) return;
    coinsCounter = 0;
    startSequence(this, &PlayManager::GenrateCoins);
}

// The counter was set to 0 when this reward started; actions counted while it
// runs are kept towards the next one.
Sequence PlayManager::GenrateCoins() {
    RandomSource& random = game().random();
    // Coins start at 0, 0.3, 0.6, 0.9 and 1.2 s, and the loop ends at about 1.5 s. As each word
    // lives for 3 s, all five are on screen together from about 1.2 s to 3 s.
    for (int coin = 0; coin < kRewardCoins; ++coin) {
        const float x = random.rangeFloat(kWordMinX, kWordMaxX);
        // The member temp serves only as a handle up to the next wait. A second reward running at
        // the same time can overwrite it during the wait without disturbing this one.
        temp = game().spawn(wordPrefabe, Vec3(x, kWordY, 0.0f));
        const int word = random.rangeInt(0, static_cast<int>(words.size()));
        // The list needs at least one picture: at() throws on an empty one, which would end the
        // reward before its first coin.
        temp->find<PictureView>()->picture = words.at(static_cast<std::size_t>(word));
        game().destroy(temp, kWordLife);

        SoundsManagerr::instance->CoinSound->play();

        // Reads the pet's position anew for each coin, so the coins leave from wherever the pet is
        // at that moment.
        temp = game().spawn(CoinPrefabe, playingPet()->position());
        // The copy has no parent: its parent-relative target is the world one.
        tweenMove(temp, linearLocalMove(CoinBar->position(), kCoinFlightTime));
        game().destroy(temp, kCoinLife);

        // The coin is added to the total after this short wait, while it still has about 1.7 s of
        // its flight ahead.
        co_await wait(kCoinInterval);

        SettingsStore& store = game().settings();
        // The total is read again after each wait instead of being carried across it, so coins
        // added by another reward in the meantime are kept. A stored 12 becomes 13 with the first
        // coin and 17 with the fifth, and each step is written at once, so leaving halfway keeps
        // what was counted so far.
        tempInt = store.readInt(kTotalCoins) + 1;
        store.writeInt(kTotalCoins, tempInt);
        CoinsText->text = std::to_string(tempInt);
    }
    SoundsManagerr::instance->speakingSound();
    SoundsManagerr::instance->CompletionSound->play();
}

// ---- growing the chosen item of a panel -------------------------------------

void PlayManager::IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent) {
    // Played ahead of the check below, so a tap on the item that is already grown is still heard.
    SoundsManagerr::instance->GuggleSound->play();
    // tempSize is the size the last grown item was given; an item that has it counts as the chosen
    // one and must not grow further with each tap.
    if (MathUtil::nearlyEqual(obj->localScale(), tempSize)) return;
    const Vec3 common = obj->localScale();
    // The tapped item still has the normal size, so copying it to every child shrinks the one
    // chosen before. With all at 1.0, a tap on the first makes it 1.1; a tap on the second sets
    // all back to 1.0 and then makes the second 1.1.
    for (int i = 0; i < parent->childTotal(); ++i) parent->childAt(i)->setLocalScale(common);
    obj->setLocalScale(common + Vec3(kGrowStep));
    // Read back from the object after growing, so that the next call compares with the scale the
    // object really holds.
    tempSize = obj->localScale();
}

}  // namespace careday
