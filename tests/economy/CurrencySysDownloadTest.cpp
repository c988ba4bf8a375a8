/*
 * Tests that a balance entry in the save state is made on first access and reused afterwards, and
 * that balances arriving under backend codes land on the matching currency. CurrencySys is called
 * statically and the tests then look at GameVars::saveState.currency directly, so the list length
 * shows whether a call added an entry.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyDB.h"
#include "economy/CurrencySys.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "tests/support/GameRunState.h"

namespace {
class CurrencySysDownloadTest : public GameTestWorld {};
}  // namespace

TEST_F(CurrencySysDownloadTest, AnEntryIsMadeOnFirstUseAndFoundAfter) {
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Powerups), 0);
    // The read of 0 has already added the entry; the set that follows must find it rather than
    // append a second.
    EXPECT_EQ(GameVars::saveState.currency.list.size(), 1u);
    CurrencySys::SetCurrencyLocal(CurrencyType::Powerups, 4);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Powerups), 4);
    EXPECT_EQ(GameVars::saveState.currency.list.size(), 1u);
}

TEST_F(CurrencySysDownloadTest, BalancesFromTheBackendGoByTheirBackendCode) {
    const CurrencyDB* db = CurrencyDB::Get();
    ASSERT_NE(db, nullptr);
    const std::pair<const char*, CurrencyType> servers[] = {{"CO", CurrencyType::Coins},
                                                            {"BT", CurrencyType::BingoTokens},
                                                            {"HR", CurrencyType::HighRoller},
                                                            {"PU", CurrencyType::Powerups},
                                                            {"FF", CurrencyType::FunFairTokens}};
    // Raised before use, so the currencies get 11 to 15 and a balance written to the wrong one
    // shows.
    int amount = 10;
    for (const auto& [code, type] : servers) {
        ASSERT_NE(db->GetCurrencyDef(type), nullptr) << code;
        EXPECT_TRUE(db->GetCurrencyDef(type)->IsServerCurrency()) << code;
        CurrencySys::SetLocalCurrencyFromNetwork(code, ++amount);
        EXPECT_EQ(CurrencySys::GetCurrency(type), amount) << code;
        // Compares addresses, so both lookups must reach the same saved entry.
        EXPECT_EQ(CurrencySys::GetCurrencyItemByPlayfabType(code), &CurrencySys::GetCurrencyItem(type));
    }
    EXPECT_FALSE(db->GetCurrencyDef(CurrencyType::IslandQuestTokens)->IsServerCurrency());

    // Counted after the valid codes, so an entry added for a rejected code would show.
    const auto before = GameVars::saveState.currency.list.size();
    CurrencySys::SetLocalCurrencyFromNetwork("co", 99);  // codes are case-sensitive
    EXPECT_TRUE(eng::Log::Contains("GetCurrencyTypeFromPlayfabCurrencyCode: Invalid: co"));
    EXPECT_EQ(GameVars::saveState.currency.list.size(), before);
    EXPECT_EQ(CurrencySys::GetCurrencyItemByPlayfabType("ZZ"), nullptr);
}
