#pragma once
#include <functional>
#include <string>

#include "backend/KXPlayFabWriteResult.h"
#include "foundation/state/StatisticUpdate.h"

// What the game state asks of the backend layer: the save-state and statistics writes, the A/B
// value request and the telemetry events it sends. The backend layer installs its implementation
// with GameVars::SetBackend; until then the state runs offline, as if nobody were logged in.
class GameVarsBackend {
public:
    using WriteDone = std::function<void(const KXPlayFabWriteResult&)>;

    virtual ~GameVarsBackend() = default;

    // Retried write of the whole save state as player data "SaveState"; done runs once, on success.
    virtual void StartWritePlayerInfo(WriteDone done) = 0;
    // Retried write of statistics; done (may be empty) runs once, on success.
    virtual void StartWritePlayerStatistics(StatisticUpdateList stats, WriteDone done) = 0;
    // The server-side function "SetABTestStatValueWithReturn", without callback.
    virtual void SetABTestValue() = 0;
    // One write of the save state without retry; nothing at all (done not called) while not logged in.
    virtual void WritePlayerInfoImmediately(std::function<void()> done) = 0;
    virtual void SendRemainingTelemetryEvents() = 0;

    // Telemetry events.
    virtual void SendFTUEEvent(int ftueVersion, int step, const std::string& stepName) = 0;
    virtual void SendQuitEvent(const std::string& details) = 0;
    virtual void SendSocialEvent(const std::string& functionName) = 0;
    virtual void SendVersionUpgradeEvent(int requiredVersion, bool forced, const std::string& from) = 0;
};

// Nobody logged in and no backend: writes go nowhere and never report, events are dropped.
class OfflineGameVarsBackend : public GameVarsBackend {
public:
    void StartWritePlayerInfo(WriteDone) override {}
    void StartWritePlayerStatistics(StatisticUpdateList, WriteDone) override {}
    void SetABTestValue() override {}
    void WritePlayerInfoImmediately(std::function<void()>) override {}
    void SendRemainingTelemetryEvents() override {}
    void SendFTUEEvent(int, int, const std::string&) override {}
    void SendQuitEvent(const std::string&) override {}
    void SendSocialEvent(const std::string&) override {}
    void SendVersionUpgradeEvent(int, bool, const std::string&) override {}
};
