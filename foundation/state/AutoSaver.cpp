#include "foundation/state/AutoSaver.h"

#include "backend/PlayFabCustomEvent_quit_game.h"
#include "backend/PlayFabHelper.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/SaveData.h"
#include "platform/engine/Log.h"

eng::Ref<AutoSaver> AutoSaver::instance;
bool AutoSaver::disableAllWrites = false;
bool AutoSaver::canSaveDataOnApplicationPause = true;

namespace {
const ResetRegistry::Entry resets{"AutoSaver", &AutoSaver::ResetRunState};
}  // namespace

void AutoSaver::SendQuitEvent(const std::string& details) { PlayFabCustomEvent_quit_game(details).Send(); }

void AutoSaver::WriteSaveDataReturned() { eng::Log::Info("WriteSaveDataReturned"); }

void AutoSaver::ResetRunState() {
    instance.Reset();
    disableAllWrites = false;
    canSaveDataOnApplicationPause = true;
}

void AutoSaver::Awake() {
    if (instance && instance.Get() != this) {
        duplicate_ = true;
        eng::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void AutoSaver::OnApplicationQuit() {
    if (duplicate_) return;
    PlayFabHelper::SendRemainingTelemetryEvents();
    if (disableAllWrites) return;
    SendQuitEvent("OnApplicationQuit");
    SaveData::LocalSaveAll();
    SendQuitEvent("OnApplicationQuit - WriteInfo");
    PlayFabHelper::WritePlayerInfoImmediately(&AutoSaver::WriteSaveDataReturned);
}

void AutoSaver::OnApplicationPause(bool paused) {
    if (duplicate_) return;
    PlayFabHelper::SendRemainingTelemetryEvents();
    if (disableAllWrites || !paused) return;
    eng::Log::Info("OnApplicationPause");
    SendQuitEvent("OnApplicationPause Is Paused");
    if (!canSaveDataOnApplicationPause) return;
    SaveData::LocalSaveAll();
    PlayFabHelper::WritePlayerInfoImmediately(&AutoSaver::WriteSaveDataReturned);
    SendQuitEvent("OnApplicationPause Is Paused - WriteInfo");
}
