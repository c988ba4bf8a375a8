/*
 * Passes the screens' ad requests on to the one MaxSDKHandler and keeps no state of its own.
 * Banner and interstitial calls are plain forwards, while a rewarded video also brings
 * bookkeeping: on success its completion callback reports the view to several services and raises
 * the saved and posted counters before telling the caller.
 */
#include "economy/AdController.h"

#include "backend/PlayFabCustomEvent_rewarded_video.h"
#include "backend/SystemConsts.h"
#include "economy/AppsFlyerController.h"
#include "economy/MaxSDKHandler.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"

bool AdController::ShowBanner(bool /*isTop*/, bool show) {
    MaxSDKHandler* handler = MaxSDKHandler::Inst();
    if (show)
        handler->ShowBanner();
    else
        handler->HideBanner();
    // Callers set the strip behind the banner from this answer; the game keeps that strip hidden.
    return false;
}

void AdController::HideBanner() { MaxSDKHandler::Inst()->HideBanner(); }

void AdController::DestroyAllBanners() { HideBanner(); }

bool AdController::IsInterstitialReady() { return MaxSDKHandler::Inst()->IsInterstitialReady(); }

void AdController::ShowInterstitialIfReady() {
    MaxSDKHandler* handler = MaxSDKHandler::Inst();
    // The attribution event follows the ad's display, not this request (the display can still fail).
    if (handler->IsInterstitialReady()) handler->ShowInterstitial();
}

bool AdController::IsRewardAvailable() { return MaxSDKHandler::Inst()->IsRewardAdReady(); }

void AdController::ShowReward(PlayFabCustomEvent_rewarded_video_identifier adIdentifier, const std::string& customInfo,
                              std::function<void(bool)> showRewardCB) {
    // The callback outlives this call, so it holds copies of the identifier and customInfo and
    // takes over the caller's function.
    MaxSDKHandler::Inst()->ShowRewardAd(
        [adIdentifier, customInfo, showRewardCB = std::move(showRewardCB)](bool success, const std::string&) {
            // A failed or abandoned video skips all bookkeeping, but the caller is still told
            // below.
            if (success) {
                GameVars::LogFTUE(FTUE_step::WATCHED_REWARD_AD);
                AppsFlyerController::SendRewardAdCompleteEvent();
                PlayFabCustomEvent_rewarded_video(adIdentifier, customInfo).Send();
                GameVars::saveState.stats.reward_ads_watched += 1;
                IncrementWatchedAdsStat();
            }
            // Runs last, so the caller already finds the raised counter in the save state. An
            // empty function is allowed.
            if (showRewardCB) showRewardCB(success);
        });
}

// Posts an increment of 1 to the backend statistic; the local counter in the save state is raised
// separately by ShowReward.
void AdController::IncrementWatchedAdsStat() {
    GameVars::PostSingleStat(SystemConsts::playfabstat_num_watched_videos, 1);
}
