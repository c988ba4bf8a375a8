#pragma once
#include <string>

#include "platform/engine/GameObject.h"

// Saves when the application is paused or quits. Supplied by the start-up scene and kept for the
// whole run; a second one destroys itself.
class AutoSaver : public eng::Behaviour {
public:
    static eng::Ref<AutoSaver> instance;
    static bool disableAllWrites;
    static bool canSaveDataOnApplicationPause;

    // From now on pause and quit save nothing (the login-error panel's quit).
    static void DisableAllWritesBecauseQuitting() { disableAllWrites = true; }
    static void SetCanSaveDataOnApplicationPause(bool flag) { canSaveDataOnApplicationPause = flag; }
    static void WriteSaveDataReturned();
    // The backend's part of a pause or a quit, defined in backend/PlayFabHelper.cpp beside what it
    // calls, so that foundation includes no backend type.
    static void SendQuitEvent(const std::string& details);
    static void SendRemainingTelemetryEvents();
    // One write of the save state without retry; WriteSaveDataReturned runs after it.
    static void WritePlayerInfoImmediately();
    // The switches as at process start (tests).
    static void ResetRunState();

    void Awake() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    // A duplicate lives until the end of its first frame; it must not save meanwhile.
    bool duplicate_ = false;
};
