/*
 * Requests, holds and shows five kinds of ad through one ad service, and reports what happens to
 * the log and to event lists. One table row per kind gives the texts, the field that holds the ad
 * and the lists to fire, so loading and event handling are written once for all kinds. The first
 * frame configures and initializes the service; its completion asks for a banner and an
 * interstitial. A loaded ad passes through loadCallback, which stores it and hooks up its events,
 * and the show methods then use the stored handle.
 */
#include "shell/ads/AdvertisingController.h"

#include <charconv>
#include <initializer_list>
#include <string_view>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/input/Viewport.h"
#include "platform/services/Config.h"
#include "platform/time/MainThreadQueue.h"
#include "platform/time/Scheduler.h"

namespace careday {

CAREDAY_REGISTER(AdvertisingController);

namespace {

constexpr float kReloadSeconds = 3.0f;  // a show request loads a fresh ad this much later
const char* const kConsentScene = "ConsentScene";
// The service's own text, unclosed parenthesis included.
const char* const kPaidFormat = "{0} (currency: {1}, value: {2}";
const char* const kConfigSection = "ads";

// "{n}" in format is the n-th argument.
std::string formatted(std::string_view format, std::initializer_list<std::string> args) {
    // Placeholders count from zero. For kPaidFormat with "Banner ad loaded.", "USD" and "5" as
    // arguments, the result is "Banner ad loaded. (currency: USD, value: 5".
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const bool placeholder = format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
                                 format[i + 1] >= '0' && format[i + 1] <= '9';
        // args.size() stands for "no argument here", so ordinary characters and numbers beyond the
        // list share the copying branch: with three arguments, "{7}" stays in the text as it is.
        const auto n = placeholder ? static_cast<std::size_t>(format[i + 1] - '0') : args.size();
        if (n < args.size()) {
            out += *(args.begin() + n);
            // Together with the loop's own step this passes the three characters of "{n}".
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

// As the service writes an amount: the shortest text that reads back the same ("10", "2.5").
std::string amountText(double amount) {
    // The shortest form of a double takes at most 24 characters, so it fits. std::to_chars writes
    // no terminating zero, which is why the string is built from the end pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return std::string(buffer, result.ptr);
}

}  // namespace

// What differs between the ad kinds, as data. An empty text means nothing is logged for that
// event, and for impression, click and failedToShow that no handler is set at all. A null list
// means the event is logged without firing anything, and a null afterLoad that storing the ad
// needs no further step.
struct AdvertisingController::AdTexts {
    AdKind kind = AdKind::Banner;
    std::string_view request = {};
    std::string_view loadError = {};     // followed by the error's message
    std::string_view noAd = {};          // no ad delivered
    std::string_view loaded = {};
    std::string_view opened = {};        // full-screen content opened
    std::string_view closed = {};        // full-screen content closed
    std::string_view impression = {};
    std::string_view click = {};
    std::string_view failedToShow = {};  // followed by the error's message
    std::string_view paid = {};          // the first part of the paid message
    std::string_view shown = {};         // a show request that showed
    std::string_view notReady = {};      // a show request with nothing to show
    std::string_view granted = {};       // followed by the reward amount
    AdHandle AdvertisingController::*held = nullptr;  // where a delivered ad is kept
    EditorEvent AdvertisingController::*loadedList = nullptr;
    EditorEvent AdvertisingController::*loadFailedList = nullptr;
    EditorEvent AdvertisingController::*openedList = nullptr;
    EditorEvent AdvertisingController::*closedList = nullptr;
    void (AdvertisingController::*afterLoad)() = nullptr;
};

// The rows must stand in the order of the AdKind values, as texts() uses the kind as the index.
// Only the banner row names lists for loaded and failed loads; for the other kinds a load result
// is just logged. Opening and closing fire the same two lists for all five kinds, so a listener
// there cannot tell from the list which kind it was.
const std::array<AdvertisingController::AdTexts, kAdKindCount> AdvertisingController::kAdTexts{{
    {.kind = AdKind::Banner,
     .request = "Requesting Banner ad.",
     .loadError = "Banner ad failed to load with error: ",
     .loaded = "Banner ad loaded.",
     .opened = "Banner ad opening.",
     .closed = "Banner ad closed.",
     .paid = "Banner ad received a paid event.",
     .held = &AdvertisingController::bannerView,
     .loadedList = &AdvertisingController::OnAdLoadedEvent,
     .loadFailedList = &AdvertisingController::OnAdFailedToLoadEvent,
     .openedList = &AdvertisingController::OnAdOpeningEvent,
     .closedList = &AdvertisingController::OnAdClosedEvent},
    {.kind = AdKind::FullScreen,
     .request = "Requesting Interstitial ad.",
     .loadError = "Interstitial ad failed to load with error: ",
     .noAd = "Interstitial ad failed to load.",
     .loaded = "Interstitial ad loaded.",
     .opened = "Interstitial ad opening.",
     .closed = "Interstitial ad closed.",
     .impression = "Interstitial ad recorded an impression.",
     .click = "Interstitial ad recorded a click.",
     .failedToShow = "Interstitial ad failed to show with error: ",
     .paid = "Interstitial ad received a paid event.",
     .shown = "Interstitial ad is shown",
     .notReady = "Interstitial ad is not ready yet.",
     .held = &AdvertisingController::interstitialAd,
     .openedList = &AdvertisingController::OnAdOpeningEvent,
     .closedList = &AdvertisingController::OnAdClosedEvent},
    {.kind = AdKind::Reward,
     .request = "Requesting Rewarded ad.",
     .loadError = "Rewarded ad failed to load with error: ",
     .noAd = "Rewarded ad failed to load.",
     .loaded = "Rewarded ad loaded.",
     .opened = "Rewarded ad opening.",
     .closed = "Rewarded ad closed.",
     .impression = "Rewarded ad recorded an impression.",
     .click = "Rewarded ad recorded a click.",
     .failedToShow = "Rewarded ad failed to show with error: ",
     .paid = "Rewarded ad received a paid event.",
     .notReady = "Rewarded ad is not ready yet.",
     .granted = "Rewarded ad granted a reward: ",
     .held = &AdvertisingController::rewardedAd,
     .openedList = &AdvertisingController::OnAdOpeningEvent,
     .closedList = &AdvertisingController::OnAdClosedEvent},
    {.kind = AdKind::RewardFullScreen,
     .request = "Requesting Rewarded Interstitial ad.",
     .loadError = "Rewarded intersitial ad failed to load with error: ",
     .noAd = "Rewarded intersitial ad failed to load.",
     .loaded = "Rewarded interstitial ad loaded.",
     .opened = "Rewarded intersitial ad opening.",
     .closed = "Rewarded intersitial ad closed.",
     .impression = "Rewarded intersitial ad recorded an impression.",
     .click = "Rewarded intersitial ad recorded a click.",
     .failedToShow = "Rewarded intersitial ad failed to show with error: ",
     .paid = "Rewarded intersitial ad received a paid event.",
     .notReady = "Rewarded Interstitial ad is not ready yet.",
     .granted = "Rewarded interstitial granded a reward: ",
     .held = &AdvertisingController::rewardedInterstitialAd,
     .openedList = &AdvertisingController::OnAdOpeningEvent,
     .closedList = &AdvertisingController::OnAdClosedEvent},
    {.kind = AdKind::Resume,
     .request = "Requesting App Open ad.",
     .loadError = "App open ad failed to load with error: ",
     .noAd = "App open ad failed to load.",
     .loaded = "App Open ad loaded. Please background the app and return.",
     .opened = "App open ad opened.",
     .closed = "App open ad closed.",
     .impression = "App open ad recorded an impression.",
     .click = "App open ad recorded a click.",
     .failedToShow = "App open ad failed to show with error: ",
     .paid = "App open ad received a paid event.",
     .held = &AdvertisingController::appOpenAd,
     .openedList = &AdvertisingController::OnAdOpeningEvent,
     .closedList = &AdvertisingController::OnAdClosedEvent,
     .afterLoad = &AdvertisingController::startAppOpenClock},
}};

void AdvertisingController::describe(ClassBuilder<AdvertisingController>& c) {
    c.field("OnAdLoadedEvent", &AdvertisingController::OnAdLoadedEvent)
        .field("OnAdFailedToLoadEvent", &AdvertisingController::OnAdFailedToLoadEvent)
        .field("OnAdOpeningEvent", &AdvertisingController::OnAdOpeningEvent)
        .field("OnAdFailedToShowEvent", &AdvertisingController::OnAdFailedToShowEvent)
        .field("OnUserEarnedRewardEvent", &AdvertisingController::OnUserEarnedRewardEvent)
        .field("OnAdClosedEvent", &AdvertisingController::OnAdClosedEvent);
    // These names are the text by which the methods are known outside the class.
    // ShowInterstitialAd also passes "RequestAndLoadInterstitialAd" to callLater as text, so a
    // rename has to be made in both places.
    c.method("RequestBannerAd", &AdvertisingController::RequestBannerAd)
        .method("ShowBannerAd", &AdvertisingController::ShowBannerAd)
        .method("RemoveBannerAd", &AdvertisingController::RemoveBannerAd)
        .method("DestroyBannerAd", &AdvertisingController::DestroyBannerAd)
        .method("RequestAndLoadInterstitialAd", &AdvertisingController::RequestAndLoadInterstitialAd)
        .method("ShowInterstitialAd", &AdvertisingController::ShowInterstitialAd)
        .method("DestroyInterstitialAd", &AdvertisingController::DestroyInterstitialAd)
        .method("RequestAndLoadRewardedAd", &AdvertisingController::RequestAndLoadRewardedAd)
        .method("ShowRewardedAd", &AdvertisingController::ShowRewardedAd)
        .method("RequestAndLoadRewardedInterstitialAd", &AdvertisingController::RequestAndLoadRewardedInterstitialAd)
        .method("ShowRewardedInterstitialAd", &AdvertisingController::ShowRewardedInterstitialAd)
        .method("RequestAndLoadAppOpenAd", &AdvertisingController::RequestAndLoadAppOpenAd)
        .method("DestroyAppOpenAd", &AdvertisingController::DestroyAppOpenAd)
        .method("ShowAppOpenAd", &AdvertisingController::ShowAppOpenAd)
        .method("OpenAdInspector", &AdvertisingController::OpenAdInspector)
        .method("LoadConsentScene", &AdvertisingController::LoadConsentScene);
}

const AdvertisingController::AdTexts& AdvertisingController::texts(AdKind kind) {
    // A kind outside the table makes at() throw. A row in the wrong place is caught by the check
    // that follows, so a reordered enum or table ends in a fault and not in another kind's texts
    // or field.
    const AdTexts& row = kAdTexts.at(static_cast<std::size_t>(kind));
    if (row.kind != kind) throw ScriptFault("the ad texts are out of order");
    return row;
}

// ---- lifecycle ----------------------------------------------------------------

void AdvertisingController::onCreate() {
    const auto self = refAs<AdvertisingController>();
    // The first controller wins. A later one, such as the copy that comes with a reloaded scene,
    // destroys its own object and returns before it touches instance_ or is kept across scenes.
    if (instance_ && instance_ != self) {
        game().destroy(objectRef());
        return;
    }
    object().detach();
    instance_ = self;
    game().keepAcrossScenes(objectRef());
}

void AdvertisingController::onFirstFrame() {
    AdSdk& service = sdk();
    service.setPauseOnBackground(true);
    // The configuration is handed over before initialize, so it is in place when the completion
    // callback makes the first ad requests.
    RequestConfiguration configuration;
    configuration.childDirected = settings().childDirected;
    configuration.testDevices = settings().testDevices;
    service.setRequestConfiguration(std::move(configuration));
    const auto self = refAs<AdvertisingController>();
    // The callbacks hold a reference to this script, as they run long after this method has
    // returned.
    service.initialize([self] { self->HandleInitCompleteAction(); });
    service.onAppStateChanged([self](AppState state) { self->OnAppStateChanged(state); });
}

void AdvertisingController::HandleInitCompleteAction() {
    say("Initialization complete.");
    const auto self = refAs<AdvertisingController>();
    // The service's callback only logs and posts; the requests themselves run from the main thread
    // queue. The rewarded and app-open ads are not asked for here, so they need their own request
    // calls before they can be shown.
    game().system<MainThreadQueue>().post(*this, "HandleInitCompleteAction", [self] {
        self->RequestBannerAd();
        self->RequestAndLoadInterstitialAd();
    });
}

void AdvertisingController::OnAppStateChanged(AppState state) {
    say(std::string("App State is ") + appStateName(state));
    const auto self = refAs<AdvertisingController>();
    game().system<MainThreadQueue>().post(*this, "OnAppStateChanged", [self, state] {
        // Other states are logged and otherwise ignored. Coming to the foreground shows an ad only
        // if ShowAppOpenAd finds a usable one.
        if (state == AppState::Foreground) self->ShowAppOpenAd();
    });
}

AdRequestInfo AdvertisingController::CreateAdRequest() {
    AdRequestInfo request;
    // With no keyword configured the list stays empty, so no blank keyword is sent.
    if (!settings().keyword.empty()) request.keywords.push_back(settings().keyword);
    return request;
}

// ---- banner -------------------------------------------------------------------

void AdvertisingController::RequestBannerAd() {
    const AdTexts& t = texts(AdKind::Banner);
    say(t.request);
    // The old banner is destroyed before its handle is replaced, since afterwards nothing here
    // could reach it.
    if (bannerView) bannerView->destroy();
    auto& screen = game().system<Viewport>();
    const auto orientation =
        screen.width() > screen.height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    const AdSize size = sdk().anchoredAdaptiveBannerSize(orientation, screen.width());
    // Unlike the other kinds, the banner is stored as soon as it is created, before anything has
    // loaded.
    bannerView = sdk().createBanner(settings().bannerUnitId, size, AdPosition::Top);
    const auto self = refAs<AdvertisingController>();
    // Points into the static table, so it stays valid for as long as the handlers exist.
    const AdTexts* row = &t;
    AdEvents& events = bannerView->events();
    events.loaded = [self, row] { self->sayAndFire(row->loaded, row->loadedList); };
    events.loadFailed = [self, row](const AdError& e) {
        self->sayAndFire(std::string(row->loadError) + e.message, row->loadFailedList);
    };
    registerEvents(*bannerView, t);
    // Comes last, so that the loaded and loadFailed handlers are already set when the result
    // arrives.
    bannerView->load(CreateAdRequest());
}

void AdvertisingController::ShowBannerAd() {
    // Any failure here is only reported.
    try {
        bannerView->showBanner();
    } catch (const std::exception& e) {
        say(e.what());
    }
}

void AdvertisingController::RemoveBannerAd() {
    // Hides the banner but keeps it, so ShowBannerAd can bring it back without a new request.
    if (bannerView) bannerView->hide();
}

void AdvertisingController::DestroyBannerAd() {
    if (bannerView) bannerView->destroy();
}

// ---- full-screen ad -----------------------------------------------------------

void AdvertisingController::RequestAndLoadInterstitialAd() {
    say(texts(AdKind::FullScreen).request);
    // The field keeps the destroyed ad until a new one comes; it cannot be shown.
    if (interstitialAd) interstitialAd->destroy();
    // The answer comes through the callback. On success it replaces interstitialAd; on failure the
    // field is left as it is.
    sdk().loadAd(AdKind::FullScreen, settings().fullScreenUnitId, CreateAdRequest(), loadCallback(AdKind::FullScreen));
}

void AdvertisingController::ShowInterstitialAd() {
    const AdTexts& t = texts(AdKind::FullScreen);
    if (interstitialAd && interstitialAd->canShow()) {
        interstitialAd->show();
        say(t.shown);
    } else {
        say(t.notReady);
    }
    // Both branches get here: a shown ad is followed by a new one, and a request that found
    // nothing ready still leads to another load 3 seconds later.
    callLater(this, "RequestAndLoadInterstitialAd", kReloadSeconds);
}

void AdvertisingController::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->destroy();
}

// ---- rewarded ads -------------------------------------------------------------

void AdvertisingController::RequestAndLoadRewardedAd() {
    say(texts(AdKind::Reward).request);
    // The ad already held stays in rewardedAd until a new one has loaded and takes its place.
    sdk().loadAd(AdKind::Reward, settings().rewardedUnitId, CreateAdRequest(), loadCallback(AdKind::Reward));
}

void AdvertisingController::ShowRewardedAd() { showRewarded(AdKind::Reward); }

void AdvertisingController::RequestAndLoadRewardedInterstitialAd() {
    say(texts(AdKind::RewardFullScreen).request);
    sdk().loadAd(AdKind::RewardFullScreen, settings().rewardedFullScreenUnitId, CreateAdRequest(),
                 loadCallback(AdKind::RewardFullScreen));
}

void AdvertisingController::ShowRewardedInterstitialAd() { showRewarded(AdKind::RewardFullScreen); }

// Serves both rewarded kinds; the table row supplies the field and the texts. Not ready means here
// that no ad has been stored yet.
void AdvertisingController::showRewarded(AdKind kind) {
    const AdTexts& t = texts(kind);
    const AdHandle& ad = this->*t.held;
    if (!ad) {
        say(t.notReady);
        return;
    }
    const auto self = refAs<AdvertisingController>();
    const AdTexts* row = &t;
    // The reward is written to the log and goes no further in this class. An amount of 10 on a
    // rewarded ad gives "Rewarded ad granted a reward: 10".
    ad->show([self, row](const Reward& reward) { self->say(std::string(row->granted) + amountText(reward.amount)); });
}

// ---- app-open ad --------------------------------------------------------------

void AdvertisingController::RequestAndLoadAppOpenAd() {
    say(texts(AdKind::Resume).request);
    // Also empties the handle, so ShowAppOpenAd finds nothing to show while the new ad is loading.
    DestroyAppOpenAd();
    sdk().loadAppOpenAd(settings().appOpenUnitId, ScreenOrientation::Portrait, CreateAdRequest(),
                        loadCallback(AdKind::Resume));
}

void AdvertisingController::DestroyAppOpenAd() {
    if (appOpenAd) appOpenAd->destroy();
    // Unlike the banner and interstitial counterparts, this one drops the handle as well.
    appOpenAd.reset();
}

void AdvertisingController::ShowAppOpenAd() {
    const bool usable =
        appOpenAd && appOpenAd->canShow() && game().app().clock().now() < appOpenExpireTime;
    // An unusable ad ends the call without a new request; the request below is made after a show.
    if (!usable) return;
    appOpenAd->show();
    RequestAndLoadAppOpenAd();
}

// Reached through the app-open row's afterLoad, so the time counts from the moment the ad arrived
// and not from the request. Each newly loaded ad sets it afresh.
void AdvertisingController::startAppOpenClock() { appOpenExpireTime = game().app().clock().now() + APPOPEN_TIMEOUT; }

// ---- the rest -----------------------------------------------------------------

void AdvertisingController::OpenAdInspector() {
    say("Opening Ad inspector.");
    const auto self = refAs<AdvertisingController>();
    sdk().openAdInspector([self](const AdError* error) {
        // A null error means that the inspector opened.
        if (error)
            self->say("Ad inspector failed to open with error: " + error->message);
        else
            self->say("Ad inspector opened successfully.");
    });
}

void AdvertisingController::LoadConsentScene() { game().scenes().load(kConsentScene); }

// ---- helpers ------------------------------------------------------------------

AdSdk& AdvertisingController::sdk() { return game().system<AdSdk>(); }

const AdSettings& AdvertisingController::settings() {
    // The configuration is read at the first call and kept, so later changes to it are not seen
    // and its problems are logged once. Every use has to go through this method, as settings_ is
    // empty until then.
    if (!settings_) {
        std::vector<std::string> problems;
        settings_ = AdSettings::read(game().config().section(kConfigSection), problems);
        for (const auto& p : problems) say("ads config: " + p);
    }
    return *settings_;
}

void AdvertisingController::say(std::string_view line) {
    // This check is what lets an empty text in the table mean silence.
    if (!line.empty()) game().log().line(line);
}

void AdvertisingController::sayAndFire(std::string_view line, EditorEvent AdvertisingController::*list) {
    // The line is written before the listeners run, so whatever they log comes after its cause.
    say(line);
    if (list) (this->*list).invoke(game());
}

// Builds the handler that every kind but the banner gives to its load call. The error is looked at
// first, then a missing ad, and both leave the held ad untouched. On success the ad is logged,
// stored in the row's field, given its afterLoad step and finally its event handlers.
LoadCallback AdvertisingController::loadCallback(AdKind kind) {
    const auto self = refAs<AdvertisingController>();
    const AdTexts* row = &texts(kind);
    return [self, row](AdHandle ad, const AdError* error) {
        AdvertisingController& c = self.get();
        if (error) return c.sayAndFire(std::string(row->loadError) + error->message, row->loadFailedList);
        if (!ad) return c.say(row->noAd);
        c.sayAndFire(row->loaded, row->loadedList);
        // The row's member pointer picks the field, such as rewardedAd for AdKind::Reward.
        // Replacing the handle does not call destroy on the ad that was there.
        c.*row->held = ad;
        // Set for the app-open ad alone, whose expiry time has to be known before it is shown.
        if (row->afterLoad) (c.*row->afterLoad)();
        c.registerEvents(*ad, *row);
    };
}

// Sets the handlers used once an ad is on screen. The banner calls this before it loads, the other
// kinds after they have loaded. Opened, closed and paid are set for every kind, the remaining
// three only where the row has a text for them.
void AdvertisingController::registerEvents(Ad& ad, const AdTexts& t) {
    const auto self = refAs<AdvertisingController>();
    const AdTexts* row = &t;
    AdEvents& events = ad.events();
    events.opened = [self, row] { self->sayAndFire(row->opened, row->openedList); };
    events.closed = [self, row] { self->sayAndFire(row->closed, row->closedList); };
    events.paid = [self, row](const AdValue& v) {
        // The row's paid text becomes argument 0, the currency code 1 and the amount 2 of the
        // format.
        self->say(formatted(kPaidFormat, {std::string(row->paid), v.currencyCode, std::to_string(v.value)}));
    };
    // The banner reports none of these.
    if (!row->impression.empty()) events.impression = [self, row] { self->say(row->impression); };
    if (!row->click.empty()) events.click = [self, row] { self->say(row->click); };
    if (!row->failedToShow.empty())
        events.failedToShow = [self, row](const AdError& e) { self->say(std::string(row->failedToShow) + e.message); };
}

}  // namespace careday
