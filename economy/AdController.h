#pragma once
#include <functional>
#include <string>

#include "backend/PlayFabCustomEvent_rewarded_video_identifier.h"

// The static ad facade the screens call: the bottom banner, the interstitial between games and the
// rewarded videos the player chooses to watch. The ad handler is created on first use.
class AdController {
public:
    AdController() = delete;

    // Shows the banner when show is true, else hides it; the banner always sits at the bottom, so
    // isTop is not used. Answers whether the banner is on screen after the call.
    static bool ShowBanner(bool isTop, bool show);
    static void HideBanner();
    static void DestroyAllBanners();

    static bool IsInterstitialReady();
    // Shows the interstitial when one is loaded; otherwise nothing.
    static void ShowInterstitialIfReady();

    static bool IsRewardAvailable();
    // showRewardCB(true) once the reward is earned; false when the video cannot be shown or is
    // closed before its reward.
    static void ShowReward(PlayFabCustomEvent_rewarded_video_identifier adIdentifier, const std::string& customInfo,
                           std::function<void(bool)> showRewardCB);
    static void IncrementWatchedAdsStat();
};
