#pragma once
#include <string>

#include "foundation/state/RemoteSettingsData2.h"
#include "tests/support/TestWorld.h"

// Puts every process-wide part of the game back as at process start: whatever joined the reset
// registry, the installed service stand-ins and the application's settings. Every test starts
// from it (the test main runs it before each test, TestWorld again after its engine reset).
void ResetGameRunState();

// The tuning values in force, as a published copy of the built-in ones that a test may change (the
// half the save state's A/B value reads).
RemoteSettingsData2& PublishedTuning();

class UI_GenericSetup;
// A plain full-screen canvas "Screen" (no scene, no controller) with a generic setup, not yet built,
// so a test can set more furniture before InitFromController.
UI_GenericSetup* AddPlainScreenSetup(bool popupContainer = true);

// A fresh engine and a fresh game, against the test world's in-memory local backend.
class GameTestWorld : public TestWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // Logs in with a custom id through the game's login service, creating the account when asked,
    // and answers the player id (empty when the login failed).
    std::string LogIn(const std::string& customId = "test-device", bool createAccount = true);
};
