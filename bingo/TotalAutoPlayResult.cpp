/*
 * Turns the raw counts of a simulated series into averages, profits and percentages.
 * InitForGameSet sets the starting balances, the games and TallyChestOnPaper then feed the counts,
 * and CalculateAfterSession derives the figures from them. Diff comes last, since it subtracts
 * derived figures as they stand and does not recompute them.
 */
#include "bingo/TotalAutoPlayResult.h"

#include "economy/ConsumableItemDef.h"
#include "economy/InventoryItemDef.h"
#include "economy/LootBoxTypeDef.h"
#include "economy/LootBoxWinDef.h"
#include "foundation/core/KXUtils.h"
#include "progression/IngotQuestDB.h"

namespace {
// Keeps the ratios out of integer division: F(3) / F(2) is 1.5, where 3 / 2 would be 1. Counts
// above 16,777,216 may be rounded, as a float cannot hold every larger integer.
float F(int v) { return static_cast<float>(v); }
}  // namespace

void TotalAutoPlayResultChallengeStats::SetTimes(float secondsPlayed) {
    // The rates are per minute, so 90 seconds of play count as 1.5 minutes.
    const float minutes = secondsPlayed / 60;
    numBingosPerMinute = GetTime(minutes, numBingos);
    numTicketsPerMinute = GetTime(minutes, numTickets);
    numTokensPerMinute = GetTime(minutes, numTokens);
    numGameEventTokensPerMinute = GetTime(minutes, numGameEventTokens);
    numfullHousesPerMinute = GetTime(minutes, numfullHouses);
    numDiagonalsPerMinute = GetTime(minutes, numDiagonals);
    numInstantBingosPerMinute = GetTime(minutes, numInstantBingos);
    numFourCornersPerMinute = GetTime(minutes, numFourCorners);
    numNumbersMissedPerMinute = GetTime(minutes, numNumbersMissed);
}

// Resets the counts; the per-minute rates keep their values until SetTimes runs again.
void TotalAutoPlayResultChallengeStats::Clear() {
    numChallengesWon = numChallengesWonA = numChallengesWonB = numChallengesWonC = numChallengesLost = 0;
    numBingos = numTickets = numTokens = numGameEventTokens = numfullHouses = numDiagonals = numInstantBingos =
        numFourCorners = numNumbersMissed = 0;
}

// Divides the same chest winnings by games and by cards. With 300 coins over 10 games and 40
// cards, that is 30 coins per game and 7.5 per card.
void TotalAutoPlayResultChestWins::CalcTotals(int numGames, int numCards) {
    const float n = F(numGames), c = F(numCards);
    coinsPerGame = F(coins) / n;
    bingoTokensPerGame = F(bingoTokens) / n;
    powerupTokensPerGame = F(powerupTokens) / n;
    funFairTokensPerGame = F(funFairTokens) / n;
    pictureTokensPerGame = F(pictureTokens) / n;
    highRollerTokensPerGame = F(highRollerTokens) / n;
    stampCollectionPerGame = F(stampCollection) / n;
    coinsPerCard = F(coins) / c;
    bingoTokensPerCard = F(bingoTokens) / c;
    powerupTokensPerCard = F(powerupTokens) / c;
    funFairTokensPerCard = F(funFairTokens) / c;
    pictureTokensPerCard = F(pictureTokens) / c;
    highRollerTokensPerCard = F(highRollerTokens) / c;
    stampCollectionPerCard = F(stampCollection) / c;
}

void TotalAutoPlayResult::InitForGameSet(int initialCoins, int initialBingoTokens, int initialPowerupTokens,
                                         int initialHRTokens) {
    totalBingos = numTicketsWon = numTokensWon = numQuestTokens = totalFunFairTokens = totalPictureTokens = 0;
    bingoTokens.initial = bingoTokens.total = initialBingoTokens;
    bingoTokens.won = 0;
    hrTokens.initial = initialHRTokens;
    hrTokens.total = hrTokens.won = hrTokens.spent = hrTokens.bought = 0;
    // With the total equal to the initial balance and nothing bought, coinsProfit starts from 0.
    coins.initial = coins.total = initialCoins;
    coins.won = coins.bought = 0;
    powerupTokens.total = initialPowerupTokens;
    powerupTokens.bought_standard = powerupTokens.numBuys = 0;
}

// Reads the counts and overwrites the derived figures, so calling it again after more games does
// not add anything twice. numGamesPlayed and numCardsPlayed must be up to date first, because most
// averages divide by them.
void TotalAutoPlayResult::CalculateAfterSession(int, float secondsPerGame) {
    TotalAutoPlayResultTotals& t = totals;
    const float n = F(t.numGamesPlayed), c = F(t.numCardsPlayed);
    t.hrTokensProfit = F(hrTokens.total - hrTokens.bought - hrTokens.initial);
    t.hrTokensProfitPerGame = t.hrTokensProfit / n;
    t.coinsWonPerHighRollerTokenSpend = F(coins.won) / F(hrTokens.spent);
    t.bingoTokensWonPerHighRollerTokenSpend = F(bingoTokens.won) / F(hrTokens.spent);
    // The one guarded divisor: no chest is 0 chests per token, also when no token was spent.
    t.chestsWonPerHighRollerTokenSpend = numChestsAwarded == 0 ? 0 : F(numChestsAwarded) / F(hrTokens.spent);
    t.hrTokensProfitPercent = 100 / F(hrTokens.spent) * t.hrTokensProfit;
    // Bought tokens are taken out so that a purchase does not look like a win: a total of 1500
    // with 300 bought and 1000 at the start is a profit of 200.
    t.bingoTokensProfit = F(bingoTokens.total - bingoTokens.bought - bingoTokens.initial);
    t.bingoTokensProfitPerCard = t.bingoTokensProfit / c;
    t.bingoTokensProfitPerGame = t.bingoTokensProfit / n;
    // Winnings as a percentage of the stake: 150 won for 200 spent is 75. The next figure adds
    // tokens from chests, so 30 more make it 90.
    t.bingoTokensPercentPayout = 100 / F(bingoTokens.spent) * F(bingoTokens.won);
    t.bingoTokensPercentPayoutIncludingBonuses =
        100 / F(bingoTokens.spent) * F(bingoTokens.won + t.chestWins.bingoTokens);
    t.coinsProfit = F(coins.total - coins.bought - coins.initial);
    t.coinsProfitPerGame = t.coinsProfit / n;
    t.coinsProfitPercent = 100 / F(coins.spent) * t.coinsProfit;
    t.questTokensPerCard = F(numQuestTokens) / c;
    t.coinsWonPerCard = F(coins.won) / c;
    t.bingosPerCardAverage = F(totalBingos) / c;
    t.bingosPerGameAverage = F(totalBingos) / n;
    t.ticketsWonPerCard = F(numTicketsWon) / c;
    t.tokensWonPerCard = F(numTokensWon) / c;
    // The inverse direction of a chest rate: 20 games with 4 chests give 5 games per chest.
    t.gamesPerChest = n / F(numChestsAwarded);
    t.playTime = KXUtils::Seconds_ToString_DHMS(n * secondsPerGame);
    t.totalPatterns = F(numPatternsMatched);
    t.totalPatternValue = F(patternMatchValue);
    t.totalPatternsPerGame = F(numPatternsMatched) / n;
    t.totalPatternsPerCard = F(numPatternsMatched) / c;
    t.totalPatternValuesPerGame = F(patternMatchValue) / n;
    t.totalPatternValuesPerCard = F(patternMatchValue) / c;
    const IngotQuestDB* ingots = IngotQuestDB::Get();
    // Fractions of a prize are kept. With 50 patterns and 10 per prize this is 5 prizes; over 20
    // cards that is 0.25 per card, and the reciprocal below gives 4 cards per prize. Without the
    // database the divisor is 0.
    t.totalPatternPrizes = F(numPatternsMatched) / F(ingots ? ingots->amtForPrize : 0);
    t.totalPatternPrizesPerGame = t.totalPatternPrizes / n;
    t.totalPatternPrizesPerCard = t.totalPatternPrizes / c;
    t.totalPatternCardsPerPrize = 1 / t.totalPatternPrizesPerCard;
    t.totalPatternGamesPerPrize = 1 / t.totalPatternPrizesPerGame;
    t.chestWins.CalcTotals(t.numGamesPlayed, t.numCardsPlayed);
    // The challenge rates use the assumed duration, not measured time: 20 games at 90 seconds are
    // 1800 seconds, or 30 minutes.
    challengeStats.SetTimes(n * secondsPerGame);
}

// Subtracts the other result from this one in place, so a positive number means this one was
// higher: 120 against 100 leaves 20. Fields not listed, such as totals.playTime, keep this
// result's own value; a new field needs its own line here to be compared.
void TotalAutoPlayResult::Diff(const TotalAutoPlayResult& o) {
    totalBingos -= o.totalBingos;
    numTicketsWon -= o.numTicketsWon;
    numTokensWon -= o.numTokensWon;
    numQuestTokens -= o.numQuestTokens;
    totalFunFairTokens -= o.totalFunFairTokens;
    totalPictureTokens -= o.totalPictureTokens;
    highestAlbum -= o.highestAlbum;
    highestAlbumPage -= o.highestAlbumPage;
    highestQuestScene -= o.highestQuestScene;
    highestQuestNode -= o.highestQuestNode;
    numChestsAwarded -= o.numChestsAwarded;
    numCardsToCompleteAdventure -= o.numCardsToCompleteAdventure;
    bingoTokens.initial -= o.bingoTokens.initial;
    bingoTokens.total -= o.bingoTokens.total;
    bingoTokens.won -= o.bingoTokens.won;
    bingoTokens.spent -= o.bingoTokens.spent;
    bingoTokens.bought -= o.bingoTokens.bought;
    bingoTokens.numBuys -= o.bingoTokens.numBuys;
    hrTokens.total -= o.hrTokens.total;
    hrTokens.won -= o.hrTokens.won;
    hrTokens.spent -= o.hrTokens.spent;
    hrTokens.bought -= o.hrTokens.bought;
    coins.total -= o.coins.total;
    coins.won -= o.coins.won;
    coins.spent -= o.coins.spent;
    powerupTokens.total -= o.powerupTokens.total;
    powerupTokens.won -= o.powerupTokens.won;
    powerupTokens.spent -= o.powerupTokens.spent;
    powerupTokens.bought_standard -= o.powerupTokens.bought_standard;
    powerupTokens.bought_premium -= o.powerupTokens.bought_premium;
    // Differences of the two averages, not averages of the differing counts, so both results need
    // CalculateAfterSession beforehand.
    totals.bingosPerCardAverage -= o.totals.bingosPerCardAverage;
    totals.bingoTokensProfit -= o.totals.bingoTokensProfit;
    totals.bingoTokensProfitPerGame -= o.totals.bingoTokensProfitPerGame;
    totals.bingoTokensPercentPayout -= o.totals.bingoTokensPercentPayout;
    totals.questTokensPerCard -= o.totals.questTokensPerCard;
    totals.coinsWonPerCard -= o.totals.coinsWonPerCard;
    totals.ticketsWonPerCard -= o.totals.ticketsWonPerCard;
    totals.tokensWonPerCard -= o.totals.tokensWonPerCard;
}

// Passes this result to the simulated award of each prize in the chest's loot table. An item that
// is not consumable, or has no consumable asset or loot table, changes nothing.
void TotalAutoPlayResult::TallyChestOnPaper(const InventoryItemDef& chest) {
    if (!chest.IsConsumable()) return;
    const ConsumableItemDef* consumable = chest.consumableAsset.Get();
    const LootBoxTypeDef* table = consumable ? consumable->lootBoxDef.Get() : nullptr;
    if (!table) return;
    for (const LootBoxItemDef& prize : table->GetItems()) prize.CreateWinDef(0).AwardItemAutoPlay(*this);
}
