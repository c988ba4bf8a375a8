/*
 * Runs interstitial, banner and rewarded ads on the ad network from one component that is kept
 * across scene loads. Awake hands over the key and starts the network, whose callback leads to
 * OnInitialized; there the events are registered and the first ads requested. Until then the
 * readiness checks say no and a wanted banner is only remembered. Failed loads are repeated after
 * a growing delay, and a closed interstitial or rewarded ad is followed by a new load. A rewarded
 * request leaves its handler in a static field, which AnswerRewarded empties as it reports the
 * outcome.
 */
#include "economy/MaxSDKHandler.h"

#include <algorithm>
#include <cstdlib>

#include "economy/AppsFlyerController.h"
#include "foundation/core/ResetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace sa = svc::ads;

eng::Ref<MaxSDKHandler> MaxSDKHandler::instance;

std::string MaxSDKHandler::adUnitId_Interstitial;
std::string MaxSDKHandler::bannerAdUnitId;
std::string MaxSDKHandler::rewardedAdUnitId;
std::string MaxSDKHandler::defaultSdkKey;
// The caller waiting for a rewarded result; empty means that nobody waits.
std::function<void(bool, const std::string&)> MaxSDKHandler::successOrFailHandler;

namespace {
const ResetRegistry::Keep kept{"MaxSDKHandler",
                               MaxSDKHandler::adUnitId_Interstitial,
                               MaxSDKHandler::bannerAdUnitId,
                               MaxSDKHandler::rewardedAdUnitId,
                               MaxSDKHandler::defaultSdkKey,
                               MaxSDKHandler::successOrFailHandler};
}  // namespace

MaxSDKHandler* MaxSDKHandler::Inst() {
    // Awake is what stores the instance, so this relies on AddComponent running it before the next
    // line reads it.
    if (!instance) eng::GameObject::Create(kCreatedName)->AddComponent<MaxSDKHandler>();
    return instance.Get();
}

void MaxSDKHandler::ReadSettingsFromEnvironment() {
    auto read = [](const char* name, std::string& into) {
        // A variable that is unset or empty leaves the present value alone. The key has to be read
        // before Awake, which takes it over once.
        if (const char* value = std::getenv(name); value && *value) into = value;
    };
    read("TOLLYMERE_ADS_SDK_KEY", defaultSdkKey);
    read("TOLLYMERE_ADS_INTERSTITIAL_UNIT", adUnitId_Interstitial);
    read("TOLLYMERE_ADS_BANNER_UNIT", bannerAdUnitId);
    read("TOLLYMERE_ADS_REWARDED_UNIT", rewardedAdUnitId);
}

double MaxSDKHandler::RetryDelaySeconds(int retryAttempt) {
    // Clamped before the shift, so a negative count can't reach it and a long run of failures
    // stays at the longest delay.
    const int exponent = std::clamp(retryAttempt, 0, kMaxBackOffExponent);
    return static_cast<double>(1 << exponent);
}

void MaxSDKHandler::Awake() {
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
    // A key set on the component itself wins over the shared default.
    if (sdk_key.empty()) sdk_key = defaultSdkKey;
    auto& network = sa::AdNetwork::Current();
    network.SetSdkKey(sdk_key);
    // Tested when the callback arrives, because the component may have been destroyed in the
    // meantime.
    eng::Ref<MaxSDKHandler> self(this);
    network.Initialize([self] {
        if (self) self->OnInitialized();
    });
}

void MaxSDKHandler::OnDestroy() {
    // Destroying a surplus handler leaves the current instance and its waiting caller untouched.
    if (instance.Get() == this) {
        instance = nullptr;
        // Nobody is left to show the video the caller waits for.
        AnswerRewarded(false);
    }
}

// Wraps a member function as a network callback: the leading string argument is dropped, and the
// call is skipped once the component is gone. The argument types come from the member's signature,
// so handlers with one or two parameters both fit.
template <class... Args>
std::function<void(const std::string&, const Args&...)> MaxSDKHandler::Bind(
    void (MaxSDKHandler::*member)(const Args&...)) {
    eng::Ref<MaxSDKHandler> self(this);
    return [self, member](const std::string&, const Args&... args) {
        if (self) (self.Get()->*member)(args...);
    };
}

void MaxSDKHandler::OnInitialized() {
    // A repeated initialization callback must not register the events and request the ads a second
    // time.
    if (setUp_) return;
    // Set before the three calls because InitializeBannerAds may call ShowBanner, which returns
    // early while this is false.
    setUp_ = true;
    InitializeInterstitialAds();
    InitializeBannerAds();
    InitializeRewardedAds();
}

// Callbacks that only say they happened.
static std::function<void(const std::string&, const sa::AdInfo&)> LogOnly(const std::string& line) {
    return [line](const std::string&, const sa::AdInfo&) { eng::Log::Info(line); };
}
static std::function<void(const std::string&, const sa::AdError&)> LogError(const std::string& line) {
    return [line](const std::string&, const sa::AdError& e) {
        eng::Log::Info(line + " " + std::to_string(e.code) + " " + e.message);
    };
}

// ---- interstitials ----

void MaxSDKHandler::InitializeInterstitialAds() {
    sa::AdEvents events;
    events.onLoaded = Bind(&MaxSDKHandler::OnInterstitialLoaded);
    events.onLoadFailed = Bind(&MaxSDKHandler::OnInterstitialLoadFailed);
    events.onDisplayed = Bind(&MaxSDKHandler::OnInterstitialDisplayed);
    events.onClicked = LogOnly("MAX OnInterstitialClickedEvent");
    events.onHidden = Bind(&MaxSDKHandler::OnInterstitialHidden);
    events.onDisplayFailed = Bind(&MaxSDKHandler::OnInterstitialDisplayFailed);
    events.onRevenuePaid = LogOnly("MAX OnInterstitialRevenuePaidEvent");
    // Registered before the first load, so that its result already finds the handlers in place.
    sa::AdNetwork::Current().SetEvents(sa::AdFormat::Interstitial, std::move(events));
    LoadInterstitial();
}

bool MaxSDKHandler::IsInterstitialReady() const {
    return setUp_ && sa::AdNetwork::Current().IsReady(sa::AdFormat::Interstitial, adUnitId_Interstitial);
}

void MaxSDKHandler::ShowInterstitial() {
    eng::Log::Info("MAX ShowInterstitial");
    sa::AdNetwork::Current().Show(sa::AdFormat::Interstitial, adUnitId_Interstitial);
}

void MaxSDKHandler::LoadInterstitial() {
    eng::Log::Info("MAX LoadInterstitial");
    sa::AdNetwork::Current().Load(sa::AdFormat::Interstitial, adUnitId_Interstitial);
}

void MaxSDKHandler::OnInterstitialLoaded(const sa::AdInfo&) {
    eng::Log::Info("MAX OnInterstitialLoadedEvent");
    // The next failure starts again from the shortest retry delay.
    interstitial_retryAttempt = 0;
}

void MaxSDKHandler::OnInterstitialLoadFailed(const sa::AdError& error) {
    eng::Log::Info("MAX OnInterstitialLoadFailedEvent " + std::to_string(error.code) + " " + error.message);
    ScheduleReload(interstitial_retryAttempt, &MaxSDKHandler::LoadInterstitial);
}

// The revenue event goes out only for an interstitial the player actually saw.
void MaxSDKHandler::OnInterstitialDisplayed(const sa::AdInfo&) {
    eng::Log::Info("MAX OnInterstitialDisplayedEvent");
    AppsFlyerController::SendIntersitialEvent();
}

void MaxSDKHandler::OnInterstitialDisplayFailed(const sa::AdError& error, const sa::AdInfo&) {
    eng::Log::Info("MAX OnInterstitialAdFailedToDisplayEvent " + std::to_string(error.code) + " " + error.message);
    // Loads again at once and leaves the retry count alone, since it was the display that failed
    // and not a load.
    LoadInterstitial();
}

void MaxSDKHandler::OnInterstitialHidden(const sa::AdInfo&) {
    eng::Log::Info("MAX OnInterstitialHiddenEvent");
    LoadInterstitial();
}

// The counter comes by reference, so each ad format backs off on its own. It is raised before the
// delay is computed: the first failure waits 2 seconds, the second 4, the third 8, up to the cap.
// The delayed call holds only the component and the load method, not the counter.
void MaxSDKHandler::ScheduleReload(int& retryAttempt, void (MaxSDKHandler::*load)()) {
    ++retryAttempt;
    eng::Ref<MaxSDKHandler> self(this);
    sa::AdNetwork::Current().CallAfter(RetryDelaySeconds(retryAttempt), [self, load] {
        if (self) (self.Get()->*load)();
    });
}

// ---- banner ----

void MaxSDKHandler::InitializeBannerAds() {
    auto& network = sa::AdNetwork::Current();
    sa::AdEvents events;
    events.onLoaded = LogOnly("MAXBanner OnBannerAdLoadedEvent");
    events.onLoadFailed = LogError("MAXBanner OnBannerAdLoadFailedEvent");
    events.onClicked = LogOnly("MAXBanner OnBannerAdClickedEvent");
    events.onRevenuePaid = LogOnly("MAXBanner OnBannerAdRevenuePaidEvent");
    events.onExpanded = LogOnly("MAXBanner OnBannerAdExpandedEvent");
    events.onCollapsed = LogOnly("MAXBanner OnBannerAdCollapsedEvent");
    network.SetEvents(sa::AdFormat::Banner, std::move(events));
    // Created before the colour is set or the banner shown, as both address it by its unit id.
    network.CreateBanner(bannerAdUnitId, sa::BannerPosition::BottomCenter);
    network.SetBannerBackgroundColor(bannerAdUnitId, sa::Color{0, 0, 0, 1});
    // Carries out a ShowBanner that came before the set-up.
    if (bannerWanted_) ShowBanner();
}

void MaxSDKHandler::ShowBanner() {
    eng::Log::Info("MAXBanner ShowBanner");
    // The wish is noted even before the set-up, while bannerShown_ changes only along with a call
    // to the network.
    bannerWanted_ = true;
    if (!setUp_) return;
    sa::AdNetwork::Current().ShowBanner(bannerAdUnitId);
    bannerShown_ = true;
}

void MaxSDKHandler::HideBanner() {
    eng::Log::Info("MAXBanner HideBanner");
    // Before the set-up this is all it takes to cancel an earlier ShowBanner.
    bannerWanted_ = false;
    if (!setUp_) return;
    sa::AdNetwork::Current().HideBanner(bannerAdUnitId);
    bannerShown_ = false;
}

// ---- rewarded ----

void MaxSDKHandler::InitializeRewardedAds() {
    eng::Log::Info("MAXRewarded InitializeRewardedAds");
    sa::AdEvents events;
    events.onLoaded = Bind(&MaxSDKHandler::OnRewardedLoaded);
    events.onLoadFailed = Bind(&MaxSDKHandler::OnRewardedLoadFailed);
    events.onDisplayed = LogOnly("MAXRewarded OnRewardedAdDisplayedEvent");
    events.onClicked = LogOnly("MAXRewarded OnRewardedAdClickedEvent");
    events.onRevenuePaid = LogOnly("MAXRewarded OnRewardedAdRevenuePaidEvent");
    events.onHidden = Bind(&MaxSDKHandler::OnRewardedHidden);
    events.onDisplayFailed = Bind(&MaxSDKHandler::OnRewardedDisplayFailed);
    events.onRewardReceived = Bind(&MaxSDKHandler::OnRewardedReceivedReward);
    sa::AdNetwork::Current().SetEvents(sa::AdFormat::Rewarded, std::move(events));
    LoadRewardedAd();
}

bool MaxSDKHandler::IsRewardAdReady() const {
    return setUp_ && sa::AdNetwork::Current().IsReady(sa::AdFormat::Rewarded, rewardedAdUnitId);
}

void MaxSDKHandler::ShowRewardAd(std::function<void(bool, const std::string&)> handler) {
    // One rewarded request waits at a time: an earlier caller still waiting is told it got nothing.
    AnswerRewarded(false);
    // Numbers the request, so that a grace period left over from an earlier one can tell that it
    // is out of date.
    ++rewardedShows_;
    successOrFailHandler = std::move(handler);
    if (!setUp_) {
        // No unit to show yet and no network callback to come: answer on a later frame.
        eng::MainThread::Post([] { AnswerRewarded(false); });
        return;
    }
    sa::AdNetwork::Current().Show(sa::AdFormat::Rewarded, rewardedAdUnitId);
}

void MaxSDKHandler::LoadRewardedAd() {
    eng::Log::Info("MAXRewarded LoadRewardedAd");
    sa::AdNetwork::Current().Load(sa::AdFormat::Rewarded, rewardedAdUnitId);
}

// The handler is moved out and the field cleared before the call, so a handler that requests
// another video can store its successor without having it wiped afterwards. The explicit nullptr
// is needed because a moved-from std::function may still hold something. With the field empty, a
// further answer to the same request does nothing.
void MaxSDKHandler::AnswerRewarded(bool success) {
    if (!successOrFailHandler) return;
    auto handler = std::move(successOrFailHandler);
    successOrFailHandler = nullptr;
    handler(success, success ? "true" : "false");
}

void MaxSDKHandler::OnRewardedLoaded(const sa::AdInfo&) {
    eng::Log::Info("MAXRewarded OnRewardedAdLoadedEvent");
    rewarded_retryAttempt = 0;
}

void MaxSDKHandler::OnRewardedLoadFailed(const sa::AdError& error) {
    eng::Log::Info("MAXRewarded OnRewardedAdLoadFailedEvent " + std::to_string(error.code) + " " + error.message);
    ScheduleReload(rewarded_retryAttempt, &MaxSDKHandler::LoadRewardedAd);
}

void MaxSDKHandler::OnRewardedDisplayFailed(const sa::AdError& error, const sa::AdInfo&) {
    eng::Log::Info("MAXRewarded OnRewardedAdFailedToDisplayEvent " + std::to_string(error.code) + " " + error.message);
    // A video that could not be shown brings no reward, so the caller is answered at once, without
    // the grace period.
    AnswerRewarded(false);
    LoadRewardedAd();
}

// The reward may still follow the closing: the caller hears "no reward" only after a short grace,
// instead of waiting for ever or losing a reward that comes second.
void MaxSDKHandler::OnRewardedHidden(const sa::AdInfo&) {
    eng::Log::Info("MAXRewarded OnRewardedAdHiddenEvent");
    // If the reward came first, the handler is already gone and no grace period is started.
    if (successOrFailHandler) StartCoroutine(RewardGraceCR(rewardedShows_));
    LoadRewardedAd();
}

eng::Routine MaxSDKHandler::RewardGraceCR(int show) {
    co_await eng::WaitForSecondsRealtime(kRewardGraceSeconds);
    // If request 3 is closed and request 4 starts within the grace period, 3 no longer equals 4
    // and the new caller is left waiting for its own result. If the reward arrived meanwhile, the
    // numbers may match but AnswerRewarded finds no handler.
    if (show == rewardedShows_) AnswerRewarded(false);
}

void MaxSDKHandler::OnRewardedReceivedReward(const sa::Reward&, const sa::AdInfo&) {
    eng::Log::Info("MAXRewarded OnRewardedAdReceivedRewardEvent");
    // Works before the closing as well as during the grace period, as long as the handler is still
    // waiting; after that the reward reaches nobody.
    AnswerRewarded(true);
}
