#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"

struct InventoryItemDef;

// The tallies of the balancing simulator: one series of simulated games of one setting. Ratios are
// plain float divisions; a zero divisor leaves an infinity or not-a-number, which the record writer
// keeps as a text.

struct SingleCurrencyResult {
    int initial = 0;
    int total = 0;  // the running balance
    int won = 0;
    int spent = 0;
    int bought = 0;  // bought to top up
    int numBuys = 0;
    RECORD(SingleCurrencyResult, initial, total, won, spent, bought, numBuys)
};

struct SingleCurrencyResult_Powerup {
    int initial = 0;
    int total = 0;
    int won = 0;
    int spent = 0;
    int bought_standard = 0;
    int bought_premium = 0;
    int numBuys = 0;
    RECORD(SingleCurrencyResult_Powerup, initial, total, won, spent, bought_standard, bought_premium, numBuys)
};

struct TotalAutoPlayResultChallengeStats {
    int numChallengesWon = 0, numChallengesWonA = 0, numChallengesWonB = 0, numChallengesWonC = 0;
    int numChallengesLost = 0;
    int numBingos = 0, numTickets = 0, numTokens = 0, numGameEventTokens = 0, numfullHouses = 0, numDiagonals = 0,
        numInstantBingos = 0, numFourCorners = 0, numNumbersMissed = 0;
    float numBingosPerMinute = 0, numTicketsPerMinute = 0, numTokensPerMinute = 0, numGameEventTokensPerMinute = 0,
          numfullHousesPerMinute = 0, numDiagonalsPerMinute = 0, numInstantBingosPerMinute = 0,
          numFourCornersPerMinute = 0, numNumbersMissedPerMinute = 0;
    RECORD(TotalAutoPlayResultChallengeStats, numChallengesWon, numChallengesWonA, numChallengesWonB, numChallengesWonC,
           numChallengesLost, numBingos, numTickets, numTokens, numGameEventTokens, numfullHouses, numDiagonals,
           numInstantBingos, numFourCorners, numNumbersMissed, numBingosPerMinute, numTicketsPerMinute,
           numTokensPerMinute, numGameEventTokensPerMinute, numfullHousesPerMinute, numDiagonalsPerMinute,
           numInstantBingosPerMinute, numFourCornersPerMinute, numNumbersMissedPerMinute)

    // Every rate = its count per minute of play.
    void SetTimes(float secondsPlayed);
    static float GetTime(float minutesPlayed, int num) { return static_cast<float>(num) / minutesPlayed; }
    // The fourteen counts to 0.
    void Clear();
};

struct TotalAutoPlayResultChestWins {
    int coins = 0, bingoTokens = 0, powerupTokens = 0, funFairTokens = 0, pictureTokens = 0, highRollerTokens = 0,
        stampCollection = 0;
    float coinsPerGame = 0, bingoTokensPerGame = 0, powerupTokensPerGame = 0, funFairTokensPerGame = 0,
          pictureTokensPerGame = 0, highRollerTokensPerGame = 0, stampCollectionPerGame = 0;
    float coinsPerCard = 0, bingoTokensPerCard = 0, powerupTokensPerCard = 0, funFairTokensPerCard = 0,
          pictureTokensPerCard = 0, highRollerTokensPerCard = 0, stampCollectionPerCard = 0;
    RECORD(TotalAutoPlayResultChestWins, coins, bingoTokens, powerupTokens, funFairTokens, pictureTokens,
           highRollerTokens, stampCollection, coinsPerGame, bingoTokensPerGame, powerupTokensPerGame,
           funFairTokensPerGame, pictureTokensPerGame, highRollerTokensPerGame, stampCollectionPerGame, coinsPerCard,
           bingoTokensPerCard, powerupTokensPerCard, funFairTokensPerCard, pictureTokensPerCard,
           highRollerTokensPerCard, stampCollectionPerCard)

    void CalcTotals(int numGames, int numCards);
};

struct TotalAutoPlayResultTotals {
    int numCardsPlayed = 0;
    float hrTokensProfit = 0, hrTokensProfitPerGame = 0, coinsWonPerHighRollerTokenSpend = 0,
          bingoTokensWonPerHighRollerTokenSpend = 0, chestsWonPerHighRollerTokenSpend = 0, hrTokensProfitPercent = 0;
    float bingoTokensProfit = 0, bingoTokensProfitPerCard = 0, bingoTokensProfitPerGame = 0,
          bingoTokensPercentPayout = 0, bingoTokensPercentPayoutIncludingBonuses = 0;
    float coinsProfit = 0, coinsProfitPerGame = 0, coinsProfitPercent = 0;
    float questTokensPerCard = 0, coinsWonPerCard = 0, bingosPerCardAverage = 0, bingosPerGameAverage = 0,
          ticketsWonPerCard = 0, tokensWonPerCard = 0, gamesPerChest = 0;
    int numGamesPlayed = 0;
    std::string playTime;
    float totalPatterns = 0, totalPatternValue = 0, totalPatternsPerGame = 0, totalPatternsPerCard = 0,
          totalPatternValuesPerGame = 0, totalPatternValuesPerCard = 0, totalPatternPrizes = 0,
          totalPatternPrizesPerGame = 0, totalPatternPrizesPerCard = 0, totalPatternCardsPerPrize = 0,
          totalPatternGamesPerPrize = 0;
    TotalAutoPlayResultChestWins chestWins;
    RECORD(TotalAutoPlayResultTotals, numCardsPlayed, hrTokensProfit, hrTokensProfitPerGame,
           coinsWonPerHighRollerTokenSpend, bingoTokensWonPerHighRollerTokenSpend, chestsWonPerHighRollerTokenSpend,
           hrTokensProfitPercent, bingoTokensProfit, bingoTokensProfitPerCard, bingoTokensProfitPerGame,
           bingoTokensPercentPayout, bingoTokensPercentPayoutIncludingBonuses, coinsProfit, coinsProfitPerGame,
           coinsProfitPercent, questTokensPerCard, coinsWonPerCard, bingosPerCardAverage, bingosPerGameAverage,
           ticketsWonPerCard, tokensWonPerCard, gamesPerChest, numGamesPlayed, playTime, totalPatterns,
           totalPatternValue, totalPatternsPerGame, totalPatternsPerCard, totalPatternValuesPerGame,
           totalPatternValuesPerCard, totalPatternPrizes, totalPatternPrizesPerGame, totalPatternPrizesPerCard,
           totalPatternCardsPerPrize, totalPatternGamesPerPrize, chestWins)
};

struct TotalAutoPlayResult {
    std::string playType;
    float gamesPerSecond = 0;
    int totalBingos = 0;
    int numTicketsWon = 0, numTokensWon = 0;
    SingleCurrencyResult bingoTokens, hrTokens, coins;
    SingleCurrencyResult_Powerup powerupTokens;
    TotalAutoPlayResultChallengeStats challengeStats;
    int numPatternsMatched = 0;
    int patternMatchValue = 0;
    int numQuestTokens = 0;
    int totalFunFairTokens = 0, totalPictureTokens = 0;
    int highestAlbum = 0, highestAlbumPage = 0;
    int highestQuestScene = 0, highestQuestNode = 0;
    int numChestsAwarded = 0;
    int numCardsToCompleteAdventure = 0;
    TotalAutoPlayResultTotals totals;
    RECORD(TotalAutoPlayResult, playType, gamesPerSecond, totalBingos, numTicketsWon, numTokensWon, bingoTokens,
           hrTokens, coins, powerupTokens, challengeStats, numPatternsMatched, patternMatchValue, numQuestTokens,
           totalFunFairTokens, totalPictureTokens, highestAlbum, highestAlbumPage, highestQuestScene, highestQuestNode,
           numChestsAwarded, numCardsToCompleteAdventure, totals)

    virtual ~TotalAutoPlayResult() = default;
    // A deep copy: every sub-record is a value, so a copy shares nothing.
    virtual TotalAutoPlayResult Clone() const { return *this; }

    // The start of a series; the power-up tokens' initial stays 0.
    void InitForGameSet(int initialCoins, int initialBingoTokens, int initialPowerupTokens, int initialHRTokens);
    // The totals after a series (the layout index is not read).
    void CalculateAfterSession(int layoutIndex, float secondsPerGame);
    // This record minus other, in the compared fields; every other field keeps this record's value.
    void Diff(const TotalAutoPlayResult& other);
    // A chest opened on paper: every prize of a consumable's table at level 0 counts with its drawn
    // amount, no chances applied. Other kinds of item add nothing.
    void TallyChestOnPaper(const InventoryItemDef& chest);
};

// A result file: one result per setting played, in play order.
struct AutoPlayResultSave {
    std::vector<TotalAutoPlayResult> totalResultsList;
    RECORD(AutoPlayResultSave, totalResultsList)
};
