// Rope, music, piano and spring: the pet hops while the rope turns, dances to
// the music, sways beside the piano's keys and bounces on the spring.
#include "platform/core/Game.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/MotionMachine.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/playground/PlayManager.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

TweenArgs linearLocalMove(const Vec3& target, float time) {
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

TweenArgs linearPingPong(const Vec3& target, float time) {
    return TweenArgs().target(target).ease(EaseKind::linear).loop(LoopKind::pingPong).time(time);
}

constexpr int kCountThreshold = 4;
constexpr float kWalkTime = 0.5f;

// The rope: the pet stands at its place and hops up to the top and back.
const Vec3 kRopePlace{-0.41f, 0.3f, 0.0f};
const Vec3 kHopTop{-0.41f, 1.2f, 0.0f};
constexpr float kHopTime = 0.2f;
const Vec3 kRopeOtherPetScale{1.2f, 1.2f, 1.2f};
constexpr int kRopeStartChild = 0;  // the start control, hidden while the pet hops

// The music: four times the pet's pace, a pulse and a sway, legs up every 3 s.
const Vec3 kMusicPlace{-2.0f, 1.16f, 0.0f};
const Vec3 kMusicPetScale{1.16f, 1.16f, 1.16f};
const Vec3 kPulseGrowth{0.05f, 0.05f, 0.1f};
constexpr float kPulseTime = 0.2f;
constexpr float kSwayAngle = 2.0f;
constexpr float kSwayTime = 0.2f;
constexpr float kDanceSpeedUp = 4.0f;
constexpr float kDanceSlowDown = 0.25f;
constexpr float kLegsUpAfter = 2.0f;
constexpr float kLegsUpRest = 1.0f;
constexpr const char* kLegsUp = "LegsUp";
constexpr const char* kJumping = "Jumping";
constexpr float kStopTime = 0.2f;
constexpr int kRigChild = 0;  // the pet's child that carries its motion machine

// The piano: a random note; the notes from 7 up silence the background music.
const Vec3 kPianoPlace{-4.36f, -1.42f, 0.0f};
const Vec3 kPianoPetScale{0.41f, 0.41f, 0.41f};
constexpr int kLoudNotesFrom = 7;
constexpr float kPressedKeyAlpha = 0.1f;
constexpr float kPianoSwayX = -3.0f;
constexpr float kPianoSwayTime = 0.5f;
const Vec3 kPianoRest{-3.0f, -1.15f, 0.0f};
const Vec3 kPianoRestScale{0.417f, 0.417f, 0.417f};
const Vec3 kPianoRestTilt{0.0f, 0.0f, 3.0f};

// The spring: the pet stands on its top and is squashed with it.
const Vec3 kOnSpring{0.0f, 3.25f, 0.0f};
const Vec3 kSpringSquash{1.0f, 0.75f, 1.0f};
const Vec3 kSpringTwist{0.0f, -5.0f, 0.0f};
constexpr float kBounceTime = 1.0f;
const Vec3 kSpringRestScale{1.0f, 1.0f, 1.0f};
const Vec3 kSpringRestTwist{0.0f, 5.0f, 0.0f};
const Vec3 kBesideSpring{-1.0f, -0.24f, 0.0f};
const Vec3 kOffSpringScale{0.41f, 0.41f, 0.41f};
const Vec3 kUpright{0.0f, 0.0f, 0.0f};

Vec3 swayTo(int draw) { return Vec3(0.0f, 0.0f, draw == 1 ? -kSwayAngle : kSwayAngle); }

Ref<MotionMachine> rigOf(const Ref<SceneObject>& pet) { return pet->childAt(kRigChild)->find<MotionMachine>(); }

}  // namespace

// ---- rope ---------------------------------------------------------------------

void PlayManager::RopeClick() {
    // Ends what another activity left running before the pet is placed here,
    // so the reset below finds nothing to end.
    endRunningActivities();
    SoundsManagerr::instance->ApplySound->play();
    Plant->parent()->setShown(false);
    isHit2 = true;
    isHit = true;
    isRope = true;
    ball->setShown(false);
    ropeButton->setShown(true);
    rope->setShown(true);
    for (const Ref<SceneObject>& other : {tapText, TryAgainText, MusicButton, MusicPlayer, FrisBee})
        other->setShown(false);

    const Ref<SceneObject> pet = playingPet();
    pet->setLocalScale(kRopeOtherPetScale);
    stopTweens(pet);
    tweenMove(pet, linearLocalMove(kRopePlace, kWalkTime));
    startSequence(this, &PlayManager::repos);

    for (const Ref<SceneObject>& other : {Piano, spring, springButton}) other->setShown(false);
    DisAbleMudHouse();
    housButton->clickable = true;
}

// The same walk once more, unless the child has started hopping meanwhile:
// the walk would end the hop while the rope goes on turning.
Sequence PlayManager::repos() {
    co_await wait(kWalkTime);
    if (isJumping) co_return;
    tweenMove(playingPet(), linearLocalMove(kRopePlace, kWalkTime));
}

void PlayManager::StartJumping() {
    isJumping = true;
    ropeButton->childAt(kRopeStartChild)->setShown(false);
    rope->find<MotionMachine>()->setEnabled(true);
    tweenMove(playingPet(), linearLocalMove(kHopTop, kHopTime).loop(LoopKind::pingPong));
    SoundSource& jump = SoundsManagerr::instance->JumpSound.get();
    if (!jump.playing()) jump.play();
    countAction(kCountThreshold);
}

void PlayManager::StopJumping() {
    isJumping = false;
    SoundsManagerr::instance->JumpSound->stop();
    ropeButton->childAt(kRopeStartChild)->setShown(true);
    rope->find<MotionMachine>()->setEnabled(false);
    tweenMove(playingPet(), linearLocalMove(kRopePlace, kWalkTime));
}

// ---- music --------------------------------------------------------------------

void PlayManager::MusicClick() {
    SoundsManagerr::instance->JumpSound->stop();
    SoundsManagerr::instance->ApplySound->play();
    for (const Ref<SceneObject>& other : {Piano, spring, springButton}) other->setShown(false);
    DisAbleMudHouse();
    housButton->clickable = true;
    for (const Ref<SceneObject>& other : {ball, ropeButton, rope, tapText, TryAgainText, FrisBee})
        other->setShown(false);
    isRope = true;
    Plant->parent()->setShown(false);
    MusicPlayer->setShown(true);
    MusicButton->setShown(true);
    const Ref<SceneObject> pet = playingPet();
    pet->setLocalScale(kMusicPetScale);
    tweenMove(pet, linearLocalMove(kMusicPlace, kWalkTime));
}

// A second start while the dance runs restarts the legs-up chain and the
// sway, but keeps the pace and pulses from the size the dance began at.
void PlayManager::StartMusic() {
    SoundSource& music = SoundsManagerr::instance->MusicSound.get();
    if (!music.playing()) music.play();
    MusicEffect->setShown(true);

    const Ref<SceneObject> pet = playingPet();
    if (!dancing_) {
        rigOf(pet)->speed *= kDanceSpeedUp;
        danceRestScale_ = pet->localScale();
        dancing_ = true;
    }
    tweenScale(pet, linearPingPong(danceRestScale_ + kPulseGrowth, kPulseTime));
    rand = game().random().rangeInt(0, 2);
    tweenRotate(pet, linearPingPong(swayTo(rand), kSwayTime));

    countAction(kCountThreshold);

    stopByName(this, kJumping);
    startByName(this, kJumping);
}

// Each run starts the next by name, so one stop by name ends the chain.
Sequence PlayManager::Jumping() {
    co_await wait(kLegsUpAfter);
    rigOf(playingPet())->jumpTo(kLegsUp);
    co_await wait(kLegsUpRest);
    startByName(this, kJumping);
}

void PlayManager::StopMusic() {
    stopByName(this, kJumping);
    MusicEffect->setShown(false);
    SoundsManagerr::instance->MusicSound->stop();
    const Ref<SceneObject> pet = playingPet();
    stopTweens(pet);
    // Only a running dance is slowed down again: a stop before any start
    // would leave the pet four times slower.
    if (dancing_) rigOf(pet)->speed *= kDanceSlowDown;
    dancing_ = false;
    tweenScale(pet, TweenArgs().target(kMusicPetScale).ease(EaseKind::linear).time(kStopTime));
    tweenRotate(pet, kUpright, kStopTime);
    stopByName(this, kJumping);
}

// ---- piano --------------------------------------------------------------------

void PlayManager::ShowPiano() {
    for (const Ref<SceneObject>& other :
         {ball, tapText, TryAgainText, MusicButton, MusicPlayer, rope, ropeButton, FrisBee, Piano, Plant->parent()})
        other->setShown(false);
    DisAbleMudHouse();
    housButton->clickable = true;
    Piano->setShown(true);
    spring->setShown(false);
    springButton->setShown(false);
    const Ref<SceneObject> pet = playingPet();
    tweenMove(pet, linearLocalMove(kPianoPlace, kWalkTime));
    pet->setLocalScale(kPianoPetScale);
}

// Whichever key was pressed, the note is drawn at random; the key only glows.
void PlayManager::PlayPiano() {
    const Ref<SceneObject> key = game().system<UiSelection>().pressed;
    if (pianoSounds.empty()) return;
    const int note = game().random().rangeInt(0, static_cast<int>(pianoSounds.size()));
    if (note >= kLoudNotesFrom) bgSound->stop();
    for (const Ref<SoundSource>& n : pianoSounds) n->stop();
    pianoSounds.at(static_cast<std::size_t>(note))->play();

    for (int i = 0; i < PianoButtonParent->childTotal(); ++i) {
        UiPicture& picture = PianoButtonParent->childAt(i)->find<UiPicture>().get();
        cl = picture.colour;
        cl.a = 0.0f;
        picture.colour = cl;
    }
    const int pressed = IndexNamedButton::parse(key->name());
    UiPicture& glow = PianoButtonParent->childAt(pressed)->find<UiPicture>().get();
    cl = glow.colour;
    cl.a = kPressedKeyAlpha;
    glow.colour = cl;

    if (!pianoParticles->playing()) pianoParticles->play();
    isPiano = true;
    pianoSwaying_ = true;

    const Ref<SceneObject> pet = playingPet();
    tweenRotate(pet, linearPingPong(swayTo(game().random().rangeInt(0, 2)), kSwayTime));
    const Vec3 swayEnd{kPianoSwayX, pet->position().y, 0.0f};
    tweenMove(pet, linearLocalMove(swayEnd, kPianoSwayTime).loop(LoopKind::pingPong));
}

void PlayManager::StopPiano() {
    const Ref<SceneObject> pet = playingPet();
    tweenMove(pet, linearLocalMove(kPianoRest, kWalkTime));
    tweenScale(pet, TweenArgs().target(kPianoRestScale).ease(EaseKind::linear).time(kWalkTime));
    tweenRotate(pet, kPianoRestTilt, kStopTime);
    pianoParticles->stop();
    pianoSwaying_ = false;
}

// ---- spring -------------------------------------------------------------------

void PlayManager::EnableSpring() {
    for (const Ref<SceneObject>& other :
         {ball, tapText, TryAgainText, MusicButton, MusicPlayer, rope, ropeButton, FrisBee, Piano, Plant->parent()})
        other->setShown(false);
    spring->setShown(true);
    springButton->setShown(true);
    DisAbleMudHouse();
    housButton->clickable = true;
    const Ref<SceneObject> pet = playingPet();
    putOnSpring(pet);
    tweenMove(pet, linearLocalMove(kOnSpring, kWalkTime));
}

void PlayManager::StartSpring() {
    const Ref<SceneObject> pet = playingPet();
    putOnSpring(pet);
    tweenMove(pet, linearLocalMove(kOnSpring, kWalkTime));
    rand2 = game().random().rangeInt(1, 3);
    SpringBottom->find<ClipPlayer>()->setEnabled(true);
    const TweenArgs bounce = TweenArgs().ease(EaseKind::easeOutBounce).loop(LoopKind::pingPong).time(kBounceTime);
    tweenScale(SpringBottom, TweenArgs(bounce).target(kSpringSquash));
    tweenRotate(SpringBottom, TweenArgs(bounce).target(kSpringTwist));
    springBouncing_ = true;
    countAction(kCountThreshold);
}

void PlayManager::putOnSpring(const Ref<SceneObject>& pet) {
    if (pet->parent() != SpringBottom) petHome_ = pet->parent();
    pet->setParent(SpringBottom, true);
}

void PlayManager::StopSpring() {
    const TweenArgs settle = TweenArgs().ease(EaseKind::linear).time(kStopTime);
    tweenScale(SpringBottom, TweenArgs(settle).target(kSpringRestScale));
    tweenRotate(SpringBottom, TweenArgs(settle).target(kSpringRestTwist));
    const Ref<SceneObject> pet = playingPet();
    tweenMove(pet, linearLocalMove(kBesideSpring, kWalkTime));
    pet->setLocalScale(kOffSpringScale);
    pet->setLocalRotation(kUpright);
    SpringBottom->find<ClipPlayer>()->setEnabled(false);
    springBouncing_ = false;
}

// ---- what another activity must not leave running ------------------------------

void PlayManager::endRunningActivities() {
    const Ref<SceneObject> pet = playingPet();
    const bool petMoving = isJumping || dancing_ || pianoSwaying_;
    if (isJumping) {
        isJumping = false;
        SoundsManagerr::instance->JumpSound->stop();
        ropeButton->childAt(kRopeStartChild)->setShown(true);
        rope->find<MotionMachine>()->setEnabled(false);
    }
    if (petMoving) {
        stopTweens(pet);
        pet->setLocalRotation(kUpright);
    }
    if (dancing_) {
        stopByName(this, kJumping);
        MusicEffect->setShown(false);
        SoundsManagerr::instance->MusicSound->stop();
        rigOf(pet)->speed *= kDanceSlowDown;
        pet->setLocalScale(danceRestScale_);
        dancing_ = false;
    }
    if (pianoSwaying_) {
        pianoParticles->stop();
        pianoSwaying_ = false;
    }
    if (springBouncing_) {
        stopTweens(SpringBottom);
        SpringBottom->setLocalScale(kSpringRestScale);
        SpringBottom->setLocalRotation(kSpringRestTwist);
        SpringBottom->find<ClipPlayer>()->setEnabled(false);
        springBouncing_ = false;
    }
    // Hidden with the spring, a pet left on it would vanish.
    if (pet->parent() == SpringBottom) {
        pet->setParent(petHome_, true);
        pet->setLocalRotation(kUpright);
    }
    stopByName(this, "StopMud");
    stopByName(this, "StopMud2");
    sl->object().setShown(false);
}

}  // namespace careday
