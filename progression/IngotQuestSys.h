#pragma once
#include <string>
#include <vector>

#include "bingo/BingoLineDef.h"
#include "foundation/state/SaveState_IngotQuest.h"
#include "progression/IngotQuestDB.h"
#include "progression/IngotQuestSceneDef.h"

// The hidden-pattern quest over the saved record and the database. Lookups answer none when the
// database is missing or an index lies outside its lists.
class IngotQuestSys {
public:
    static const std::vector<IngotQuestSceneDef>& SceneDefs();
    static SaveState_IngotQuest& SaveState();
    static IngotQuestDB* PatternDB();

    // The current location.
    static const IngotQuestSceneDef* GetSceneDef();
    // The current pattern; the first one while no quest has been drawn (-1).
    static const BingoLineDef* GetPatternDef();
    static const BingoLineDef* GetPatternDef(int index);
    static const BingoLineDef* GetPatternDef(const std::string& id);
    // Any pattern index, both ends included (simulated games).
    static int GetRandomPatternIndex();

    // The collection entry of the id, appended as {id, 0} when there is none.
    static SaveState_IngotQuestItem& GetSavedPatternByID(const std::string& id);
    static void Additem(const std::string& id);

    // Draws a new location, then a new pattern; the new quest may equal the old one.
    static void CreateNewQuest();
    // A saved quest outside the lists draws a new one and a pause start that is no date is cleared
    // (each logged); the found and claimed counts are kept. A quest not drawn yet (-1) is left.
    static void MendSavedQuest();
    // True when no pause was ever started or the pause has run its length on the server clock.
    static bool TestIfWaitIsOver();
    // "zero" when no pause was ever started; otherwise the time left of the pause.
    static std::string GetWaitText();
    // The pause starts now on the server clock.
    static void StartNewTimer();
    // Sum of ingots x the pattern's tile count over the collection; unknown ids count 0.
    static int GetTotalValueOwned();

    // What a claim of the found ingots did, for the screen to show.
    struct ClaimResult {
        int numClaimed = 0;
        int statValue = 0;  // "pattern_quest_daily": ingots x tile count (0: nothing written)
        bool pauseStarted = false;
        bool prizeWon = false;  // one prize chest is due
    };
    // Credits every found ingot to the current pattern, counts them toward the prize and the pause,
    // draws a new quest and writes the daily statistic. Granting the chest and saving are the
    // screen's, which shows the popups in between.
    static ClaimResult ClaimIngots();
};
