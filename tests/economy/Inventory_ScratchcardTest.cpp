/*
 * Tests the scratch-card panel, which sells a standard pack for fun-fair tokens through the
 * backend and a premium pack through the platform store. The panel is built from its prefab under
 * a plain screen, with a host that counts how often it is told of a change. A successful purchase
 * raises a saved count and a backend statistic and notifies the host; a failed one shows an error
 * popup and leaves the saved count and the host alone. Some tests destroy the panel while an
 * answer is still due, to check that the purchase is counted without it.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/Inventory_Scratchcard.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericInfoPopup.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "tests/economy/StoreTestWorld.h"

namespace {

// A host screen that counts its OnChange calls.
class CountingHost : public UI_Screen_Base {
public:
    int changes = 0;
    void OnChange() override { ++changes; }
};

class Inventory_ScratchcardTest : public StoreTestWorld {
protected:
    void SetUp() override {
        StoreTestWorld::SetUp();
        // The setup comes first: it carries the host component and is the parent under which the
        // panels are created.
        setup = AddPlainScreenSetup();
        setup->InitFromController();
        host = setup->gameObject()->AddComponent<CountingHost>();
    }
    // standard and premium are the numbers of cards the player owns. inScreen is true for the
    // scratch-card screen, which shows both open buttons even at 0 cards, and false for the
    // inventory, which hides them then.
    Inventory_Scratchcard* MakePanel(int standard, int premium, bool inScreen) {
        auto* go =
            eng::Instantiate(eng::PrefabRegistry::Get(PrefabDB::Get()->inventoryScratchcardPrefab), setup->transform());
        auto* panel = go->GetComponent<Inventory_Scratchcard>();
        panel->InitFromController(host, setup, standard, premium, inScreen);
        return panel;
    }
    // Null while no popup is open; the tests use this to wait for one and to see it close.
    static const UI_GenericInfoPopup* InfoPopup() { return eng::FindObjectOfType<UI_GenericInfoPopup>(); }
    // The popup keeps one text per info type, and this reads the one of the Info type. A text that
    // is not set reads as empty.
    static std::string InfoText(const UI_GenericInfoPopup* p) {
        const auto& t = p->textTexts[static_cast<size_t>(GenericInfoType::Info)];
        return t ? t->text : "";
    }
    static std::string InfoTitle(const UI_GenericInfoPopup* p) {
        const auto& t = p->textTitles[static_cast<size_t>(GenericInfoType::Info)];
        return t ? t->text : "";
    }
    UI_GenericSetup* setup = nullptr;
    CountingHost* host = nullptr;
};

TEST_F(Inventory_ScratchcardTest, InTheInventoryAPlayerWithNoCardsSeesZeroTwiceNoOpenButtonsAndBothOffers) {
    // Cleared before the panel is made, so that its placeholders can be seen; the panel replaces
    // them by itself once the catalog arrives.
    CatalogSys::ClearCatalog();
    auto* panel = MakePanel(0, 0, false);
    EXPECT_EQ(panel->amountText->text, "x0");
    EXPECT_EQ(panel->premiumAmountText->text, "x0");
    EXPECT_FALSE(panel->buttonerOpen->gameObject()->activeSelf());
    EXPECT_FALSE(panel->buttonerOpenPremium->gameObject()->activeSelf());
    EXPECT_TRUE(panel->buyOverlayGO->activeSelf());
    EXPECT_TRUE(panel->premiumPanelGO->activeSelf());
    EXPECT_EQ(panel->buyXMoreText->text, "...");
    EXPECT_EQ(panel->forYText->text, "...");
    EXPECT_EQ(panel->amt_standard, 0) << "nothing is known before the catalog";
    ASSERT_TRUE(RunUntil([panel] { return panel->buyXMoreText->text != "..."; }));
    EXPECT_EQ(panel->buyXMoreText->text, "Buy 5 for");  // the seed's pack: 5 cards for 10 "FF"
    EXPECT_EQ(panel->forYText->text, "10");
    // The premium price is the store's localized one, so it can be shown only after the store has
    // started.
    ASSERT_TRUE(InitStore());
    RunFrames(2);
    EXPECT_EQ(panel->buyPremiumCostText->text,
              "Buy 5 for " + IAP::Inst()->GetLocalizedPrice(Inventory_Scratchcard::kPremiumPackID));

    // Owning cards is enough to show the open buttons here, although the panel is not in the
    // scratch-card screen.
    auto* owner = MakePanel(2, 1, false);
    EXPECT_EQ(owner->amountText->text, "x2");
    EXPECT_TRUE(owner->buttonerOpen->gameObject()->activeSelf());
    EXPECT_TRUE(owner->buttonerOpenPremium->gameObject()->activeSelf());
}

TEST_F(Inventory_ScratchcardTest, APackOfTenEntriesAtFiftyFunFairTokensReadsBuyTenForFifty) {
    auto& items = CatalogSys::catalogItems;
    for (auto& item : items)
        if (item.ItemId == Inventory_Scratchcard::kStandardPackID) {
            // The coin price is there to be passed over: the panel must pick the fun-fair price,
            // 50, and not the first or the higher one.
            item.VirtualCurrencyPrices = {{"CO", 1000}, {"FF", 50}};
            // The pack size is the number of bundle entries, so the same id ten times reads as 10
            // cards.
            item.Bundle->BundledItems.assign(10, "scratchcard.standard");
        }
    // Made after the edit and with the catalog present, so its texts are right at once, with no
    // frame run.
    auto* panel = MakePanel(0, 0, true);
    EXPECT_EQ(panel->buyXMoreText->text, "Buy 10 for");
    EXPECT_EQ(panel->forYText->text, "50");
    EXPECT_EQ(panel->cost_standard, 50u);
    EXPECT_EQ(panel->amt_standard, 10);
    EXPECT_TRUE(panel->buttonerOpen->gameObject()->activeSelf()) << "the scratch-card screen shows both";
    EXPECT_TRUE(panel->buttonerOpenPremium->gameObject()->activeSelf());
}

TEST_F(Inventory_ScratchcardTest, TheStandardPackIsPaidInFunFairTokensOrRefusedByTheBackend) {
    auto* panel = MakePanel(0, 0, true);
    // The seed's 5 fun-fair tokens do not pay for 10: the backend refuses, no local test is made.
    ASSERT_TRUE(eng::ui::Click(panel->buttonerBuy->gameObject()));
    ASSERT_TRUE(RunUntil([] { return InfoPopup() != nullptr; }));
    EXPECT_EQ(InfoTitle(InfoPopup()), "Error");
    EXPECT_FALSE(InfoText(InfoPopup()).empty());
    EXPECT_TRUE(eng::Log::Contains("BuyPressed fail"));
    // The refusal also has to take the waiting spinner down, or the screen would stay covered.
    EXPECT_EQ(setup->currentSpinner.Get(), nullptr);
    EXPECT_EQ(host->changes, 0);
    EXPECT_EQ(GameVars::saveState.stats.num_scratchers_bought, 0);
    // The popup closes by itself after its set time; the extra 0.2 seconds put the check safely
    // past that moment.
    RunSeconds(Inventory_Scratchcard::kErrorPopupSeconds + 0.2f);
    EXPECT_EQ(InfoPopup(), nullptr);

    backend->SetBalance(player, "FF", 25);
    ASSERT_TRUE(eng::ui::Click(panel->buttonerBuy->gameObject()));
    ASSERT_TRUE(RunUntil([this] { return host->changes == 1; }));
    Settle();
    // The pack costs 10 tokens, so 25 leaves 15, and its five cards raise both counts by 5 and not
    // by 1.
    EXPECT_EQ(backend->Balance(player, "FF"), 15);
    EXPECT_EQ(GameVars::saveState.stats.num_scratchers_bought, 5);
    EXPECT_EQ(backend->Statistic(player, "num_scratchcards_bought"), 5);
    EXPECT_EQ(setup->currentSpinner.Get(), nullptr);
}

TEST_F(Inventory_ScratchcardTest, ThePremiumPackIsBoughtThroughTheStoreOrFailsWithItsOwnText) {
    ASSERT_TRUE(InitStore());
    auto* panel = MakePanel(0, 0, true);
    ASSERT_TRUE(eng::ui::Click(panel->buttonerBuyPremium->gameObject()));
    ASSERT_TRUE(RunUntil([this] { return host->changes == 1; }));
    Settle();
    EXPECT_TRUE(eng::Log::Contains("Buy Product Success"));
    EXPECT_EQ(GameVars::saveState.stats.num_premium_scratchers_bought, 5);
    EXPECT_EQ(backend->Statistic(player, "num_premium_scratchcards_bought"), 5);

    // Scripts the answer to the next purchase only; the one above has already succeeded.
    services.store->ScriptPurchase(Outcome::Cancel());
    // A tap during the button's click animation is ignored, as for a player: wait for it to end.
    ASSERT_TRUE(RunUntil([panel] { return !panel->buttonerBuyPremium->isBeingClicked; }));
    ASSERT_TRUE(eng::ui::Click(panel->buttonerBuyPremium->gameObject()));
    ASSERT_TRUE(RunUntil([] { return InfoPopup() != nullptr; }));
    EXPECT_EQ(InfoTitle(InfoPopup()), "Error");
    // The popup shows the panel's own fixed text, while the log records the failure.
    EXPECT_EQ(InfoText(InfoPopup()), "Scratchcard purchase failed");
    EXPECT_TRUE(eng::Log::Contains("Buy Product Fail"));
    // Both numbers are still those of the first purchase, so the cancelled one added nothing.
    EXPECT_EQ(GameVars::saveState.stats.num_premium_scratchers_bought, 5);
    EXPECT_EQ(host->changes, 1);
}

TEST_F(Inventory_ScratchcardTest, PurchasesAnsweredAfterThePanelWentAreStillCounted) {
    ASSERT_TRUE(InitStore());
    backend->SetBalance(player, "FF", 25);
    auto* panel = MakePanel(0, 0, true);
    RunFrames(2);
    // Pressed and destroyed with no frame in between, so the answer can only arrive after the
    // panel has gone.
    panel->BuyPressed();
    eng::DestroyImmediate(panel->gameObject());
    Settle();
    EXPECT_EQ(GameVars::saveState.stats.num_scratchers_bought, 5);
    EXPECT_EQ(backend->Statistic(player, "num_scratchcards_bought"), 5);

    // A new panel is needed because the old pointer is dead.
    panel = MakePanel(0, 0, true);
    RunFrames(2);
    // The store's answer is held back until the panel is destroyed. The frames after the press let
    // the purchase reach the store first.
    services.store->ScriptPurchase(Outcome::Hold());
    panel->BuyPremiumPressed();
    RunFrames(3);
    eng::DestroyImmediate(panel->gameObject());
    services.store->AnswerHeld(Outcome::Succeed());
    RunFrames(3);
    Settle();
    EXPECT_EQ(GameVars::saveState.stats.num_premium_scratchers_bought, 5);
    EXPECT_EQ(backend->Statistic(player, "num_premium_scratchcards_bought"), 5);
    // One notification for each of the two purchases, both sent after their panel was destroyed.
    EXPECT_EQ(host->changes, 2) << "the host still exists";
}

TEST_F(Inventory_ScratchcardTest, TheTeaserNamesEachCurrencyJackpotForTwoSecondsAfterHugeJackpots) {
    auto* panel = MakePanel(0, 0, true);
    EXPECT_EQ(panel->premiumInfoText->text, "HUGE JACKPOTS");
    // The extra 0.05 seconds step just past the first change of text. The later waits are whole
    // periods and keep that distance, so no check falls on the moment of a change.
    RunSeconds(Inventory_Scratchcard::kTeaserSeconds + 0.05f);
    EXPECT_EQ(panel->premiumInfoText->text, "100 Bingo Tokens");
    RunSeconds(Inventory_Scratchcard::kTeaserSeconds);
    EXPECT_EQ(panel->premiumInfoText->text, "HUGE JACKPOTS");

    // Replaces the loot boxes the names are taken from, which leaves the teaser nothing to
    // alternate with.
    panel->premiumLootBoxes = {"LootBox_chest_small"};  // no jackpot at all
    // Three periods, an odd number on purpose of the check: with the one jackpot from before, the
    // text would by now read 100 Bingo Tokens.
    RunSeconds(Inventory_Scratchcard::kTeaserSeconds * 3);
    EXPECT_EQ(panel->premiumInfoText->text, "HUGE JACKPOTS");
}

}  // namespace
