#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bingo/GameplayMode.h"
#include "bingo/AutoPlayPowerupTester.h"
#include "bingo/TotalAutoPlayResult.h"
#include "economy/BoosterType.h"
#include "economy/PowerupType.h"
#include "platform/io/Json.h"

// How a simulated game gets its power-ups (AutoPlayPowerupMode).
enum class AutoPlayPowerupMode {
    None = 0,
    List = 1,
    JustRandom3 = 2,
    Single3 = 3,
    Standard1 = 4,
    Standard2 = 5,
    Standard3 = 6,
    Premium1 = 7,
    Premium2 = 8,
    Premium3 = 9,
    BestStandard = 10,
    BestPremium = 11,
};

// One simulated setting. Its name labels the series' result.
struct AutoPlaySettingsDef {
    std::string name;
    int layoutIndex = 0;  // as the saved number-of-cards index
    std::vector<PowerupType> powerupList;
    PowerupType single3PowerupType = PowerupType::SingleDaub;
    std::vector<BoosterType> boostersActiveList;
    GameplayMode gameplayMode = GameplayMode::IslandQuest;
    AutoPlayPowerupMode powerupMode = AutoPlayPowerupMode::None;
    int betLevelIndex = 0;
    RECORD(AutoPlaySettingsDef, name, layoutIndex, powerupList, single3PowerupType, boostersActiveList, gameplayMode,
           powerupMode, betLevelIndex)

    // Which fields the mode reads (the authoring view).
    bool IsList() const { return powerupMode == AutoPlayPowerupMode::List; }
    bool IsSingle3() const { return powerupMode == AutoPlayPowerupMode::Single3; }
};

struct AutoPlaySettingsChoice {
    AutoPlaySettingsDef settings;
    bool active = true;
    RECORD(AutoPlaySettingsChoice, settings, active)
};

struct AutoPlaySettingsChoiceSuite {
    std::string name;
    bool active = true;
    std::vector<AutoPlaySettingsChoice> settingsList;
    RECORD(AutoPlaySettingsChoiceSuite, name, active, settingsList)
    std::string ToString() const { return active ? name + " (active)" : name; }
};

// The simulator's authored fields: what a run plays and how it pays. The simulator object and a
// settings file share them.
struct AutoPlayAuthoredFields {
    AutoPlayPowerupTester powerupTester;
    // The two result sets a comparison subtracts (B minus A); unset: none given.
    std::optional<AutoPlayResultSave> compareSourceA, compareSourceB;
    bool spendCoins = false;
    bool spendBingoTokens = false;
    bool spendPopwerupTokens = false;
    bool awardItems = false;
    bool doChallenges = false;
    int initialCoins = 0, initialBingoTokens = 0, initialPowerupTokens = 0;
    float secondsPerGame = 60;
    std::vector<AutoPlaySettingsChoiceSuite> testSuiteList;
    int numGamesToPlay = 0;  // games per series; 0 is raised to 1
    RECORD(AutoPlayAuthoredFields, powerupTester, compareSourceA, compareSourceB, spendCoins, spendBingoTokens,
           spendPopwerupTokens, awardItems, doChallenges, initialCoins, initialBingoTokens, initialPowerupTokens,
           secondsPerGame, testSuiteList, numGamesToPlay)
};
