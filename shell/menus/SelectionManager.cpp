/*
 * Takes a chooser scene from arrival to exit. The first frame settles the pending ad flag, shows
 * the list and tweens the scrollbar through a callback. Next works on the object UiSelection holds
 * as pressed: it plays the effects there, stores the number parsed from its name and starts waitt,
 * which loads the salon. The stored setting carries the choice onward, as the pony rig reads the
 * same key at its first frame.
 */
#include "shell/menus/SelectionManager.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "shell/ads/AdvertisingController.h"

namespace careday {

namespace {
constexpr const char* kAdFlag = "addd";
constexpr int kAdAsked = 1;
constexpr int kAdCleared = 0;
constexpr const char* kCurrentPony = "currentPony";
constexpr float kIntroFrom = 1.0f;  // the scrollbar's value when the scene opens
constexpr float kIntroTo = 0.19f;
constexpr float kIntroTime = 1.0f;
const Vec3 kChosenWobble{1.0f, 1.0f, 1.0f};
constexpr float kChosenWobbleTime = 1.0f;
constexpr float kLoadDelay = 1.0f;
constexpr const char* kHomeScene = "MainMenu";
constexpr const char* kSalonScene = "Level1";
}  // namespace

void SelectionManager::describe(ClassBuilder<SelectionManager>& c) {
    c.field("scrollerr", &SelectionManager::scrollerr)
        .field("sb", &SelectionManager::sb)
        .field("buttonsound", &SelectionManager::buttonsound)
        .field("selectionSoudn", &SelectionManager::selectionSoudn)
        .field("startEffect", &SelectionManager::startEffect)
        .method("home", &SelectionManager::home)
        .method("Next", &SelectionManager::Next)
        .method("tweenOnUpdateCallBack1", &SelectionManager::tweenOnUpdateCallBack1);
    addSequence(c, "waitt", &SelectionManager::waitt);
}
CAREDAY_REGISTER(SelectionManager);

void SelectionManager::onFirstFrame() {
    SettingsStore& settings = game().settings();
    if (settings.readInt(kAdFlag) == kAdAsked) {
        // The flag is spent even when no controller is there to show the ad.
        if (Ref<AdvertisingController> ads = AdvertisingController::Instance()) ads->ShowInterstitialAd();
        // Cleared so that the next visit shows no ad unless the flag is set again.
        settings.writeInt(kAdFlag, kAdCleared);
    }
    scrollerr->setShown(true);
    // Puts the bar at the tween's starting value at once, without waiting for the first callback.
    sb->setValue(kIntroFrom);
    // The value falls evenly by 0.81 in one second, so halfway through the bar stands at 0.595.
    tweenValue(objectRef(), TweenArgs()
                                .from(kIntroFrom)
                                .to(kIntroTo)
                                .time(kIntroTime)
                                .ease(EaseKind::linear)
                                .onValue(this, &SelectionManager::tweenOnUpdateCallBack1));
}

void SelectionManager::tweenOnUpdateCallBack1(float newValue) { sb->setValue(newValue); }

void SelectionManager::home() { game().scenes().load(kHomeScene); }

void SelectionManager::Next() {
    // The handler takes no argument, so the same binding serves each card; the pressed object
    // tells them apart.
    Ref<SceneObject> chosen = game().system<UiSelection>().pressed;
    // One burst is shared by the cards, so it has to be moved to the chosen one before it plays.
    startEffect->object().setPosition(chosen->position());
    startEffect->play();
    selectionSoudn->play();
    // Burst, sound and wobble start before the name is parsed, so they run whatever the name is.
    tweenWobbleScale(chosen, kChosenWobble, kChosenWobbleTime);
    // A card whose name is not a number ends the handler here: nothing stored, nothing loaded.
    game().settings().writeInt(kCurrentPony, IndexNamedButton::parse(chosen->name()));
    // Started after the number is stored, so the choice is in the settings before the salon loads.
    startSequence(this, &SelectionManager::waitt);
}

Sequence SelectionManager::waitt() {
    co_await wait(kLoadDelay);
    game().scenes().load(kSalonScene);
}

}  // namespace careday
