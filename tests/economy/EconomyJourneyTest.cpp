// A player spends, is refused, wins, is granted and opens a chest; a second start of the game
// against the same backend store and save file finds the same balances and items.
#include <gtest/gtest.h>

#include <map>

#include "economy/CurrencySys.h"
#include "economy/InventorySys.h"
#include "tests/economy/BackendEconomyTestWorld.h"

namespace {

class EconomyJourneyTest : public BackendEconomyTestWorld {
protected:
    // A backend that keeps its store in the data folder, as the game's own does.
    void StartBackend() {
        svc::backend::LocalServer::Options options;
        options.databasePath = (dataDir / "backend.db").string();
        options.seed = svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
        options.randomSeed = 7;
        backend = std::make_shared<svc::backend::LocalServer>(std::move(options));
        ASSERT_TRUE(backend->IsPersistent());
        svc::backend::Client::Default().SetTransport(backend);
        svc::backend::Client::Default().SetTitleId("B1C0");
        player = Login("returning-player");
    }
    // What a process start does: a fresh state, the save file read over it, the downloads.
    void StartGame() {
        GameVars::ResetRunState();
        GameVars::DoReset();
        ForgetCaches();
        GameVars::LoadLocal();
        DownloadAll();
    }
    static std::map<std::string, int> Items() {
        std::map<std::string, int> uses;
        for (const auto& instance : *InventorySys::inventoryCache)
            uses[instance.ItemId] += instance.RemainingUses.value_or(1);
        return uses;
    }
    static std::map<CurrencyType, int> Balances() {
        std::map<CurrencyType, int> balances;
        for (const auto& entry : KXEnumNames(CurrencyType{}))
            if (entry.value != CurrencyType::None) balances[entry.value] = CurrencySys::GetCurrency(entry.value);
        return balances;
    }
};

}  // namespace

TEST_F(EconomyJourneyTest, BalancesAndItemsSurviveASecondStart) {
    StartBackend();
    StartGame();
    const int coins = CurrencySys::GetCurrency(CurrencyType::Coins);
    ASSERT_GT(coins, 20);

    std::vector<std::string> errors;
    auto spend = [&](int amount) {
        CurrencySys::TrySpendCurrencyServer(CurrencyType::Coins, amount,
                                            [&](const TrySpendCurrencyServerResult& r) { errors.push_back(r.error); });
        Settle();
    };
    spend(20);
    spend(1000000);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "");
    EXPECT_FALSE(errors[1].empty());
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), coins - 20);

    CurrencySys::AddCurrency(CurrencyType::BingoTokens, 300);
    CurrencySys::AddCurrency(CurrencyType::IslandQuestTokens, 45);
    InventorySys::AwardInventoryItems("chest.silver", 2, false, nullptr);
    InventorySys::AwardInventoryItems("scratchcard.standard", 1, false, nullptr);
    Settle();
    bool consumed = false;
    InventorySys::ConsumeInventoryItem(
        "chest.silver", [&](const auto&) { consumed = true; }, nullptr);
    Settle();
    ASSERT_TRUE(consumed);
    InventorySys::CacheInventoryResult(backend->Inventory(player));
    GameVars::LocalSave();

    const auto balances = Balances();
    const auto items = Items();
    EXPECT_EQ(items.at("chest.silver"), 1);
    EXPECT_EQ(items.at("scratchcard.standard"), 1);
    EXPECT_EQ(balances.at(CurrencyType::IslandQuestTokens), 45);

    // The process ends: the backend closes its store and the game forgets everything in memory.
    svc::backend::Client::Default().SetTransport(nullptr);
    backend.reset();
    StartBackend();
    StartGame();
    EXPECT_EQ(Balances(), balances);
    EXPECT_EQ(Items(), items);
}
