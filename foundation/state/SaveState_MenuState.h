/*
 * Starts each tabbed screen at tab 0 in a new record.
 */
#pragma once
#include "platform/io/Json.h"

// The last tabs and scroll positions of screens.
struct SaveState_MenuState {
    int tab_inventory = 0;
    int tab_shop = 0;
    int tab_purchasing = 0;
    int tab_settings = 0;
    int tab_numCardsTab = 0;
    int tab_highRollerNumCardsTab = 0;
    // Starts at 1 while the album quest position starts at 0, so don't give both one shared
    // default.
    float scrollPos_mainHub = 1;
    float scrollPos_albumQuest = 0;
    RECORD(SaveState_MenuState, tab_inventory, tab_shop, tab_purchasing, tab_settings, tab_numCardsTab,
           tab_highRollerNumCardsTab, scrollPos_mainHub, scrollPos_albumQuest)
};
