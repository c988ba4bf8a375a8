/*
 * Plays the part of an ad network in memory: loads and shows become queued steps that call the
 * registered events, and nothing reaches the screen. Load draws a scripted outcome and marks the
 * unit ready on a later frame; Show spends that mark and hands Play a list of events to deliver
 * one after another. The maps, keyed by ad unit or by format and unit, hold ready marks, banner
 * states and counters. Initialize must have been answered before Load is called, because Load
 * looks at the flag at the moment of the call.
 */
#include "platform/services/ads/LocalAdNetwork.h"

#include "platform/engine/Log.h"
#include "platform/services/MaskSecret.h"
#include "platform/services/ServiceSlot.h"

namespace svc::ads {

namespace {
ServiceSlot<AdNetwork>& Slot() {
    // A function-local static is built on the first call, so Current() and Install() work from
    // other static initialisers too, whatever order those run in.
    static ServiceSlot<AdNetwork> slot([] { return std::make_shared<LocalAdNetwork>(); });
    return slot;
}
}  // namespace

AdNetwork& AdNetwork::Current() { return Slot().Current(); }
void AdNetwork::Install(std::shared_ptr<AdNetwork> network) { Slot().Install(std::move(network)); }

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
    }
    return "Unknown";
}

LocalAdNetwork::LocalAdNetwork() = default;
LocalAdNetwork::~LocalAdNetwork() = default;

// Outcomes wait here until Load draws them with Next; a draw that finds none gives the default
// success. Banner loads draw from the same script, since CreateBanner goes through Load.
void LocalAdNetwork::ScriptLoad(const std::string& adUnitId, LoadOutcome outcome, int times) {
    loadScript_.Add(adUnitId, std::move(outcome), times);
}
void LocalAdNetwork::ScriptShow(const std::string& adUnitId, ShowOutcome outcome, int times) {
    showScript_.Add(adUnitId, std::move(outcome), times);
}

int LocalAdNetwork::LoadCount(const std::string& adUnitId) const {
    auto it = loads_.find(adUnitId);
    return it == loads_.end() ? 0 : it->second;
}
int LocalAdNetwork::ShowCount(const std::string& adUnitId) const {
    auto it = shows_.find(adUnitId);
    return it == shows_.end() ? 0 : it->second;
}
std::optional<LocalAdNetwork::BannerState> LocalAdNetwork::Banner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return std::nullopt;
    return it->second;
}

void LocalAdNetwork::SetSdkKey(const std::string& sdkKey) {
    sdkKey_ = sdkKey;
    eng::Log::Info("Local ads: SDK key " + MaskSecret(sdkKey));
}

void LocalAdNetwork::Initialize(std::function<void()> onInitialized) {
    // The flag turns true inside the posted step, so a Load made in the same frame as Initialize
    // still fails. It is set before the callback runs, which lets the callback start loading at
    // once.
    later_.Post([this, onInitialized = std::move(onInitialized)] {
        initialized_ = true;
        eng::Log::Info("Local ads: initialised");
        if (onInitialized) onInitialized();
    });
}

void LocalAdNetwork::SetEvents(AdFormat format, AdEvents events) { events_[format] = std::move(events); }

template <class Member, class... Args>
void LocalAdNetwork::Emit(AdFormat format, Member member, const Args&... args) {
    // The callback is looked up when the event is delivered, so SetEvents also affects answers
    // already queued. A format without callbacks gets an empty entry here and the event is
    // dropped.
    auto& fn = events_[format].*member;
    if (fn) fn(args...);
}

AdInfo LocalAdNetwork::Info(AdFormat format, const std::string& adUnitId, const std::string& placement,
                            double revenue) const {
    return AdInfo{adUnitId, format, "local", placement, revenue};
}

void LocalAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // Only the position is written: creating a banner again keeps its colour and shown state, but
    // counts and answers another load.
    banners_[adUnitId].position = position;
    Load(AdFormat::Banner, adUnitId);
}

void LocalAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    // Works before CreateBanner as well: the entry made here is hidden, and CreateBanner later
    // keeps its colour.
    banners_[adUnitId].background = color;
}

void LocalAdNetwork::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        eng::Log::Warning("Local ads: no banner " + adUnitId + " to show");
        return;
    }
    it->second.shown = true;
}

void LocalAdNetwork::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it != banners_.end()) it->second.shown = false;
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    ++loads_[adUnitId];
    // The script is drawn before the initialised check, so a load made too early uses up its entry
    // and fails with -1, even where the script said Hold.
    LoadOutcome outcome = loadScript_.Next(adUnitId).value_or(LoadOutcome::Loaded());
    if (!initialized_) outcome = LoadOutcome::Failed(-1, "The ad network is not initialised");
    if (outcome.kind == LoadOutcome::Kind::Hold) return;
    later_.Post([this, format, adUnitId, outcome] {
        if (outcome.kind == LoadOutcome::Kind::Failed) {
            Emit(format, &AdEvents::onLoadFailed, adUnitId, outcome.error);
            return;
        }
        // The ready mark is set before onLoaded, so a callback that calls IsReady or Show right
        // away finds the ad.
        loaded_[{format, adUnitId}] = true;
        Emit(format, &AdEvents::onLoaded, adUnitId, Info(format, adUnitId));
    });
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = loaded_.find({format, adUnitId});
    return it != loaded_.end() && it->second;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    // Counts attempts, including those that fail because no ad is ready. Such an attempt leaves
    // the show script untouched.
    ++shows_[adUnitId];
    AdInfo info = Info(format, adUnitId, placement);
    auto steps = std::make_shared<std::vector<Step>>();
    if (!IsReady(format, adUnitId)) {
        steps->push_back([this, format, adUnitId, info] {
            Emit(format, &AdEvents::onDisplayFailed, adUnitId, AdError{-1, "No ad is ready"}, info);
        });
        return Play(steps, 0);
    }
    loaded_[{format, adUnitId}] = false;  // an ad shows once
    ShowOutcome outcome = showScript_.Next(adUnitId).value_or(ShowOutcome::Watched());
    if (outcome.kind == ShowOutcome::Kind::DisplayFailed) {
        steps->push_back([this, format, adUnitId, info, error = outcome.error] {
            Emit(format, &AdEvents::onDisplayFailed, adUnitId, error, info);
        });
        return Play(steps, 0);
    }
    // Must come before the steps are built, since each step captures its own copy of info. The
    // revenue is therefore present in the displayed event too, not only in the revenue one.
    info.revenue = outcome.revenue;
    steps->push_back([this, format, adUnitId, info] { Emit(format, &AdEvents::onDisplayed, adUnitId, info); });
    if (outcome.kind != ShowOutcome::Kind::Hold) {
        steps->push_back([this, format, adUnitId, info] { Emit(format, &AdEvents::onRevenuePaid, adUnitId, info); });
        if (outcome.clicked)
            steps->push_back([this, format, adUnitId, info] { Emit(format, &AdEvents::onClicked, adUnitId, info); });
        // Only a rewarded video watched to the end earns the reward. With a click and the default
        // order the steps are displayed, revenue paid, clicked, reward received, hidden: five
        // callbacks.
        const bool rewarded = format == AdFormat::Rewarded && outcome.kind == ShowOutcome::Kind::Watched;
        auto reward = [this, format, adUnitId, info, reward = outcome.reward] {
            Emit(format, &AdEvents::onRewardReceived, adUnitId, reward, info);
        };
        if (rewarded && !outcome.rewardAfterHidden) steps->push_back(reward);
        steps->push_back([this, format, adUnitId, info] { Emit(format, &AdEvents::onHidden, adUnitId, info); });
        if (rewarded && outcome.rewardAfterHidden) steps->push_back(reward);
    }
    Play(steps, 0);
}

void LocalAdNetwork::Play(std::shared_ptr<std::vector<Step>> steps, size_t next) {
    // Ends the chain once the last step has run. Each step is posted only after the one before it,
    // and the shared pointer keeps the list alive between frames.
    if (next >= steps->size()) return;
    later_.Post([this, steps, next] {
        (*steps)[next]();
        Play(steps, next + 1);
    });
}

void LocalAdNetwork::CallAfter(double seconds, std::function<void()> fn) {
    delays_.push_back(seconds);
    later_.After(seconds, std::move(fn));
}

}  // namespace svc::ads
