#include "platform/ads/AdSdk.h"

#include <algorithm>

namespace careday {

namespace {
constexpr int kAdCallbackPriority = 20;  // within step 6, after waits and named calls
constexpr int kBannerHeightPixels = 50;
}  // namespace

const char* appStateName(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

const char* adKindName(AdKind k) {
    switch (k) {
        case AdKind::Banner: return "Banner";
        case AdKind::FullScreen: return "Interstitial";
        case AdKind::Reward: return "Rewarded";
        case AdKind::RewardFullScreen: return "Rewarded Interstitial";
        case AdKind::Resume: return "App Open";
    }
    return "?";
}

AdSdk::AdSdk(Game& game) : game_(game) {
    game.addStage(Stage::Timers, kAdCallbackPriority, [this] { tick(); });
    // The simulation's timing may be set in the advertising configuration.
    const auto& sim = game.config().section("ads");
    if (auto it = sim.find("simulation"); it != sim.end() && it->is_object()) {
        settings_.initFrames = it->value("initFrames", settings_.initFrames);
        const int loadFrames = it->value("loadFrames", settings_.fullScreen.frames);
        for (auto* o : {&settings_.banner, &settings_.fullScreen, &settings_.reward, &settings_.rewardFullScreen,
                        &settings_.resume})
            o->frames = loadFrames;
        settings_.showSeconds = it->value("showSeconds", settings_.showSeconds);
    }
}

void AdSdk::later(int frames, std::function<void()> report) {
    pending_.push_back({std::max(frames, 1), std::move(report)});
}

void AdSdk::tick() {
    // A shown full-screen ad closes by itself after its time.
    if (showing_ && game_.time().unscaledTime + 1e-9 >= showingUntil_) {
        AdHandle ad = std::move(showing_);
        showing_.reset();
        if (ad->events_.closed) game_.guard(nullptr, "ad closed", ad->events_.closed);
    }
    if (pending_.empty()) return;
    // Reports made while reporting wait for the next frame.
    std::vector<std::function<void()>> due;
    for (auto& p : pending_)
        if (--p.framesLeft <= 0) due.push_back(std::move(p.report));
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](const Pending& p) { return p.framesLeft <= 0; }),
                   pending_.end());
    for (auto& r : due) game_.guard(nullptr, "ad callback", r);
}

void AdSdk::initialize(std::function<void()> done) {
    ++initializeCalls_;
    later(settings_.initFrames, [this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

AdSize AdSdk::anchoredAdaptiveBannerSize(int screenWidth) const {
    return AdSize{screenWidth, kBannerHeightPixels, true};
}

const LoadOutcome& AdSdk::outcomeFor(AdKind kind) const {
    switch (kind) {
        case AdKind::Banner: return settings_.banner;
        case AdKind::FullScreen: return settings_.fullScreen;
        case AdKind::Reward: return settings_.reward;
        case AdKind::RewardFullScreen: return settings_.rewardFullScreen;
        case AdKind::Resume: return settings_.resume;
    }
    return settings_.fullScreen;
}

AdHandle AdSdk::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
    auto ad = std::make_shared<Ad>(*this, AdKind::Banner, unitId);
    ad->size_ = size;
    ad->position_ = position;
    banners_.push_back(ad);
    return ad;
}

AdHandle AdSdk::visibleBanner() const {
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
        if (auto b = it->lock(); b && b->visible()) return b;
    return {};
}

void Ad::load(const AdRequestInfo& request) {
    if (kind_ != AdKind::Banner) return;
    sdk_->requests_.push_back(request);
    const LoadOutcome outcome = sdk_->outcomeFor(AdKind::Banner);
    std::weak_ptr<Ad> self = weak_from_this();
    sdk_->later(outcome.frames, [self, outcome] {
        auto ad = self.lock();
        if (!ad || ad->destroyed_) return;
        if (outcome.kind == LoadOutcome::Ad) {
            ad->delivered_ = true;
            if (ad->events_.loaded) ad->events_.loaded();
        } else if (ad->events_.loadFailed) {
            ad->events_.loadFailed(AdError{outcome.kind == LoadOutcome::Error ? outcome.error : "No fill."});
        }
    });
}

void Ad::hide() { hidden_ = true; }
void Ad::showBanner() { hidden_ = false; }
void Ad::destroy() { destroyed_ = true; }

void Ad::show(std::function<void(const Reward&)> onReward) {
    if (kind_ == AdKind::Banner) {
        showBanner();
        return;
    }
    if (!canShow()) {
        if (events_.failedToShow)
            events_.failedToShow(AdError{destroyed_ ? "The ad was destroyed." : "The ad was already shown."});
        return;
    }
    shown_ = true;
    sdk_->showFullScreen(shared_from_this(), std::move(onReward));
}

void AdSdk::showFullScreen(AdHandle ad, std::function<void(const Reward&)> onReward) {
    // The service holds the ad while it covers the screen.
    if (showing_ && showing_->events_.closed) showing_->events_.closed();
    showing_ = std::move(ad);
    showingUntil_ = game_.time().unscaledTime + settings_.showSeconds;
    showingReward_ = std::move(onReward);
    Ad& shown = *showing_;
    if (shown.events_.opened) shown.events_.opened();
    if (shown.events_.impression) shown.events_.impression();
    if (showingReward_ && (shown.kind_ == AdKind::Reward || shown.kind_ == AdKind::RewardFullScreen))
        showingReward_(settings_.grant);
}

void AdSdk::loadAd(AdKind kind, const std::string& unitId, const AdRequestInfo& request, LoadCallback done) {
    requests_.push_back(request);
    const LoadOutcome outcome = outcomeFor(kind);
    later(outcome.frames, [this, kind, unitId, outcome, done = std::move(done)] {
        if (!done) return;
        if (outcome.kind == LoadOutcome::Error) {
            AdError e{outcome.error};
            done(nullptr, &e);
        } else if (outcome.kind == LoadOutcome::NoAd) {
            done(nullptr, nullptr);
        } else {
            auto ad = std::make_shared<Ad>(*this, kind, unitId);
            ad->delivered_ = true;
            done(ad, nullptr);
        }
    });
}

void AdSdk::openAdInspector(std::function<void(const AdError*)> done) {
    auto error = settings_.inspectorError;
    later(1, [error, done = std::move(done)] {
        if (!done) return;
        if (error) {
            AdError e{*error};
            done(&e);
        } else {
            done(nullptr);
        }
    });
}

void AdSdk::setAppState(AppState state) {
    const auto listeners = appStateListeners_;
    for (const auto& l : listeners)
        if (l) game_.guard(nullptr, "app state", [&] { l(state); });
}

void AdSdk::firePaid(const AdHandle& ad, AdValue value) {
    if (ad && ad->events_.paid) ad->events_.paid(value);
}
void AdSdk::fireImpression(const AdHandle& ad) {
    if (ad && ad->events_.impression) ad->events_.impression();
}
void AdSdk::fireClick(const AdHandle& ad) {
    if (ad && ad->events_.click) ad->events_.click();
}
void AdSdk::fireFailedToShow(const AdHandle& ad, AdError error) {
    if (ad && ad->events_.failedToShow) ad->events_.failedToShow(error);
}

}  // namespace careday
