/*
 * Simulates series of bingo games and keeps an account of their costs and winnings, one total per
 * active settings entry. A run walks the active entries in order. For each game of a series it
 * draws power-ups, charges the entry price, plays through the bingo controller, then books
 * challenges, the three prize lines and quest progress. The steps share the global save state, the
 * static result tally and members such as thisRoundPowerups, so their order within a game matters.
 * Two stored runs can be compared afterwards, pairing their series by place in the list.
 */
#include "bingo/IngameAutoPlay.h"

#include <chrono>

#include "bingo/AutoPlaySettingsDef.h"
#include "bingo/BingoController.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/BingoLineDef.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoRackController.h"
#include "bingo/GameModeBase.h"
#include "bingo/HighRollersDB.h"
#include "bingo/InGameLevelOver.h"
#include "bingo/WinCardData.h"
#include "economy/InventoryItemDB.h"
#include "economy/PowerupSys.h"
#include "economy/PowerupsDB.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "progression/ChallengesSys.h"
#include "progression/CityQuestDB.h"
#include "progression/CreaturesDB.h"
#include "progression/IngotQuestSys.h"
#include "progression/PictureAlbumDB.h"
#include "progression/StandardQuestDB.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Gives 0 cards when the global database is absent, so card totals then stay unchanged.
int CardsOfLayout(int layoutIndex) {
    const GlobalDatabase* db = GlobalDatabase::Get();
    return db ? db->GetCardsLayout(layoutIndex).GetTotalCards() : 0;
}

bool IsHighRoller(GameplayMode mode) {
    return mode == GameplayMode::HighRoller_Standard || mode == GameplayMode::HighRoller_FullHouse;
}

// A missing database or definition ranks 0, which BuyBest treats as not good enough, so it goes on
// drawing.
int QualityRank(PowerupType type) {
    const PowerupsDB* db = PowerupsDB::Get();
    const PowerupDef* def = db ? db->GetDefByType(type) : nullptr;
    return def ? def->qualityRank : 0;
}

}  // namespace

BingoLinks* IngameAutoPlay::Links() { return BingoLinks::Inst(); }

// Applies Diff to a copy of each B result with the A result at the same index. The number of
// results is checked but not their play types, so both runs need the same series in the same
// order. On an error the previous comparisonResult stays as it was.
void IngameAutoPlay::DoComparison() {
    if (!compareSourceA || !compareSourceB) {
        eng::Log::Error("Two sources needed");
        return;
    }
    const auto& a = compareSourceA->totalResultsList;
    const auto& b = compareSourceB->totalResultsList;
    if (a.size() != b.size()) {
        eng::Log::Error("Mismatching number of results");
        return;
    }
    AutoPlayResultSave result;
    for (size_t i = 0; i < b.size(); ++i) {
        TotalAutoPlayResult diff = b[i].Clone();
        diff.Diff(a[i]);
        result.totalResultsList.push_back(std::move(diff));
    }
    comparisonResult = std::move(result);
}

// ---------------------------------------------------------------- runs

void IngameAutoPlay::PlayManyGames() {
    // The flag is a member and outlives a run, so both entry points set it before starting.
    stopAfterQuestComplete = false;
    PlayManyGamesInner();
}

void IngameAutoPlay::PlayUntilQuestComplete() {
    stopAfterQuestComplete = true;
    PlayManyGamesInner();
}

// Collects pointers into testSuiteList rather than copies, so that list must not change while a
// run uses them. An inactive suite drops its choices even where they are active themselves.
std::vector<const AutoPlaySettingsDef*> IngameAutoPlay::ActiveSettings() const {
    std::vector<const AutoPlaySettingsDef*> list;
    for (const auto& suite : testSuiteList) {
        if (!suite.active) continue;
        for (const auto& choice : suite.settingsList)
            if (choice.active) list.push_back(&choice.settings);
    }
    return list;
}

void IngameAutoPlay::PlayManyGamesInner() {
    isActive = true;
    const Clock::time_point start = Clock::now();
    totalResultsList.clear();
    const auto series = ActiveSettings();
    // The index counts active entries, not places in the suites. Switching off an earlier entry
    // therefore moves the later ones and changes the seeds they get from the same runSeed.
    for (size_t i = 0; i < series.size(); ++i) PlaySeries(static_cast<int>(i), *series[i]);
    totalTimeText = KXUtils::Seconds_ToString_DHMS(static_cast<float>(SecondsSince(start)));
    isActive = false;
}

// Unsigned arithmetic makes the overflow wrap in a defined way. The added 1 turns seed 0 at
// position 0 into 1, since the mixing steps below would leave a 0 at 0.
int32_t IngameAutoPlay::SeriesSeed(int64_t seed, int position) {
    // A 64-bit mix of the two, so neighbouring places and seeds give unrelated streams.
    uint64_t z = static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(position) + 1;
    // Shifting folds the high bits into the low ones and the odd multiplier spreads them upwards
    // again. Each of these steps can be inverted, so different inputs stay different until the
    // result is cut to 32 bits.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int32_t>(static_cast<uint32_t>(z));
}

void IngameAutoPlay::PlaySeries(int position, const AutoPlaySettingsDef& settings) {
    // Without a runSeed the generator simply continues from its present state, and the series is
    // not restarted from a known point.
    if (runSeed) {
        eng::Random::InitState(SeriesSeed(*runSeed, position));
        // The bag is shuffled from its last order: back to the first one, so that a series does not
        // depend on the series played before it in this process.
        BingoLinks* links = Links();
        if (links && links->rackController) links->rackController->InitBallBagOnce();
    }
    PlaySingleGame(settings);
}

// Plays numGamesToPlay games with one settings entry. Without a controller no game runs, yet a
// result is still appended, which keeps the list in step with the active settings for
// DoComparison.
void IngameAutoPlay::PlaySingleGame(const AutoPlaySettingsDef& settings) {
    // The bet level goes into the shared save state before the first game because the prize lines
    // depend on the current bet.
    GameVars::saveState.progress.betLevelIndex = settings.betLevelIndex;
    const Clock::time_point start = Clock::now();
    ChallengesSys::ClearAndInitAllInitialChallenges();
    TotalAutoPlayResult result;
    // Progress towards a high roller prize starts from nothing, so a remainder from the previous
    // series cannot pay out in this one.
    numBingoTokensWon_HighRollerCycle = 0;
    result.InitForGameSet(initialCoins, initialBingoTokens, initialPowerupTokens, 0);
    result.playType = settings.name;
    // Zero is taken as one game, and the member itself is changed, so later series of the run see
    // 1 as well.
    if (numGamesToPlay == 0) numGamesToPlay = 1;
    result.totals.numGamesPlayed = 0;
    BingoGameplaySettings::mode = settings.gameplayMode;
    BingoLinks* links = Links();
    BingoController* controller = links ? links->controller.Get() : nullptr;
    if (controller) controller->Init_AutoPlay();
    const bool highRoller = IsHighRoller(settings.gameplayMode);
    const int cards = CardsOfLayout(settings.layoutIndex);
    for (int game = 0; game < numGamesToPlay && controller; ++game) {
        currentPatternIndex = IngotQuestSys::GetRandomPatternIndex();
        // DoChallenges reads this index back to find how many cards were played, so it has to be
        // set before the round is booked.
        GameVars::saveState.bingoSettings.numCardsIndex = settings.layoutIndex;
        // Has to come before the controller call, which receives the thisRoundPowerups list filled
        // here.
        SetPowerups(settings, result);
        PayForGame(settings, result);
        result.totals.numCardsPlayed += cards;
        controller->InitAndPlayGame_AutoPlay(thisRoundPowerups, settings.boostersActiveList, settings.layoutIndex,
                                             currentPatternIndex);
        ++result.totals.numGamesPlayed;
        DoChallenges(result);

        const std::vector<WinCardData> lines = InGameLevelOver::AutoPlay_CalcResults();
        const int q = lines.size() > 0 ? lines[0].GetTotalForCard() : 0;
        const int k = lines.size() > 1 ? lines[1].GetTotalForCard() : 0;
        const int b = lines.size() > 2 ? lines[2].GetTotalForCard() : 0;

        using T = BingoGameResultTally;
        result.totalBingos += T::numBingos;
        result.numTicketsWon += T::numTickets;
        result.numTokensWon += T::numTokens;
        result.numPatternsMatched += T::numPatterns;
        // Weighs each match by the size of its pattern: two matches of a five-tile pattern add 10.
        // An unknown pattern adds 0.
        if (T::numPatterns != 0) {
            const BingoLineDef* pattern = IngotQuestSys::GetPatternDef(currentPatternIndex);
            result.patternMatchValue += T::numPatterns * (pattern ? pattern->GetPatternTileCount() : 0);
        }
        result.coins.total += k;
        result.coins.won += k;
        result.numQuestTokens += q;
        result.bingoTokens.total += b;
        result.bingoTokens.won += b;
        // Counts the first prize line, the same amount as the quest tokens, and not the bingo
        // tokens in b. It is kept apart from numQuestTokens because each prize subtracts from it.
        if (highRoller) numBingoTokensWon_HighRollerCycle += q;

        // DoAfterRound must stand on the left of the &&. It awards chests and moves the quest on,
        // and with the operands swapped it would be skipped in a run that does not stop at
        // completion.
        if (DoAfterRound(settings, result) && stopAfterQuestComplete) break;
    }
    if (controller) controller->StopGame_AutoPlay();
    result.CalculateAfterSession(settings.layoutIndex, secondsPerGame);
    result.gamesPerSecond = static_cast<float>(result.totals.numGamesPlayed / SecondsSince(start));
    totalResultsList.push_back(std::move(result));
}

// ---------------------------------------------------------------- power-ups and entry

void IngameAutoPlay::SetPowerups(const AutoPlaySettingsDef& settings, TotalAutoPlayResult& result) {
    // Both the drawing cache and the list are emptied for each game; otherwise power-ups would
    // pile up from one game to the next. Of the modes below, those that call a Buy method charge
    // the result, while the others hand out their power-ups free.
    PowerupSys::ClearRandPowerupCache();
    thisRoundPowerups.clear();
    switch (settings.powerupMode) {
        case PowerupMode::None: break;
        case PowerupMode::List: thisRoundPowerups = settings.powerupList; break;
        case PowerupMode::JustRandom3: {
            static constexpr PowerupType kDrawable[] = {PowerupType::SingleDaub,   PowerupType::DoubleDaub,
                                                        PowerupType::InstantBingo, PowerupType::DoubleInstantBingo,
                                                        PowerupType::ExtraTokens,  PowerupType::ExtraTickets,
                                                        PowerupType::ExtraBalls};
            // The bounds are the first and last index of the table and must follow its length.
            // Draws are independent, so one type can come up more than once.
            for (int i = 0; i < 3; ++i) thisRoundPowerups.push_back(kDrawable[KXRandom::RandBetweenInt(0, 6)]);
            break;
        }
        case PowerupMode::Single3: thisRoundPowerups.assign(3, settings.single3PowerupType); break;
        case PowerupMode::Standard1: BuyPowerupStandard(settings, result, 1); break;
        case PowerupMode::Standard2: BuyPowerupStandard(settings, result, 2); break;
        case PowerupMode::Standard3: BuyPowerupStandard(settings, result, 3); break;
        case PowerupMode::Premium1: BuyPowerupPremium(settings, result, 1); break;
        case PowerupMode::Premium2: BuyPowerupPremium(settings, result, 2); break;
        case PowerupMode::Premium3: BuyPowerupPremium(settings, result, 3); break;
        case PowerupMode::BestStandard: BuyBest(result, false); break;
        case PowerupMode::BestPremium: BuyBest(result, true); break;
    }
}

// Makes three picks of up to ten attempts each and stops a pick at quality rank 5 or more. Every
// purchase is paid for, but a pick keeps just its last draw. The price level runs on across picks:
// if the first pick succeeds on its third attempt it has used levels 0 to 2, and the second starts
// at level 3.
void IngameAutoPlay::BuyBest(TotalAutoPlayResult& result, bool premium) {
    int buyLevel = 0;
    for (int pick = 0; pick < 3; ++pick) {
        PowerupType drawn = PowerupType::None;
        for (int attempt = 0; attempt < 10; ++attempt) {
            const int level = buyLevel++;
            if (premium) {
                const int price = BingoGameplaySettings::GetPowerupCostPremium(level);
                // An attempt that cannot be afforded still uses up its level and leaves the
                // earlier draw in place. With spending switched off the purchase goes through and
                // the balance may fall below zero: 10 tokens less a price of 30 leaves -20.
                if (result.powerupTokens.total < price && spendPopwerupTokens) continue;
                result.powerupTokens.total -= price;
                result.powerupTokens.spent += price;
                ++result.powerupTokens.bought_premium;
                ++result.powerupTokens.numBuys;
                drawn = PowerupSys::GetRandomPowerup(1);
            } else {
                const int price = BingoGameplaySettings::GetPowerupCostStandard(level);
                if (result.coins.total < price && spendCoins) continue;
                result.coins.total -= price;
                result.coins.spent += price;
                ++result.powerupTokens.bought_standard;
                ++result.powerupTokens.numBuys;
                drawn = PowerupSys::GetRandomPowerup(0);
            }
            if (QualityRank(drawn) >= 5) break;
        }
        // The pick is added even if nothing could be bought, in which case it is
        // PowerupType::None, so the list ends up with three entries.
        thisRoundPowerups.push_back(drawn);
    }
}

void IngameAutoPlay::BuyPowerupStandard(const AutoPlaySettingsDef&, TotalAutoPlayResult& result, int amt) {
    for (int level = 0; level < amt; ++level) {
        const int price = BingoGameplaySettings::GetPowerupCostStandard(level);
        // A shortage is met by buying one pack of 10000 coins, so the power-up is still bought.
        // With 200 coins and a price of 500 the balance goes to 10200 and then 9700, with 10000
        // booked as bought and 500 as spent. coins.numBuys counts packs, powerupTokens.numBuys
        // counts power-ups.
        if (result.coins.total < price && spendCoins) {
            result.coins.total += 10000;
            result.coins.bought += 10000;
            ++result.coins.numBuys;
        }
        ++result.powerupTokens.numBuys;
        ++result.powerupTokens.bought_standard;
        result.coins.total -= price;
        result.coins.spent += price;
        thisRoundPowerups.push_back(PowerupSys::GetRandomPowerup(0));
    }
}

void IngameAutoPlay::BuyPowerupPremium(const AutoPlaySettingsDef&, TotalAutoPlayResult& result, int amt) {
    for (int level = 0; level < amt; ++level) {
        const int price = BingoGameplaySettings::GetPowerupCostPremium(level);
        // Unlike coins, power-up tokens are not topped up here. A level that is too dear is
        // skipped, so the game may start with fewer than amt power-ups.
        if (result.powerupTokens.total < price && spendPopwerupTokens) continue;
        result.powerupTokens.total -= price;
        ++result.powerupTokens.bought_premium;
        ++result.powerupTokens.numBuys;
        result.powerupTokens.spent += price;
        thisRoundPowerups.push_back(PowerupSys::GetRandomPowerup(1));
    }
}

void IngameAutoPlay::PayForGame(const AutoPlaySettingsDef& settings, TotalAutoPlayResult& result) {
    // High roller games take one of their own tokens on top of the normal entry price. That
    // balance is not checked or topped up here.
    if (IsHighRoller(settings.gameplayMode)) {
        ++result.hrTokens.spent;
        --result.hrTokens.total;
    }
    const int cost = GameVars::GetTotalCostToPlay(settings.layoutIndex);
    SingleCurrencyResult& tokens = result.bingoTokens;
    // Tops up by 1000 when the entry cannot be paid: 25 tokens against a cost of 40 become 1025,
    // then 985. With spendBingoTokens off there is no top-up and the balance may go negative.
    if (tokens.total < cost && spendBingoTokens) {
        tokens.total += 1000;
        tokens.bought += 1000;
        ++tokens.numBuys;
    }
    tokens.total -= cost;
    tokens.spent += cost;
}

// ---------------------------------------------------------------- after a game

void IngameAutoPlay::DoChallenges(TotalAutoPlayResult& result) {
    using T = BingoGameResultTally;
    // These statistics are gathered before the doChallenges test, so they are filled even when
    // challenges are switched off.
    TotalAutoPlayResultChallengeStats& stats = result.challengeStats;
    stats.numBingos += T::numBingos;
    stats.numTickets += T::numTickets;
    stats.numTokens += T::numTokens;
    stats.numGameEventTokens += T::numGameEventTokens;
    stats.numfullHouses += T::numfullHouses;
    stats.numDiagonals += T::numDiagonals;
    stats.numInstantBingos += T::numInstantBingos;
    stats.numFourCorners += T::numFourCorners;
    stats.numNumbersMissed += T::numNumbersMissed;
    if (!doChallenges) return;
    ChallengesSys::AddItemCollected(ChallengeType::NumBingos, T::numBingos);
    ChallengesSys::AddItemCollected(ChallengeType::NumDiagonals, T::numDiagonals);
    ChallengesSys::AddItemCollected(ChallengeType::NumFourCorners, T::numFourCorners);
    ChallengesSys::AddItemCollected(ChallengeType::CardsPlayed,
                                    CardsOfLayout(GameVars::saveState.bingoSettings.numCardsIndex));
    ChallengesSys::AddItemCollected(ChallengeType::Tickets, T::numTickets);
    ChallengesSys::AddItemCollected(ChallengeType::Tokens, T::numTokens);
    ChallengesSys::AddItemCollected(ChallengeType::NumGames, 1);
    // The slots are examined after all the counts above are in, so a challenge finished by this
    // game is settled in this game.
    const int slots = static_cast<int>(GameVars::saveState.timedChallenges.size());
    for (int i = 0; i < slots; ++i) {
        const SingleTimedChallenge& slot = GameVars::saveState.timedChallenges[static_cast<size_t>(i)];
        if (slot.GetState() == SingleTimedChallengeState::Failed) {
            ChallengesSys::SetNewChallenge(i);
            ++stats.numChallengesLost;
        } else if (slot.GetState() == SingleTimedChallengeState::Completed) {
            // The reward id is copied out and awarded before SetNewChallenge, because slot refers
            // to the live entry that is about to get a new challenge.
            const std::string reward = slot.rewardInventoryItemID;
            AwardItem(reward, result);
            ChallengesSys::SetNewChallenge(i);
            ++stats.numChallengesWon;
            // A, B and C stand for slots 0, 1 and 2. A slot beyond these would show up in
            // numChallengesWon alone.
            if (i == 0) ++stats.numChallengesWonA;
            if (i == 1) ++stats.numChallengesWonB;
            if (i == 2) ++stats.numChallengesWonC;
        }
    }
}

// Turns the accumulated quest tokens into chests by the rules of the mode. True tells
// PlaySingleGame that the quest is complete, which ends the series if it was asked to stop there.
// High roller games have no such end and return false.
bool IngameAutoPlay::DoAfterRound(const AutoPlaySettingsDef& settings, TotalAutoPlayResult& result) {
    switch (settings.gameplayMode) {
        case GameplayMode::HighRoller_Standard:
        case GameplayMode::HighRoller_FullHouse: {
            const int perPrize = RemoteSettings::Settings().gp_highroller_numTicketsPerPrize;
            if (numBingoTokensWon_HighRollerCycle >= perPrize) {
                // Subtracting instead of clearing carries the surplus over: with 100 per prize, a
                // count of 130 pays one prize and leaves 30. One call pays at most one prize, so
                // 250 leaves 150 for the next game.
                numBingoTokensWon_HighRollerCycle -= perPrize;
                ++result.numChestsAwarded;
                const HighRollersDB* db = HighRollersDB::Get();
                if (db) AwardItem(db->rewardItem, result);
            }
            return false;
        }
        case GameplayMode::CreatureFeeder: {
            const CreaturesDB* db = CreaturesDB::Get();
            if (!db) return false;
            const int creatures = db->GetNumTotalCreatures();
            // Nothing is awarded along the way. Once the tokens cover the level amounts for every
            // creature, all chests come together, for example 4 creatures with 5 levels give 20.
            if (result.numQuestTokens < db->GetTotalLevelAmounts() * creatures) return false;
            // A non-zero card count doubles as the mark that the chests were already given, so
            // further games report completion without awarding them again.
            if (result.numCardsToCompleteAdventure != 0) return true;
            const int levels = db->GetNumUpgradeLevels();
            const int chests = creatures * levels;
            eng::Log::Info(" numChests " + std::to_string(creatures) + "  " + std::to_string(levels) + "  " +
                           std::to_string(chests));
            result.numChestsAwarded += chests;
            const InventoryItemDB* items = InventoryItemDB::Get();
            const InventoryItemDef* chest = items ? items->GetItemByUniqueID(db->perLevelInventoryItem) : nullptr;
            for (int i = 0; i < chests; ++i) AwardItem(chest, result);
            result.numCardsToCompleteAdventure = result.totals.numCardsPlayed;
            return true;
        }
        case GameplayMode::AlbumQuest: {
            const PictureAlbumDB* db = PictureAlbumDB::Get();
            if (!db || db->GetNumAlbums() == 0) return false;
            // The currency's place stops on the last page of the last album, so a currency that has
            // revealed everything stands past the end: the last page earns its chest and the quest
            // completes. Once complete nothing more is earned.
            if (result.numCardsToCompleteAdventure != 0) return true;
            int allReveals = 0;
            for (int i = 0; i < db->GetNumAlbums(); ++i) allReveals += db->Overall_GetAlbumDef(i)->GetTotalReveals();
            const bool revealedAll = result.numQuestTokens >= allReveals;
            for (int step = 0; step < 1000; ++step) {
                // With everything revealed the target album is one past the last. The stored place
                // cannot match that, so the loop walks on to the end of the final album instead of
                // breaking early.
                const int album =
                    revealedAll ? db->GetNumAlbums() : db->Overall_GetAlbumFromCurrency(result.numQuestTokens);
                const int page = revealedAll ? 0 : db->Overall_GetPageFromCurrency(album, result.numQuestTokens);
                // Each pass moves the stored place one page forward and earns one chest. With
                // three pages in album 0, going from album 0 page 1 to album 1 page 0 takes two
                // passes and gives two chests.
                if (album == result.highestAlbum && page == result.highestAlbumPage) break;
                ++result.numChestsAwarded;
                AwardItem(db->perNodeInventoryItem, result);
                ++result.highestAlbumPage;
                const PictureAlbumDef* def = db->Overall_GetAlbumDef(result.highestAlbum);
                // An album without a definition counts as having no pages, so the walk moves on to
                // the next one.
                if (result.highestAlbumPage >= (def ? def->GetNumPages() : 0)) {
                    ++result.highestAlbum;
                    result.highestAlbumPage = 0;
                }
                if (result.highestAlbum >= db->GetNumAlbums()) {
                    // Puts the index back on the last real album. The completed state is
                    // remembered by the card count, which the check at the top of this case tests
                    // in later games.
                    result.highestAlbum = db->GetNumAlbums() - 1;
                    if (result.numCardsToCompleteAdventure == 0)
                        result.numCardsToCompleteAdventure = result.totals.numCardsPlayed;
                    return true;
                }
            }
            return false;
        }
        case GameplayMode::IslandQuest:
        case GameplayMode::ForestQuest:
        case GameplayMode::CandyQuest: {
            GameModeBase* rules = GameModeBase::GetGameModeObject(settings.gameplayMode);
            const StandardQuestDB* db = rules ? rules->GetStandardQuestDB() : nullptr;
            if (!db) return false;
            bool complete = false;
            int s = 0, n = 0;
            // The target s and n is worked out from the same token total on each pass while the
            // stored place catches up node by node. From scene 0 node 2 to scene 1 node 1, with
            // three nodes in scene 0, that is two chests. The scene is fetched anew each time
            // because its chest item can change at the border.
            while (db->GetHighestSceneAndNode(result.numQuestTokens, s, n)) {
                if (s == result.highestQuestScene && n == result.highestQuestNode) break;
                const StandardQuestDef* scene = db->GetSceneDef(result.highestQuestScene);
                if (!scene) break;
                ++result.highestQuestNode;
                ++result.numChestsAwarded;
                AwardItem(scene->perNodeInventoryItem, result);
                if (result.highestQuestNode >= scene->GetNumNodes()) {
                    ++result.highestQuestScene;
                    result.highestQuestNode = 0;
                    if (result.highestQuestScene >= db->GetNumScenes()) {
                        if (result.numCardsToCompleteAdventure == 0)
                            result.numCardsToCompleteAdventure = result.totals.numCardsPlayed;
                        complete = true;
                    }
                }
            }
            return complete;
        }
        case GameplayMode::CityQuest: {
            const CityQuestDB* db = CityQuestDB::Get();
            // The tokens are not spent, so the threshold rises with the chests given: at 50 per
            // chest, the second is due at 100. A call gives at most one, and each counts as
            // completion, so a run until completion stops at the first.
            if (!db || result.numQuestTokens < db->numLittersPerChest * (result.numChestsAwarded + 1)) return false;
            ++result.numChestsAwarded;
            AwardItem(db->binInventoryItem, result);
            return true;
        }
        default: return false;
    }
}

// Callers count the chest themselves, so numChestsAwarded still grows when awardItems is off or
// the id has no definition. What is left out then is the tally of the chest in the result.
void IngameAutoPlay::AwardItem(const std::string& itemId, TotalAutoPlayResult& result) {
    if (!awardItems) return;
    const InventoryItemDB* items = InventoryItemDB::Get();
    AwardItem(items ? items->GetItemByUniqueID(itemId) : nullptr, result);
}

void IngameAutoPlay::AwardItem(const InventoryItemDef* itemDef, TotalAutoPlayResult& result) {
    if (!awardItems || !itemDef) return;
    result.TallyChestOnPaper(*itemDef);
}
