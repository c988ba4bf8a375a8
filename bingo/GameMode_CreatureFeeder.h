/*
 * Answers the rule questions for the creature mode, with amounts read from the tuning record at
 * the call and win values worked out by the shared WinValue.
 */
#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_Stats.h"

class GameMode_CreatureFeeder : public GameModeBase {
public:
    std::string GetIconFileName(int /*sceneIndex*/) override { return "GameAssets/CreatureIcons/creature_graphic1"; }
    int GetWinValue(int winIndex, int betLevelMult) override {
        const RemoteSettingsData2& s = RemoteSettings::Settings();
        return WinValue(winIndex, betLevelMult, s.lo_CreatureFeeder_ticketX, s.lo_CreatureFeeder_tokenX);
    }
    /* At the end of a game this currency is paid as progress of the creature chosen in
       ScreenTransfer, not added to a balance. */
    CurrencyType GetStandardCurrencyType() override { return CurrencyType::CreatureFeeder; }
    void UpdateLevelOverStats(SaveState_Stats& stats) override { stats.games_creature += 1; }
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_creature_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_creature_costPerBetLevelPerCard; }
    /* The ticket count has a field of its own, but the token count below is the general one,
       shared with the city, forest and ingot modes. */
    int GetNumTicketsPerCard() override { return RemoteSettings::Settings().gp_ticketsPerCard_creatureFeeder; }
    int GetNumTokensPerCard() override { return RemoteSettings::Settings().gp_tokensPerCard; }
    int GetQuestPowerupMultiplier() override { return RemoteSettings::Settings().costs_creature_powerupCostMultiplier; }
    int GetNumBallsForLevel() override { return RemoteSettings::Settings().gp_numballs_creatureFeeder; }
};
