// The fish machine of the feeding scene's fish panel: it runs while its
// button is held and stops by itself at the full bar, without a sound.
#include "platform/core/Game.h"
#include "platform/media/SoundSource.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/care_day/EatingManager.h"
#include "scenes/care_day/EatingManagerOld.h"
#include "shell/drag/HoldToRun.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {
constexpr int kButtonPressedChild = 0;
constexpr int kButtonIdleChild = 1;
constexpr int kFishRunningChild = 3;  // of the fish panel

// The fish machine has a hold button of its own: with the milk machine's
// button bound to both machines, a hold in the fish panel would run the milk
// machine too. The looks switched are those of the button held.
void showPressed(Game& game, bool pressed) {
    const Ref<SceneObject> button = game.system<UiSelection>().pressed;
    button->childAt(kButtonPressedChild)->setShown(pressed);
    button->childAt(kButtonIdleChild)->setShown(!pressed);
}

Ref<SceneObject> runningPicture() { return EatingManager::instance->FishZoom->childAt(kFishRunningChild); }
}  // namespace

void EatingManagerOld::StartMachine2() {
    SoundsManagerr::instance->TeethSound->play();
    isMachine2 = true;
    showPressed(game(), true);
    runningPicture()->setShown(true);
    // The bar shows whenever a machine runs, as for the milk.
    SatusSlider->object().setShown(true);
    startSequence(this, &EatingManagerOld::VibrateOn3);
}

void EatingManagerOld::StopMachine2() {
    isMachine2 = false;
    showPressed(game(), false);
    runningPicture()->setShown(false);
    SoundsManagerr::instance->TeethSound->stop();
}

Sequence EatingManagerOld::VibrateOn3() {
    while (isMachine2) {
        co_await wait(HoldToRun::kTickWait);
        if (!HoldToRun::tickAtRest(fish, SatusSlider.get())) continue;
        isMachine2 = false;
        UiSlider& bar = SatusSlider.get();
        bar.object().setShown(false);
        bar.setValue(0.0f);
        FullScreenEffect->play();
    }
}

}  // namespace careday
