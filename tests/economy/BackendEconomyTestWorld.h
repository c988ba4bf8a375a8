#pragma once
#include <memory>
#include <optional>
#include <string>

#include "economy/CatalogSys.h"
#include "economy/CurrencySys.h"
#include "economy/InventorySys.h"
#include "platform/services/backend/Client.h"
#include "tests/economy/EconomyTestWorld.h"

// The economy with a player logged in to the test's local backend, and the downloads the backend
// layer runs at start-up done by hand.
class BackendEconomyTestWorld : public EconomyTestWorld {
protected:
    using Fault = svc::backend::Fault;

    void SetUp() override {
        EconomyTestWorld::SetUp();
        player = Login("economy-player");
    }
    static void ForgetCaches() {
        InventorySys::inventoryCache.reset();
        CatalogSys::ClearCatalog();
    }

    std::string Login(const std::string& customId) {
        std::string id = LogIn(customId);
        EXPECT_FALSE(id.empty()) << "no login";
        return id;
    }

    // What the start-up downloads put into the game state: balances, inventory and catalog.
    void DownloadAll() {
        auto& client = svc::backend::Client::Default();
        bool inventory = false, catalog = false;
        client.GetUserInventory(
            [&](const svc::backend::GetUserInventoryResult& r) {
                for (const auto& [code, amount] : r.VirtualCurrency)
                    CurrencySys::SetLocalCurrencyFromNetwork(code, amount);
                InventorySys::CacheInventoryResult(r.Inventory);
                inventory = true;
            },
            [](const svc::backend::Error& e) { ADD_FAILURE() << e.Report(); });
        CatalogSys::DownloadCatalogIfNeeded([&] { catalog = true; });
        ASSERT_TRUE(RunUntil([&] { return inventory && catalog; }, 10));
    }

    int ServerBalance(const std::string& code) { return backend->Balance(player, code); }
    // Runs frames until nothing is on its way to or from the backend.
    void Settle() {
        RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 30);
    }

    std::string player;
};
