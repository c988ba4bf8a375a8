#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/LocalBackend.h"
#include "backend/SystemConsts.h"
#include "platform/services/backend/Client.h"
#include "platform/services/backend/LocalServer.h"
#include "platform/services/store/Store.h"
#include "tests/support/GameRunState.h"

namespace {

class LocalBackendTest : public GameTestWorld {
protected:
    void TearDown() override {
        unsetenv("TOLLYMERE_TITLE_ID");
        LocalBackend::Close();
        GameTestWorld::TearDown();
    }
};

}  // namespace

TEST_F(LocalBackendTest, TheStoreLivesInTheDataFolderAndTheTitleIdComesFromTheSeed) {
    ASSERT_TRUE(LocalBackend::Open(dataDir.string()));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "local-backend" / "backend.db"));
    EXPECT_EQ(SystemConsts::titleID, "B1C0");
    EXPECT_EQ(svc::backend::Client::Default().TitleId(), "B1C0");
    EXPECT_EQ(svc::backend::Client::Default().GetTransport(), LocalBackend::Server());
}

TEST_F(LocalBackendTest, TheEnvironmentOverridesTheTitleId) {
    setenv("TOLLYMERE_TITLE_ID", "00FF", 1);
    ASSERT_TRUE(LocalBackend::Open(dataDir.string()));
    EXPECT_EQ(svc::backend::Client::Default().TitleId(), "00FF");
}

TEST_F(LocalBackendTest, AStoreThatCannotBeKeptStillRuns) {
    const auto blocked = dataDir / "blocked";
    std::filesystem::create_directories(blocked);
    std::ofstream(blocked / "local-backend") << "a file where the folder should be";
    EXPECT_FALSE(LocalBackend::Open(blocked.string()));
    ASSERT_NE(LocalBackend::Server(), nullptr);
    EXPECT_FALSE(LocalBackend::Server()->IsPersistent());
    EXPECT_TRUE(eng::Log::Contains("could not be opened"));
}

TEST_F(LocalBackendTest, TheStoreListsTheCatalogsRealMoneyItems) {
    ASSERT_TRUE(LocalBackend::Open(dataDir.string()));
    std::vector<std::string> ids;
    for (const auto& item : LocalBackend::Server()->Catalog()) ids.push_back(item.ItemId);
    auto& store = svc::store::Store::Current();
    store.Initialize(ids, {});
    RunUntil([&store] { return store.IsInitialized(); }, 10);
    int sellable = 0;
    for (const auto& product : store.Products()) {
        if (product.id == "currency.coins.1") { EXPECT_EQ(product.localizedPriceString, "$0.99"); }
        sellable += product.availableToPurchase;
    }
    EXPECT_GT(sellable, 0);
    EXPECT_LT(sellable, static_cast<int>(ids.size()));  // chests are bought with coins, not in the store
}
