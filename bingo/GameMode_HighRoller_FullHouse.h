/*
 * Answers the rule questions for the high-roller mode in which only a full house wins. It switches
 * the normal lines off, and its third prize line multiplies full houses instead of bingos. Amounts
 * come from the tuning record at each call.
 */
#pragma once
#include "bingo/BingoGameResultTally.h"
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_Stats.h"

class GameMode_HighRoller_FullHouse : public GameModeBase {
public:
    std::string GetIconFileName(int /*sceneIndex*/) override {
        return "GameAssets/HighrollersIcons/highrollers_graphic1";
    }
    int GetResultTallyType(int index) override;
    int GetWinValue(int winIndex, int betLevelMult) override {
        const RemoteSettingsData2& s = RemoteSettings::Settings();
        return WinValue(winIndex, betLevelMult, s.lo_HR_ticketX, s.lo_HR_tokenX);
    }
    CurrencyType GetStandardCurrencyType() override { return CurrencyType::HighRollerAdvance; }
    // This and UseFullHouseOnly belong together: changing one alone would contradict the other.
    bool UseNormalLines() override { return false; }
    bool UseFullHouseOnly() override { return true; }
    bool CanAddGameEventPickups() override { return false; }
    void UpdateLevelOverStats(SaveState_Stats& stats) override { stats.games_hr_fullhouse += 1; }
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_highRollerFullHouse_WinPerFullHouse; }
    int GetCostToPlayPerCard() override {
        return RemoteSettings::Settings().costs_highRollerFullHouse_costPerBetLevelPerCard;
    }
    int GetNumTicketsPerCard() override { return RemoteSettings::Settings().gp_ticketsPerCard_highRoller; }
    int GetNumTokensPerCard() override { return RemoteSettings::Settings().gp_tokensPerCard_highRoller; }
    int GetQuestPowerupMultiplier() override {
        return RemoteSettings::Settings().costs_highRollerFullHouse_powerupCostMultiplier;
    }
    int GetNumBallsForLevel() override { return RemoteSettings::Settings().gp_numballs_hrFullHouseBingo; }
};

// The third prize line counts full houses.
inline int GameMode_HighRoller_FullHouse::GetResultTallyType(int index) {
    return index == 2 ? BingoGameResultTally::numfullHouses : GameModeBase::GetResultTallyType(index);
}
