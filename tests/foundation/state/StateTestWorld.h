#pragma once
#include <string>
#include <vector>

#include "foundation/state/AutoSaver.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/GameVarsBackend.h"
#include "foundation/state/RemoteSettings.h"
#include "progression/UnlocksDB.h"
#include "tests/support/TestWorld.h"

// Records every backend call of the game state; writes report only when the test says so.
class RecordingBackend : public GameVarsBackend {
public:
    std::vector<std::string> calls;
    StatisticUpdateList lastStats;
    WriteDone pendingPlayerInfo;
    WriteDone pendingStats;
    std::string playerInfoTextAtWrite;  // the save file as it was when "SaveState" was asked for

    void StartWritePlayerInfo(WriteDone done) override;
    void StartWritePlayerStatistics(StatisticUpdateList stats, WriteDone done) override {
        calls.push_back("StartWritePlayerStatistics");
        lastStats = std::move(stats);
        pendingStats = std::move(done);
    }
    void SetABTestValue() override { calls.push_back("SetABTestValue"); }
    void WritePlayerInfoImmediately(std::function<void()> done) override {
        calls.push_back("WritePlayerInfoImmediately");
        if (done) done();
    }
    void SendRemainingTelemetryEvents() override { calls.push_back("SendRemainingTelemetryEvents"); }
    void SendFTUEEvent(int version, int step, const std::string& name) override {
        calls.push_back("FTUE " + std::to_string(version) + " " + std::to_string(step) + " " + name);
    }
    void SendQuitEvent(const std::string& details) override { calls.push_back("quit_game " + details); }
    void SendSocialEvent(const std::string& name) override { calls.push_back("social " + name); }
    void SendVersionUpgradeEvent(int version, bool forced, const std::string& from) override {
        calls.push_back("clicked_version_upgrade " + std::to_string(version) + (forced ? " forced " : " ") + from);
    }

    int Count(const std::string& call) const;
};

// A fresh engine and a fresh game-state hub, with the real content.
class StateTestWorld : public TestWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path SaveFile() const;
    void WriteSaveFile(const std::string& text) const;
    std::string ReadSaveFile() const;

    RecordingBackend backend;
};
