/*
 * Moves a cart by stepping its physics body each frame while isRunning is set, and plays a timed
 * jump made of tweens and a delayed sequence. Run, Back and StopHorse switch the flag, the speed
 * and the helper scripts together, so the animation and the motion start and stop as one. Jump
 * stops the drive first, then ReEnableJump gives back the button and the gravity. The mode buttons
 * store a number that the first frame reads to pick the background.
 */
#include "scenes/riding/HorseController.h"

#include <cmath>
#include <string>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/input/PointerInput.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/motion/Rotate.h"

namespace careday {

namespace {

constexpr const char* kMode = "Mode";
constexpr const char* kRidingScene = "Riding";
constexpr const char* kPlayGround = "PlayGround";
constexpr const char* kHomeScene = "selection";

// The sign alone sets the direction, as onFrame multiplies the cart's right vector by it.
constexpr float kForward = 10.0f;
constexpr float kBackward = -10.0f;

// The jump: up and forward with gravity off, a nose-down tilt, then gravity
// back at five times.
const Vec3 kJumpBy{3.0f, 3.0f, 0.0f};
constexpr float kJumpTime = 0.5f;
const Vec3 kJumpTilt{0.0f, 0.0f, -3.0f};
// Runs 0.1 s longer than the 0.5 s jump move, so gravity returns once the rise is over.
constexpr float kJumpLock = 0.6f;
constexpr float kFallFactor = 5.0f;
// The cart comes level again as it falls, so later drives run along the ground.
constexpr float kLevelTime = 0.3f;
const Vec3 kLevel{0.0f, 0.0f, 0.0f};

// Pi / 180, because the rotation is kept in degrees while std::cos and std::sin take radians.
constexpr float kRadiansPerDegree = 0.017453292519943295f;

}  // namespace

void HorseController::describe(ClassBuilder<HorseController>& c) {
    c.field("rb", &HorseController::rb)
        .field("BackGrounds", &HorseController::BackGrounds)
        .field("CoinsText", &HorseController::CoinsText)
        .field("tempInt", &HorseController::tempInt)
        .field("CoinPrefabe", &HorseController::CoinPrefabe)
        .field("CoinBar", &HorseController::CoinBar)
        .field("temp", &HorseController::temp)
        .field("coinsCounter", &HorseController::coinsCounter)
        .field("anim", &HorseController::anim)
        .field("horse", &HorseController::horse)
        .field("Player", &HorseController::Player)
        .field("speed", &HorseController::speed)
        .field("isRunning", &HorseController::isRunning)
        .field("Tyres", &HorseController::Tyres)
        .field("horseSound", &HorseController::horseSound)
        .field("JumpButton", &HorseController::JumpButton)
        .field("jumpSound", &HorseController::jumpSound);
    c.method("Run", &HorseController::Run)
        .method("Back", &HorseController::Back)
        .method("StopHorse", &HorseController::StopHorse)
        .method("Jump", &HorseController::Jump)
        .method("SelectMode", &HorseController::SelectMode)
        .method("PlayLevel", &HorseController::PlayLevel)
        .method("home", &HorseController::home)
        .method("replay", &HorseController::replay);
    addSequence(c, "ReEnableJump", &HorseController::ReEnableJump);
}
CAREDAY_REGISTER(HorseController);

void HorseController::onFirstFrame() {
    rb = Player->find<PhysicsBody>();
    // All backgrounds are hidden first, so whatever the scene left visible, just the chosen one
    // shows.
    for (const auto& background : BackGrounds) background->setShown(false);
    int mode = game().settings().readInt(kMode);
    // A stored number with no background behind it shows the first one.
    if (mode < 0 || mode >= static_cast<int>(BackGrounds.size())) {
        game().log().line("HorseController: no background " + std::to_string(mode) + "; the first is shown");
        mode = 0;
    }
    // With three backgrounds, a stored 2 shows the last and a stored 3 falls back to 0. The list
    // needs at least one entry, since at(0) throws on an empty one.
    BackGrounds.at(static_cast<std::size_t>(mode))->setShown(true);
}

void HorseController::onFrame() {
    if (isRunning) {
        const Vec3 at = Player->position();
        const float turn = Player->rotation().z * kRadiansPerDegree;
        // The cart's own right: (1, 0) when level, (0, 1) when turned by 90 degrees. With a speed
        // of 10 and a physics step of 0.02, a level cart is moved 0.2 along x in this call.
        const Vec2 right(std::cos(turn), std::sin(turn));
        rb->stepTo(Vec2(at) + right * game().time().physicsStep * speed);
    }
    // Space jumps even while the button is locked.
    if (game().system<PointerInput>().keyPressed(Key::Space)) Jump();
}

// Turns on or off what Run, Back and StopHorse have in common. The RotateHelper on the horse's
// child 0 is left to the callers, because stopping must also level that child.
void HorseController::moving(bool on) {
    anim->setEnabled(on);
    horse->find<ScaleHelper2>()->setEnabled(on);
    for (const auto& tyre : Tyres) tyre->find<Rotate>()->setEnabled(on);
}

void HorseController::Run() {
    horseSound->play();
    moving(true);
    horse->childAt(0)->find<RotateHelper>()->setEnabled(true);
    speed = kForward;
    isRunning = true;
}

// Mirrors Run with a negative speed, but does not start horseSound.
void HorseController::Back() {
    moving(true);
    speed = kBackward;
    isRunning = true;
    horse->childAt(0)->find<RotateHelper>()->setEnabled(true);
}

void HorseController::StopHorse() {
    horseSound->stop();
    moving(false);
    speed = 0.0f;
    isRunning = false;
    const Ref<SceneObject> bob = horse->childAt(0);
    bob->find<RotateHelper>()->setEnabled(false);
    // Done after the helper is off; otherwise the horse could stay at the angle its swing had
    // reached.
    bob->setLocalRotation(kLevel);
}

void HorseController::Jump() {
    jumpSound->play();
    rb->gravityFactor = 0.0f;
    // Clears isRunning, so onFrame no longer steps the body while the tween moves the same cart.
    // The cart stands still after the jump until Run or Back is called.
    StopHorse();
    JumpButton->clickable = false;
    isRunning = false;
    tweenMove(Player, TweenArgs()
                          .target(Player->position() + kJumpBy)
                          .ease(EaseKind::linear)
                          .loop(LoopKind::none)
                          .time(kJumpTime)
                          .local());
    tweenRotate(Player, TweenArgs().target(kJumpTilt).time(kJumpTime));
    startSequence(this, &HorseController::ReEnableJump);
}

Sequence HorseController::ReEnableJump() {
    co_await wait(kJumpLock);
    JumpButton->clickable = true;
    // The factor stays at 5 after landing, until the next jump sets it to 0.
    rb->gravityFactor = kFallFactor;
    // Starts 0.6 s into the jump and takes 0.3 s, so the cart is level about 0.9 s after the jump
    // began.
    tweenRotate(Player, TweenArgs().target(kLevel).time(kLevelTime).ease(EaseKind::linear));
}

// A mode button is named by the background it shows; a name that is no
// number stores nothing and stays here.
void HorseController::SelectMode() {
    const Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    const int mode = IndexNamedButton::parse(pressed->name());
    // Must come before the load: the riding scene's onFirstFrame reads this number to choose its
    // background.
    game().settings().writeInt(kMode, mode);
    game().scenes().load(kRidingScene);
}

void HorseController::PlayLevel() { game().scenes().load(kPlayGround); }

void HorseController::home() { game().scenes().load(kHomeScene); }

void HorseController::replay() { game().scenes().load(game().scenes().activeName()); }

}  // namespace careday
