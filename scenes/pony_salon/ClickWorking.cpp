#include "scenes/pony_salon/ClickWorking.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/drag/HoldToRun.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {
// Where the finished steamer drives off to, parent-relative, out of the view.
const Vec3 kDriveOffTarget{-10.0f, 1.893f, 0.0f};
constexpr float kDriveOffTime = 1.0f;
}  // namespace

Ref<ClickWorking> ClickWorking::instance;

void ClickWorking::describe(ClassBuilder<ClickWorking>& c) {
    c.field("isMachine", &ClickWorking::isMachine)
        .field("MachineHand", &ClickWorking::MachineHand)
        .field("steamParticles", &ClickWorking::steamParticles)
        .field("SatusSlider", &ClickWorking::SatusSlider)
        .field("VibratingObject", &ClickWorking::VibratingObject)
        .field("MachineButton", &ClickWorking::MachineButton)
        .method("StartMachine", &ClickWorking::StartMachine)
        .method("StopMachine", &ClickWorking::StopMachine);
    addSequence(c, "VibrateOn2", &ClickWorking::VibrateOn2);
}
CAREDAY_REGISTER(ClickWorking);

void ClickWorking::onCreate() { instance = refAs<ClickWorking>(); }

// Each press starts its own tick sequence; the one before ends only at its next tick.
void ClickWorking::StartMachine() {
    isMachine = true;
    startSequence(this, &ClickWorking::VibrateOn2);
    MachineHand->setShown(false);
    steamParticles->setShown(true);
    SoundsManagerr::instance->SteamerSound->play();
}

void ClickWorking::StopMachine() {
    isMachine = false;
    MachineHand->setShown(true);
    steamParticles->setShown(false);
    SoundsManagerr::instance->SteamerSound->stop();
}

// The tick after a wait runs whatever isMachine is by then: a release lets the
// pending tick run once more. A sequence still waiting when another one
// completes the bar (after a quick release and press) ends instead: its tick
// would bring the emptied bar back and vibrate a machine that has left.
Sequence ClickWorking::VibrateOn2() {
    if (!isMachine) co_return;
    const int completionsAtStart = completions_;
    do {
        co_await wait(HoldToRun::kTickWait);
        if (completions_ != completionsAtStart) co_return;
        const bool full = HoldToRun::tick(VibratingObject, SatusSlider.get());
        SatusSlider->object().setShown(true);
        if (full) complete();
    } while (isMachine);
}

// The steamer's sound goes on: only the release stops it.
void ClickWorking::complete() {
    ++completions_;
    UiSlider& bar = SatusSlider.get();
    bar.object().setShown(false);
    bar.setValue(0.0f);
    SoundsManagerr& bank = SoundsManagerr::instance.get();
    bank.CompletionSound->play();
    bank.speakingSound();
    MachineHand->setShown(false);
    steamParticles->setShown(false);
    tweenMove(VibratingObject, TweenArgs()
                                   .target(kDriveOffTarget)
                                   .local()
                                   .time(kDriveOffTime)
                                   .ease(EaseKind::linear)
                                   .loop(LoopKind::none));
    Level1Manager& salon = Level1Manager::instance.get();
    salon.doneButton->setShown(true);
    salon.FullScreenEffect->play();
    isMachine = false;
    MachineButton->setShown(false);
}

}  // namespace careday
