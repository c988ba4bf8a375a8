#pragma once
#include <string>
#include <vector>

#include "backend/SystemConsts.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "economy/CurrencySys.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/ui/GlobalUIController.h"
#include "tests/support/StandInScreen.h"
#include "platform/services/backend/LocalServer.h"
#include "tests/support/GameRunState.h"

// A player logged in to the test's local backend, the generic UI and the pre-level screens
// registered, and a stand-in for the game scene that records that it opened.
class PreLevelTestWorld : public GameTestWorld {
protected:
    using Fault = svc::backend::Fault;

    void SetUp() override;
    void TearDown() override;

    // The tuning values in force for the test (a published copy of the built-in ones).
    static RemoteSettingsData2& Tuning();
    // The bet-level thresholds by games played.
    static void SetBetThresholds(std::vector<int> thresholds);
    // The balance on the backend and in the mirror.
    void SetBalance(CurrencyType type, const std::string& code, int amount);
    int ServerBalance(const std::string& code) { return backend->Balance(player, code); }

    // Back to the screen the tests navigate from, with the navigator as at start.
    void Restart();
    // Opens the screen through navigation and runs until it is built and idle.
    void Open(const std::string& scene);
    void RunUntilIdle();
    // Presses a bar button of the screen (or of the power-up popup) through the hit test.
    bool ClickButton(const std::string& objectName);
    // The first active object of that name in the loaded scenes.
    static eng::GameObject* FindActive(const std::string& objectName);
    static bool GameOpened() { return GlobalUIController::screenName == SystemConsts::scene_bingo_gameplay; }
    bool PurchaseOverlayOpen(int tab);
    // Runs frames until nothing is on its way to or from the backend.
    void Settle();

    std::string player;
};
