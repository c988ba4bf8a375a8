/*
 * Answers the rule questions for the album mode. Amounts come from the tuning record at the moment
 * of the call, and GetWinValue leaves the multiplication to the shared WinValue.
 */
#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_Stats.h"

class GameMode_AlbumQuest : public GameModeBase {
public:
    std::string GetIconFileName(int /*sceneIndex*/) override { return "GameAssets/AlbumIcons/album_graphic1"; }
    int GetWinValue(int winIndex, int betLevelMult) override {
        const RemoteSettingsData2& s = RemoteSettings::Settings();
        return WinValue(winIndex, betLevelMult, s.lo_albumQuest_ticketX, s.lo_albumQuest_tokenX);
    }
    /* The end of a game pays this currency as progress of the chosen picture album, not through
       CurrencySys. */
    CurrencyType GetStandardCurrencyType() override { return CurrencyType::PictureTokens; }
    void UpdateLevelOverStats(SaveState_Stats& stats) override { stats.games_album += 1; }
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_albumQuest_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_albumQuest_costPerBetLevelPerCard; }
    /* Tickets and tokens both have album fields here, so changing the general per-card fields does
       not affect this mode. */
    int GetNumTicketsPerCard() override { return RemoteSettings::Settings().gp_ticketsPerCard_albumQuest; }
    int GetNumTokensPerCard() override { return RemoteSettings::Settings().gp_tokensPerCard_albumQuest; }
    int GetQuestPowerupMultiplier() override {
        return RemoteSettings::Settings().costs_albumQuest_powerupCostMultiplier;
    }
    int GetNumBallsForLevel() override { return RemoteSettings::Settings().gp_numballs_albumQuest; }
};
