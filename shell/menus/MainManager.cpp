/*
 * Runs a home screen from its first frame: the manager publishes itself in a static reference,
 * starts an endless balloon sequence and zeroes one stored setting. LoadLevel wobbles the play
 * button and passes the scene name to the LoadLevell sequence, which loads it after a wait. The
 * two store handlers build a link from the configured host and open it at once.
 */
#include "shell/menus/MainManager.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/services/Config.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "shell/motion/Ballon.h"

namespace careday {

namespace {
constexpr float kFirstBalloonWait = 0.2f;  // after the first frame
constexpr float kBalloonInterval = 1.0f;
constexpr float kBalloonMinX = -5.0f;
constexpr float kBalloonMaxX = 5.0f;
const Vec3 kPlayWobble{2.0f, 2.0f, 2.0f};
constexpr float kPlayWobbleTime = 1.0f;
// Matches kPlayWobbleTime; a longer wobble needs a longer delay here, or the scene change cuts it
// off.
constexpr float kLoadDelay = 1.0f;  // the wobble plays out before the scene changes
constexpr const char* kGMakeup = "GMakeup";
constexpr const char* kConfigSection = "app";
constexpr const char* kDetailsPath = "/store/apps/details";
constexpr const char* kDeveloperPath = "/store/apps/developer";
constexpr const char* kIdKey = "id";
}  // namespace

Ref<MainManager> MainManager::instance;

void MainManager::describe(ClassBuilder<MainManager>& c) {
    c.field("princess2", &MainManager::princess2)
        .field("BlastParticle", &MainManager::BlastParticle)
        .field("BallonPrefabe", &MainManager::BallonPrefabe)
        .field("Horse", &MainManager::Horse)
        .field("ButtonParent", &MainManager::ButtonParent)
        .field("PlayButton", &MainManager::PlayButton)
        .method("LoadLevel", &MainManager::LoadLevel).takesSceneName()
        .method("RateUs", &MainManager::RateUs)
        .method("MoreGame", &MainManager::MoreGame);
    addSequence(c, "Ballons", &MainManager::Ballons);
    addSequence(c, "LoadLevell", &MainManager::LoadLevell);
    c.takesSceneName();
}
CAREDAY_REGISTER(MainManager);

void MainManager::onFirstFrame() {
    // Published before the balloons start, because a balloon tapped in "MainMenu" finds its burst
    // object through instance.
    instance = refAs<MainManager>();
    startSequence(this, &MainManager::Ballons);
    game().settings().writeInt(kGMakeup, 0);
}

Sequence MainManager::Ballons() {
    co_await wait(kFirstBalloonWait);
    for (;;) {
        // sendUp also schedules each balloon's removal 10 seconds after its spawn, so at one per
        // second about ten are alive when none is tapped.
        Ballon::sendUp(game(), BallonPrefabe, kBalloonMinX, kBalloonMaxX);
        co_await wait(kBalloonInterval);
    }
}

void MainManager::LoadLevel(std::string LevelName) {
    tweenWobbleScale(PlayButton, kPlayWobble, kPlayWobbleTime);
    startSequence(this, &MainManager::LoadLevell, std::move(LevelName));
}

// The name is taken by value so that the coroutine keeps its own string across the wait; a
// reference could outlive the caller's argument.
Sequence MainManager::LoadLevell(std::string LevelName) {
    co_await wait(kLoadDelay);
    game().scenes().load(LevelName);
}

void MainManager::RateUs() {
    const std::string host = game().config().text(kConfigSection, "storeHost");
    // The path constant brings its own leading slash, so the configured host should not end in
    // one.
    game().app().openLink(host + kDetailsPath + "?" + kIdKey + "=" + game().app().appId());
}

void MainManager::MoreGame() {
    const std::string host = game().config().text(kConfigSection, "storeHost");
    const std::string developer = game().config().text(kConfigSection, "developerId");
    game().app().openLink(host + kDeveloperPath + "?" + kIdKey + "=" + developer);
}

}  // namespace careday
