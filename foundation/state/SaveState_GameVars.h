#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/state/SaveData_Badges.h"
#include "foundation/state/SaveData_NotesRead.h"
#include "foundation/state/SaveData_SystemInfo.h"
#include "foundation/state/SaveState_CityQuest.h"
#include "foundation/state/SaveState_Creatures.h"
#include "foundation/state/SaveState_CurrentBingoSettings.h"
#include "foundation/state/SaveState_DebugSettings.h"
#include "foundation/state/SaveState_FTUE.h"
#include "foundation/state/SaveState_GameEvent.h"
#include "foundation/state/SaveState_HighRollers.h"
#include "foundation/state/SaveState_IngotQuest.h"
#include "foundation/state/SaveState_MenuState.h"
#include "foundation/state/SaveState_NewGameFeatures.h"
#include "foundation/state/SaveState_ProgressiveReward.h"
#include "foundation/state/SaveState_Progress.h"
#include "foundation/state/SaveState_RateApp.h"
#include "foundation/state/SaveState_Scratchcards.h"
#include "foundation/state/SaveState_Settings.h"
#include "foundation/state/SaveState_StampAwardCollection.h"
#include "foundation/state/SaveState_StampCollection.h"
#include "foundation/state/SaveState_Stats.h"
#include "foundation/state/SaveState_Unlocks.h"
#include "foundation/state/SerializableActiveBoosterArray.h"
#include "foundation/state/SerializableCurrencyItemArray.h"
#include "foundation/state/SerializableSaveState_PictureAlbumItemArray.h"
#include "foundation/state/SerializableStringArray.h"
#include "platform/io/Json.h"
#include "progression/SingleTimedChallenge.h"

// The whole persisted player state: one tree of plain records, complete from construction on.
// Its JSON text is both the local save file and the backend's "SaveState" player data.
struct SaveState_GameVars {
    SaveData_SystemInfo systemInfo;
    SaveState_NewGameFeatures newGameFeatures;
    SaveState_FTUE ftue;
    SaveState_StampAwardCollection stampAwardCollection;
    SaveState_Scratchcards scratchcards;
    SaveData_Badges badges;
    SaveState_IngotQuest ingotQuest;
    SaveState_CityQuest cityQuest;
    SaveData_NotesRead notesRead;
    SaveState_ProgressiveReward videoAdProgressiveReward;
    SaveState_Progress progress;
    SaveState_MenuState menuState;
    SaveState_GameEvent currentGameEvent;
    SaveState_RateApp rateApp;
    SerializableStringArray storylineNodesShown;
    SerializableCurrencyItemArray currency;
    SerializableStringArray ownedShopItems;
    SerializableStringArray selectedShopItems;
    SerializableStringArray inventoryItems;
    int lastViewedShopNumPlays = 0;
    SaveState_StampCollection stamps;
    SaveState_Creatures creatures;
    SaveState_HighRollers highRollers;
    SaveState_Unlocks unlocks;
    SaveState_Stats stats;
    SerializableSaveState_PictureAlbumItemArray albumProgress;
    SaveState_Settings settings;
    SaveState_DebugSettings debugSettings;
    SaveState_CurrentBingoSettings bingoSettings;
    SerializableActiveBoosterArray boosters;
    int numTotalPlayTokensCollectedSinceLastHighscoreSent_Daily = 0;
    std::vector<SingleTimedChallenge> timedChallenges;
    int numChallengesCompleted = 0;
    int numChallengesFailed = 0;
    bool adsRemoved = false;

    RECORD(SaveState_GameVars, systemInfo, newGameFeatures, ftue, stampAwardCollection, scratchcards, badges,
           ingotQuest, cityQuest, notesRead, videoAdProgressiveReward, progress, menuState, currentGameEvent, rateApp,
           storylineNodesShown, currency, ownedShopItems, selectedShopItems, inventoryItems, lastViewedShopNumPlays,
           stamps, creatures, highRollers, unlocks, stats, albumProgress, settings, debugSettings, bingoSettings,
           boosters, numTotalPlayTokensCollectedSinceLastHighscoreSent_Daily, timedChallenges, numChallengesCompleted,
           numChallengesFailed, adsRemoved)

    // The compact JSON text of the whole tree.
    std::string ToJson() const;
    // Reads a text over the tree: present keys replace, missing keys keep their values, values of
    // the wrong type keep theirs. False when the text doesn't parse or isn't an object (nothing
    // changed), and when some values didn't fit (the rest were read).
    bool FromJson(std::string_view text);
};
