/*
 * Plays the part of an ad service inside the frame loop. Requests rarely answer on the spot: load,
 * show and initialize put a report with a due frame into a queue through later, and tick, hooked
 * into the Timers stage, hands out what is due through deliver, which turns an exception into a
 * logged fault. One full-screen slot, made of showing_ and its frame, end time and reward
 * callback, is filled by showFullScreen and emptied by tick. An Ad reaches the service through a
 * life token, because handles held by the game may outlast it.
 */
#include "platform/ads/AdSdk.h"

#include <algorithm>
#include <iterator>

#include "platform/services/Config.h"

namespace careday {

namespace {

constexpr int kBannerHeightPixels = 50;
// Sums of frame times can land just short of the closing time. With showingUntil_ at 2.0, a clock
// at 1.9999999999 already closes the ad instead of keeping it one frame longer.
constexpr double kTimeTolerance = 1e-9;
const char* const kFaultKind = "AdSdk";
const char* const kNoFillMessage = "No fill.";

struct KindRow {
    AdKind kind;
    const char* name;
};
// In AdKind order.
constexpr std::array<KindRow, kAdKindCount> kKinds{{
    {AdKind::Banner, "Banner"},
    {AdKind::FullScreen, "Interstitial"},
    {AdKind::Reward, "Rewarded"},
    {AdKind::RewardFullScreen, "Rewarded Interstitial"},
    {AdKind::Resume, "App Open"},
}};

constexpr std::array<const char*, 2> kAppStateNames{"Foreground", "Background"};

bool grantsReward(AdKind k) { return k == AdKind::Reward || k == AdKind::RewardFullScreen; }

// Calls an event through a copy, so that a handler may set the event again.
template <class... P, class... A>
void fire(const std::function<void(P...)>& event, A&&... args) {
    if (!event) return;
    const auto copy = event;
    copy(std::forward<A>(args)...);
}

// Reads a number of the simulation settings when it is there; a value of the
// wrong type is reported and ignored.
template <class T>
void readSetting(const nlohmann::json& section, const char* key, T& into, DebugLog& log) {
    auto it = section.find(key);
    if (it == section.end()) return;
    if (!it->is_number()) {
        log.line(std::string("ads config: simulation.") + key + " must be a number");
        return;
    }
    // A fraction given for a whole-number setting is cut, not rounded: 2.7 for initFrames becomes
    // 2.
    into = it->get<T>();
}

}  // namespace

const char* appStateName(AppState s) { return kAppStateNames.at(static_cast<std::size_t>(s)); }

// The enum's value is the index, so a new AdKind needs its row at the same place in kKinds and a
// higher kAdKindCount; at throws for a value past the table.
const char* adKindName(AdKind k) { return kKinds.at(static_cast<std::size_t>(k)).name; }

// ---- Ad ---------------------------------------------------------------------

Ad::Ad(AdSdk& sdk, AdKind kind, std::string unitId)
    : sdk_(&sdk), sdkAlive_(sdk.lifetime_.token()), kind_(kind), unitId_(std::move(unitId)) {}

// The token is tested before the plain pointer is followed. hide and showBanner touch no service
// state and so work without this check.
AdSdk& Ad::sdk() const {
    if (!sdkAlive_ || !sdkAlive_->alive) throw ScriptFault("the ad service is gone");
    return *sdk_;
}

void Ad::requireBanner(const char* what) const {
    if (kind_ != AdKind::Banner) throw ScriptFault(std::string(what) + " is for banners, not a " + adKindName(kind_) + " ad");
}

void Ad::load(const AdRequestInfo& request) {
    requireBanner("load");
    AdSdk& s = sdk();
    s.record(AdKind::Banner, unitId_, request, size_.orientation);
    // Copied now, so a later change of the settings does not alter a load already under way. With
    // the default 30 frames, a load asked for in frame 100 reports in frame 130.
    const LoadOutcome outcome = s.settings_.outcome(AdKind::Banner);
    // Weak, so a waiting load does not keep a dropped banner alive. A banner gone or destroyed by
    // then gets neither loaded nor loadFailed.
    std::weak_ptr<Ad> self = weak_from_this();
    s.later(std::max(outcome.frames, 1), "banner load", [self, outcome] {
        auto ad = self.lock();
        if (!ad || ad->destroyed_) return;
        if (outcome.kind == LoadOutcome::Ad) {
            ad->delivered_ = true;
            fire(ad->events_.loaded);
        } else {
            fire(ad->events_.loadFailed, AdError{outcome.kind == LoadOutcome::Error ? outcome.error : kNoFillMessage});
        }
    });
}

void Ad::hide() {
    requireBanner("hide");
    hidden_ = true;
}

void Ad::showBanner() {
    requireBanner("showBanner");
    hidden_ = false;
}

void Ad::show(std::function<void(const Reward&)> onReward) {
    if (kind_ == AdKind::Banner) return showBanner();
    AdSdk& s = sdk();
    if (!canShow()) {
        // The first reason that fits wins: an ad both undelivered and destroyed is reported as not
        // loaded, one shown and then destroyed as destroyed.
        const std::string why = !delivered_   ? "The ad was not loaded."
                                : destroyed_ ? "The ad was destroyed."
                                             : "The ad was already shown.";
        // Held strongly, unlike in load: the refusal still arrives when the caller drops its
        // handle right after show.
        auto self = shared_from_this();
        s.later(0, "failed to show", [self, why] { fire(self->events_.failedToShow, AdError{why}); });
        return;
    }
    // Nothing sets this back, so a full-screen ad can be shown once; another showing needs another
    // load.
    shown_ = true;
    s.showFullScreen(*this, std::move(onReward));
}

// ---- AdSdk ------------------------------------------------------------------

AdSdk::AdSdk(Game& game) : game_(game) {
    game.addStage(frame::kAdReports, [this] { tick(); });
    // The simulation's timing may be set in the advertising configuration.
    const auto& ads = game.config().section("ads");
    auto sim = ads.is_object() ? ads.find("simulation") : ads.end();
    if (ads.is_object() && sim != ads.end() && sim->is_object()) {
        readSetting(*sim, "initFrames", settings_.initFrames, game.log());
        // One number serves every kind. It starts from the full-screen kind's value, which is what
        // the loop below writes back when the setting is absent or not a number.
        int loadFrames = settings_.outcome(AdKind::FullScreen).frames;
        readSetting(*sim, "loadFrames", loadFrames, game.log());
        for (auto& o : settings_.outcomes) o.frames = loadFrames;
        readSetting(*sim, "showSeconds", settings_.showSeconds, game.log());
    }
}

// Runs one report or handler and logs what it throws under its name, so that a failing handler
// does not keep the remaining reports of the pass from going out. Exceptions not derived from
// std::exception pass through.
template <class F>
void AdSdk::deliver(std::string_view what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        game_.reportFault(kFaultKind, what, e.what());
    }
}

// A negative count is taken as 0. A report whose due frame has already had its pass goes out in
// the next one. The text in what is kept as a plain pointer and must outlive the report, as a
// literal does.
void AdSdk::later(int frames, const char* what, std::function<void()> report) {
    pending_.push_back({game_.time().frame + static_cast<std::uint64_t>(std::max(frames, 0)), std::move(report), what});
}

void AdSdk::tick() {
    const std::uint64_t frame = game_.time().frame;
    if (!pending_.empty()) {
        // Only what was waiting when the pass began: reports asked for while
        // reporting wait for the next frame.
        auto firstDue = std::stable_partition(pending_.begin(), pending_.end(),
                                              [frame](const Pending& p) { return p.dueFrame > frame; });
        std::vector<Pending> due(std::make_move_iterator(firstDue), std::make_move_iterator(pending_.end()));
        // The due reports leave the queue before they run, because a report may call later, which
        // appends to pending_.
        pending_.erase(firstDue, pending_.end());
        for (auto& p : due) deliver(p.what, p.report);
    }
    // A shown full-screen ad closes by itself after its time, never in the
    // frame it opened in, so that it opens before it closes.
    if (showing_ && frame > showingFrame_ && game_.time().unscaledTime + kTimeTolerance >= showingUntil_) {
        // The slot is emptied before the handlers run. A reward or closed handler may show another
        // ad, and clearing afterwards would wipe out that new one.
        AdHandle ad = std::move(showing_);
        showing_.reset();
        auto reward = std::move(showingReward_);
        showingReward_ = nullptr;
        // The reward comes before closed. A callback given to a kind that grants nothing is
        // dropped without being called.
        if (reward && grantsReward(ad->kind())) deliver("reward", [&] { reward(settings_.grant); });
        deliver("closed", [&] { fire(ad->events_.closed); });
    }
}

void AdSdk::record(AdKind kind, const std::string& unitId, const AdRequestInfo& request,
                   ScreenOrientation orientation) {
    ++loadsAsked_.at(static_cast<std::size_t>(kind));
    loads_.push_back({kind, unitId, request, orientation, game_.time().frame});
    while (loads_.size() > kHistoryLimit) loads_.pop_front();
}

void AdSdk::remember(const AdHandle& ad) {
    // A strong handle: an ad the game has let go of stays alive here until kHistoryLimit newer
    // ones push it out.
    history_.push_back(ad);
    while (history_.size() > kHistoryLimit) history_.pop_front();
}

std::vector<AdHandle> AdSdk::made(AdKind kind) const {
    std::vector<AdHandle> out;
    for (const auto& ad : history_)
        if (ad->kind() == kind) out.push_back(ad);
    return out;
}

// Calls are not merged: two calls give two reports and run both callbacks. initialized_ is set
// before done, so the callback already sees the service as ready.
void AdSdk::initialize(std::function<void()> done) {
    ++initializeCalls_;
    later(std::max(settings_.initFrames, 1), "initialization", [this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

AdSize AdSdk::anchoredAdaptiveBannerSize(ScreenOrientation orientation, int screenWidth) const {
    return AdSize{screenWidth, kBannerHeightPixels, true, orientation};
}

AdHandle AdSdk::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
    auto ad = std::make_shared<Ad>(*this, AdKind::Banner, unitId);
    ad->size_ = size;
    ad->position_ = position;
    // The list holds weak pointers; dropping the expired ones at each creation keeps it from
    // growing with banners long gone.
    banners_.erase(std::remove_if(banners_.begin(), banners_.end(), [](const auto& b) { return b.expired(); }),
                   banners_.end());
    banners_.push_back(ad);
    AdHandle handle(std::move(ad));
    remember(handle);
    return handle;
}

AdHandle AdSdk::visibleBanner() const {
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
        if (auto b = it->lock(); b && b->visible()) return AdHandle(std::move(b));
    return {};
}

void AdSdk::showFullScreen(Ad& ad, std::function<void(const Reward&)> onReward) {
    if (showing_) {
        // The new ad takes the screen; the old one closes without its reward.
        AdHandle old = std::move(showing_);
        // Queued ahead of the new ad's opened, so the game hears closed for the old ad first. Its
        // reward callback is overwritten below.
        later(0, "closed", [old] { fire(old->events_.closed); });
    }
    showing_ = AdHandle(ad.shared_from_this());
    showingFrame_ = game_.time().frame;
    // Counted in unscaled time, so a slowed or stopped game does not hold the ad open: shown at
    // 10.0 with 2.0 seconds, it closes in the first pass at 12.0 or later.
    showingUntil_ = game_.time().unscaledTime + settings_.showSeconds;
    showingReward_ = std::move(onReward);
    AdHandle shown = showing_;
    later(0, "opened", [shown] { fire(shown->events_.opened); });
    // A banner's landing page is no new impression.
    if (ad.kind() != AdKind::Banner) later(0, "impression", [shown] { fire(shown->events_.impression); });
}

void AdSdk::loadAd(AdKind kind, const std::string& unitId, const AdRequestInfo& request, LoadCallback done) {
    // Thrown straight at the caller; nothing is recorded and done is not called.
    if (kind == AdKind::Banner || kind == AdKind::Resume)
        throw ScriptFault(std::string("loadAd cannot load a ") + adKindName(kind) + " ad");
    loadFullScreenKind(kind, unitId, request, ScreenOrientation::Portrait, std::move(done));
}

void AdSdk::loadAppOpenAd(const std::string& unitId, ScreenOrientation orientation, const AdRequestInfo& request,
                          LoadCallback done) {
    loadFullScreenKind(AdKind::Resume, unitId, request, orientation, std::move(done));
}

void AdSdk::loadFullScreenKind(AdKind kind, const std::string& unitId, const AdRequestInfo& request,
                               ScreenOrientation orientation, LoadCallback done) {
    record(kind, unitId, request, orientation);
    const LoadOutcome outcome = settings_.outcome(kind);
    later(std::max(outcome.frames, 1), "load", [this, kind, unitId, outcome, done = std::move(done)] {
        // Without a callback no ad is made, so made does not list one, though the load itself was
        // recorded.
        if (!done) return;
        if (outcome.kind == LoadOutcome::Error) {
            // Lives for the length of the call: a callback that needs the error later must copy
            // it, not keep the pointer.
            const AdError e{outcome.error};
            done(AdHandle(), &e);
        } else if (outcome.kind == LoadOutcome::NoAd) {
            done(AdHandle(), nullptr);
        } else {
            AdHandle ad(std::make_shared<Ad>(*this, kind, unitId));
            // Set before the callback runs, so that it may show the ad at once.
            ad->delivered_ = true;
            remember(ad);
            done(ad, nullptr);
        }
    });
}

void AdSdk::openAdInspector(std::function<void(const AdError*)> done) {
    // Taken when asked for; changing inspectorError afterwards affects the next request, not this
    // one.
    const auto error = settings_.inspectorError;
    later(std::max(settings_.inspectorFrames, 1), "ad inspector", [error, done = std::move(done)] {
        if (!done) return;
        if (error) {
            const AdError e{*error};
            done(&e);
        } else {
            done(nullptr);
        }
    });
}

void AdSdk::setAppState(AppState state) {
    // Set first, so a listener that asks appState gets the new value. Setting the same state again
    // tells the listeners again.
    appState_ = state;
    // A listener may add listeners; tell those that were there.
    const auto listeners = appStateListeners_;
    for (const auto& l : listeners)
        if (l) deliver("app state", [&] { l(state); });
}

void AdSdk::firePaid(const AdHandle& ad, AdValue value) {
    // Outside deliver on purpose of order: an absent handle throws to the caller, while a fault in
    // the game's handler is logged.
    Ad& a = ad.get();
    deliver("paid", [&] { fire(a.events_.paid, value); });
}

void AdSdk::fireImpression(const AdHandle& ad) {
    Ad& a = ad.get();
    deliver("impression", [&] { fire(a.events_.impression); });
}

void AdSdk::fireClick(const AdHandle& ad) {
    Ad& a = ad.get();
    deliver("click", [&] { fire(a.events_.click); });
    // A click on a drawn banner opens its landing page over the game.
    if (a.visible()) showFullScreen(a, {});
}

void AdSdk::fireFailedToShow(const AdHandle& ad, AdError error) {
    Ad& a = ad.get();
    deliver("failed to show", [&] { fire(a.events_.failedToShow, error); });
}

}  // namespace careday
