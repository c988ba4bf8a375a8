#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Deferred.h"
#include "platform/services/OutcomeScript.h"
#include "platform/services/ads/AdNetwork.h"

namespace svc::ads {

// The ad network stand-in: nothing is shown, but every load and show answers through the
// format's callbacks on later frames, one callback a frame, as scripted per ad unit. Without a
// script loads succeed and ads are watched to the end.
class LocalAdNetwork : public AdNetwork {
public:
    struct LoadOutcome {
        enum class Kind { Loaded, Failed, Hold };
        Kind kind = Kind::Loaded;
        AdError error;
        static LoadOutcome Loaded() { return {}; }
        static LoadOutcome Failed(int code = 204, std::string message = "No fill") {
            return {Kind::Failed, {code, std::move(message)}};
        }
        static LoadOutcome Hold() { return {Kind::Hold, {}}; }  // never answers
    };

    // Watched: displayed, revenue paid, clicked (when asked), reward received (rewarded videos)
    // and hidden. ClosedEarly: the player closes it before the reward (no reward). DisplayFailed:
    // only the display failure. Hold: displayed, then it stays on screen.
    struct ShowOutcome {
        enum class Kind { Watched, ClosedEarly, DisplayFailed, Hold };
        Kind kind = Kind::Watched;
        bool clicked = false;
        // Networks deliver a rewarded video's reward and its closing in either order.
        bool rewardAfterHidden = false;
        double revenue = 0.01;
        Reward reward{"reward", 1};
        AdError error;
        static ShowOutcome Of(Kind kind) {
            ShowOutcome o;
            o.kind = kind;
            return o;
        }
        static ShowOutcome Watched(bool clicked = false) {
            ShowOutcome o;
            o.clicked = clicked;
            return o;
        }
        static ShowOutcome WatchedRewardAfterHidden() {
            ShowOutcome o;
            o.rewardAfterHidden = true;
            return o;
        }
        static ShowOutcome ClosedEarly() { return Of(Kind::ClosedEarly); }
        static ShowOutcome DisplayFailed(int code = -1, std::string message = "The ad could not be displayed") {
            ShowOutcome o = Of(Kind::DisplayFailed);
            o.error = {code, std::move(message)};
            return o;
        }
        static ShowOutcome Hold() { return Of(Kind::Hold); }
    };

    struct BannerState {
        BannerPosition position = BannerPosition::BottomCenter;
        Color background;
        bool shown = false;
    };

    LocalAdNetwork();
    ~LocalAdNetwork() override;

    // For that ad unit ("" for any unit). Banner loads take load outcomes too.
    void ScriptLoad(const std::string& adUnitId, LoadOutcome outcome, int times = 1);
    void ScriptShow(const std::string& adUnitId, ShowOutcome outcome, int times = 1);

    // What happened, for tests.
    int LoadCount(const std::string& adUnitId) const;
    int ShowCount(const std::string& adUnitId) const;
    std::optional<BannerState> Banner(const std::string& adUnitId) const;
    // The delays handed to CallAfter, in order.
    const std::vector<double>& DelayedCalls() const { return delays_; }
    bool HasSdkKey() const { return !sdkKey_.empty(); }

    void SetSdkKey(const std::string& sdkKey) override;
    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetEvents(AdFormat format, AdEvents events) override;
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement = "") override;
    void CallAfter(double seconds, std::function<void()> fn) override;

private:
    using Step = std::function<void()>;
    void Play(std::shared_ptr<std::vector<Step>> steps, size_t next);
    template <class Member, class... Args>
    void Emit(AdFormat format, Member member, const Args&... args);
    AdInfo Info(AdFormat format, const std::string& adUnitId, const std::string& placement = "",
                double revenue = 0) const;

    std::string sdkKey_;
    bool initialized_ = false;
    std::map<AdFormat, AdEvents> events_;
    std::map<std::string, BannerState> banners_;
    std::map<std::pair<AdFormat, std::string>, bool> loaded_;
    std::map<std::string, int> loads_, shows_;
    std::vector<double> delays_;
    OutcomeScript<LoadOutcome> loadScript_;
    OutcomeScript<ShowOutcome> showScript_;
    Deferred later_;
};

}  // namespace svc::ads
