/*
 * Checks what happens when a won prize is handed over. A real award raises the save's prize
 * statistics and changes balances, owned shop items or the inventory; some of this is visible at
 * once and some after the pending server calls have been settled. A simulated award adds currency
 * amounts to a result object passed in and leaves the player's state and the server alone. The
 * tests build a win from a type, a currency, an id and an amount, then compare both sides.
 */
#include <gtest/gtest.h>

#include "economy/LootBoxWinDef.h"
#include "economy/ShopItemSys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "tests/economy/BackendEconomyTestWorld.h"

namespace {

class PrizeAwardTest : public BackendEconomyTestWorld {
protected:
    void SetUp() override {
        BackendEconomyTestWorld::SetUp();
        DownloadAll();
    }
    // The same id goes into the inventory and the shop field, and the prize type decides which one
    // matters. That lets one helper serve all three kinds of prize.
    static LootBoxWinDef Win(LootBoxItemType type, CurrencyType currency, const std::string& id, int amount) {
        LootBoxItemDef item;
        item.type = type;
        item.currencyType = currency;
        item.inventoryItemDefID = id;
        item.shopItemDefID = id;
        item.amount = amount;
        return LootBoxWinDef{item, amount};
    }
};

// The fields of a balancing simulation's result that prizes raise.
struct SimulatedTotals {
    struct {
        // The field names and the nesting must match what AwardItemAutoPlay writes. This type is
        // local to the test, so the method has to be a template that takes any result of this
        // shape.
        struct {
            int coins = 0, bingoTokens = 0, powerupTokens = 0, funFairTokens = 0, pictureTokens = 0,
                highRollerTokens = 0, stampCollection = 0;
        } chestWins;
    } totals;
    struct {
        int won = 0;
    } hrTokens;
    struct {
        int total = 0, won = 0;
    } powerupTokens;
    int totalFunFairTokens = 0;
    int totalPictureTokens = 0;
};

}  // namespace

TEST_F(PrizeAwardTest, CurrencyPrizesRaiseTheirPrizeStatisticAndReachTheBalance) {
    const SaveState_Stats& stats = GameVars::saveState.stats;
    // Taken before the awards, so the checks at the end compare the change and do not depend on
    // the starting balance.
    const int coins = ServerBalance("CO");
    const struct {
        CurrencyType type;
        // A pointer, because the statistic has to be read after the award and not when the table
        // is built.
        const int* statistic;
    } cases[] = {
        {CurrencyType::Coins, &stats.CO_from_prizes},         {CurrencyType::BingoTokens, &stats.BT_from_prizes},
        {CurrencyType::HighRoller, &stats.HR_from_prizes},    {CurrencyType::Powerups, &stats.PU_from_prizes},
        {CurrencyType::FunFairTokens, &stats.FF_from_prizes},
    };
    for (const auto& c : cases) {
        Win(LootBoxItemType::Currency, c.type, "", 15).AwardItem();
        EXPECT_EQ(*c.statistic, 15) << ToString(c.type);
    }
    Win(LootBoxItemType::Currency, CurrencyType::StampCollection, "", 3).AwardItem();
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::StampCollection), 3) << "a local prize lands at once";
    // Server currencies need their pending calls finished before the balances can be compared.
    // Afterwards the server and the game must agree on the same 15 extra coins.
    Settle();
    EXPECT_EQ(ServerBalance("CO"), coins + 15);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), coins + 15);
}

TEST_F(PrizeAwardTest, ItemPrizesAreGrantedOrOwned) {
    Win(LootBoxItemType::ShopItem, CurrencyType::Coins, "hat_party", 1).AwardItem();
    // Ownership of a shop item is visible before Settle, unlike the chest, which is looked up in
    // the inventory cache after it.
    EXPECT_TRUE(ShopItemSys::IsShopItemOwned("hat_party"));
    Win(LootBoxItemType::InventoryItem, CurrencyType::Coins, "chest.gold", 2).AwardItem();
    // An id unknown to the catalog must not disturb the grant of the chest before it.
    Win(LootBoxItemType::InventoryItem, CurrencyType::Coins, "no.such.item", 2).AwardItem();
    Settle();
    ASSERT_NE(InventorySys::GetPlayfabItemFromInventoryCacheItemID("chest.gold"), nullptr);
    EXPECT_EQ(InventorySys::GetPlayfabItemFromInventoryCacheItemID("chest.gold")->RemainingUses, 2);
    // The item prizes above also carry Coins as their currency type, which must have no effect for
    // these prize types.
    EXPECT_EQ(GameVars::saveState.stats.CO_from_prizes, 0);
}

TEST_F(PrizeAwardTest, ASimulatedAwardOnlyTalliesCurrencies) {
    SimulatedTotals result;
    // The list's element type is deduced from the first entry, so that one spells out std::pair
    // and the rest can be plain braces.
    for (auto [type, amount] : {std::pair{CurrencyType::Coins, 10},
                                {CurrencyType::BingoTokens, 2},
                                {CurrencyType::HighRoller, 3},
                                {CurrencyType::Powerups, 4},
                                {CurrencyType::FunFairTokens, 5},
                                {CurrencyType::PictureTokens, 6},
                                {CurrencyType::StampCollection, 7},
                                {CurrencyType::CityQuestTokens, 99}})
        Win(LootBoxItemType::Currency, type, "", amount).AwardItemAutoPlay(result);
    // The amount of 50 would stand out in any total, but an inventory prize is not tallied, and
    // coins stay at 10. The 99 city quest tokens likewise have no field to go to.
    Win(LootBoxItemType::InventoryItem, CurrencyType::Coins, "chest.gold", 50).AwardItemAutoPlay(result);
    const auto& chest = result.totals.chestWins;
    EXPECT_EQ(chest.coins, 10);
    EXPECT_EQ(chest.bingoTokens, 2);
    EXPECT_EQ(chest.highRollerTokens, 3);
    EXPECT_EQ(result.hrTokens.won, 3);
    EXPECT_EQ(chest.powerupTokens, 4);
    EXPECT_EQ(result.powerupTokens.total, 4);
    EXPECT_EQ(result.powerupTokens.won, 4);
    EXPECT_EQ(chest.funFairTokens, 5);
    EXPECT_EQ(result.totalFunFairTokens, 5);
    EXPECT_EQ(chest.pictureTokens, 6);
    EXPECT_EQ(result.totalPictureTokens, 6);
    EXPECT_EQ(chest.stampCollection, 7);
    EXPECT_EQ(GameVars::saveState.stats.CO_from_prizes, 0) << "nothing is awarded";
    // No request is waiting for the server, so the simulation has not started a grant that would
    // land later.
    EXPECT_EQ(svc::backend::Client::Default().InFlight(), 0);
}
