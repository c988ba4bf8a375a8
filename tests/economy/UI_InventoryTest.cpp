#include "economy/UI_Inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "backend/SystemConsts.h"
#include "economy/Inventory_Consumable.h"
#include "economy/Inventory_DailyBonus.h"
#include "economy/Inventory_Scratchcard.h"
#include "economy/scenes/InventoryContent.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/TabButtoner.h"
#include "progression/scenes/CollectionPanelsContent.h"
#include "foundation/state/RemoteSettings.h"
#include "tests/economy/StoreTestWorld.h"

namespace {

namespace sb = svc::backend;

class UI_InventoryTest : public StoreTestWorld {
protected:
    void SetUp() override {
        StoreTestWorld::SetUp();
        InventoryContent::RegisterScenes();
        InventoryContent::RegisterModels();
    }
    UI_Inventory* Open(int tab) {
        GameVars::saveState.menuState.tab_inventory = tab;
        ScreenTransfer::hasComeFromUI = true;
        if (!OpenScreen(SystemConsts::scene_bingo_box)) return nullptr;
        RunUntil([] { return Screen() && !Screen()->scrollPositions.empty(); }, 120);
        Settle();
        return Screen();
    }
    static UI_Inventory* Screen() { return eng::FindObjectOfType<UI_Inventory>(); }
    template <class T>
    static std::vector<T*> Panels() {
        std::vector<T*> out;
        for (auto& ref : Screen()->allGeneratedItems)
            if (auto* p = dynamic_cast<T*>(ref.Get())) out.push_back(p);
        return out;
    }
    static std::vector<std::string> Kinds() {
        std::vector<std::string> out;
        for (auto& ref : Screen()->allGeneratedItems)
            if (ref) out.push_back(ref->gameObject()->name);
        return out;
    }
};

TEST_F(UI_InventoryTest, TabZeroListsDailyBonusScratchcardsThenOnePanelPerChestKind) {
    backend->GrantItem(player, "chest_small");
    backend->GrantItem(player, "chest_small");
    backend->GrantItem(player, "chest_small");
    ASSERT_NE(Open(0), nullptr);
    ASSERT_GE(Kinds().size(), 3u);
    EXPECT_EQ(Kinds()[0], "DailyBonus");
    EXPECT_EQ(Kinds()[1], "ScratchcardPanel");
    auto scratch = Panels<Inventory_Scratchcard>();
    ASSERT_EQ(scratch.size(), 1u);
    EXPECT_EQ(scratch[0]->amountText->text, "x0");
    auto chests = Panels<Inventory_Consumable>();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0]->multiplierText->text, "x3");
    EXPECT_EQ(chests[0]->titleText->text, "Small Chest");
}

TEST_F(UI_InventoryTest, UsesAreCountedFromTheDownloadedInstancesAndBadCountsAreNone) {
    ASSERT_NE(Open(0), nullptr);
    auto* screen = Screen();
    sb::GetUserInventoryResult result;
    auto instance = [](std::string id, std::string cls, std::optional<int> uses, std::string instanceID) {
        sb::ItemInstance i;
        i.ItemId = std::move(id);
        i.ItemClass = std::move(cls);
        i.RemainingUses = uses;
        i.ItemInstanceId = std::move(instanceID);
        return i;
    };
    result.Inventory = {instance("chest_small", "consumable", 2, "first"),
                        instance("chest_small", "consumable", 1, "second"),
                        instance("chest_medium", "consumable", std::nullopt, "unset"),
                        instance("chest_large", "consumable", -4, "negative"),
                        instance("chest.unknown", "consumable", 3, "undefined"),
                        instance("scratchcard.standard", "scratchcard", 2, "s"),
                        instance("scratchcard.premium", "scratchcard_premium", -1, "p")};
    screen->ShowTab(0);
    screen->AddConsumables_Success(result);
    auto chests = Panels<Inventory_Consumable>();
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0]->multiplierText->text, "x3");
    EXPECT_EQ(chests[0]->playfabInstanceID, "first");
    EXPECT_EQ(Panels<Inventory_ConsumableNotAvailable>().size(), 3u);
    auto scratch = Panels<Inventory_Scratchcard>();
    ASSERT_FALSE(scratch.empty());
    EXPECT_EQ(scratch.back()->amountText->text, "x2");
    EXPECT_EQ(scratch.back()->premiumAmountText->text, "x0");
}

TEST_F(UI_InventoryTest, AFailedDownloadLeavesTheDailyBonusOnlyWithTheSpinnerHidden) {
    backend->InjectFault("GetUserInventory", Fault::Http(400), kAlways);
    ASSERT_NE(Open(0), nullptr);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"DailyBonus"});
    for (auto* tab : TabButtoner::GroupTabs(Screen()->tabGroupIndex)) EXPECT_TRUE(tab->isClickable);
}

TEST_F(UI_InventoryTest, AnAnswerForAListSinceRebuiltAddsNothing) {
    backend->InjectFault("GetUserInventory", Fault::Hold(), 1);
    ASSERT_NE(Open(0), nullptr);
    EXPECT_EQ(backend->HeldCount("GetUserInventory"), 1);
    Screen()->OnChange();  // a rebuild while the first download is out
    Settle();
    backend->ReleaseHeld("GetUserInventory");
    Settle();
    EXPECT_EQ(Panels<Inventory_Scratchcard>().size(), 1u);
    EXPECT_EQ(Panels<Inventory_DailyBonus>().size(), 1u);
}

TEST_F(UI_InventoryTest, ASavedTabOutsideTheFourShowsTabZero) {
    for (int saved : {-1, 4, 99}) {
        SCOPED_TRACE(saved);
        ASSERT_NE(Open(saved), nullptr);
        EXPECT_EQ(UI_Inventory::CurrentTab(), 0);
        Screen()->OverlayPopped(SystemConsts::scene_purchasing_overlay);
        EXPECT_EQ(UI_Inventory::CurrentTab(), 0);
    }
}

TEST_F(UI_InventoryTest, TheBoosterTabCreatesTheBoostersFirst) {
    GameVars::saveState.boosters.list.clear();
    ASSERT_NE(Open(2), nullptr);
    EXPECT_EQ(GameVars::saveState.boosters.list.size(), 4u);
    EXPECT_EQ(Screen()->allGeneratedItems.size(), 4u);
}

TEST_F(UI_InventoryTest, TheRateMePanelWaitsForEnoughGamesAndGoesOnceRated) {
    const int needed = RemoteSettings::Settings().num_games_before_ratebox;
    struct Case {
        int games;
        bool rated;
        bool listed;
    };
    for (const Case& c : {Case{needed - 1, false, needed - 1 >= needed}, Case{needed, false, true}, Case{needed, true, false}}) {
        GameVars::saveState.progress.numGamesPlayed = c.games;
        GameVars::saveState.rateApp.beenRated = c.rated;
        ASSERT_NE(Open(3), nullptr);
        const auto kinds = Kinds();
        EXPECT_EQ(std::find(kinds.begin(), kinds.end(), "RateMe") != kinds.end(), c.listed) << c.games << c.rated;
        EXPECT_EQ(kinds.back(), "FacebookChat");
    }
}

TEST_F(UI_InventoryTest, DailyBonusStartClaimComeBackThenDayTwo) {
    ASSERT_NE(Open(0), nullptr);
    auto* bonus = Panels<Inventory_DailyBonus>().front();
    EXPECT_TRUE(bonus->startPanelGO->activeSelf()) << "never started";
    bonus->StartPanelButtonPressed();
    EXPECT_FALSE(bonus->startPanelGO->activeSelf());
    EXPECT_TRUE(bonus->buttonClaimPrize->gameObject()->activeSelf());
    EXPECT_EQ(bonus->dayOfDayText->text, "Day 1 of 5");
    bonus->OKPressed();
    EXPECT_EQ(GameVars::saveState.videoAdProgressiveReward.lastDayWatched, Inventory_DailyBonus::GetDayNow());
    EXPECT_TRUE(bonus->comeBackTomorrowGO->activeSelf());
    Settle();
    RunFrames(30);
    bool hasChest = false;
    for (const auto& i : backend->Inventory(player)) hasChest = hasChest || i.ItemId == "chest_small";
    EXPECT_TRUE(hasChest) << "day 1 pays a chest";
}

}  // namespace
