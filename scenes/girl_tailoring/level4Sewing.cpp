// The tailoring level's sewing: after the cut the machine and a spool of
// thread come in; the thread put on the machine shows its button, holding the
// button runs the stitching and letting go freezes it, and the stitching
// clip's end brings the decoration panel in. The skip button ends the
// cutting at once and starts the same sewing.
#include "platform/core/Game.h"
#include "platform/media/ClipPlayer.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/girl_tailoring/Drag2N.h"
#include "scenes/girl_tailoring/deco.h"
#include "scenes/girl_tailoring/level4.h"

namespace careday {

namespace {

constexpr const char* kMachineClip = "machine";
constexpr const char* kSewingFlag = "isMachine";
constexpr const char* kThreadedLine = "work";

// The backgrounds change 1.5 s in, the machine arrives at 2.5 s, the thread at 4 s.
constexpr float kFirstWait = 1.0f;
constexpr float kSecondWait = 0.5f;
constexpr float kBackgroundWait = 0.5f;
constexpr float kMachineWait = 0.5f;
const Vec3 kMachineIn{0.71f, -2.29f, 0.0f};
constexpr float kMachineInTime = 0.5f;
const Vec3 kThreadIn{3.65f, -0.44f, 0.0f};
constexpr float kThreadInTime = 1.5f;
const Vec3 kMachineRunning{1.15f, 1.15f, 1.15f};

// When the stitching is done the thread leaves upwards and the sewn cloth
// settles in the middle.
const Vec3 kThreadAway{0.0f, 12.0f, 0.0f};
constexpr float kThreadAwayTime = 0.5f;
const Vec3 kSewnCloth{-0.21f, -0.11f, 0.0f};
const Vec3 kSewnClothScale{0.95f, 0.95f, 0.0f};
constexpr float kSewnClothTime = 0.5f;

TweenArgs linearTo(const Vec3& target, float time) {
    return TweenArgs().target(target).ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

Ref<UiPicture> pressedPicture(Game& game) { return game.system<UiSelection>().pressed->find<UiPicture>(); }

}  // namespace

Sequence level4::sewMachineCome() {
    co_await wait(kFirstWait);
    co_await wait(kSecondWait);
    fullScreenEffect->play();
    ApplyEffect->play();
    bg->setShown(false);
    whitesketchParent->setShown(false);
    bg1->setShown(true);
    co_await wait(kBackgroundWait);
    tweenMove(machine, linearTo(kMachineIn, kMachineInTime));
    maskParent->setShown(true);
    whitestich->setShown(true);
    co_await wait(kMachineWait);
    tweenMove(thread, linearTo(kThreadIn, kThreadInTime));
    bgN->setShown(false);
}

void level4::threadwork() {
    thread->find<Drag2N>()->isStop = true;
    game().log().line(kThreadedLine);
    ApplyEffect->play();
    explosion->play();
    thread->find<ClipPlayer>()->play();
    machineBtn->setShown(true);
}

void level4::machineOn() {
    stichCloth->setEnabled(true);
    machine->find<ClipPlayer>()->play(kMachineClip);
    pressedPicture(game())->picture = machineOnBtn;
    stichCloth->setFlag(kSewingFlag, true);
    machine->setLocalScale(kMachineRunning);
}

// The stitching freezes where it is; the next press goes on from there.
void level4::machineOFf() {
    pressedPicture(game())->picture = machineOffBtn;
    stichCloth->setEnabled(false);
    machine->find<ClipPlayer>()->stop();
}

void level4::stichingDone() {
    fullScreenEffect->play();
    deco::instance->ShowButtonGrid();
    whitestich->setShown(false);
    stichCloth->setEnabled(false);
    tweenMove(thread, linearTo(kThreadAway, kThreadAwayTime));
    machineBtn->setShown(false);
    explosion->play();
    completionSound->play();
    machine->setShown(false);
    tweenMove(cuttedCloth, linearTo(kSewnCloth, kSewnClothTime));
    tweenScale(cuttedCloth, TweenArgs()
                                .target(kSewnClothScale)
                                .ease(EaseKind::easeInOutBounce)
                                .loop(LoopKind::none)
                                .time(kSewnClothTime));
}

// The skip: the cutting ends at once as its eighth segment would end it, but
// the sewing starts first. It loads no scene.
void level4::loadLevel2C() {
    const Ref<SceneObject> skip = game().system<UiSelection>().pressed;
    for (const Ref<SceneObject>& o : PPPPPop) o->setShown(false);
    startSequence(this, &level4::sewMachineCome);
    finishCutting();
    skip->setShown(false);
}

}  // namespace careday
