/*
 * Plays the toilet scene as two timed sequences, each started by something the player does.
 * startComot sends the pet in and starts ShowClock, whose last act is to switch on the tissue.
 * TissueTouch then starts HideCurtain, which brings the pet out and celebrates. Nothing waits for
 * a tween to end: the steps fit together only because each wait is longer than the tween before
 * it, so the times must be changed together.
 */
#include "scenes/care_day/ComotLevel.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr float kTweenTime = 0.5f;
const Vec3 kKittyInside{0.63f, -0.22f, 0.0f};
const Vec3 kKittyInsideScale{0.267f, 0.267f, 0.267f};
const Vec3 kKittyOut{-3.36f, -2.33f, 0.0f};
const Vec3 kKittyOutScale{0.37f, 0.37f, 0.37f};
const Vec3 kHandAway{-2.21f, -1.86f, 0.0f};
const Vec3 kCurtainOpen{0.2f, 1.0f, 1.0f};
constexpr int kTissueInHandChild = 0;

// From the press: the curtain at 1 s, the clock from 3 s to 8 s, the hand at 8.5 s.
constexpr float kCurtainWait = 1.0f;
constexpr float kClockWait = 2.0f;
constexpr float kClockTime = 5.0f;
constexpr float kHandWait = 0.5f;
// From the tissue: the curtain opens after 1 s, the pet comes out 1 s later.
constexpr float kOpenWait = 1.0f;
constexpr float kOutWait = 1.0f;

constexpr const char* kHomeScene = "MainMenu";
constexpr const char* kThisScene = "comotLevel";
constexpr const char* kBackScene = "WashroomSpa";

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

// Moves add .local() to this, because their targets are parent-relative; scales use it as it is.
TweenArgs linear(const Vec3& to) {
    return TweenArgs().target(to).time(kTweenTime).ease(EaseKind::linear).loop(LoopKind::none);
}

void playAt(EffectEmitter& effect, const Ref<SceneObject>& at) {
    effect.object().setPosition(at->position());
    effect.play();
}

}  // namespace

Ref<ComotLevel> ComotLevel::instance;

void ComotLevel::describe(ClassBuilder<ComotLevel>& c) {
    c.field("curtain", &ComotLevel::curtain)
        .field("kitty1", &ComotLevel::kitty1)
        .field("HitEffect", &ComotLevel::HitEffect)
        .field("clockpanel", &ComotLevel::clockpanel)
        .field("unicornHand", &ComotLevel::unicornHand)
        .field("tissue", &ComotLevel::tissue)
        .field("fullScreenEffect", &ComotLevel::fullScreenEffect)
        .method("startComot", &ComotLevel::startComot)
        .method("TissueTouch", &ComotLevel::TissueTouch)
        .method("home", &ComotLevel::home)
        .method("Next", &ComotLevel::Next)
        .method("back", &ComotLevel::back);
    addSequence(c, "ShowClock", &ComotLevel::ShowClock);
    addSequence(c, "HideCurtain", &ComotLevel::HideCurtain);
}
CAREDAY_REGISTER(ComotLevel);

void ComotLevel::onFirstFrame() { instance = refAs<ComotLevel>(); }

void ComotLevel::startComot() {
    // The button is taken from the UI selection, not from a field, so this must be called from a
    // button's press.
    const Ref<SceneObject> button = game().system<UiSelection>().pressed;
    playAt(HitEffect.get(), button);
    bank().GuggleSound->play();
    tweenMove(kitty1, linear(kKittyInside).local());
    tweenScale(kitty1, linear(kKittyInsideScale));
    // With the button gone, the player has no means of starting a second ShowClock beside the
    // first.
    button->setShown(false);
    startSequence(this, &ComotLevel::ShowClock);
}

Sequence ComotLevel::ShowClock() {
    // The pet's tweens take 0.5 s, so it is in place half a second before the curtain starts to
    // close.
    co_await wait(kCurtainWait);
    curtain->find<ScaleHelper2>()->setEnabled(true);
    bank().SecssorSound->play();
    co_await wait(kClockWait);
    clockpanel->setShown(true);
    bank().DryerSound->play();
    bank().CombSound->play();
    co_await wait(kClockTime);
    clockpanel->setShown(false);
    bank().GuggleSound->play();
    co_await wait(kHandWait);
    unicornHand->setShown(true);
    // This opens the second half of the scene: the tissue's hit box comes on only once the hand is
    // out to receive it.
    tissue->find<HitBox>()->setEnabled(true);
    tissue->find<ScaleHelper2>()->setEnabled(true);
}

void ComotLevel::TissueTouch() {
    playAt(HitEffect.get(), unicornHand);
    unicornHand->find<HitBox>()->setEnabled(false);
    // The loose tissue is swapped for the one in the hand, which then travels along as the hand's
    // child.
    unicornHand->childAt(kTissueInHandChild)->setShown(true);
    tissue->setShown(false);
    tweenMove(unicornHand, linear(kHandAway).local());
    startSequence(this, &ComotLevel::HideCurtain);
}

Sequence ComotLevel::HideCurtain() {
    co_await wait(kOpenWait);
    // The hand's 0.5 s glide is over by now, so it is hidden at rest and not in mid-move.
    unicornHand->setShown(false);
    // Only x shrinks, to 0.2, so the curtain draws aside at full height. It is done after 0.5 s,
    // half a second before the pet moves.
    tweenScale(curtain, linear(kCurtainOpen));
    bank().SecssorSound->play();
    co_await wait(kOutWait);
    tweenMove(kitty1, linear(kKittyOut).local());
    // Going from 0.267 to 0.37 makes the pet about 1.4 times larger as it comes forward.
    tweenScale(kitty1, linear(kKittyOutScale));
    // The celebration starts along with the pet's last move, 2 s after the tissue was touched,
    // while the pet arrives at 2.5 s.
    fullScreenEffect->play();
    bank().CompletionSound->play();
    bank().speakingSound();
}

void ComotLevel::home() { game().scenes().load(kHomeScene); }
void ComotLevel::Next() { game().scenes().load(kThisScene); }
void ComotLevel::back() { game().scenes().load(kBackScene); }

}  // namespace careday
