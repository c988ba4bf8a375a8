#include "economy/UI_OpenConsumable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "backend/SystemConsts.h"
#include "economy/ConsumableAwardCard.h"
#include "economy/CurrencySys.h"
#include "economy/InventoryItemDB.h"
#include "economy/LootBoxTypeDef.h"
#include "economy/scenes/InventoryContent.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/GlobalUIController.h"
#include "tests/economy/StoreTestWorld.h"

namespace {

class UI_OpenConsumableTest : public StoreTestWorld {
protected:
    void SetUp() override {
        StoreTestWorld::SetUp();
        InventoryContent::RegisterScenes();
        InventoryContent::RegisterModels();
        // Every prize certain: 10 coins and 7 bingo tokens.
        if (auto* table = DefLibrary<LootBoxTypeDef>::Find("LootBox_chest_small")) {
            LootBoxItemDef coins, tokens;
            coins.id = "coins";
            coins.amount = 10;
            coins.currencyType = CurrencyType::Coins;
            tokens.id = "bingotokens";
            tokens.amount = 7;
            tokens.currencyType = CurrencyType::BingoTokens;
            table->innerFromServer = table->inner;
            table->innerFromServer->items = {coins, tokens};
        }
    }
    void TearDown() override {
        if (auto* table = DefLibrary<LootBoxTypeDef>::Find("LootBox_chest_small")) table->innerFromServer.reset();
        StoreTestWorld::TearDown();
    }
    // The chest granted and the inventory downloaded, as the inventory screen leaves it.
    void GrantChest() {
        backend->GrantItem(player, "chest_small");
        PlayFabHelper::DownloadUserInventoryAfterAction([](const svc::backend::GetUserInventoryResult&) {}, nullptr);
        Settle();
    }
    UI_OpenConsumable* Open(const std::string& item) {
        ScreenTransfer::hasComeFromUI = true;
        ScreenTransfer::inventoryItemIDToPerformActionOn = item;
        if (!OpenScreen(SystemConsts::scene_open_consumable)) return nullptr;
        RunFrames(3);
        return eng::FindObjectOfType<UI_OpenConsumable>();
    }
};

TEST_F(UI_OpenConsumableTest, LevelsRaiseThePrizesByHalfAPrizePerLevel) {
    auto& tuning = PublishedTuning();
    tuning.consumable_levelMultiplier = 0.5f;
    const InventoryItemDef* def = InventoryItemDB::Get()->GetItemByUniqueID("chest_small");
    ASSERT_NE(def, nullptr);
    for (auto [level, coins, tokens] : {std::tuple{0, 10, 7}, std::tuple{2, 20, 14}}) {
        auto wins = UI_OpenConsumable::CreateWinDefs(*def, level);
        ASSERT_EQ(wins.size(), 2u);
        EXPECT_EQ(wins[0].winAmount, coins);
        EXPECT_EQ(wins[1].winAmount, tokens);
    }
}

TEST_F(UI_OpenConsumableTest, OpeningConsumesThenPaysBeforeTheFirstCardAndOffersNoMoreWhenNoneLeft) {
    GrantChest();
    const int coinsBefore = backend->Balance(player, "CO");
    auto* screen = Open("chest_small");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentLevelText->text, "Prize Size 1/3");
    ASSERT_NE(screen->GetChest(), nullptr);
    screen->OpenChestClicked();
    Settle();
    EXPECT_EQ(eng::FindObjectOfType<ConsumableAwardCard>(), nullptr) << "cards wait for the opening";
    EXPECT_EQ(backend->Balance(player, "CO"), coinsBefore + 10);
    RunSeconds(4);
    Settle();
    EXPECT_TRUE(screen->exitButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->openAnotherBox->activeSelf());
    bool chestLeft = false;
    for (const auto& i : backend->Inventory(player)) chestLeft = chestLeft || (i.ItemId == "chest_small" && i.RemainingUses.value_or(0) > 0);
    EXPECT_FALSE(chestLeft);
}

TEST_F(UI_OpenConsumableTest, AnUndefinedChestConsumesNothingAndOffersOnlyExit) {
    auto* screen = Open("chest.never_made");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->openChestButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->upgradeChestButton->gameObject()->activeSelf());
    EXPECT_TRUE(screen->exitButton->gameObject()->activeSelf());
    EXPECT_EQ(screen->GetChest(), nullptr);
}

TEST_F(UI_OpenConsumableTest, AConsumeAnsweredAfterTheScreenWentStillPaysAndSaves) {
    GrantChest();
    const int coinsBefore = backend->Balance(player, "CO");
    auto* screen = Open("chest_small");
    ASSERT_NE(screen, nullptr);
    backend->InjectFault("ConsumeItem", Fault::Hold(), 1);
    screen->OpenChestClicked();
    RunFrames(2);
    eng::DestroyImmediate(screen->gameObject());
    RunFrames(2);
    backend->ReleaseHeld("ConsumeItem");
    Settle();
    Settle();
    EXPECT_EQ(backend->Balance(player, "CO"), coinsBefore + 10);
}

TEST_F(UI_OpenConsumableTest, ACardFliesToItsPlaceTurningTwiceAndGrowing) {
    const eng::Prefab prefab = PrefabDB::Resolve(PrefabDB::Get()->consumableAwardCard);
    auto* card = eng::Instantiate(prefab)->GetComponent<ConsumableAwardCard>();
    card->SetEnabled(false);
    card->StartTransition({0, 0, 0}, {4, 2, 0}, 1);
    card->Step(0.5f);
    EXPECT_EQ(card->state, ConsumableAwardCard::Flying);
    const eng::Vector3 p = card->transform()->position();
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    EXPECT_NEAR(card->transform()->localScale.x, 0.5f, 1e-5);
    const float heading = std::atan2(2.0f, 4.0f) * eng::Mathf::Rad2Deg;
    const eng::Quaternion expected = eng::Quaternion::Euler({0, 540, 90 - heading});
    const eng::Quaternion got = card->transform()->rotation();
    EXPECT_NEAR(std::abs(expected.x * got.x + expected.y * got.y + expected.z * got.z + expected.w * got.w), 1, 1e-4);
    card->Step(0.5f);
    EXPECT_EQ(card->state, ConsumableAwardCard::Arrived);
}

}  // namespace
