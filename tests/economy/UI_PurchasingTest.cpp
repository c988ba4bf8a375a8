/*
 * Opens the purchasing overlay on top of a test store and backend, then follows its tabs, prices,
 * offers and purchases. The store normally has to be initialised before the overlay is opened, or
 * the tabs wait for it. Opening passes a tab number as a text parameter and may also bring up a
 * full-screen offer, which has to be closed before a tab can be clicked. A purchase runs from a
 * pack or an offer through the store to the backend, and the tests compare the backend's balance
 * with the client's balance and statistics. Store answers can be scripted or held to reach
 * cancelled and late purchases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/SystemConsts.h"
#include "economy/CurrencySys.h"
#include "economy/PurchasingSys.h"
#include "economy/Purchasing_FullScreenOverlay.h"
#include "economy/Purchasing_Item.h"
#include "economy/Purchasing_Item_MultiOffer.h"
#include "economy/UI_Purchasing.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/TabButtoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_GenericSpinner.h"
#include "foundation/ui/UI_PurchaseFailedPopup.h"
#include "foundation/ui/UI_PurchaseSuccessPopup.h"
#include "platform/services/backend/Records.h"
#include "tests/economy/StoreTestWorld.h"
#include "tests/support/GameRunState.h"

namespace {

namespace sb = svc::backend;

// Finds panels in the live scene each time they are needed, so a lookup made after the overlay has
// gone yields null and not an old pointer.
class UI_PurchasingTest : public StoreTestWorld {
protected:
    // Opens the overlay with the parameter and runs until its tabs are up.
    UI_Purchasing* Open(const std::string& param = "") {
        // The overlay reads the parameter while it opens, so it is set first.
        ScreenTransfer::SetParam(param);
        if (!OpenScreen(SystemConsts::scene_purchasing_overlay)) return nullptr;
        // The scroll positions are filled once the tabs are set up, which makes them the sign that
        // the lists can be read.
        RunUntil([] { return Overlay() && !Overlay()->scrollPositions.empty(); }, 1100);
        return Overlay();
    }
    static UI_Purchasing* Overlay() { return eng::FindObjectOfType<UI_Purchasing>(); }
    static TabButtoner* Tab(int index) {
        // Matches on the tab's own index, so the order in which the group returns its tabs does
        // not matter. The overlay must exist when this is called.
        for (auto* t : TabButtoner::GroupTabs(Overlay()->tabGroupID))
            if (t->inGroupIndex == index) return t;
        return nullptr;
    }
    static std::vector<std::string> ListedIds() {
        std::vector<std::string> ids;
        // The list mixes two panel types, each with its own item. A reference whose panel is gone
        // gives null, which both casts pass over. The order on screen is kept.
        for (auto& ref : Overlay()->allGeneratedItems) {
            if (auto* p = dynamic_cast<Purchasing_Item*>(ref.Get())) ids.push_back(p->item.ItemId);
            if (auto* o = dynamic_cast<Purchasing_Item_MultiOffer*>(ref.Get())) ids.push_back(o->item.ItemId);
        }
        return ids;
    }
    static Purchasing_Item* Pack(const std::string& id) {
        // Searches the whole scene, not just the list of the current tab, and takes the first
        // match.
        for (auto* p : eng::FindObjectsOfType<Purchasing_Item>())
            if (p->item.ItemId == id) return p;
        return nullptr;
    }
    static Purchasing_Item_MultiOffer* FullScreenOffer() {
        auto* overlay = eng::FindObjectOfType<Purchasing_FullScreenOverlay>();
        // Null has two causes: no full-screen overlay is open, or it is open with no offer inside.
        // Tests that need to tell them apart look for the overlay as well.
        return overlay ? overlay->offerHolder->gameObject()->GetComponentInChildren<Purchasing_Item_MultiOffer>()
                       : nullptr;
    }
    static void CloseFullScreenOffer() {
        // Does nothing when no offer is open, so a test can call it after any opening.
        if (auto* o = eng::FindObjectOfType<Purchasing_FullScreenOverlay>()) o->ClosePressed();
    }
    // The index of the one picture shown in the panel's shown part; -1 for none or several.
    static int ShownPicture(Purchasing_Item* panel) {
        int shown = -1;
        for (auto& part : panel->parts) {
            if (!part.holderGO->activeSelf()) continue;
            // A second active picture turns the result to -2, and further ones leave it there, so
            // a panel showing several never matches an expected index.
            for (size_t i = 0; i < part.pictureGOs.size(); ++i)
                if (part.pictureGOs[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        }
        return shown;
    }
};

TEST_F(UI_PurchasingTest, OpensOnBingoTokensWithoutParameterAndCountsOneViewPerOpening) {
    ASSERT_TRUE(InitStore());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(UI_Purchasing::CurrentTab(), UI_Purchasing::kTabBingoTokens);
    // The parameter is used up by the opening, so it cannot steer the next one.
    EXPECT_TRUE(ScreenTransfer::screenSwitchParameter0.empty());
    EXPECT_EQ(ListedIds(),
              (std::vector<std::string>{"currency.bingotokens.3", "currency.bingotokens.2", "currency.bingotokens.1"}));
    EXPECT_EQ(GameVars::saveState.stats.purchasing_views, 1);
    // The offer covers the tabs, and the clicks below would not reach them while it is open. The
    // frames afterwards let it go away.
    CloseFullScreenOffer();
    RunFrames(2);
    // Enough coin packs that the list is taller than its view, scrolled to its end on the first tab.
    for (int i = 4; i <= 12; ++i) {
        // Copies an existing pack under a new ID. It needs an entry both in the catalog and in the
        // list of items on sale to be shown. Nine of these and the three from the seed make the
        // twelve counted below.
        svc::backend::CatalogItem pack = *CatalogSys::GetCatalogItem("currency.coins.1");
        pack.ItemId = "currency.coins." + std::to_string(i);
        CatalogSys::catalogItems.push_back(pack);
        PublishedTuning().activeCatalog.items.push_back(pack.ItemId);
    }
    // Position 0 is the bottom of the list and 1 is the top, so a new tab that kept the old
    // position would show its end.
    Overlay()->scrollRect->SetVerticalNormalizedPosition(0);
    ASSERT_TRUE(eng::ui::Click(Tab(UI_Purchasing::kTabCoins)->gameObject()));
    RunFrames(2);
    EXPECT_EQ(UI_Purchasing::CurrentTab(), UI_Purchasing::kTabCoins);
    EXPECT_EQ(ListedIds().size(), 12u);
    EXPECT_EQ(GameVars::saveState.stats.purchasing_views, 1) << "a tab switch is no opening";
    EXPECT_FLOAT_EQ(Overlay()->scrollRect->verticalNormalizedPosition(), 1.0f) << "at the top";
    // Shows that this list can leave the top. Without it, the check for 1 would also pass on a
    // list too short to scroll.
    Overlay()->scrollRect->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Overlay()->scrollRect->verticalNormalizedPosition(), 0.0f) << "the list does scroll";
    // Goes away and comes back, so a position remembered for the coins tab would show up here.
    ASSERT_TRUE(eng::ui::Click(Tab(UI_Purchasing::kTabBingoTokens)->gameObject()));
    RunFrames(2);
    ASSERT_TRUE(eng::ui::Click(Tab(UI_Purchasing::kTabCoins)->gameObject()));
    RunFrames(2);
    EXPECT_FLOAT_EQ(Overlay()->scrollRect->verticalNormalizedPosition(), 1.0f) << "back at the top";
}

TEST_F(UI_PurchasingTest, CoinPacksComeHighestPriceFirstEachWithThePictureOfItsCatalogPosition) {
    ASSERT_TRUE(InitStore());
    // The text "1" is the number of the coins tab.
    ASSERT_NE(Open("1"), nullptr);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"currency.coins.3", "currency.coins.2", "currency.coins.1"}));
    struct Case {
        const char* id;
        int picture;
        const char* amount;
        bool sash;
    };
    // The picture follows the catalog position and not the place in the list. currency.coins.3 is
    // listed first but shows picture 2, the third one.
    for (const Case& c : {Case{"currency.coins.1", 0, "5000", false}, Case{"currency.coins.2", 1, "25000", true},
                          Case{"currency.coins.3", 2, "60000", true}}) {
        SCOPED_TRACE(c.id);
        auto* pack = Pack(c.id);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(ShownPicture(pack), c.picture);
        EXPECT_EQ(pack->textNum->text, c.amount);
        // Compared with the store's own price and also with the placeholder, as the two could
        // otherwise agree while both are undefined.
        EXPECT_EQ(pack->textBuyPrice->text, IAP::Inst()->GetLocalizedPrice(c.id));
        EXPECT_NE(pack->textBuyPrice->text, IAP::kUndefinedPrice);
        EXPECT_EQ(pack->sashGO->activeSelf(), c.sash);
        // Goes through the hidden parts too: only the icon for coins may be switched on.
        for (auto& part : pack->parts)
            EXPECT_EQ(part.currencyIconGO->activeSelf(), part.currencyType == CurrencyType::Coins);
    }
}

TEST_F(UI_PurchasingTest, ATabNumberThatNamesNoTabSelectsNoneUntilATabIsPressed) {
    ASSERT_TRUE(InitStore());
    ASSERT_NE(Open("7"), nullptr);
    // An unknown number is not replaced by a default tab. The overlay stays open with nothing
    // selected and nothing listed.
    EXPECT_EQ(UI_Purchasing::CurrentTab(), -1);
    EXPECT_TRUE(ListedIds().empty());
    CloseFullScreenOffer();
    RunFrames(2);
    ASSERT_TRUE(eng::ui::Click(Tab(UI_Purchasing::kTabHighRoller)->gameObject()));
    RunFrames(2);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"currency.highrollertokens.2", "currency.highrollertokens.1"}));
}

TEST_F(UI_PurchasingTest, TabsWaitForTheStoreThenPricesReadUndefined) {
    // The store never answers its initialisation in this test, so the overlay has to stop waiting
    // by itself.
    services.store->ScriptInitialize(svc::store::LocalStore::InitOutcome::Hold());
    ScreenTransfer::SetParam("");
    // Opened without the helper, which would run on until the tabs are up and so miss the waiting
    // state checked here.
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_purchasing_overlay));
    RunFrames(10);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_NE(eng::FindObjectOfType<UI_GenericSpinner>(), nullptr);
    EXPECT_FALSE(Tab(0)->isClickable);
    EXPECT_TRUE(ListedIds().empty());
    // Once the frame limit is over, the spinner goes, the tabs can be used and the packs are
    // listed, though without a price from the store.
    RunFrames(IAP::kWaitFrames);
    EXPECT_EQ(eng::FindObjectOfType<UI_GenericSpinner>(), nullptr);
    EXPECT_TRUE(Tab(0)->isClickable);
    ASSERT_NE(Pack("currency.bingotokens.1"), nullptr);
    EXPECT_EQ(Pack("currency.bingotokens.1")->textBuyPrice->text, "$undefined");
}

TEST_F(UI_PurchasingTest, TheFullScreenOfferIsTheFirstTimeOfferWhileItRunsElseTheSpecialOffer) {
    struct Case {
        const char* name;
        int firstTimeHours;
        std::string specialOffer;
        bool removeFromSale;
        const char* shown;  // nullptr: no offer panel, only the close button
        std::vector<std::string> offersTab;
    };
    // Hours of 1000000 keep the first-time offer running, while 0 ends it. An empty special offer
    // ID still leads to currency.multioffer.1. An offer that is named but not on sale gives
    // neither a panel nor an entry in the tab.
    const std::vector<Case> cases = {
        {"first-time offer running",
         1000000,
         "currency.multioffer.1",
         false,
         "currency.firsttimeoffer.1",
         {"currency.firsttimeoffer.1", "currency.multioffer.1"}},
        {"special offer named", 0, "currency.multioffer.1", false, "currency.multioffer.1", {"currency.multioffer.1"}},
        {"no special offer named", 0, "", false, "currency.multioffer.1", {"currency.multioffer.1"}},
        {"named offer not on sale", 0, "currency.multioffer.1", true, nullptr, {}},
    };
    ASSERT_TRUE(InitStore());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& tuning = PublishedTuning();
        tuning.firsttimeoffer_hours = c.firstTimeHours;
        tuning.activeCatalog.activeSpecialOfferItemID = c.specialOffer;
        // A reference into the tuning, so taking the offer off sale takes effect when the overlay
        // opens next.
        auto& items = tuning.activeCatalog.items;
        if (c.removeFromSale) std::erase(items, std::string("currency.multioffer.1"));
        ASSERT_NE(Open("4"), nullptr);
        // The overlay is there in each case, even when it holds no offer and only its close button
        // is left.
        ASSERT_NE(eng::FindObjectOfType<Purchasing_FullScreenOverlay>(), nullptr);
        auto* offer = FullScreenOffer();
        if (c.shown) {
            ASSERT_NE(offer, nullptr);
            EXPECT_EQ(offer->item.ItemId, c.shown);
            EXPECT_TRUE(offer->isInPopup);
        } else {
            EXPECT_EQ(offer, nullptr);
        }
        // The tab can list more than the full-screen panel shows: in the first case both offers
        // are in the tab.
        EXPECT_EQ(ListedIds(), c.offersTab);
        CloseFullScreenOffer();
        RunFrames(2);
        EXPECT_EQ(eng::FindObjectOfType<Purchasing_FullScreenOverlay>(), nullptr);
        // The click succeeds only when nothing lies over the tab, so a leftover blocker from the
        // closed offer would fail here.
        EXPECT_TRUE(eng::ui::Click(Tab(UI_Purchasing::kTabOffers)->gameObject())) << "nothing covers the tabs";
        // Puts the offer back on sale, so the shared tuning does not carry this case's change
        // further.
        if (c.removeFromSale) items.push_back("currency.multioffer.1");
    }
}

TEST_F(UI_PurchasingTest, APackShowsItsOneBundledCurrencyAndAnyOtherBundleAsZero) {
    sb::CatalogItem item;
    item.ItemId = "currency.coins.9";
    item.DisplayName = "Odd Pack";
    struct Case {
        const char* name;
        std::optional<std::map<std::string, uint32_t>> currencies;
        std::string customData;
        const char* amount;
        bool logged;
        bool sash;
    };
    // Two currencies or no bundle give the amount 0 and a log line. A single unknown code such as
    // ZZ still shows its 70 without one. The sash needs a text that is not empty, and custom data
    // that cannot be parsed just leaves it off.
    const std::vector<Case> cases = {
        {"two currencies", std::map<std::string, uint32_t>{{"CO", 5}, {"BT", 6}}, R"({"sash_text":"Hot"})", "0", true,
         true},
        {"no bundle", std::nullopt, "", "0", true, false},
        {"unknown currency", std::map<std::string, uint32_t>{{"ZZ", 70}}, R"({"sash_text":""})", "70", false, false},
        {"unparsable custom data", std::map<std::string, uint32_t>{{"CO", 8}}, "{sash", "8", false, false},
    };
    // Builds a bare screen for the panels, so no overlay or store is involved and the price stays
    // undefined.
    auto* setup = AddPlainScreenSetup();
    setup->InitFromController();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Log::ClearRecent();
        // The item is reused from case to case, so the bundle of the previous one is removed
        // first.
        item.Bundle.reset();
        if (c.currencies) {
            sb::CatalogItemBundleInfo bundle;
            bundle.BundledVirtualCurrencies = *c.currencies;
            item.Bundle = bundle;
        }
        item.CustomData = c.customData;
        // Created below the screen's transform and then initialised by hand with an item that is
        // in no catalog.
        auto* go = eng::Instantiate(eng::PrefabRegistry::Get("purchaseItem_Generic_Prefab"), setup->transform());
        auto* pack = go->GetComponent<Purchasing_Item>();
        pack->InitFromController(setup, 0, item, CurrencyType::Coins, false);
        EXPECT_EQ(pack->textNum->text, c.amount);
        EXPECT_EQ(eng::Log::Contains("Purchasing_Item contains != 1 BundledVirtualCurrencies: Odd Pack"), c.logged);
        EXPECT_EQ(pack->sashGO->activeSelf(), c.sash);
        EXPECT_EQ(pack->textBuyPrice->text, "$undefined") << "the store is not initialised";
        // Removed at once, so the next case starts without the previous panel in the scene.
        eng::DestroyImmediate(go);
    }
}

TEST_F(UI_PurchasingTest, BuyingAPackDownloadsBalancesShowsTheResultAndCountsIt) {
    ASSERT_TRUE(InitStore());
    ASSERT_NE(Open(), nullptr);
    CloseFullScreenOffer();
    RunFrames(2);
    // Taken from the backend before the purchase, so the pack's 300 tokens can be checked as a
    // difference.
    const int before = backend->Balance(player, "BT");
    auto* pack = Pack("currency.bingotokens.2");  // "RM" 499, 300 bingo tokens
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(eng::ui::Click(pack->buttonerBuy->gameObject()));
    // The popup is the sign that the purchase has gone through. The call after it lets the
    // remaining requests finish before the balances are read.
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_PurchaseSuccessPopup>() != nullptr; }));
    Settle();
    EXPECT_TRUE(eng::Log::Contains("Buy Product Success"));
    EXPECT_EQ(backend->Balance(player, "BT"), before + 300);
    // The client's balance must equal the backend's, which takes a download after the purchase.
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::BingoTokens), before + 300);
    EXPECT_EQ(GameVars::saveState.stats.num_purchases_made, 1);
    // The value added is the pack's price of 499, not its 300 tokens. The same two statistics are
    // then expected on the backend.
    EXPECT_EQ(GameVars::saveState.stats.total_purchase_value, 499);
    EXPECT_EQ(backend->Statistic(player, "num_purchases_made"), 1);
    EXPECT_EQ(backend->Statistic(player, "total_purchase_value"), 499);
    RunSeconds(PurchasingSys::kSuccessPopupSeconds);
    EXPECT_EQ(eng::FindObjectOfType<UI_PurchaseSuccessPopup>(), nullptr);

    // Scripts the answer to the next purchase. The pack found earlier is still in the list, so it
    // can be pressed again.
    services.store->ScriptPurchase(Outcome::Cancel());
    ASSERT_TRUE(eng::ui::Click(pack->buttonerBuy->gameObject()));
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_PurchaseFailedPopup>() != nullptr; }));
    EXPECT_NE(eng::FindObjectOfType<UI_PurchaseFailedPopup>()->textError->text.find("UserCancelled"),
              std::string::npos);
    EXPECT_TRUE(eng::Log::Contains("Buy Product Fail"));
    // Still 1: a cancelled purchase is not counted.
    EXPECT_EQ(GameVars::saveState.stats.num_purchases_made, 1);
    // Half a second before the popup's time is up it must still show. One more second passes that
    // time by half a second, and it must be gone.
    RunSeconds(PurchasingSys::kFailPopupSeconds - 0.5f);
    EXPECT_NE(eng::FindObjectOfType<UI_PurchaseFailedPopup>(), nullptr);
    RunSeconds(1);
    EXPECT_EQ(eng::FindObjectOfType<UI_PurchaseFailedPopup>(), nullptr);
}

TEST_F(UI_PurchasingTest, APurchaseAnsweredAfterTheOverlayClosedIsStillCountedAndCredited) {
    struct Case {
        const char* name;
        bool fromFullScreenOffer;
    };
    ASSERT_TRUE(InitStore());
    int bought = 0;
    for (const Case& c : {Case{"pack", false}, Case{"full-screen offer", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Open(), nullptr);
        const int before = backend->Balance(player, "BT");
        // Set before the purchase starts, so the answer stays open until the overlay has been
        // unloaded.
        services.store->ScriptPurchase(Outcome::Hold());
        uint32_t added = 300;
        if (c.fromFullScreenOffer) {
            auto* offer = FullScreenOffer();
            ASSERT_NE(offer, nullptr);
            // The offer's token amount is read from its bundle while the panel still exists; the
            // pack's 300 is set above.
            added = offer->item.Bundle->BundledVirtualCurrencies.at("BT");
            offer->BuyPressed();
        } else {
            CloseFullScreenOffer();
            RunFrames(2);
            Pack("currency.bingotokens.2")->BuyPressed();
        }
        RunFrames(2);
        // Takes the scene away during the purchase. Unloading needs some frames, so the wait after
        // it makes sure the panels are gone before the store answers.
        eng::SceneManager::UnloadSceneAsync(SystemConsts::scene_purchasing_overlay);
        RunUntil([] { return Overlay() == nullptr; });
        ASSERT_EQ(Overlay(), nullptr);
        services.store->AnswerHeld(Outcome::Succeed());
        RunFrames(5);
        Settle();
        // The statistics run on over both cases, so the expected count grows with each purchase
        // while the balance is measured afresh.
        ++bought;
        EXPECT_EQ(backend->Balance(player, "BT"), before + static_cast<int>(added));
        EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::BingoTokens), before + static_cast<int>(added));
        EXPECT_EQ(GameVars::saveState.stats.num_purchases_made, bought) << "a popup purchase is also a purchase";
        // Crediting and counting must not need the overlay, while the success message is left out
        // once it is gone.
        EXPECT_EQ(eng::FindObjectOfType<UI_PurchaseSuccessPopup>(), nullptr);
    }
    // Two purchases were made in total, and just the second came from the full-screen offer.
    EXPECT_EQ(GameVars::saveState.stats.num_purchases_made_popup, 1) << "the full-screen offer counts as a popup";
}

}  // namespace
