/*
 * Drives the first booster panel on the inventory's tab 2 through purchases with option A, paid in
 * coins, and option B, paid in powerups. A press sends a spend to the server, and the booster
 * starts once that spend is accepted. The fixture fixes the prices and minutes, and sets balances
 * on the backend and in the local mirror, so that a test can make the two disagree.
 */
#include "economy/Inventory_BoostItem.h"

#include <gtest/gtest.h>

#include "economy/BoostersSys.h"
#include "economy/CurrencySys.h"
#include "foundation/ui/GlobalUIController.h"
#include "tests/economy/InventoryTestWorld.h"

namespace {

class Inventory_BoostItemTest : public InventoryTestWorld {
protected:
    void SetUp() override {
        InventoryTestWorld::SetUp();
        // Set before a test opens the screen, since the panel's texts and prices come from these
        // values: option A reads 30 minutes and costs 300 coins, option B costs 4 powerups.
        auto& tuning = PublishedTuning();
        tuning.boosts_costStandard = 300;
        tuning.boosts_costPremium = 4;
        tuning.boosts_timeMinutesStandard = 30;
        tuning.boosts_timeMinutesPremium = 60;
    }
    Inventory_BoostItem* First() {
        auto panels = Panels<Inventory_BoostItem>();
        return panels.empty() ? nullptr : panels.front();
    }
    // Writes both sides, because a press is checked against the local mirror first and the spend
    // is then decided by the backend.
    void SetBalances(int coins, int powerups) {
        backend->SetBalance(player, "CO", coins);
        backend->SetBalance(player, "PU", powerups);
        CurrencySys::SetCurrencyLocal(CurrencyType::Coins, coins);
        CurrencySys::SetCurrencyLocal(CurrencyType::Powerups, powerups);
    }
};

TEST_F(Inventory_BoostItemTest, AShortBalanceOpensThePurchaseOverlayOnItsTabAndBuysNothing) {
    struct Case {
        bool optionA;
        int tab;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 2}}) {
        SCOPED_TRACE(c.tab);
        SetBalances(0, 0);
        ASSERT_NE(Open(2), nullptr);
        auto* panel = First();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->amtTextA->text, "30 minutes");
        EXPECT_EQ(panel->priceTextB->text, "4");
        c.optionA ? panel->ButtonPressedA() : panel->ButtonPressedB();
        // The overlay's tab travels as the screen parameter: 1 for the coins of option A, 2 for
        // the powerups of option B.
        EXPECT_EQ(ScreenTransfer::GetParamInt(), c.tab);
        ASSERT_TRUE(RunUntil([] { return eng::SceneManager::GetSceneByName(SystemConsts::scene_purchasing_overlay); }));
        EXPECT_FALSE(BoostersSys::IsAnyBoosterActive());
        // The overlay must be gone before the next round, which opens the inventory again for the
        // other option.
        GlobalUIController::PopOverlay();
        RunFrames(10);
        EXPECT_EQ(UI_Inventory::CurrentTab(), 2) << "the tab is rebuilt after the pop";
        EXPECT_EQ(Screen()->allGeneratedItems.size(), 4u);
    }
}

TEST_F(Inventory_BoostItemTest, APaidOptionCountsItsPriceAndRunsTheBoosterForItsMinutes) {
    SetBalances(1000, 10);
    ASSERT_NE(Open(2), nullptr);
    auto* panel = First();
    ASSERT_NE(panel, nullptr);
    const BoosterType type = panel->def->type;
    panel->ButtonPressedA();
    EXPECT_FALSE(panel->canPressBuyButtons) << "one purchase at a time";
    Settle();
    // The price is counted in the save and taken on the backend: 1000 - 300 = 700.
    EXPECT_EQ(GameVars::saveState.stats.CO_spent_on_boosts, 300);
    EXPECT_EQ(backend->Balance(player, "CO"), 700);
    ASSERT_TRUE(BoostersSys::IsBoosterTypeActive(type));
    const auto* booster = BoostersSys::GetBoosterByType(type, false);
    // 30 minutes are 1800 seconds; one second of tolerance covers rounding of the stored times.
    EXPECT_NEAR((booster->endTime.Get() - booster->startTime.Get()).TotalSeconds(), 30 * 60, 1);
    EXPECT_TRUE(panel->canPressBuyButtons);
    EXPECT_TRUE(panel->activeMarkers[0]->activeSelf());
}

TEST_F(Inventory_BoostItemTest, ASpendTheServerRefusesBuysNothing) {
    SetBalances(1000, 10);
    backend->SetBalance(player, "CO", 0);  // the local mirror is stale
    ASSERT_NE(Open(2), nullptr);
    auto* panel = First();
    // Cleared so that the message checked below can only come from this press.
    eng::Log::ClearRecent();
    panel->ButtonPressedA();
    Settle();
    EXPECT_TRUE(eng::Log::Contains("Error, can't spend currency"));
    EXPECT_FALSE(BoostersSys::IsAnyBoosterActive());
    // The buttons are released after a refusal too, so the player can try again.
    EXPECT_TRUE(panel->canPressBuyButtons);
    EXPECT_EQ(GameVars::saveState.stats.CO_spent_on_boosts, 0);
}

TEST_F(Inventory_BoostItemTest, ASpendAnsweredAfterThePanelWentStillBuysTheBooster) {
    SetBalances(1000, 10);
    ASSERT_NE(Open(2), nullptr);
    auto* panel = First();
    // Copied now, because the panel is destroyed before the type is needed again.
    const BoosterType type = panel->def->type;
    // Holds the answer to one spend, so the rebuild surely comes before it.
    backend->InjectFault("Client_TrySpendCurrency", Fault::Hold(), 1);
    panel->ButtonPressedB();
    RunFrames(2);
    Screen()->ShowTab(0);  // the panel goes with the rebuild
    backend->ReleaseHeld();
    Settle();
    EXPECT_TRUE(BoostersSys::IsBoosterTypeActive(type));
    EXPECT_EQ(GameVars::saveState.stats.PU_spent_on_boosts, 4);
}

}  // namespace
