#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Game.h"

namespace careday {

// A simulated advertising service. No network: every ad is a placeholder that
// loads after a configured number of frames with a configured outcome, and a
// shown full-screen ad covers the screen for a configured time. It reports on
// the main thread, in step 6 of the frame.

enum class ChildDirected { Unspecified, Yes, No };
enum class AppState { Foreground, Background };
enum class AdPosition { Top, Bottom };
enum class AdKind { Banner, FullScreen, Reward, RewardFullScreen, Resume };
const char* appStateName(AppState s);  // as the service names them
const char* adKindName(AdKind k);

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
};

// What a load ends with.
struct LoadOutcome {
    enum Kind { Ad, NoAd, Error } kind = Ad;
    std::string error;  // for Error
    int frames = 30;    // frames until the result is reported
};

// Events an ad reports; each may be left empty.
struct AdEvents {
    std::function<void()> loaded;                       // banner only
    std::function<void(const AdError&)> loadFailed;     // banner only
    std::function<void()> opened;                       // full-screen content opened
    std::function<void()> closed;                       // full-screen content closed
    std::function<void()> impression;
    std::function<void()> click;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdValue&)> paid;
};

class AdSdk;

// One ad of any kind. Handles are shared: the game keeps referring to a
// destroyed ad, which then reports that it cannot be shown.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    Ad(AdSdk& sdk, AdKind kind, std::string unitId) : sdk_(&sdk), kind_(kind), unitId_(std::move(unitId)) {}

    AdKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    AdEvents& events() { return events_; }

    // True only for a delivered ad that has been neither shown nor destroyed.
    bool canShow() const { return delivered_ && !shown_ && !destroyed_; }
    void show(std::function<void(const Reward&)> onReward = {});
    void destroy();
    bool destroyed() const { return destroyed_; }
    bool shown() const { return shown_; }
    bool delivered() const { return delivered_; }

    // Banner only.
    void load(const AdRequestInfo& request);
    void hide();
    void showBanner();
    bool visible() const { return kind_ == AdKind::Banner && delivered_ && !hidden_ && !destroyed_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    friend class AdSdk;
    AdSdk* sdk_;
    AdKind kind_;
    std::string unitId_;
    AdEvents events_;
    bool delivered_ = false, shown_ = false, destroyed_ = false, hidden_ = false;
    AdSize size_;
    AdPosition position_ = AdPosition::Top;
};

using AdHandle = std::shared_ptr<Ad>;
using LoadCallback = std::function<void(AdHandle ad, const AdError* error)>;

class AdSdk : public GameSystem {
public:
    explicit AdSdk(Game& game);

    // ---- what the game calls
    void setPauseOnBackground(bool on) { pauseOnBackground_ = on; }
    bool pauseOnBackground() const { return pauseOnBackground_; }
    void setRequestConfiguration(RequestConfiguration c) { requestConfiguration_ = std::move(c); }
    const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }
    void initialize(std::function<void()> done);
    void onAppStateChanged(std::function<void(AppState)> listener) { appStateListeners_.push_back(std::move(listener)); }
    AdSize anchoredAdaptiveBannerSize(int screenWidth) const;
    AdHandle createBanner(const std::string& unitId, AdSize size, AdPosition position);
    // A full-screen, rewarded, rewarded full-screen or app-open ad; a null ad
    // with no error means "no ad delivered".
    void loadAd(AdKind kind, const std::string& unitId, const AdRequestInfo& request, LoadCallback done);
    void openAdInspector(std::function<void(const AdError*)> done);

    // ---- what a test (or the window) drives
    struct Settings {
        int initFrames = 2;
        LoadOutcome banner, fullScreen, reward, rewardFullScreen, resume;
        double showSeconds = 2.0;  // a shown full-screen ad closes after this (unscaled) time
        std::optional<std::string> inspectorError;
        Reward grant{"coins", 10};  // what a rewarded ad grants
    };
    Settings& settings() { return settings_; }
    void setAppState(AppState state);  // a foreground or background notice
    void firePaid(const AdHandle& ad, AdValue value);
    void fireImpression(const AdHandle& ad);
    void fireClick(const AdHandle& ad);
    void fireFailedToShow(const AdHandle& ad, AdError error);

    // ---- what the draw list and tests read
    int initializeCalls() const { return initializeCalls_; }
    bool initialized() const { return initialized_; }
    const std::vector<AdRequestInfo>& requests() const { return requests_; }
    AdHandle showing() const { return showing_; }  // the full-screen ad covering the screen, if any
    AdHandle visibleBanner() const;
    int loadsPending() const { return static_cast<int>(pending_.size()); }

private:
    friend class Ad;
    struct Pending {
        int framesLeft;
        std::function<void()> report;
    };
    void tick();
    void later(int frames, std::function<void()> report);
    const LoadOutcome& outcomeFor(AdKind kind) const;
    void showFullScreen(AdHandle ad, std::function<void(const Reward&)> onReward);

    Game& game_;
    Settings settings_;
    bool pauseOnBackground_ = false;
    RequestConfiguration requestConfiguration_;
    int initializeCalls_ = 0;
    bool initialized_ = false;
    std::vector<std::function<void(AppState)>> appStateListeners_;
    std::vector<AdRequestInfo> requests_;
    std::vector<Pending> pending_;
    std::vector<std::weak_ptr<Ad>> banners_;
    AdHandle showing_;
    double showingUntil_ = 0;
    std::function<void(const Reward&)> showingReward_;
};

}  // namespace careday
