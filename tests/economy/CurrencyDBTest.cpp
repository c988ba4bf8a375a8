/*
 * Tests looking up currency definitions by enum value and by backend code, and what survives when
 * a definitions map is read from JSON. The lookups run on the shared CurrencyDB::Get() content,
 * the reading on a local CurrencyDB filled from an inline string.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyDB.h"
#include "tests/economy/EconomyTestWorld.h"

namespace {
using CurrencyDBTest = EconomyTestWorld;
}  // namespace

TEST_F(CurrencyDBTest, DefinitionsAreFoundByTypeAndByExactBackendCode) {
    const CurrencyDB* db = CurrencyDB::Get();
    ASSERT_NE(db, nullptr);
    const CurrencyDef* coins = db->GetCurrencyDef(CurrencyType::Coins);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetCurrencyID(), "CO");
    EXPECT_EQ(db->GetCurrencyDefFromPlayfabCurrencyCode("BT"), db->GetCurrencyDef(CurrencyType::BingoTokens));
    EXPECT_EQ(db->GetCurrencyTypeFromPlayfabCurrencyCode("PU"), CurrencyType::Powerups);
    const CurrencyDef* stamps = db->GetCurrencyDef(CurrencyType::StampCollection);
    EXPECT_TRUE(stamps->IsLocalCurrency());
    EXPECT_EQ(stamps->GetCurrencyID(), stamps->localCurrencyCode);

    for (const char* unknown : {"co", "XX", "", "CO "}) {
        // The message for the empty code is just the prefix, which one left over from an earlier
        // round would also match, so the log starts clean for each code.
        eng::Log::ClearRecent();
        EXPECT_EQ(db->GetCurrencyDefFromPlayfabCurrencyCode(unknown), nullptr) << unknown;
        EXPECT_EQ(db->GetCurrencyTypeFromPlayfabCurrencyCode(unknown), std::nullopt) << unknown;
        EXPECT_TRUE(eng::Log::Contains(std::string("GetCurrencyTypeFromPlayfabCurrencyCode: Invalid: ") + unknown));
    }
    EXPECT_EQ(db->GetCurrencyDef(CurrencyType::None), nullptr);
}

TEST_F(CurrencyDBTest, AMapEntryThatCannotBeUsedIsDroppedWhenRead) {
    CurrencyDB db;
    ASSERT_TRUE(eng::json::FromJson(db, R"({"currencyDefs": {"keys": [0, 77, 0, 4, 8],
        "values": [{"displayName": "A", "playfabCurrencyCode": "CO"}, {"displayName": "B"},
                   {"displayName": "C"}, {"displayName": "D", "playfabCurrencyCode": "BT"}]}})"));
    // Keys and values pair up by position: 0 takes A, 77 is dropped along with B, the second 0 is
    // dropped with C, 4 takes D, and 8 has no value left. That leaves Coins and BingoTokens.
    ASSERT_EQ(db.currencyDefs.Count(), 2);
    EXPECT_EQ(db.GetCurrencyDef(CurrencyType::Coins)->displayName, "A");
    EXPECT_EQ(db.GetCurrencyDef(CurrencyType::BingoTokens)->displayName, "D");
    EXPECT_TRUE(eng::Log::Contains("unknown currency 77"));
    EXPECT_TRUE(eng::Log::Contains("Coins is listed twice"));
    EXPECT_TRUE(eng::Log::Contains("5 keys but 4 definitions"));
}
