/*
 * Animates a home screen and leads out of it: fishcome starts two looping move tweens in turn,
 * onFrame restarts sparkles that have stopped, and the button handlers load a scene or open a
 * store page. The play button goes through GoToSlection, which fires the burst and starts the
 * GoToSelection sequence; that sequence stops the burst and loads the chooser. Both store handlers
 * share detailsLink and differ only in the package id.
 */
#include "shell/menus/MainPage.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/services/Config.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"

namespace careday {

Ref<MainPage> MainPage::instance;

void MainPage::describe(ClassBuilder<MainPage>& c) {
    c.field("isSound", &MainPage::isSound)
        .field("canvas", &MainPage::canvas)
        .field("bgSound", &MainPage::bgSound)
        .field("fishBundle", &MainPage::fishBundle)
        .field("endpos", &MainPage::endpos)
        .field("fish2", &MainPage::fish2)
        .field("fish", &MainPage::fish)
        .field("fishBack", &MainPage::fishBack)
        .field("startPos", &MainPage::startPos)
        .field("playBtnEffect", &MainPage::playBtnEffect)
        .field("spark1", &MainPage::spark1)
        .field("spark2", &MainPage::spark2)
        .field("spark3", &MainPage::spark3)
        .method("GoToSlection", &MainPage::GoToSlection)
        .method("rateUs", &MainPage::rateUs)
        .method("moreGames", &MainPage::moreGames);
    // The names registered here are sequences. GoToSelection differs by one letter from the button
    // handler GoToSlection, which starts it.
    addSequence(c, "fishcome", &MainPage::fishcome);
    addSequence(c, "GoToSelection", &MainPage::GoToSelection);
}
CAREDAY_REGISTER(MainPage);

void MainPage::onFirstFrame() {
    instance = refAs<MainPage>();
    startSequence(this, &MainPage::fishcome);
}

Sequence MainPage::fishcome() {
    co_await wait(kFirstShoalWait);
    // Each shoal swims from where it stands to its marker, jumps back and
    // swims again for as long as the screen is open.
    tweenMove(fishBundle, TweenArgs()
                              .target(endpos->position())
                              .ease(EaseKind::easeInCubic)
                              .loop(LoopKind::loop)
                              .time(kFirstShoalTime));
    // Counted from the start of the first tween, so fishBundle sets off at 6 seconds and fishBack
    // at 12. The sequence then ends, while the looping tweens carry on without it.
    co_await wait(kFirstShoalWait);
    tweenMove(fishBack, TweenArgs()
                            .target(startPos->position())
                            .ease(EaseKind::easeInCubic)
                            .loop(LoopKind::loop)
                            .time(kSecondShoalTime));
}

void MainPage::onFrame() {
    // The playing test keeps a running sparkle from being restarted each frame; one that has run
    // out starts again at the next frame.
    for (const Ref<EffectEmitter>& spark : {spark1, spark2, spark3})
        if (!spark->playing()) spark->play();
}

void MainPage::GoToSlection() {
    playBtnEffect->play();
    startSequence(this, &MainPage::GoToSelection);
}

Sequence MainPage::GoToSelection() {
    // Counted from the press, the burst stops at 1.0 second and the chooser loads at 1.3.
    co_await wait(kBurstTime);
    playBtnEffect->stop();
    co_await wait(kAfterBurstWait);
    game().scenes().load(kChooserScene);
}

std::string MainPage::detailsLink(const std::string& packageId) {
    // The id is appended as it stands, without URL escaping: "a.b" gives the host followed by
    // /store/apps/details?id=a.b.
    return game().config().text("app", "storeHost") + kDetailsPath + "?" + kIdKey + "=" + packageId;
}

void MainPage::rateUs() { game().app().openLink(detailsLink(game().app().appId())); }

void MainPage::moreGames() { game().app().openLink(detailsLink(game().config().text("app", "moreGamesAppId"))); }

}  // namespace careday
