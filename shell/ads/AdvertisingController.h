#pragma once
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdSdk.h"
#include "platform/ads/AdSettings.h"
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/services/LocalClock.h"

namespace careday {

// Connects the game to the advertising service. One persistent copy, made by
// the scene data, survives every scene load; copies in later scenes remove
// themselves. At its first frame it starts the service; once the service is
// up it asks for the banner and a full-screen ad. ShowInterstitialAd is the
// game's one way to show an ad; every call loads a fresh one 3 s later.
// Everything else writes a debug line or fires a list bound in the scene data.
class AdvertisingController : public ObjectScript {
public:
    // The surviving copy; absent until the first copy's onCreate.
    static Ref<AdvertisingController> Instance() { return instance_; }

private:
    static inline Ref<AdvertisingController> instance_;
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
    LocalClock::TimePoint appOpenExpireTime{};
    AdHandle appOpenAd;
    AdHandle bannerView;
    AdHandle interstitialAd;
    AdHandle rewardedAd;
    AdHandle rewardedInterstitialAd;
    float deltaTime = 0.0f;  // read by nothing

public:
    EditorEvent OnAdLoadedEvent;        // the banner has loaded
    EditorEvent OnAdFailedToLoadEvent;  // the banner failed to load
    EditorEvent OnAdOpeningEvent;       // any ad opened its full-screen content
    EditorEvent OnAdFailedToShowEvent;  // fired by nothing
    EditorEvent OnUserEarnedRewardEvent;  // fired by nothing
    EditorEvent OnAdClosedEvent;        // any ad closed its full-screen content

    static void describe(ClassBuilder<AdvertisingController>& c);

    void onCreate() override;
    void onFirstFrame() override;

    void RequestBannerAd();
    void ShowBannerAd();
    void RemoveBannerAd();
    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void RequestAndLoadAppOpenAd();
    void DestroyAppOpenAd();
    void ShowAppOpenAd();
    void OpenAdInspector();
    void LoadConsentScene();

private:
    // The debug lines and lists of one ad kind: one row per kind, in AdKind
    // order. A null text writes nothing, a null list fires nothing.
    struct AdTexts;
    static const std::array<AdTexts, kAdKindCount> kAdTexts;
    static const AdTexts& texts(AdKind kind);

    void HandleInitCompleteAction();
    void OnAppStateChanged(AppState state);
    AdRequestInfo CreateAdRequest();

    AdSdk& sdk();
    const AdSettings& settings();
    // An empty line writes nothing.
    void say(std::string_view line);
    void sayAndFire(std::string_view line, EditorEvent AdvertisingController::*list);
    void registerEvents(Ad& ad, const AdTexts& t);
    LoadCallback loadCallback(AdKind kind);
    void showRewarded(AdKind kind);
    void startAppOpenClock();

    std::optional<AdSettings> settings_;
};

}  // namespace careday
