#pragma once
#include <string>
#include <vector>

#include "economy/PowerupType.h"
#include "foundation/core/HelpPageType.h"

// Values one screen hands to the next. They live for the whole run and are never saved.
class ScreenTransfer {
public:
    static bool hasComeFromUI;
    static std::string screenSwitchParameter0;
    static std::vector<PowerupType> powerupTypesSelected;
    static std::string viewProfilePlayerID;
    static int creatureItemIndex;
    static std::string albumInventoryItemID;
    static int pictureIndex;
    static HelpPageType helpPage;
    static int amtQuestCurrencyWon;
    static std::string inventoryItemIDToPerformActionOn;
    static bool premium_scratchcards;

    static void SetParam(const std::string& text);
    static void SetParamInt(int value);
    // 0 when the parameter is empty (or not a number).
    static int GetParamInt();
    // Clears the screen-switch parameter and the quest currency won.
    static void Clear();
};
