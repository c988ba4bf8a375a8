#pragma once
#include <string>
#include <vector>

#include "bingo/GameplayMode.h"
#include "bingo/IngameAutoPlay.h"
#include "economy/BoosterType.h"
#include "economy/PowerupType.h"
#include "platform/io/Json.h"

// One simulated setting. Its name labels the series' result.
struct AutoPlaySettingsDef {
    std::string name;
    int layoutIndex = 0;  // as the saved number-of-cards index
    std::vector<PowerupType> powerupList;
    PowerupType single3PowerupType = PowerupType::SingleDaub;
    std::vector<BoosterType> boostersActiveList;
    GameplayMode gameplayMode = GameplayMode::IslandQuest;
    IngameAutoPlay::PowerupMode powerupMode = IngameAutoPlay::PowerupMode::None;
    int betLevelIndex = 0;
    RECORD(AutoPlaySettingsDef, name, layoutIndex, powerupList, single3PowerupType, boostersActiveList, gameplayMode,
           powerupMode, betLevelIndex)

    // Which fields the mode reads (the authoring view).
    bool IsList() const { return powerupMode == IngameAutoPlay::PowerupMode::List; }
    bool IsSingle3() const { return powerupMode == IngameAutoPlay::PowerupMode::Single3; }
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
