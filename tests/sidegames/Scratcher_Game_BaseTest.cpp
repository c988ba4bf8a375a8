/*
 * Checks the three static steps shared by the scratch cards: drawing wins from a table, cutting
 * them to three, and fitting them to a number of cells. No card is built; each step is called on
 * its own with small inputs. Wins supplies ready-made win definitions, so the cutting and fitting
 * tests don't depend on a draw.
 */
#include "sidegames/Scratcher_Game_Base.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/sidegames/ScratcherTestCards.h"
#include "tests/support/TestWorld.h"

using namespace ScratcherTestCards;

namespace {

class Scratcher_Game_BaseTest : public TestWorld {};

std::vector<LootBoxWinDef> Wins(const std::vector<std::string>& ids) {
    std::vector<LootBoxWinDef> wins;
    for (const auto& id : ids) wins.push_back(Coins(id, 1).CreateWinDef(0));
    return wins;
}

TEST_F(Scratcher_Game_BaseTest, ChancesOfHundredAlwaysWinZeroNeverAndOutOfRangeChancesStillEnd) {
    EXPECT_EQ(Scratcher_Game_Base::DrawWins(Letters(8, 100)).size(), 8u);
    EXPECT_TRUE(Scratcher_Game_Base::DrawWins(Letters(8, 0)).empty());
    // Server tables may send chances outside 0 to 100: above always wins, below never.
    EXPECT_EQ(Scratcher_Game_Base::DrawWins(Letters(3, 250)).size(), 3u);
    EXPECT_TRUE(Scratcher_Game_Base::DrawWins(Letters(3, -40)).empty());
    int won = 0;
    for (int i = 0; i < 1000; ++i) won += static_cast<int>(Scratcher_Game_Base::DrawWins(Letters(1, 50)).size());
    // The expected count is 500 with a standard deviation of about 16, so limits 100 away leave
    // practically no room for a chance failure.
    EXPECT_GT(won, 400);
    EXPECT_LT(won, 600);
}

// Each pass removes the earliest win that is no jackpot until three are left. From jackpot, b, c,
// d, e it takes b and then c. When only jackpots remain, jackpots are removed too, as the last
// case shows.
TEST_F(Scratcher_Game_BaseTest, TheCutToThreeKeepsTheLastWinsAndAnyJackpot) {
    struct Case {
        std::vector<std::string> in, kept;
    } cases[] = {
        {{"a", "b", "c", "d", "e"}, {"c", "d", "e"}},
        {{"jackpot", "b", "c", "d", "e"}, {"jackpot", "d", "e"}},
        {{"a", "b", "jackpot", "d", "e"}, {"jackpot", "d", "e"}},
        {{"a", "b", "c"}, {"a", "b", "c"}},
        {{"a"}, {"a"}},
        {{}, {}},
        // Two jackpots in front (a table with several): the first other win goes each pass.
        {{"jackpot", "jackpot", "c", "d", "e"}, {"jackpot", "jackpot", "e"}},
        {{"jackpot", "jackpot", "jackpot", "jackpot", "jackpot"}, {"jackpot", "jackpot", "jackpot"}},
    };
    for (const auto& c : cases) {
        auto wins = Wins(c.in);
        // The list is cut in place, so the wins are compared after the call rather than through a
        // return value.
        Scratcher_Game_Base::CutToThree(wins);
        EXPECT_EQ(Ids(wins), c.kept);
    }
}

TEST_F(Scratcher_Game_BaseTest, FittingToCellsPadsWithMissesOrDropsTheLastWins) {
    auto cells = Scratcher_Game_Base::FitToCells(Wins({"a", "b"}), 5);
    ASSERT_EQ(cells.size(), 5u);
    // A multiset ignores which cell a win landed in but would still expose a win shown twice.
    std::multiset<std::string> shown;
    for (const auto& c : cells)
        if (c) shown.insert(c->itemDef.id);
    EXPECT_EQ(shown, (std::multiset<std::string>{"a", "b"}));

    cells = Scratcher_Game_Base::FitToCells(Wins({"a", "b", "c", "d"}), 2);
    shown.clear();
    // Four wins for two cells leave no misses, so each entry is read without a check.
    for (const auto& c : cells) shown.insert(c->itemDef.id);
    EXPECT_EQ(shown, (std::multiset<std::string>{"a", "b"})) << "the items latest in the table are dropped";
    // Zero cells give an empty list even though there is a win.
    EXPECT_TRUE(Scratcher_Game_Base::FitToCells(Wins({"a"}), 0).empty());
}

}  // namespace
