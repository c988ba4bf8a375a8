#pragma once
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/services/ads/AdNetwork.h"

// The one object that talks to the ad network: it sets the units up once the network is
// initialised, reloads each unit with a growing delay after a failed load, and hands the result of
// a rewarded video to the caller waiting for it. Lives for the whole run once created.
class MaxSDKHandler : public eng::Behaviour {
public:
    static constexpr const char* kCreatedName = "MaxSDKHandler";
    static constexpr int kMaxBackOffExponent = 6;  // reloads wait 2, 4, ..., 64 seconds
    // How long a closed rewarded video still waits for its reward, in real seconds.
    static constexpr float kRewardGraceSeconds = 1.0f;

    // Settings of the operator's ad account; the local stand-in takes any value. The SDK key is
    // 86 letters, digits, '-' and '_'; the unit ids 16 hexadecimal digits. The key is never logged.
    std::string sdk_key;
    static std::string adUnitId_Interstitial;
    static std::string bannerAdUnitId;
    static std::string rewardedAdUnitId;
    // The SDK key every new handler starts with.
    static std::string defaultSdkKey;

    int interstitial_retryAttempt = 0;
    int rewarded_retryAttempt = 0;
    static std::function<void(bool, const std::string&)> successOrFailHandler;

    // The current handler; created (and initialising the network) when there is none.
    static MaxSDKHandler* Inst();
    static bool Exists() { return static_cast<bool>(instance); }
    // Fills the settings from TOLLYMERE_ADS_SDK_KEY, TOLLYMERE_ADS_INTERSTITIAL_UNIT,
    // TOLLYMERE_ADS_BANNER_UNIT and TOLLYMERE_ADS_REWARDED_UNIT where set.
    static void ReadSettingsFromEnvironment();
    // The wait before the next load after this many consecutive failures.
    static double RetryDelaySeconds(int retryAttempt);

    void Awake() override;
    void OnDestroy() override;

    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const { return bannerShown_; }
    bool IsInterstitialReady() const;
    void ShowInterstitial();
    void LoadInterstitial();
    bool IsRewardAdReady() const;
    void ShowRewardAd(std::function<void(bool, const std::string&)> handler);
    void LoadRewardedAd();

    bool IsSetUp() const { return setUp_; }

private:
    void OnInitialized();
    void InitializeInterstitialAds();
    void InitializeBannerAds();
    void InitializeRewardedAds();
    // Answers the waiting rewarded caller (when there is one) and clears it.
    static void AnswerRewarded(bool success);
    // Binds a callback to this handler through a Ref: the network may call after it is gone.
    template <class... Args>
    std::function<void(const std::string&, const Args&...)> Bind(void (MaxSDKHandler::*member)(const Args&...));

    void OnInterstitialLoaded(const svc::ads::AdInfo& info);
    void OnInterstitialLoadFailed(const svc::ads::AdError& error);
    void OnInterstitialDisplayed(const svc::ads::AdInfo& info);
    void OnInterstitialDisplayFailed(const svc::ads::AdError& error, const svc::ads::AdInfo& info);
    void OnInterstitialHidden(const svc::ads::AdInfo& info);
    void OnRewardedLoaded(const svc::ads::AdInfo& info);
    void OnRewardedLoadFailed(const svc::ads::AdError& error);
    void OnRewardedDisplayFailed(const svc::ads::AdError& error, const svc::ads::AdInfo& info);
    void OnRewardedHidden(const svc::ads::AdInfo& info);
    void OnRewardedReceivedReward(const svc::ads::Reward& reward, const svc::ads::AdInfo& info);
    void ScheduleReload(int& retryAttempt, void (MaxSDKHandler::*load)());
    // "No reward" for show number `show` unless its reward came within the grace.
    eng::Routine RewardGraceCR(int show);

    static eng::Ref<MaxSDKHandler> instance;
    bool setUp_ = false;
    bool bannerShown_ = false;
    // The banner asked for before the network was ready; shown once it is set up.
    bool bannerWanted_ = false;
    // Counts rewarded shows, so a late "no reward" never answers a later caller.
    int rewardedShows_ = 0;
};
