// Ball and frisbee: a tap throws the toy to a landing point, the pet fetches
// it, and the toy comes back to be tapped again, or falls away when missed.
#include <cstddef>

#include "platform/core/Game.h"
#include "platform/media/EffectEmitter.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "scenes/playground/PlayManager.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// Every move of these activities is linear and parent-relative; the toys and
// the pets stand under parents at the world origin.
TweenArgs linearLocalMove(const Vec3& target, float time) {
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

TweenArgs linearScale(const Vec3& target, float time) {
    return TweenArgs().target(target).ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

constexpr int kCountThreshold = 4;
constexpr float kTapMemory = 1.4f;  // a tap keeps the toy from falling this long

constexpr float kSpinTime = 1.0f;
constexpr float kFlightTime = 0.5f;
constexpr float kThrowScaleTime = 1.0f;
constexpr float kPetRunTime = 1.0f;
constexpr float kPetChosenWalkTime = 0.5f;

// The return, timed from the tap.
constexpr float kDropAfter = 0.5f;
constexpr float kDropTime = 0.5f;
constexpr float kLandAfter = 0.5f;  // 1.0 s
constexpr float kHopTime = 0.1f;
const Vec3 kSpinBack{0.0f, 0.0f, 0.0f};
constexpr float kSpinBackTime = 0.5f;
const Vec3 kBackToChild{0.0f, -2.0f, 0.0f};
constexpr float kBackTime = 0.6f;
constexpr float kHopDownAfter = 0.1f;  // 1.1 s
constexpr float kFallCheckAfter = 0.5f;  // 1.6 s
const Vec3 kFallenAway{0.0f, -6.0f, 0.0f};
constexpr float kFallTime = 0.6f;
constexpr float kMissAfter = 2.0f;  // 3.6 s

constexpr int kHintChild = 0;  // hidden by a throw
constexpr int kMissChild = 1;  // hidden by a throw, shown again when missed

}  // namespace

// The two toys differ only in these constants.
struct PlayManager::ToyRules {
    Ref<SceneObject> PlayManager::*toy;
    bool PlayManager::*flag;
    const char* flagSequence;
    Vec3 spin;
    Vec3 flight;      // added to the landing point; x turns to either side when sideways
    bool sideways;    // a draw after the spin picks +x for 0 and -x for 1
    Vec3 throwScale;
    Vec3 hop;         // the pet's hop on the landing point
    Vec3 returnScale;
};

const PlayManager::ToyRules& PlayManager::rulesOf(Toy toy) {
    static const ToyRules kBall{&PlayManager::ball, &PlayManager::isHit, "hit",
                                Vec3(0.0f, 0.0f, 175.0f), Vec3(0.0f, 1.0f, 0.0f), false,
                                Vec3(0.5f, 0.5f, 0.67f), Vec3(0.0f, 0.4f, 0.0f), Vec3(1.75f, 1.75f, 1.75f)};
    static const ToyRules kFrisbee{&PlayManager::FrisBee, &PlayManager::isHit2, "hit2",
                                   Vec3(0.0f, 0.0f, 30.0f), Vec3(5.0f, 2.0f, 0.0f), true,
                                   Vec3(0.2f, 0.2f, 0.3f), Vec3(0.0f, 0.3f, 0.0f), Vec3(1.0f, 1.0f, 1.0f)};
    return toy == Toy::ball ? kBall : kFrisbee;
}

// ---- choosing a toy -----------------------------------------------------------

void PlayManager::BallClick() {
    static const Vec3 kBallStart{0.0f, -2.0f, 0.0f};
    static const Vec3 kPetPlace{-1.91f, 1.34f, 0.0f};

    isRope = false;
    SoundsManagerr::instance->ApplySound->play();

    ball->setPosition(kBallStart);
    ball->setShown(true);
    tapText->setShown(true);

    for (const Ref<SceneObject>& other : {TryAgainText, MusicButton, MusicPlayer, Plant->parent(), rope, ropeButton,
                                          FrisBee, Piano, spring, springButton})
        other->setShown(false);

    DisAbleMudHouse();
    housButton->clickable = true;

    tweenMove(playingPet(), linearLocalMove(kPetPlace, kPetChosenWalkTime));
}

void PlayManager::FrisbeeClick() {
    static const Vec3 kFrisbeeStart{0.0f, -2.45f, 0.0f};
    static const Vec3 kFrisbeeStartScale{0.75f, 0.75f, 0.75f};
    static const Vec3 kPetPlace{-3.0f, 1.34f, 0.0f};

    SoundsManagerr::instance->ApplySound->play();
    for (const Ref<SceneObject>& other : {Piano, spring, springButton, Plant->parent()}) other->setShown(false);

    DisAbleMudHouse();
    housButton->clickable = true;

    isRope = false;
    tapText->setShown(true);
    for (const Ref<SceneObject>& other : {TryAgainText, ball, ropeButton, rope, MusicPlayer, MusicButton})
        other->setShown(false);

    FrisBee->setPosition(kFrisbeeStart);
    FrisBee->setShown(true);
    FrisBee->setLocalScale(kFrisbeeStartScale);

    tweenMove(playingPet(), linearLocalMove(kPetPlace, kPetChosenWalkTime));
}

// ---- a throw ------------------------------------------------------------------

void PlayManager::TapOnBall() { tapOnToy(Toy::ball); }

void PlayManager::TapOnBall2() { tapOnToy(Toy::frisbee); }

Vec3 PlayManager::landingPoint() const { return Poses.at(static_cast<std::size_t>(rand))->position(); }

void PlayManager::tapOnToy(Toy which) {
    const ToyRules& rules = rulesOf(which);
    const Ref<SceneObject> toy = this->*rules.toy;

    SoundsManagerr::instance->hitSound->play();
    toy->childAt(kHintChild)->setShown(false);
    toy->childAt(kMissChild)->setShown(false);
    tapText->setShown(false);
    TryAgainText->setShown(false);

    // Restarted, so the flag falls 1.4 s after the latest tap.
    this->*rules.flag = true;
    stopByName(this, rules.flagSequence);
    startByName(this, rules.flagSequence);

    rand = game().random().rangeInt(0, static_cast<int>(Poses.size()));
    const Vec3 landing = landingPoint();

    tweenRotate(toy, rules.spin, kSpinTime);
    Vec3 flight = rules.flight;
    if (rules.sideways && game().random().rangeInt(0, 2) == 1) flight.x = -flight.x;
    tweenMove(toy, linearLocalMove(landing + flight, kFlightTime));
    tweenScale(toy, linearScale(rules.throwScale, kThrowScaleTime));
    tweenMove(playingPet(), linearLocalMove(landing, kPetRunTime));

    countAction(kCountThreshold);

    startSequence(this, which == Toy::ball ? &PlayManager::BallBack : &PlayManager::BallBack2);
}

Sequence PlayManager::hit() {
    co_await wait(kTapMemory);
    isHit = false;
}

Sequence PlayManager::hit2() {
    co_await wait(kTapMemory);
    isHit2 = false;
}

Sequence PlayManager::BallBack() { return toyBack(Toy::ball); }

Sequence PlayManager::BallBack2() { return toyBack(Toy::frisbee); }

// The landing point, the flag and the pet are read again at every step: a
// later throw steers the rest of an earlier one.
Sequence PlayManager::toyBack(Toy which) {
    const ToyRules& rules = rulesOf(which);

    co_await wait(kDropAfter);
    tweenMove(this->*rules.toy, linearLocalMove(landingPoint(), kDropTime));

    co_await wait(kLandAfter);
    {
        const Ref<SceneObject> toy = this->*rules.toy;
        const Vec3 landing = landingPoint();
        HitEffect->setPosition(landing);
        HitEffect->find<EffectEmitter>()->play();
        tweenMove(playingPet(), linearLocalMove(landing + rules.hop, kHopTime));
        tweenRotate(toy, kSpinBack, kSpinBackTime);
        tweenMove(toy, linearLocalMove(kBackToChild, kBackTime));
        tweenScale(toy, linearScale(rules.returnScale, kBackTime));
    }

    co_await wait(kHopDownAfter);
    tweenMove(playingPet(), linearLocalMove(landingPoint(), kHopTime));

    co_await wait(kFallCheckAfter);
    if (!(this->*rules.flag)) tweenMove(this->*rules.toy, linearLocalMove(kFallenAway, kFallTime));

    co_await wait(kMissAfter);
    if (this->*rules.flag) co_return;
    (this->*rules.toy)->childAt(kMissChild)->setShown(true);
    if (isRope) co_return;
    TryAgainText->setShown(true);
    SoundsManagerr::instance->failSound->play();
}

}  // namespace careday
