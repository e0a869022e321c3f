#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Ref.h"
#include "platform/core/ScriptFault.h"

namespace careday {

// A simulated advertising service. No network: every ad is a placeholder that
// loads after a configured number of frames with a configured outcome, and a
// shown full-screen ad covers the screen for a configured (unscaled) time, then
// closes. It reports on the main thread, in the Timers stage (after the
// named calls, before the main-thread queue); a test fires the rest (app-state
// notices, paid, impression, click and failed-to-show events) between frames.
//
// Timing, in frames: a report asked for n frames after frame F comes in the
// Timers stage of frame F + n, wherever in frame F (or after it, between frames) it was
// asked for. Reports asked for while reporting wait for the next frame.

enum class ChildDirected { Unspecified, Yes, No };
enum class AppState { Foreground, Background };
enum class AdPosition { Top, Bottom };
enum class ScreenOrientation { Portrait, Landscape };
enum class AdKind { Banner, FullScreen, Reward, RewardFullScreen, Resume };
inline constexpr std::size_t kAdKindCount = 5;

const char* appStateName(AppState s);  // as the service names them: "Foreground", "Background"
const char* adKindName(AdKind k);      // "Banner", "Interstitial", ...

struct RequestConfiguration {
    ChildDirected childDirected = ChildDirected::Unspecified;
    std::vector<std::string> testDevices;
};

struct AdRequestInfo {
    std::vector<std::string> keywords;
};

struct AdError {
    std::string message;
};

struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct AdSize {
    int width = 0;
    int height = 0;
    bool anchoredAdaptive = false;
    ScreenOrientation orientation = ScreenOrientation::Landscape;
};

// What a load ends with.
struct LoadOutcome {
    enum Kind { Ad, NoAd, Error } kind = Ad;
    std::string error;  // the message of an Error
    int frames = 30;    // frames until the result is reported (at least 1)
};

// Events an ad reports; each may be left empty.
struct AdEvents {
    std::function<void()> loaded;                    // banner only
    std::function<void(const AdError&)> loadFailed;  // banner only (a banner with no fill fails too)
    std::function<void()> opened;                    // full-screen content opened
    std::function<void()> closed;                    // full-screen content closed
    std::function<void()> impression;
    std::function<void()> click;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdValue&)> paid;
};

class AdSdk;

// One ad of any kind. Shared: the game keeps referring to a destroyed ad,
// which then reports that it cannot be shown.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    Ad(AdSdk& sdk, AdKind kind, std::string unitId);

    AdKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    AdEvents& events() { return events_; }

    // True only for a delivered ad that has been neither shown nor destroyed.
    bool canShow() const { return delivered_ && !shown_ && !destroyed_; }
    // A full-screen kind covers the screen (an ad that cannot be shown reports
    // failedToShow instead); a rewarded kind calls onReward when it closes
    // after its whole time. A banner is shown again (as showBanner).
    void show(std::function<void(const Reward&)> onReward = {});
    // For good: a destroyed banner is no longer drawn and drops a pending
    // load; a full-screen ad already covering the screen stays until it closes.
    void destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }
    bool shown() const { return shown_; }
    bool delivered() const { return delivered_; }

    // Banner only (other kinds fault).
    void load(const AdRequestInfo& request);
    void hide();
    void showBanner();
    // Drawn now: a delivered banner neither hidden nor destroyed.
    bool visible() const { return kind_ == AdKind::Banner && delivered_ && !hidden_ && !destroyed_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    friend class AdSdk;
    AdSdk& sdk() const;
    void requireBanner(const char* what) const;

    AdSdk* sdk_;
    LifeTokenPtr sdkAlive_;  // the service may go before a handle to one of its ads
    AdKind kind_;
    std::string unitId_;
    AdEvents events_;
    bool delivered_ = false, shown_ = false, destroyed_ = false, hidden_ = false;
    AdSize size_;
    AdPosition position_ = AdPosition::Top;
};

// A checked handle to an ad: absent when empty; using an absent one throws
// ScriptFault. A destroyed ad is still present.
class AdHandle {
public:
    AdHandle() = default;
    AdHandle(std::nullptr_t) {}
    explicit AdHandle(std::shared_ptr<Ad> ad) : ad_(std::move(ad)) {}

    bool present() const { return ad_ != nullptr; }
    explicit operator bool() const { return present(); }
    Ad& get() const {
        if (!ad_) throw ScriptFault("no ad held");
        return *ad_;
    }
    Ad* operator->() const { return &get(); }
    Ad& operator*() const { return get(); }
    Ad* tryGet() const { return ad_.get(); }
    void reset() { ad_.reset(); }
    bool operator==(const AdHandle& o) const { return ad_ == o.ad_; }
    bool operator!=(const AdHandle& o) const { return ad_ != o.ad_; }

private:
    std::shared_ptr<Ad> ad_;
};

// A load's result: an ad, or no ad with an error, or no ad and no error ("no
// ad delivered").
using LoadCallback = std::function<void(AdHandle ad, const AdError* error)>;

class AdSdk : public GameSystem {
public:
    explicit AdSdk(Game& game);

    // ---- what the game calls
    // Recorded only: the simulation has no app to pause.
    void setPauseOnBackground(bool on) { pauseOnBackground_ = on; }
    bool pauseOnBackground() const { return pauseOnBackground_; }
    void setRequestConfiguration(RequestConfiguration c) { requestConfiguration_ = std::move(c); }
    const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }
    void initialize(std::function<void()> done);
    void onAppStateChanged(std::function<void(AppState)> listener) { appStateListeners_.push_back(std::move(listener)); }
    AdSize anchoredAdaptiveBannerSize(ScreenOrientation orientation, int screenWidth) const;
    AdHandle createBanner(const std::string& unitId, AdSize size, AdPosition position);
    // A full-screen, rewarded or rewarded full-screen ad (a banner loads
    // itself, an app-open ad through loadAppOpenAd).
    void loadAd(AdKind kind, const std::string& unitId, const AdRequestInfo& request, LoadCallback done);
    void loadAppOpenAd(const std::string& unitId, ScreenOrientation orientation, const AdRequestInfo& request,
                       LoadCallback done);
    void openAdInspector(std::function<void(const AdError*)> done);

    // ---- what a test (or the window) drives
    struct Settings {
        int initFrames = 2;
        std::array<LoadOutcome, kAdKindCount> outcomes;  // by AdKind
        double showSeconds = 2.0;                        // unscaled
        std::optional<std::string> inspectorError;
        int inspectorFrames = 1;
        Reward grant{"coins", 10};  // what a rewarded kind grants

        LoadOutcome& outcome(AdKind k) { return outcomes.at(static_cast<std::size_t>(k)); }
        const LoadOutcome& outcome(AdKind k) const { return outcomes.at(static_cast<std::size_t>(k)); }
    };
    Settings& settings() { return settings_; }
    // Notices and events, delivered at once. A click on a drawn banner also
    // opens its full-screen content (the landing page) for showSeconds.
    void setAppState(AppState state);
    AppState appState() const { return appState_; }
    void firePaid(const AdHandle& ad, AdValue value);
    void fireImpression(const AdHandle& ad);
    void fireClick(const AdHandle& ad);
    void fireFailedToShow(const AdHandle& ad, AdError error);

    // ---- what the draw list and tests read
    int initializeCalls() const { return initializeCalls_; }
    bool initialized() const { return initialized_; }
    int appStateListeners() const { return static_cast<int>(appStateListeners_.size()); }
    // The loads asked for lately (banners included), in order; the oldest are
    // let go past kHistoryLimit. loadsAsked counts them all.
    static constexpr std::size_t kHistoryLimit = 64;
    struct LoadRecord {
        AdKind kind;
        std::string unitId;
        AdRequestInfo request;
        ScreenOrientation orientation;  // app-open ads
        std::uint64_t frame;
    };
    const std::deque<LoadRecord>& loads() const { return loads_; }
    int loadsAsked(AdKind kind) const { return loadsAsked_.at(static_cast<std::size_t>(kind)); }
    // The ads made lately (banners when created, others when delivered), in
    // order, kept up to kHistoryLimit.
    std::vector<AdHandle> made(AdKind kind) const;
    // The full-screen ad covering the screen, if any.
    AdHandle showing() const { return showing_; }
    // The banner drawn now (the latest created that is visible), if any.
    AdHandle visibleBanner() const;
    int reportsPending() const { return static_cast<int>(pending_.size()); }

private:
    friend class Ad;
    struct Pending {
        std::uint64_t dueFrame;
        std::function<void()> report;
        const char* what;  // names a fault
    };
    void tick();
    void later(int frames, const char* what, std::function<void()> report);
    template <class F>
    void deliver(std::string_view what, F&& f);
    void remember(const AdHandle& ad);
    void record(AdKind kind, const std::string& unitId, const AdRequestInfo& request, ScreenOrientation orientation);
    void showFullScreen(Ad& ad, std::function<void(const Reward&)> onReward);
    void closeShowing(bool watchedThrough);
    void loadFullScreenKind(AdKind kind, const std::string& unitId, const AdRequestInfo& request,
                            ScreenOrientation orientation, LoadCallback done);

    Game& game_;
    Lifetime lifetime_;
    Settings settings_;
    bool pauseOnBackground_ = false;
    RequestConfiguration requestConfiguration_;
    int initializeCalls_ = 0;
    bool initialized_ = false;
    AppState appState_ = AppState::Foreground;
    std::vector<std::function<void(AppState)>> appStateListeners_;
    std::deque<LoadRecord> loads_;
    std::array<int, kAdKindCount> loadsAsked_{};
    std::vector<Pending> pending_;
    std::vector<std::weak_ptr<Ad>> banners_;
    std::deque<AdHandle> history_;
    AdHandle showing_;
    std::uint64_t showingFrame_ = 0;
    double showingUntil_ = 0;
    std::function<void(const Reward&)> showingReward_;
};

}  // namespace careday
