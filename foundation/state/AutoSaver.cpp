/*
 * Writes the save state when the application pauses or quits, through one instance that outlives
 * scene changes. Awake settles which instance that is; the two event handlers then send telemetry,
 * consult the static switches, and save locally before writing to the backend.
 */
#include "foundation/state/AutoSaver.h"

#include "foundation/core/ResetRegistry.h"
#include "foundation/state/SaveData.h"
#include "platform/engine/Log.h"

eng::Ref<AutoSaver> AutoSaver::instance;
bool AutoSaver::disableAllWrites = false;
bool AutoSaver::canSaveDataOnApplicationPause = true;

namespace {
const ResetRegistry::Entry resets{"AutoSaver", &AutoSaver::ResetRunState};
}  // namespace

void AutoSaver::WriteSaveDataReturned() { eng::Log::Info("WriteSaveDataReturned"); }

void AutoSaver::ResetRunState() {
    instance.Reset();
    disableAllWrites = false;
    canSaveDataOnApplicationPause = true;
}

void AutoSaver::Awake() {
    // An empty reference passes this test, so after ResetRunState the next AutoSaver to wake takes
    // the place.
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
    SendRemainingTelemetryEvents();
    if (disableAllWrites) return;
    SendQuitEvent("OnApplicationQuit");
    SaveData::LocalSaveAll();
    SendQuitEvent("OnApplicationQuit - WriteInfo");
    WritePlayerInfoImmediately();
}

void AutoSaver::OnApplicationPause(bool paused) {
    if (duplicate_) return;
    // Ahead of the switches, so telemetry also goes out on resume and when writes are disabled.
    SendRemainingTelemetryEvents();
    if (disableAllWrites || !paused) return;
    eng::Log::Info("OnApplicationPause");
    SendQuitEvent("OnApplicationPause Is Paused");
    // This switch holds back only the pause save; OnApplicationQuit does not consult it.
    if (!canSaveDataOnApplicationPause) return;
    SaveData::LocalSaveAll();
    WritePlayerInfoImmediately();
    SendQuitEvent("OnApplicationPause Is Paused - WriteInfo");
}
