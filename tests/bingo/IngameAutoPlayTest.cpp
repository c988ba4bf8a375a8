/*
 * Exercises the simulated bingo games of IngameAutoPlay without any screen. One fixture
 * hand-builds two lists of results and checks how they are compared. The other plays whole series
 * through PlayManyGames, PlayUntilQuestComplete or PlaySeries, or calls a single step such as
 * DoAfterRound or DoChallenges, then reads the totals that the simulator leaves in its result
 * list. Tuning values, databases and the save state are shared globals, so each test sets the ones
 * it depends on before it plays.
 */
#include "bingo/IngameAutoPlay.h"

#include <gtest/gtest.h>

#include "bingo/AutoPlaySettingsDef.h"
#include "bingo/GameModeBase.h"
#include "economy/PowerupsDB.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/state/SaveState_GameVars.h"
#include "progression/ChallengesSys.h"
#include "progression/CityQuestDB.h"
#include "progression/CreaturesDB.h"
#include "progression/StandardQuestDB.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Log.h"
#include "progression/PictureAlbumDB.h"
#include "tests/bingo/BingoTestWorld.h"
#include "tests/support/TestWorld.h"

namespace {

class IngameAutoPlayCompareTest : public TestWorld {
protected:
    // Builds one result per number, and derives the name and the initial coins from that number as
    // well. A value of 15 gives "setting 15" and 1015 coins, so a field in a comparison shows
    // which source it was copied from.
    static AutoPlayResultSave Results(std::vector<int> bingos) {
        AutoPlayResultSave save;
        for (int b : bingos) {
            TotalAutoPlayResult r;
            r.playType = "setting " + std::to_string(b);
            r.totalBingos = b;
            r.coins.initial = 1000 + b;
            save.totalResultsList.push_back(r);
        }
        return save;
    }
};

// The difference is B minus A, pair by pair: 15 - 10 = 5 and 20 - 20 = 0. Fields that are not
// subtracted keep B's value, which is why coins.initial is 1015 and not 5.
TEST_F(IngameAutoPlayCompareTest, EachResultOfBLessItsPartnerInA) {
    auto* sim = eng::GameObject::Create("AutoPlay")->AddComponent<IngameAutoPlay>();
    sim->compareSourceA = Results({10, 20});
    sim->compareSourceB = Results({15, 20});
    sim->CompareResults();
    ASSERT_TRUE(sim->comparisonResult);
    const auto& diff = sim->comparisonResult->totalResultsList;
    ASSERT_EQ(diff.size(), 2u);
    EXPECT_EQ(diff[0].totalBingos, 5);
    EXPECT_EQ(diff[1].totalBingos, 0);
    EXPECT_EQ(diff[0].playType, "setting 15") << "B's values where nothing is compared";
    EXPECT_EQ(diff[0].coins.initial, 1015);
    EXPECT_EQ(sim->compareSourceB->totalResultsList[0].totalBingos, 15) << "B itself is left alone";
}

// A comparison that cannot be made logs its reason and must not overwrite the previous one. The
// marker value 7 occurs in none of the sources, so finding it afterwards proves that nothing was
// written.
TEST_F(IngameAutoPlayCompareTest, AMissingSourceOrUnequalListsLeaveTheLastComparison) {
    auto* sim = eng::GameObject::Create("AutoPlay")->AddComponent<IngameAutoPlay>();
    sim->comparisonResult = Results({7});
    struct Case {
        std::optional<AutoPlayResultSave> a, b;
        const char* line;
    };
    const Case cases[] = {
        {std::nullopt, Results({1}), "Two sources needed"},
        {Results({1}), std::nullopt, "Two sources needed"},
        {Results({1, 2}), Results({1}), "Mismatching number of results"},
    };
    for (const Case& c : cases) {
        // Two cases expect the same message. Without clearing the log, the second would pass on
        // the line left by the first.
        eng::Log::ClearRecent();
        sim->compareSourceA = c.a;
        sim->compareSourceB = c.b;
        sim->DoComparison();
        EXPECT_TRUE(eng::Log::Contains(c.line)) << c.line;
        ASSERT_TRUE(sim->comparisonResult);
        EXPECT_EQ(sim->comparisonResult->totalResultsList[0].totalBingos, 7) << c.line;
    }
}

}  // namespace

// ---------------------------------------------------------------- series of simulated games

namespace {

using Mode = IngameAutoPlay::PowerupMode;

class IngameAutoPlaySeriesTest : public BingoTestWorld {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the simulator is taken from the links it
        // prepares.
        BingoTestWorld::SetUp();
        sim = links->autoPlay.Get();
        // A fixed seed makes the draws repeatable, so that checks on exact counts do not vary from
        // run to run.
        sim->runSeed = 7;
    }
    static AutoPlaySettingsDef Setting(const std::string& name, GameplayMode mode, int layout,
                                       Mode powerups = Mode::None) {
        AutoPlaySettingsDef s;
        s.name = name;
        s.gameplayMode = mode;
        s.layoutIndex = layout;
        s.powerupMode = powerups;
        return s;
    }
    // One series of the setting on its own; answers its result.
    const TotalAutoPlayResult& PlayOne(const AutoPlaySettingsDef& s, int games, bool untilComplete = false) {
        // With untilComplete set, the number of games is the upper limit of the series. Tests pass
        // a generous limit and then check that fewer games were played, which shows that the quest
        // ended the series.
        sim->numGamesToPlay = games;
        sim->testSuiteList = {AutoPlaySettingsChoiceSuite{"suite", true, {AutoPlaySettingsChoice{s, true}}}};
        if (untilComplete)
            sim->PlayUntilQuestComplete();
        else
            sim->PlayManyGames();
        // Several tests call this repeatedly, and a size of 1 each time shows that a run starts
        // from a fresh list.
        EXPECT_EQ(sim->totalResultsList.size(), 1u);
        // The reference points into the simulator's list and is good only until the next run
        // replaces the contents. A test that plays twice has to read the first result before it
        // starts the second series.
        return sim->totalResultsList.back();
    }
    static int Cards(int layout) { return GlobalDatabase::Get()->GetCardsLayout(layout).GetTotalCards(); }
    // Checks the ledger rule for coins and bingo tokens. Starting with 50, buying 10000, spending
    // 300 and winning 20 must leave 9770.
    static void ExpectBalancesAddUp(const TotalAutoPlayResult& r) {
        EXPECT_EQ(r.coins.total, r.coins.initial + r.coins.bought - r.coins.spent + r.coins.won) << r.playType;
        EXPECT_EQ(r.bingoTokens.total,
                  r.bingoTokens.initial + r.bingoTokens.bought - r.bingoTokens.spent + r.bingoTokens.won)
            << r.playType;
    }
    IngameAutoPlay* sim = nullptr;
};

// Two switches decide what is played: the suite's own flag and the flag of each choice. Of the
// five choices here, "skipped" is off by itself and "x" goes with its suite, which leaves a, b and
// c in list order.
TEST_F(IngameAutoPlaySeriesTest, ActiveChoicesOfActiveSuitesPlayInOrderAndEveryBalanceAddsUp) {
    sim->numGamesToPlay = 3;
    sim->secondsPerGame = 90;
    sim->initialCoins = 50;
    sim->initialBingoTokens = 20;
    sim->spendBingoTokens = sim->spendCoins = true;
    AutoPlaySettingsChoiceSuite first{
        "first",
        true,
        {AutoPlaySettingsChoice{Setting("a", GameplayMode::IslandQuest, 0), true},
         AutoPlaySettingsChoice{Setting("skipped", GameplayMode::IslandQuest, 0), false},
         AutoPlaySettingsChoice{Setting("b", GameplayMode::CityQuest, 7, Mode::Standard3), true}}};
    AutoPlaySettingsChoiceSuite off{"off", false, {AutoPlaySettingsChoice{Setting("x", GameplayMode::IslandQuest, 0)}}};
    AutoPlaySettingsChoiceSuite last{
        "last", true, {AutoPlaySettingsChoice{Setting("c", GameplayMode::ForestQuest, 3), true}}};
    sim->testSuiteList = {first, off, last};
    sim->PlayManyGames();
    ASSERT_EQ(sim->totalResultsList.size(), 3u);
    const char* names[] = {"a", "b", "c"};
    const int layouts[] = {0, 7, 3};
    for (size_t i = 0; i < 3; ++i) {
        const TotalAutoPlayResult& r = sim->totalResultsList[i];
        EXPECT_EQ(r.playType, names[i]);
        EXPECT_EQ(r.totals.numGamesPlayed, 3);
        // Cards are counted per game and not per series, so the expected number follows each
        // choice's own layout.
        EXPECT_EQ(r.totals.numCardsPlayed, 3 * Cards(layouts[i])) << names[i];
        // Play time is simulated: 3 games of 90 seconds are reported as 270 seconds, however fast
        // the test runs.
        EXPECT_EQ(r.totals.playTime, KXUtils::Seconds_ToString_DHMS(270)) << names[i];
        ExpectBalancesAddUp(r);
    }
    EXPECT_GT(sim->totalResultsList[1].coins.bought, 0) << "the power-ups were paid for with topped-up coins";
    EXPECT_FALSE(sim->isActive);
    EXPECT_FALSE(sim->totalTimeText.empty());
}

TEST_F(IngameAutoPlaySeriesTest, NoGamesToPlayPlaysOne) {
    const TotalAutoPlayResult& r = PlayOne(Setting("one", GameplayMode::IslandQuest, 0), 0);
    EXPECT_EQ(r.totals.numGamesPlayed, 1);
    EXPECT_EQ(r.totals.numCardsPlayed, 1);
}

// With all 75 balls called every tile can be daubed, so the result no longer depends on the draw.
// The island mode then counts every line on each card, 4 games x cards x lines, while the full
// house mode counts one win a card.
TEST_F(IngameAutoPlaySeriesTest, AllBallsWithoutPowerupsWinEveryLineOnEveryCardAndOneFullHouseInFullHouseMode) {
    Tuning().gp_numballs_islandQuest = 75;
    Tuning().gp_numballs_hrFullHouseBingo = 75;
    const int lines = static_cast<int>(GlobalDatabase::Get()->bingoLines.size());
    const TotalAutoPlayResult& island = PlayOne(Setting("island", GameplayMode::IslandQuest, 7), 4);
    EXPECT_EQ(island.totalBingos, 4 * Cards(7) * lines);
    const TotalAutoPlayResult& full = PlayOne(Setting("full house", GameplayMode::HighRoller_FullHouse, 7), 4);
    EXPECT_EQ(full.challengeStats.numfullHouses, 4 * Cards(7));
}

// A mode buying n levels does so in each of the 2 games, starting again at level 0. For n = 3 that
// makes 6 purchases and twice the sum of the prices of levels 0, 1 and 2.
TEST_F(IngameAutoPlaySeriesTest, StandardPurchasesBuyTheFirstLevelsAtTheirPricesToppingUpCoins) {
    sim->spendCoins = true;
    for (auto [mode, n] : {std::pair{Mode::Standard1, 1}, {Mode::Standard2, 2}, {Mode::Standard3, 3}}) {
        const TotalAutoPlayResult& r = PlayOne(Setting("standard", GameplayMode::IslandQuest, 3, mode), 2);
        // The expected prices are looked up under the same layout index, 3, that the series was
        // played with.
        GameVars::saveState.bingoSettings.numCardsIndex = 3;
        int price = 0;
        for (int level = 0; level < n; ++level) price += BingoGameplaySettings::GetPowerupCostStandard(level);
        ASSERT_GT(price, 0);
        EXPECT_EQ(r.powerupTokens.bought_standard, 2 * n);
        EXPECT_EQ(r.powerupTokens.numBuys, 2 * n);
        EXPECT_EQ(r.coins.spent, 2 * price) << n;
        EXPECT_EQ(r.coins.bought % 10000, 0);
        EXPECT_GT(r.coins.bought, 0) << "started without coins";
        // Coins are topped up in lots of 10000, so three top-ups would have to show as 30000
        // bought.
        EXPECT_EQ(r.coins.numBuys * 10000, r.coins.bought);
        // This list covers the last round alone: n entries, although 2 x n power-ups were bought
        // over the series.
        EXPECT_EQ(sim->thisRoundPowerups.size(), static_cast<size_t>(n));
        ExpectBalancesAddUp(r);
    }
}

TEST_F(IngameAutoPlaySeriesTest, PremiumLevelsThatCannotBePaidAreSkipped) {
    sim->spendPopwerupTokens = true;
    // The price serves as the starting balance, so it has to be known before the series runs. The
    // mode and the card index are therefore set by hand to what the series will use.
    GameVars::saveState.bingoSettings.numCardsIndex = 0;
    BingoGameplaySettings::mode = GameplayMode::IslandQuest;
    const int first = BingoGameplaySettings::GetPowerupCostPremium(0);
    // The balance covers exactly the first level. Premium3 then buys one level, ends at 0 tokens
    // and goes without the other two instead of topping up.
    sim->initialPowerupTokens = first;
    const TotalAutoPlayResult& r = PlayOne(Setting("premium", GameplayMode::IslandQuest, 0, Mode::Premium3), 1);
    EXPECT_EQ(r.powerupTokens.bought_premium, 1);
    EXPECT_EQ(r.powerupTokens.spent, first);
    EXPECT_EQ(r.powerupTokens.total, 0);
    EXPECT_EQ(sim->thisRoundPowerups.size(), 1u);
}

TEST_F(IngameAutoPlaySeriesTest, BestStandardBuysUpToTenTimesPerPickOnOneRisingLevel) {
    sim->spendCoins = true;
    // Large enough to pay for thirty rising levels, yet still below the limit of a 32-bit int,
    // 2147483647.
    sim->initialCoins = 2'000'000'000;
    PowerupsDB* db = PowerupsDB::Get();
    ASSERT_TRUE(db);
    // The ranks are overwritten in the shared database, so the originals are copied here and put
    // back at the end. An ASSERT that failed in between would return early and leave the changed
    // ranks to later tests.
    const std::vector<PowerupDef> authored = db->powerupDefs;
    // Every draw below rank 5: ten buys a pick; every draw rank 5 or more: one buy a pick.
    for (auto [rank, buys] : {std::pair{0, 30}, {9, 3}}) {
        for (auto& def : db->powerupDefs) def.qualityRank = rank;
        const TotalAutoPlayResult& r = PlayOne(Setting("best", GameplayMode::IslandQuest, 0, Mode::BestStandard), 1);
        GameVars::saveState.bingoSettings.numCardsIndex = 0;
        int price = 0;
        for (int level = 0; level < buys; ++level) price += BingoGameplaySettings::GetPowerupCostStandard(level);
        EXPECT_EQ(r.powerupTokens.bought_standard, buys) << rank;
        EXPECT_EQ(r.coins.spent, price) << "levels 0 to " << buys - 1;
        // Repeated buys of a pick do not add entries: the round still ends with three power-ups
        // after thirty purchases.
        EXPECT_EQ(sim->thisRoundPowerups.size(), 3u);
    }
    db->powerupDefs = authored;
}

TEST_F(IngameAutoPlaySeriesTest, AHighRollerChestAGameAtMostTheRestCarried) {
    // At one ticket a prize, a single game can earn several chests' worth. Only one chest a game
    // is handed out and the rest is carried: 40 tickets over 5 games would give 5 chests and leave
    // 35.
    Tuning().gp_highroller_numTicketsPerPrize = 1;
    sim->awardItems = true;
    const TotalAutoPlayResult& r = PlayOne(Setting("hr", GameplayMode::HighRoller_Standard, 7), 5);
    ASSERT_GT(r.numQuestTokens, 5) << "several prizes' worth of tickets";
    EXPECT_EQ(r.numChestsAwarded, 5);
    EXPECT_EQ(sim->numBingoTokensWon_HighRollerCycle, r.numQuestTokens - 5);
    EXPECT_EQ(r.hrTokens.spent, 5) << "one token a game whatever the cards";
    EXPECT_GT(r.totals.chestWins.coins + r.totals.chestWins.bingoTokens, 0) << "the chests were opened on paper";
}

TEST_F(IngameAutoPlaySeriesTest, UntilQuestCompleteACitySeriesEndsAtItsFirstChest) {
    const TotalAutoPlayResult& r = PlayOne(Setting("city", GameplayMode::CityQuest, 7), 500, true);
    EXPECT_EQ(r.numChestsAwarded, 1);
    EXPECT_LT(r.totals.numGamesPlayed, 500);
    EXPECT_GE(r.numQuestTokens, CityQuestDB::Get()->numLittersPerChest);
}

// Completion shows as a position one past the end. With 3 scenes, numbered 0 to 2, the series
// stops at scene 3, node 0, having earned one chest for each node of all scenes.
TEST_F(IngameAutoPlaySeriesTest, UntilQuestCompleteAnIslandSeriesEndsPastTheLastNodeOfTheLastScene) {
    const StandardQuestDB* db = StandardQuestDB::Island();
    int nodes = 0;
    for (const auto& scene : db->questDefs) nodes += scene.GetNumNodes();
    const TotalAutoPlayResult& r = PlayOne(Setting("island", GameplayMode::IslandQuest, 7), 100000, true);
    EXPECT_LT(r.totals.numGamesPlayed, 100000);
    EXPECT_EQ(r.highestQuestScene, db->GetNumScenes());
    EXPECT_EQ(r.highestQuestNode, 0);
    EXPECT_EQ(r.numChestsAwarded, nodes);
    EXPECT_EQ(r.numCardsToCompleteAdventure, r.totals.numCardsPlayed);
}

// Each creature gives one chest per upgrade level, so 4 creatures with 5 levels would make 20. The
// tokens earned must at least cover the level amounts of all creatures together.
TEST_F(IngameAutoPlaySeriesTest, ACreatureSeriesGetsEveryCreatureChestInOneGame) {
    const CreaturesDB* db = CreaturesDB::Get();
    const TotalAutoPlayResult& r = PlayOne(Setting("creature", GameplayMode::CreatureFeeder, 7), 100000, true);
    EXPECT_LT(r.totals.numGamesPlayed, 100000);
    EXPECT_EQ(r.numChestsAwarded, db->GetNumTotalCreatures() * db->GetNumUpgradeLevels());
    EXPECT_GE(r.numQuestTokens, db->GetTotalLevelAmounts() * db->GetNumTotalCreatures());
    EXPECT_EQ(r.numCardsToCompleteAdventure, r.totals.numCardsPlayed);
}

TEST_F(IngameAutoPlaySeriesTest, AFinishedAlbumQuestEarnsOneChestAPageAndNoMore) {
    const PictureAlbumDB* db = PictureAlbumDB::Get();
    ASSERT_GT(db->GetNumAlbums(), 0);
    TotalAutoPlayResult r;
    // Calls the after-round step directly on a made-up result. The token count is meant to outlast
    // every album, so one call has to work through all pages, and the 10 cards played become the
    // cards needed for completion.
    r.numQuestTokens = 1'000'000'000;
    r.totals.numCardsPlayed = 10;
    const AutoPlaySettingsDef album = Setting("album", GameplayMode::AlbumQuest, 0);
    EXPECT_TRUE(sim->DoAfterRound(album, r));
    EXPECT_EQ(r.numChestsAwarded, db->GetNumAlbums() * PictureAlbumDef::kNumPages);
    EXPECT_EQ(r.highestAlbum, db->GetNumAlbums() - 1);
    EXPECT_EQ(r.numCardsToCompleteAdventure, 10);
    // The tokens are still plentiful, so a second call would show any page being paid twice.
    EXPECT_TRUE(sim->DoAfterRound(album, r));
    EXPECT_EQ(r.numChestsAwarded, db->GetNumAlbums() * PictureAlbumDef::kNumPages) << "the last album is not reopened";
}

TEST_F(IngameAutoPlaySeriesTest, CompletedChallengesArePaidAndRenewedFailedOnesCountLost) {
    sim->doChallenges = sim->awardItems = true;
    ChallengesSys::ClearAndInitAllInitialChallenges();
    auto& slots = GameVars::saveState.timedChallenges;
    ASSERT_EQ(slots.size(), 3u);
    // Each slot is brought to a different outcome: slot 0 moves from 0 to 1 of 100 and stays open,
    // slot 1 needs a single game and is won, and slot 2 has already failed.
    for (auto& slot : slots) {
        slot.state = SingleTimedChallengeState::Active;
        slot.StartTimerSeconds(3600);
        slot.challengeType = ChallengeType::NumGames;
        slot.challengeAmt = 100;
        slot.currentAmount = 0;
    }
    slots[1].challengeAmt = 1;  // completed by this game
    slots[1].rewardInventoryItemID = "chest.gold";
    slots[2].state = SingleTimedChallengeState::Failed;
    BingoGameResultTally::InitFromInGame();
    TotalAutoPlayResult r;
    sim->DoChallenges(r);
    EXPECT_EQ(r.challengeStats.numChallengesWon, 1);
    // The win in the second slot is counted twice, once in the overall number and once under B.
    EXPECT_EQ(r.challengeStats.numChallengesWonB, 1);
    EXPECT_EQ(r.challengeStats.numChallengesLost, 1);
    EXPECT_GT(r.totals.chestWins.coins + r.totals.chestWins.bingoTokens, 0) << "the reward chest opened on paper";
    EXPECT_EQ(slots[0].currentAmount, 1);
    // Both the won and the lost slot must hold a fresh active challenge with no progress, while
    // slot 0 keeps its own.
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(slots[i].state, SingleTimedChallengeState::Active) << "slot " << i << " renewed";
        EXPECT_EQ(slots[i].currentAmount, 0);
    }
}

// The draws of a series depend on the seed and on the place number passed to PlaySeries, not on
// what was played earlier. Place 3 must therefore repeat itself after another series, and place 4
// must differ.
TEST_F(IngameAutoPlaySeriesTest, ASeededSeriesPlaysTheSameWhateverWasPlayedBeforeIt) {
    const AutoPlaySettingsDef island = Setting("island", GameplayMode::IslandQuest, 7, Mode::JustRandom3);
    sim->numGamesToPlay = 20;
    // PlaySeries is called here without PlayManyGames around it, so the test raises and lowers the
    // active flag itself.
    sim->isActive = true;
    sim->PlaySeries(3, island);
    // Kept as text, because the list changes with the series that follow; comparing JSON also
    // covers all the written fields at once.
    const std::string alone = eng::json::ToJson(sim->totalResultsList.back().challengeStats);
    sim->PlaySeries(0, Setting("other", GameplayMode::CityQuest, 0));
    sim->PlaySeries(3, island);
    EXPECT_EQ(eng::json::ToJson(sim->totalResultsList.back().challengeStats), alone);
    sim->PlaySeries(4, island);
    EXPECT_NE(eng::json::ToJson(sim->totalResultsList.back().challengeStats), alone) << "another place, another stream";
    sim->isActive = false;
}

}  // namespace
