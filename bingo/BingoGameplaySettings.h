#pragma once
#include "bingo/GameplayMode.h"
#include "economy/BoosterType.h"

// The mode of the coming or current game, set by the screen that starts it. Never saved.
class BingoGameplaySettings {
public:
    static GameplayMode mode;

    static void SetMode(GameplayMode m) { mode = m; }
    static GameplayMode GetMode() { return mode; }
    static bool IsMode(GameplayMode m) { return mode == m; }
    static bool IsHighRollerMode() {
        return mode == GameplayMode::HighRoller_Standard || mode == GameplayMode::HighRoller_FullHouse;
    }
    static bool IsFullHouseMode() { return mode == GameplayMode::HighRoller_FullHouse; }
    // The ingot mode: the cards also look for the hidden pattern.
    static bool UseLinePatterns() { return mode == GameplayMode::IngotQuest; }
    static bool IsRevealer() { return false; }
    static bool CanShowCalledNumbersCard() { return !IsHighRollerMode(); }
    static bool CanUseBoosters() { return !IsHighRollerMode(); }
    static bool CanShowNumBingosCard() { return IsHighRollerMode(); }

    // These ask the current mode's rules; a mode without rules answers false or 0.
    static bool CanUsePowerups();
    static bool CanAddGameEventPickups();
    static int GetNumGameEventTokensPerCard();
    // Price of a power-up drawn at buy level 0, 1, 2 for the current layout, bet and mode.
    static int GetPowerupCostStandard(int buyLevel);
    static int GetPowerupCostPremium(int buyLevel);
    static float GetBoostMultiplier(BoosterType type);
};
