/*
 * Pins down the statistics record: which keys it writes and in what order, how its counters are
 * labelled, reset, summed, averaged and exported, and how the payout percentages are worked out.
 * Much of this hangs on the table returned by Counters(), whose entries carry a label, a field
 * name, a member pointer and a spacer flag; its order is the order of the names and of the CSV
 * columns. The header fields (two versions, last day, reset time) come before the counters in the
 * JSON and are not part of that table. The versioning test changes the shared GameVars record,
 * while the others work on records of their own or on static functions.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/state/DataVersioning.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/state/SaveState_Stats.h"
#include "platform/io/DateTime.h"
#include "platform/io/Json.h"
#include "tests/foundation/state/StateTestWorld.h"

namespace {

// Splits on runs of whitespace, so the list below can be written as adjacent string literals. A
// literal that another one follows must end in a blank, or the last name on its line and the first
// name on the next would fuse into one.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The record's fields in order, as the statistics record's own table lists them.
const std::vector<std::string> kFieldOrder = Words(
    "versionNumber gameBuildNumber last_day_played last_reset_time_binary "
    "games cards games_layout_a games_layout_b games_layout_c games_layout_d games_layout_e games_layout_f "
    "games_island games_forest games_city games_creature games_album games_hr_standard games_hr_fullhouse "
    "games_candy games_daily_meta bingos_normal bingos_hr fullhouses_hr tokens_won tickets_won "
    "gameevent_tokens_won full_houses_won diagonals_won four_corners_won instant_bingos_won powerups_standard "
    "powerups_premium minigame_superdrop_numgames minigame_coinroller_numrolls minigame_ballooncannon_numgames "
    "stamp_collection_value CO_spent_on_powerups CO_spent_on_shop CO_spent_on_boosts PU_spent_on_powerups "
    "PU_spent_on_boosts BT_spent_on_shop CO_won_normal CO_won_hr BT_spent_normal BT_won_normal BT_spent_hr "
    "BT_won_hr HR_tokens_spent boostgames_bingo boostgames_ticket boostgames_token boostgames_centre "
    "num_different_days_played minutes_spent_in_game CO_from_prizes BT_from_prizes PU_from_prizes FF_from_prizes "
    "HR_from_prizes currency_CO currency_BT currency_HR currency_PU currency_FF currency_island currency_forest "
    "currency_album currency_creature currency_city album_tokens creature_tokens reward_ads_watched "
    "num_purchases_made total_purchase_value num_purchases_made_popup total_purchase_value_popup purchasing_views "
    "challenge_starts_1 challenge_wins_1 challenge_starts_2 challenge_wins_2 challenge_starts_3 challenge_wins_3 "
    "CO_PayoutPercent CO_PayoutPercentWithPrizes BT_PayoutPercent_Normal BT_PayoutPercent_Hr "
    "BT_PayoutPercent_TotalWithPrizes social_gifts_sent social_invites_clicked social_voucher_posts_facebook "
    "social_voucher_posts_twitter social_vouchers_redeemed num_scratchers_bought num_scratchers_used "
    "num_premium_scratchers_bought num_premium_scratchers_used");

class SaveStateStatsTest : public StateTestWorld {};

}  // namespace

TEST_F(SaveStateStatsTest, FieldsInDeclarationOrder) {
    // The keys are taken from the written JSON, not from the table. The vectors are compared in
    // order, so this also needs a parser that keeps the keys in document order.
    auto tree = eng::json::Parse(eng::json::ToJson(SaveState_Stats{}));
    ASSERT_TRUE(tree);
    std::vector<std::string> keys;
    for (auto it = tree->begin(); it != tree->end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, kFieldOrder);
    // The 99 keys less the four headers leave 95 counters. A new counter has to be added to the
    // expected list, and this number and the ones in the next test must change with it.
    ASSERT_EQ(SaveState_Stats::Counters().size(), 95u);
    EXPECT_EQ(SaveState_Stats::kNumCounters, 95);
}

TEST_F(SaveStateStatsTest, DisplayNamesInOrderWithTheirSpacers) {
    const auto names = SaveState_Stats::GetAllStatNames();
    // Stops the test on a wrong size, because the indexed reads below could otherwise run past the
    // end. An index counts from "games" without the headers: CO_spent_on_boosts is key 39 counted
    // from zero, and 39 - 4 gives 35.
    ASSERT_EQ(names.size(), 95u);
    EXPECT_EQ(names.front(), "Games Played");
    EXPECT_EQ(names[35], "Powerup Tokens Spent Boosts");  // CO_spent_on_boosts
    EXPECT_EQ(names[37], "Powerup Tokens Spent Boosts");  // PU_spent_on_boosts, the same label
    EXPECT_EQ(names[51], "Minutes Spent In game");
    EXPECT_EQ(names[56], "HT Tokens From Prizes");
    EXPECT_EQ(names.back(), "Num Premium Scratchers Used");
    std::vector<std::string> spaced;
    // The labels are collected in table order, so the check fails if a spacer flag moves to
    // another counter and also if two flagged counters change places.
    for (const auto& c : SaveState_Stats::Counters())
        if (c.addSpacer) spaced.push_back(c.label);
    EXPECT_EQ(spaced, (std::vector<std::string>{"Island Quest Games", "Candy Quest Games", "Daily Meta Quest Games",
                                                "Standard Powerups", "Games With Boost BingoBonus",
                                                "Num Different Days Played", "Coins From Prizes", "Currency CO"}));
    // Floats: the minutes and the five payout percentages.
    std::vector<std::string> floats;
    // Each entry's member pointer is a variant, and the alternative it holds tells the counter's
    // type. total_purchase_value and its popup twin are not in the expected list, so they are not
    // float counters.
    for (const auto& c : SaveState_Stats::Counters())
        if (std::holds_alternative<float SaveState_Stats::*>(c.member)) floats.push_back(c.field);
    EXPECT_EQ(floats, (std::vector<std::string>{"minutes_spent_in_game", "CO_PayoutPercent",
                                                "CO_PayoutPercentWithPrizes", "BT_PayoutPercent_Normal",
                                                "BT_PayoutPercent_Hr", "BT_PayoutPercent_TotalWithPrizes"}));
}

// A percentage is won / spent * 100, and 0 when nothing was spent. Spending on powerups forms the
// coin base here, and the "WithPrizes" variants add the prizes to the winnings. The overall ticket
// figure joins both game kinds and also counts the shop in the spending.
TEST_F(SaveStateStatsTest, PayoutPercentages) {
    struct Case {
        const char* what;
        int coOnPowerups, coWon, coPrizes, btSpentNormal, btWonNormal, btSpentHr, btWonHr, btShop, btPrizes;
        float co, coWithPrizes, btNormal, btHr, btTotal;
    };
    // In the last row coins give 100 / 400 = 25 and with prizes (100 + 100) / 400 = 50. Tickets
    // give 100 / 200 = 50 for normal play and 300 / 100 = 300 for high roller, so a result may
    // exceed 100. The total is (100 + 300 + 50) / (200 + 100 + 100) = 450 / 400, or 112.5.
    const Case cases[] = {
        {"nothing spent: no division by zero", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"200 spent, 0 won", 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"200 spent, 50 from prizes", 200, 0, 50, 0, 0, 0, 0, 0, 0, 0, 25, 0, 0, 0},
        {"won without spending", 0, 70, 30, 0, 40, 0, 0, 0, 10, 0, 0, 0, 0, 0},
        {"tokens both ways", 400, 100, 100, 200, 100, 100, 300, 100, 50, 25, 50, 50, 300, 112.5f},
    };
    for (const auto& c : cases) {
        // A new record for each row keeps the counters and percentages of the row before from
        // leaking into this one.
        SaveState_Stats s;
        s.CO_spent_on_powerups = c.coOnPowerups;
        s.CO_won_normal = c.coWon;
        s.CO_from_prizes = c.coPrizes;
        s.BT_spent_normal = c.btSpentNormal;
        s.BT_won_normal = c.btWonNormal;
        s.BT_spent_hr = c.btSpentHr;
        s.BT_won_hr = c.btWonHr;
        s.BT_spent_on_shop = c.btShop;
        s.BT_from_prizes = c.btPrizes;
        // The percentages are stored fields, not computed on reading. They stay at their old
        // values until this call works them out from the counters.
        s.UpdateBeforeSaving();
        EXPECT_FLOAT_EQ(s.CO_PayoutPercent, c.co) << c.what;
        EXPECT_FLOAT_EQ(s.CO_PayoutPercentWithPrizes, c.coWithPrizes) << c.what;
        EXPECT_FLOAT_EQ(s.BT_PayoutPercent_Normal, c.btNormal) << c.what;
        EXPECT_FLOAT_EQ(s.BT_PayoutPercent_Hr, c.btHr) << c.what;
        EXPECT_FLOAT_EQ(s.BT_PayoutPercent_TotalWithPrizes, c.btTotal) << c.what;
    }
    // Amounts this close to zero count as zero on either side of the division, and a negative one
    // does too. The second call would otherwise yield a huge negative percentage.
    EXPECT_EQ(SaveState_Stats::CalcPercent(0.0000005f, 10), 0);
    EXPECT_EQ(SaveState_Stats::CalcPercent(10, -0.0000005f), 0);
}

TEST_F(SaveStateStatsTest, CountersSummedNearTheirLimitDoNotOverflow) {
    SaveState_Stats s;
    // The three spendings add up to 6,000,000,000, beyond the 2,147,483,647 a 32-bit int can hold.
    // The sum must therefore be formed in a wider type; 2 of 6 thousand million is then 33.33
    // percent.
    s.CO_spent_on_boosts = s.CO_spent_on_powerups = s.CO_spent_on_shop = 2'000'000'000;
    s.CO_won_normal = 2'000'000'000;
    s.CalculatePayouts();
    EXPECT_NEAR(s.CO_PayoutPercent, 100.0f / 3, 0.01f);
}

TEST_F(SaveStateStatsTest, DoResetClearsCountersAndStampsTheServerNow) {
    SaveState_Stats s;
    s.games = 12;
    s.minutes_spent_in_game = 3.5f;
    s.CO_PayoutPercent = 40;
    s.versionNumber = 3;
    s.gameBuildNumber = 7;
    s.last_day_played = 739000;
    // The counters go to 0, but the header fields go to -1, which marks them as not set: 0 is a
    // valid statistics version, as the versioning test shows.
    s.DoReset();
    EXPECT_EQ(s.games, 0);
    EXPECT_EQ(s.minutes_spent_in_game, 0);
    EXPECT_EQ(s.CO_PayoutPercent, 0);
    EXPECT_EQ(s.versionNumber, -1);
    EXPECT_EQ(s.gameBuildNumber, -1);
    EXPECT_EQ(s.last_day_played, -1);
    // The reset time is kept as a DateTime in its binary form and has to be decoded before
    // comparing. Exact equality needs the server clock to stand still between the reset and this
    // line.
    EXPECT_EQ(eng::DateTime::FromBinary(s.last_reset_time_binary), GameVars::GetServerDateTimeNow());
}

TEST_F(SaveStateStatsTest, ResetWhenTheStatisticsVersionChanges) {
    auto& stats = GameVars::saveState.stats;
    stats.games = 5;
    GameVars::dataVersioning.statsVersion = 0;
    GameVars::UpdateDataVersioning();  // fresh record: -1 differs from 0
    EXPECT_EQ(stats.games, 0);
    EXPECT_EQ(stats.versionNumber, 0);
    EXPECT_TRUE(eng::Log::Contains("Resetting Stats - version number changed"));

    // The version now matches, so a second call must leave the counters alone. Since a reset puts
    // versionNumber back to -1, the new version has to be stored after the reset, or each call
    // would wipe the statistics again.
    stats.games = 4;
    GameVars::UpdateDataVersioning();
    EXPECT_EQ(stats.games, 4);

    GameVars::dataVersioning.statsVersion = 2;
    GameVars::UpdateDataVersioning();
    EXPECT_EQ(stats.games, 0);
    EXPECT_EQ(stats.versionNumber, 2);
}

TEST_F(SaveStateStatsTest, CsvLineOfTheFilteredCounters) {
    SaveState_Stats s;
    s.games = 3;
    s.cards = 12;
    s.minutes_spent_in_game = 2.5f;
    // With the flag set, a line of quoted labels comes first, each followed by a tab and a blank,
    // then a newline. The values are followed by a tab alone, so the line ends in one.
    EXPECT_EQ(s.ToCSVLine(true, {"Games Played", "Cards Played"}), "\"Games Played\"\t \"Cards Played\"\t \n3\t12\t");
    // The filter only selects. The columns keep the table's order, so games (3) comes before the
    // minutes (2.5) although the filter names them the other way round.
    EXPECT_EQ(s.ToCSVLine(false, {"Minutes Spent In game", "Games Played"}), "3\t2.5\t");
    EXPECT_EQ(s.ToCSVLine(false, {}), "");
}

TEST_F(SaveStateStatsTest, MeanAndSumWalkEveryCounter) {
    SaveState_Stats a;
    a.games = 7;
    a.minutes_spent_in_game = 3;
    a.num_premium_scratchers_used = -7;
    SaveState_Stats b;
    b.games = 3;
    b.minutes_spent_in_game = 1;
    a.AddOtherStatsToThis(b);
    EXPECT_EQ(a.games, 10);
    EXPECT_FLOAT_EQ(a.minutes_spent_in_game, 4);
    // The integer counters are divided as integers: 10 / 4 gives 2, and -7 / 4 gives -1 where
    // rounding down would give -2. The float counter keeps its fraction, here 4 / 4 = 1.
    a.CalcMean(4);
    EXPECT_EQ(a.games, 2);  // truncated toward zero
    EXPECT_EQ(a.num_premium_scratchers_used, -1);
    EXPECT_FLOAT_EQ(a.minutes_spent_in_game, 1);
    a.CalcMean(0);  // refused, logged
    EXPECT_EQ(a.games, 2);
    // Adding the headers would have given -1 + -1 = -2 before the mean was taken.
    EXPECT_EQ(a.versionNumber, -1);  // headers are never walked
}
