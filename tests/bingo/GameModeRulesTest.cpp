/*
 * Checks the rules object of each playable mode, and the static prices, switches and tallies
 * around it, against a table of expected answers. The table names the tuning fields a mode should
 * read, and the fixture fills those fields with distinct numbers, so reading a neighbour's field
 * gives a wrong result. Tests first write the mode, card layout and bet level into global state
 * and then ask, because the calls without a mode argument answer for whatever is current. The line
 * pattern test at the end needs no fixture, as it works on a plain object.
 */
#include <gtest/gtest.h>

#include <climits>

#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/BingoLineDef.h"
#include "bingo/GameModeBase.h"
#include "economy/CurrencySys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/state/SaveState_Stats.h"
#include "progression/StandardQuestDB.h"
#include "tests/bingo/BingoTestWorld.h"

namespace {

using Field = int RemoteSettingsData2::*;
using R = RemoteSettingsData2;

// Expected answers for one mode. The tuning columns are pointers to members: a row names a field,
// and t.*row.cost reads the value that field has at the moment of the check.
struct ModeRow {
    GameplayMode mode;
    CurrencyType currency;
    // Held as a function, so the database is fetched when a test asks for it and not while the
    // static table is being built.
    StandardQuestDB* (*questDB)();  // none: the base (error log) or, for the ingot mode, silently none
    const char* iconForScene2;
    // A row with true here must also have a questDB, since the ticket test calls that function
    // without checking it for null.
    bool ticketsOnlyWhileQuestUnfinished;
    bool gameEventTokens;
    bool normalLines;
    // The games-played counter that finishing a game in this mode adds to.
    int SaveState_Stats::*counter;
    Field cost, win, multiplier, balls, tickets, tokens, ticketX, tokenX;
};

// Rows may share fields: gp_ticketsPerCard serves the island and the forest row among others, and
// the two high-roller rows have the same ticket and token fields. A new row can reuse a field
// freely, because the fixture numbers it once.
const ModeRow kModes[] = {
    {GameplayMode::IslandQuest, CurrencyType::IslandQuestTokens, StandardQuestDB::Island,
     "GameAssets/IslandIcons/island_graphic3", true, true, true, &SaveState_Stats::games_island,
     &R::costs_island_costPerBetLevelPerCard, &R::costs_island_winPerBingo, &R::costs_island_powerupCostMultiplier,
     &R::gp_numballs_islandQuest, &R::gp_ticketsPerCard, &R::gp_tokensPerCard, &R::lo_IslandQuest_ticketX,
     &R::lo_IslandQuest_tokenX},
    {GameplayMode::AlbumQuest, CurrencyType::PictureTokens, nullptr, "GameAssets/AlbumIcons/album_graphic1", false,
     true, true, &SaveState_Stats::games_album, &R::costs_albumQuest_costPerBetLevelPerCard,
     &R::costs_albumQuest_winPerBingo, &R::costs_albumQuest_powerupCostMultiplier, &R::gp_numballs_albumQuest,
     &R::gp_ticketsPerCard_albumQuest, &R::gp_tokensPerCard_albumQuest, &R::lo_albumQuest_ticketX,
     &R::lo_albumQuest_tokenX},
    {GameplayMode::ForestQuest, CurrencyType::ForestQuestTokens, StandardQuestDB::Forest,
     "GameAssets/ForestIcons/forest_graphic3", true, true, true, &SaveState_Stats::games_forest,
     &R::costs_forest_costPerBetLevelPerCard, &R::costs_forest_winPerBingo, &R::costs_forest_powerupCostMultiplier,
     &R::gp_numballs_forestQuest, &R::gp_ticketsPerCard, &R::gp_tokensPerCard, &R::lo_forestQuest_ticketX,
     &R::lo_forestQuest_tokenX},
    {GameplayMode::HighRoller_Standard, CurrencyType::HighRollerAdvance, nullptr,
     "GameAssets/HighrollersIcons/highrollers_graphic1", false, false, true, &SaveState_Stats::games_hr_standard,
     &R::costs_highRoller_costPerBetLevelPerCard, &R::costs_highRoller_WinPerBingo,
     &R::costs_highRoller_powerupCostMultiplier, &R::gp_numballs_hrBingo, &R::gp_ticketsPerCard_highRoller,
     &R::gp_tokensPerCard_highRoller, &R::lo_HR_ticketX, &R::lo_HR_tokenX},
    {GameplayMode::CreatureFeeder, CurrencyType::CreatureFeeder, nullptr, "GameAssets/CreatureIcons/creature_graphic1",
     false, true, true, &SaveState_Stats::games_creature, &R::costs_creature_costPerBetLevelPerCard,
     &R::costs_creature_winPerBingo, &R::costs_creature_powerupCostMultiplier, &R::gp_numballs_creatureFeeder,
     &R::gp_ticketsPerCard_creatureFeeder, &R::gp_tokensPerCard, &R::lo_CreatureFeeder_ticketX,
     &R::lo_CreatureFeeder_tokenX},
    {GameplayMode::HighRoller_FullHouse, CurrencyType::HighRollerAdvance, nullptr,
     "GameAssets/HighrollersIcons/highrollers_graphic1", false, false, false, &SaveState_Stats::games_hr_fullhouse,
     &R::costs_highRollerFullHouse_costPerBetLevelPerCard, &R::costs_highRollerFullHouse_WinPerFullHouse,
     &R::costs_highRollerFullHouse_powerupCostMultiplier, &R::gp_numballs_hrFullHouseBingo,
     &R::gp_ticketsPerCard_highRoller, &R::gp_tokensPerCard_highRoller, &R::lo_HR_ticketX, &R::lo_HR_tokenX},
    {GameplayMode::CityQuest, CurrencyType::CityQuestTokens, nullptr, "GameAssets/CityIcons/city_graphic1", false, true,
     true, &SaveState_Stats::games_city, &R::costs_city_costPerBetLevelPerCard, &R::costs_city_winPerBingo,
     &R::costs_city_powerupCostMultiplier, &R::gp_numballs_cityQuest, &R::gp_ticketsPerCard, &R::gp_tokensPerCard,
     &R::lo_CityQuest_ticketX, &R::lo_CityQuest_tokenX},
    {GameplayMode::CandyQuest, CurrencyType::CandyQuestTokens, StandardQuestDB::Candy,
     "GameAssets/CandyIcons/candy_graphic3", true, true, true, &SaveState_Stats::games_candy,
     &R::costs_candy_costPerBetLevelPerCard, &R::costs_candy_winPerBingo, &R::costs_candy_powerupCostMultiplier,
     &R::gp_numballs_candyQuest, &R::gp_ticketsPerCard, &R::gp_tokensPerCard, &R::lo_candyQuest_ticketX,
     &R::lo_candyQuest_tokenX},
    {GameplayMode::IngotQuest, CurrencyType::Powerups, nullptr, "", false, false, true,
     &SaveState_Stats::games_daily_meta, &R::costs_ingot_costPerBetLevelPerCard, &R::costs_ingot_winPerBingo,
     &R::costs_ingot_powerupCostMultiplier, &R::gp_numballs_ingotQuest, &R::gp_ticketsPerCard, &R::gp_tokensPerCard,
     &R::lo_ingotQuest_ticketX, &R::lo_ingotQuest_tokenX},
};

class GameModeRulesTest : public BingoTestWorld {
protected:
    // Every tuning field a rules object reads gets its own value, so a wrong field shows.
    void SetUp() override {
        BingoTestWorld::SetUp();
        int next = 1;
        // Clears the fields first, so that in the second pass a 0 means "not numbered yet"
        // whatever the built-in tuning held.
        for (const auto& row : kModes)
            for (Field f :
                 {row.cost, row.win, row.multiplier, row.balls, row.tickets, row.tokens, row.ticketX, row.tokenX})
                Tuning().*f = 0;
        // Numbers a field only while it is 0, so a shared one keeps its first value. The island
        // row takes 101 to 108 in the order listed; the forest row then finds gp_ticketsPerCard
        // already at 105 and leaves it alone.
        for (const auto& row : kModes)
            for (Field f :
                 {row.cost, row.win, row.multiplier, row.balls, row.tickets, row.tokens, row.ticketX, row.tokenX})
                if (Tuning().*f == 0) Tuning().*f = 100 + next++;
    }
};

}  // namespace

TEST_F(GameModeRulesTest, EachModeAnswersFromItsOwnTuningFields) {
    GameVars::saveState.progress.betLevelIndex = 2;  // bet level number 3
    for (const auto& row : kModes) {
        SCOPED_TRACE(ToString(row.mode));
        BingoGameplaySettings::mode = row.mode;
        GameModeBase* rules = GameModeBase::GetGameModeObject();
        // The lookup by current mode and the lookup by argument must return the very same object,
        // not two that are alike.
        ASSERT_EQ(rules, GameModeBase::GetGameModeObject(row.mode));
        const RemoteSettingsData2& t = Tuning();
        EXPECT_EQ(rules->GetStandardCurrencyType(), row.currency);
        EXPECT_EQ(rules->GetCostToPlayPerCard(), t.*row.cost);
        EXPECT_EQ(rules->GetWinPerBingo(), t.*row.win);
        EXPECT_EQ(rules->GetQuestPowerupMultiplier(), t.*row.multiplier);
        EXPECT_EQ(rules->GetNumBallsForLevel(), t.*row.balls);
        EXPECT_EQ(rules->GetNumTicketsPerCard(), t.*row.tickets);
        EXPECT_EQ(rules->GetNumTokensPerCard(), t.*row.tokens);
        // The first argument picks the kind of win, the second is the count. For the island row
        // ticketX is 107, so 7 tickets are worth 749; its win per bingo is 102, which at bet level
        // 3 gives 306 and not 102 * 7 = 714.
        EXPECT_EQ(rules->GetWinValue(0, 7), t.*row.ticketX * 7);
        EXPECT_EQ(rules->GetWinValue(1, 7), t.*row.tokenX * 7);
        // The win per bingo scales with the saved bet level, not with the argument.
        EXPECT_EQ(rules->GetWinValue(2, 7), t.*row.win * 3);
        // Kind 3 lies past the last known one and is worth nothing.
        EXPECT_EQ(rules->GetWinValue(3, 7), 0);
        EXPECT_EQ(rules->GetIconFileName(2), row.iconForScene2);
        EXPECT_EQ(rules->UseNormalLines(), row.normalLines);
        EXPECT_EQ(rules->UseFullHouseOnly(), !row.normalLines);
        EXPECT_EQ(rules->CanAddGameEventPickups(), row.gameEventTokens);
        EXPECT_EQ(BingoGameplaySettings::CanAddGameEventPickups(), row.gameEventTokens);
        EXPECT_TRUE(rules->CanAddTicketsToCard());  // no quest is finished in a fresh state

        // Empties the log so that a message found below can only come from this row's call.
        eng::Log::ClearRecent();
        StandardQuestDB* db = rules->GetStandardQuestDB();
        EXPECT_EQ(db, row.questDB ? row.questDB() : nullptr);
        EXPECT_EQ(eng::Log::Contains("GetStandardQuestDB Base Called"),
                  row.questDB == nullptr && row.mode != GameplayMode::IngotQuest);

        SaveState_Stats stats;
        // Two calls on a fresh object must leave 2, which shows that the counter is added to and
        // not merely set.
        rules->UpdateLevelOverStats(stats);
        rules->UpdateLevelOverStats(stats);
        EXPECT_EQ(stats.*row.counter, 2);
    }
}

TEST_F(GameModeRulesTest, TicketsLeaveTheCardsOnceTheModesQuestIsFinished) {
    for (const auto& row : kModes) {
        if (!row.ticketsOnlyWhileQuestUnfinished) continue;
        SCOPED_TRACE(ToString(row.mode));
        GameModeBase* rules = GameModeBase::GetGameModeObject(row.mode);
        const int total = row.questDB()->GetCurrencyNeededTotal();
        // Tests both sides of the limit: one unit short of the quest's total still allows tickets,
        // and reaching it exactly ends them.
        CurrencySys::GetCurrencyItem(row.currency).amt = total - 1;
        EXPECT_TRUE(rules->CanAddTicketsToCard());
        CurrencySys::GetCurrencyItem(row.currency).amt = total;
        EXPECT_FALSE(rules->CanAddTicketsToCard());
    }
}

TEST_F(GameModeRulesTest, ResultLinesCountTicketsTokensAndBingosOrFullHouses) {
    // Four different counts, so an answer shows which tally it came from. Result 2 is the one that
    // depends on the mode: 6 for bingos, 7 for full houses.
    BingoGameResultTally::numTickets = 4;
    BingoGameResultTally::numTokens = 5;
    BingoGameResultTally::numBingos = 6;
    BingoGameResultTally::numfullHouses = 7;
    for (const auto& row : kModes) {
        GameModeBase* rules = GameModeBase::GetGameModeObject(row.mode);
        EXPECT_EQ(rules->GetResultTallyType(0), 4);
        EXPECT_EQ(rules->GetResultTallyType(1), 5);
        EXPECT_EQ(rules->GetResultTallyType(2), row.normalLines ? 6 : 7) << ToString(row.mode);
        EXPECT_EQ(rules->GetResultTallyType(3), 0);
        // A negative index must be caught as well as one past the end.
        EXPECT_EQ(rules->GetResultTallyType(-1), 0);
    }
}

TEST_F(GameModeRulesTest, ModesWithoutRulesAnswerNoneAndEveryCallerCopes) {
    for (GameplayMode mode : {GameplayMode::None, GameplayMode::Practice_Unused, static_cast<GameplayMode>(42)}) {
        // Cleared on each pass, so the message must be logged again for this mode and cannot be
        // left over from the previous one.
        eng::Log::ClearRecent();
        BingoGameplaySettings::mode = mode;
        EXPECT_EQ(GameModeBase::GetGameModeObject(), nullptr);
        EXPECT_TRUE(eng::Log::Contains("CreateGameModeObject unhandled game mode " + ToString(mode)));
        EXPECT_FALSE(BingoGameplaySettings::CanUsePowerups());
        EXPECT_FALSE(BingoGameplaySettings::CanAddGameEventPickups());
        // Without a rules object the prices fall back to 0, so callers need no null check of their
        // own.
        EXPECT_EQ(BingoGameplaySettings::GetPowerupCostStandard(1), 0);
        EXPECT_EQ(GameVars::GetCostToPlayPerCard(), 0);
    }
    // Still in the log because 42 came last in the loop. The literal text also pins down how
    // ToString prints a value without a name, which the check inside the loop could not show, as
    // it uses ToString itself.
    EXPECT_TRUE(eng::Log::Contains("CreateGameModeObject unhandled game mode 42"));
    // A game set up in such a mode has no balls and no pick-ups, and ends without a fault.
    BingoGameplaySettings::mode = GameplayMode::None;
    StartGame(GameplayMode::None, 0);
    // Long enough for the countdown to give up by itself; nothing here quits the game for it.
    RunSeconds(8);
    EXPECT_EQ(countdown->state, BingoCountdownController::State::DoneQuit);
    EXPECT_EQ(TallyCounts(), std::vector<int>(9, 0));
}

TEST_F(GameModeRulesTest, PowerupPricesAreProductsOfTuningBuyLevelCardsBetAndMultiplier) {
    Tuning().pw_costStandard = 10;
    Tuning().pw_costPremium = 3;
    Tuning().costs_island_powerupCostMultiplier = 1;
    Tuning().costs_ingot_powerupCostMultiplier = 2;
    struct Case {
        GameplayMode mode;
        int layout, betIndex, buyLevel, standard, premium;
    };
    // The factors are base price, buy level + 1, number of cards, bet level index + 1 and the
    // mode's multiplier. Layouts 0, 1 and 2 stand for 1, 2 and 4 cards. The ingot row therefore
    // costs 10 * 2 * 2 * 5 * 2 = 400 standard and 3 * 2 * 2 * 5 * 2 = 120 premium.
    const Case cases[] = {
        {GameplayMode::IslandQuest, 2, 1, 2, 10 * 3 * 4 * 2 * 1, 3 * 3 * 4 * 2 * 1},  // 240 and 72
        {GameplayMode::IslandQuest, 0, 0, 0, 10, 3},
        {GameplayMode::IngotQuest, 1, 4, 1, 10 * 2 * 2 * 5 * 2, 3 * 2 * 2 * 5 * 2},
        {GameplayMode::IslandQuest, 7, 0, 0, 10 * 25, 3 * 25},
    };
    for (const auto& c : cases) {
        BingoGameplaySettings::mode = c.mode;
        GameVars::saveState.bingoSettings.numCardsIndex = c.layout;
        GameVars::saveState.progress.betLevelIndex = c.betIndex;
        EXPECT_EQ(BingoGameplaySettings::GetPowerupCostStandard(c.buyLevel), c.standard);
        EXPECT_EQ(BingoGameplaySettings::GetPowerupCostPremium(c.buyLevel), c.premium);
    }
    // Builds on the state the last case left behind: layout 7, which counts as 25 cards, bet level
    // index 0 and the island mode. The price is 10 * 3 * 25 = 750, and the checks below keep using
    // this same state.
    EXPECT_EQ(BingoGameplaySettings::GetPowerupCostStandard(2), 10 * 3 * 25);

    // A multiplier of 0 switches power-ups off and makes them free.
    Tuning().costs_island_powerupCostMultiplier = 0;
    BingoGameplaySettings::mode = GameplayMode::IslandQuest;
    EXPECT_FALSE(BingoGameplaySettings::CanUsePowerups());
    EXPECT_EQ(BingoGameplaySettings::GetPowerupCostStandard(2), 0);

    // A product past the int range is held at its edge instead of turning negative.
    Tuning().costs_island_powerupCostMultiplier = INT_MAX / 4;
    // The other factors still make 750, so the true product is about 187 times INT_MAX. It has to
    // be limited before it is narrowed to int, or it would wrap.
    EXPECT_EQ(BingoGameplaySettings::GetPowerupCostStandard(2), INT_MAX);
}

TEST_F(GameModeRulesTest, ModeQueriesAndBoostMultipliers) {
    struct Case {
        GameplayMode mode;
        bool highRoller, fullHouse, patterns;
        int eventTokens;
    };
    // Set to a value other than 0, so that the 0 expected from the high-roller modes comes from
    // the mode and not from the tuning.
    Tuning().gp_numGameEventTokensPerCard = 3;
    for (const Case& c : {Case{GameplayMode::IslandQuest, false, false, false, 3},
                          Case{GameplayMode::HighRoller_Standard, true, false, false, 0},
                          Case{GameplayMode::HighRoller_FullHouse, true, true, false, 0},
                          Case{GameplayMode::IngotQuest, false, false, true, 3}}) {
        BingoGameplaySettings::mode = c.mode;
        EXPECT_EQ(BingoGameplaySettings::IsHighRollerMode(), c.highRoller);
        EXPECT_EQ(BingoGameplaySettings::IsFullHouseMode(), c.fullHouse);
        EXPECT_EQ(BingoGameplaySettings::UseLinePatterns(), c.patterns);
        // These three answers follow the high-roller flag alone: the called-numbers card and
        // boosters go away there, and the card with the number of bingos takes their place.
        EXPECT_EQ(BingoGameplaySettings::CanShowCalledNumbersCard(), !c.highRoller);
        EXPECT_EQ(BingoGameplaySettings::CanUseBoosters(), !c.highRoller);
        EXPECT_EQ(BingoGameplaySettings::CanShowNumBingosCard(), c.highRoller);
        // IngotQuest answers 3 here although its row in kModes says that no event pick-ups can be
        // added. The count and the permission are separate answers, so a caller has to ask for
        // both.
        EXPECT_EQ(BingoGameplaySettings::GetNumGameEventTokensPerCard(), c.eventTokens);
        EXPECT_FALSE(BingoGameplaySettings::IsRevealer());
    }
    Tuning().boosts_ticketMultiplier = 1.5f;
    Tuning().boosts_tokenMultiplier = 2.5f;
    Tuning().boosts_bingoTokenMultiplier = 3.5f;
    // Exact comparison is fine, since 1.5, 2.5 and 3.5 have exact float values.
    EXPECT_EQ(BingoGameplaySettings::GetBoostMultiplier(BoosterType::TicketBonus), 1.5f);
    EXPECT_EQ(BingoGameplaySettings::GetBoostMultiplier(BoosterType::TokenBonus), 2.5f);
    EXPECT_EQ(BingoGameplaySettings::GetBoostMultiplier(BoosterType::BingoBonus), 3.5f);
    // Types without a multiplier answer 0, not 1, so multiplying by the result without looking at
    // the type would wipe out the amount.
    EXPECT_EQ(BingoGameplaySettings::GetBoostMultiplier(BoosterType::CentreDaub), 0);
    EXPECT_EQ(BingoGameplaySettings::GetBoostMultiplier(BoosterType::None), 0);
}

TEST_F(GameModeRulesTest, TallyResetsInThreeGroups) {
    BingoGameResultTally::AddBingos(2);
    BingoGameResultTally::AddPatterns(1);
    BingoGameResultTally::numNumbersMissed = 4;
    BingoGameResultTally::amt_spent_bingotokens = 40;
    BingoGameResultTally::num_premium_powerups = 2;
    BingoGameResultTally::timeAtLevelStart = 12.5f;
    // The text is compared whole, so the order, the three-space gaps and the lower-case f in
    // numfullHouses all count. It also shows that adding a pattern leaves the number of bingos at
    // 2.
    EXPECT_EQ(BingoGameResultTally::GetInfo(),
              "numBingos: 2   numTickets: 0   numTokens: 0   numGameEventTokens: 0   numfullHouses: 0   numDiagonals: 0"
              "   numInstantBingos: 0   numFourCorners: 0   numPatterns: 1");
    // The in-game reset clears the counts and the missed numbers. What was set before the game,
    // namely the spend, the premium power-ups and the start time, has to outlive it.
    BingoGameResultTally::InitFromInGame();
    EXPECT_EQ(TallyCounts(), std::vector<int>(9, 0));
    EXPECT_EQ(BingoGameResultTally::numNumbersMissed, 0);
    EXPECT_EQ(BingoGameResultTally::amt_spent_bingotokens, 40);
    EXPECT_EQ(BingoGameResultTally::num_premium_powerups, 2);
    EXPECT_EQ(BingoGameResultTally::timeAtLevelStart, 12.5f);
    // These two are checked as a pair: together they clear the spend and the premium power-ups.
    BingoGameResultTally::InitFromPreLevel();
    BingoGameResultTally::InitFromPowerups();
    EXPECT_EQ(BingoGameResultTally::amt_spent_bingotokens, 0);
    EXPECT_EQ(BingoGameResultTally::num_premium_powerups, 0);
}

TEST(BingoLineDefTest, PatternCellsReadUpsideDown) {
    BingoLineDef p;
    p.type = BingoLineDef::Type::Patterns;
    p.tickArraySaved[0] = true;   // first stored row: the card's top row
    p.tickArraySaved[20] = true;  // last stored row: the card's bottom row
    p.tickArraySaved[24] = true;
    // Cells are stored top row first, five to a row, while y counts up from the bottom, so the
    // index is (4 - y) * 5 + x. (0, 4) reads entry 0, (0, 0) reads entry 20, (4, 0) reads entry
    // 24, and (4, 4) reads entry 4, which is not set.
    EXPECT_TRUE(p.GetPatternTile(0, 4));
    EXPECT_TRUE(p.GetPatternTile(0, 0));
    EXPECT_TRUE(p.GetPatternTile(4, 0));
    EXPECT_FALSE(p.GetPatternTile(4, 4));
    EXPECT_EQ(p.GetPatternTileCount(), 3);
    // A full grid counts 25, so the centre cell is not left out.
    p.tickArraySaved.fill(true);
    EXPECT_EQ(p.GetPatternTileCount(), 25);
}
