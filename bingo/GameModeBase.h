#pragma once
#include <string>

#include "bingo/GameplayMode.h"
#include "economy/CurrencyType.h"

class StandardQuestDB;
struct SaveState_Stats;

// The rules of one game mode: what a game costs, how many balls are called, which pick-ups lie on
// the cards, which wins count, what they are worth and which statistics counter grows. There is one
// rules object per mode, kept for the run; every value is read afresh from the tuning record.
class GameModeBase {
public:
    virtual ~GameModeBase() = default;

    // The rules of the current mode (BingoGameplaySettings.mode), or of the given one. None, with
    // the error "CreateGameModeObject unhandled game mode {0}", for None, Practice_Unused and values
    // that name no mode: every caller must handle none.
    static GameModeBase* GetGameModeObject();
    static GameModeBase* GetGameModeObject(GameplayMode mode);

    static GameModeBase* const islandQuest;
    static GameModeBase* const forestQuest;
    static GameModeBase* const cityQuest;
    static GameModeBase* const creatureFeeder;
    static GameModeBase* const albumQuest;
    static GameModeBase* const hrStandard;
    static GameModeBase* const hrFullHouse;
    static GameModeBase* const candyQuest;
    static GameModeBase* const ingotQuest;

    virtual StandardQuestDB* GetStandardQuestDB();
    // The picture (under the read-only app assets) that stands for a game of the mode.
    virtual std::string GetIconFileName(int sceneIndex);
    // The count that prize line index multiplies: 0 tickets, 1 tokens, 2 bingos.
    virtual int GetResultTallyType(int index);
    // The value of one count of prize line winIndex: 0 tickets, 1 tokens, 2 bingos.
    virtual int GetWinValue(int winIndex, int betLevelMult);
    virtual CurrencyType GetStandardCurrencyType() { return CurrencyType::IslandQuestTokens; }
    virtual bool UseNormalLines() { return true; }
    virtual bool UseFullHouseOnly() { return false; }
    virtual bool CanAddTicketsToCard() { return true; }
    virtual bool CanAddGameEventPickups() { return true; }
    virtual void UpdateLevelOverStats(SaveState_Stats& stats) = 0;
    // Win per bingo and price of one card, both at bet level 1.
    virtual int GetWinPerBingo() = 0;
    virtual int GetCostToPlayPerCard() = 0;
    virtual int GetNumTicketsPerCard() = 0;
    virtual int GetNumTokensPerCard() = 0;
    // 0 switches power-ups off in the mode.
    virtual int GetQuestPowerupMultiplier() = 0;
    virtual int GetNumBallsForLevel() = 0;

protected:
    // GetWinValue of every mode: the two multipliers are the mode's tuning fields.
    int WinValue(int winIndex, int betLevelMult, int ticketX, int tokenX);
    // Tickets lie on the cards only while the mode's quest map is unfinished.
    bool TicketsWhileQuestUnfinished();
};
