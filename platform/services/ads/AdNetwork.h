#pragma once
#include <functional>
#include <memory>
#include <string>

namespace svc::ads {

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* ToString(AdFormat format);

enum class BannerPosition { TopCenter, BottomCenter };

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars of this impression (with revenue paid), else 0
};

struct AdError {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

// The callbacks of one ad format. Every one names the ad unit it is about. Each runs on the
// frame-loop thread, on a later frame than the call that led to it.
struct AdEvents {
    std::function<void(const std::string& adUnitId, const AdInfo&)> onLoaded;
    std::function<void(const std::string& adUnitId, const AdError&)> onLoadFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onDisplayed;
    std::function<void(const std::string& adUnitId, const AdError&, const AdInfo&)> onDisplayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onClicked;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onHidden;  // the player closed it
    std::function<void(const std::string& adUnitId, const AdInfo&)> onRevenuePaid;
    std::function<void(const std::string& adUnitId, const Reward&, const AdInfo&)> onRewardReceived;
    std::function<void(const std::string& adUnitId, const AdInfo&)> onExpanded;   // banners
    std::function<void(const std::string& adUnitId, const AdInfo&)> onCollapsed;  // banners
};

// The ad network: one banner, interstitials and rewarded videos by ad unit.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // The installed network; a local stand-in (LocalAdNetwork) unless one was installed.
    static AdNetwork& Current();
    static void Install(std::shared_ptr<AdNetwork> network);

    // The operator's SDK key (a setting of 86 letters, digits, '-' and '_'). Never logged.
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Answers once on a later frame; units can load from then on.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;

    // Replaces the callbacks of one format.
    virtual void SetEvents(AdFormat format, AdEvents events) = 0;

    // Banners load when created and stay hidden until shown.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // Interstitials and rewarded videos: load, then show once ready. An ad shows once.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement = "") = 0;

    // Calls fn once, after this many seconds of game time (the reload back-off after a failed load).
    virtual void CallAfter(double seconds, std::function<void()> fn) = 0;
};

}  // namespace svc::ads
