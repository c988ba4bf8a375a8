/*
 * Answers the rule questions for the forest mode, the one here that names a quest map. That map
 * and the forest token balance together decide whether tickets are laid on the cards.
 */
#pragma once
#include <string>

#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_Stats.h"
#include "progression/StandardQuestDB.h"

class GameMode_ForestQuest : public GameModeBase {
public:
    StandardQuestDB* GetStandardQuestDB() override { return StandardQuestDB::Forest(); }
    std::string GetIconFileName(int sceneIndex) override {
        /* Scene indices start at 0 and picture numbers at 1, so index 0 gives forest_graphic1. */
        return "GameAssets/ForestIcons/forest_graphic" + std::to_string(sceneIndex + 1);
    }
    int GetWinValue(int winIndex, int betLevelMult) override {
        const RemoteSettingsData2& s = RemoteSettings::Settings();
        return WinValue(winIndex, betLevelMult, s.lo_forestQuest_ticketX, s.lo_forestQuest_tokenX);
    }
    CurrencyType GetStandardCurrencyType() override { return CurrencyType::ForestQuestTokens; }
    /* Once the forest tokens held are enough to finish the quest, no more tickets are laid; the
       mode's other rules stay as they are. */
    bool CanAddTicketsToCard() override { return TicketsWhileQuestUnfinished(); }
    void UpdateLevelOverStats(SaveState_Stats& stats) override { stats.games_forest += 1; }
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_forest_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_forest_costPerBetLevelPerCard; }
    /* The pick-up counts are the general ones, shared with the city and ingot modes. */
    int GetNumTicketsPerCard() override { return RemoteSettings::Settings().gp_ticketsPerCard; }
    int GetNumTokensPerCard() override { return RemoteSettings::Settings().gp_tokensPerCard; }
    int GetQuestPowerupMultiplier() override { return RemoteSettings::Settings().costs_forest_powerupCostMultiplier; }
    int GetNumBallsForLevel() override { return RemoteSettings::Settings().gp_numballs_forestQuest; }
};
