/*
 * Checks how catalog offers become panels on a screen and how the result of a purchase is shown.
 * The fixture builds catalog items with bundles, puts them on sale and lets PurchasingSys create
 * the panels from registered templates. The panels are then gathered through a callback or found
 * in the scene, and their texts, order and parent are compared with the catalog data. The popup
 * test instead runs the frame clock forward to see when each message disappears.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GameContent.h"
#include "economy/CatalogSys.h"
#include "economy/PurchasingSys.h"
#include "economy/Purchasing_Item_MultiOffer.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_PurchaseFailedPopup.h"
#include "foundation/ui/UI_PurchaseSuccessPopup.h"
#include "platform/ui/Canvas.h"
#include "tests/economy/EconomyTestWorld.h"
#include "tests/support/GameRunState.h"

namespace {

namespace sb = svc::backend;

class PurchasingOffersTest : public EconomyTestWorld {
protected:
    void SetUp() override {
        EconomyTestWorld::SetUp();
        // The panels and popups are made from templates, so these have to be registered before a
        // screen is set up or an offer added.
        tollymere::RegisterSharedTemplates();
        setup = AddPlainScreenSetup();
        setup->InitFromController();
    }
    // A "currency" offer priced in "RM" with a bundle of currencies and items.
    static sb::CatalogItem Offer(const std::string& id, uint32_t rm, std::map<std::string, uint32_t> currencies,
                                 std::vector<std::string> items = {}, std::string tag = "multioffer") {
        sb::CatalogItem item;
        item.ItemId = id;
        item.ItemClass = "currency";
        item.DisplayName = "Offer " + id;
        item.Tags = {std::move(tag)};
        item.VirtualCurrencyPrices["RM"] = rm;
        sb::CatalogItemBundleInfo bundle;
        bundle.BundledVirtualCurrencies = std::move(currencies);
        bundle.BundledItems = std::move(items);
        item.Bundle = bundle;
        return item;
    }
    // Puts the items into the catalog and lists all their ids as active. An offer needs both to be
    // shown, so a test can take one off sale by removing its id from the active list.
    void UseCatalog(std::vector<sb::CatalogItem> items) {
        CatalogSys::catalogItems = items;
        auto& active = Tuning().activeCatalog.items;
        active.clear();
        for (const auto& i : items) active.push_back(i.ItemId);
    }
    // Gathers the panels in the order in which the callback reports them, which is the order the
    // tests check.
    std::vector<Purchasing_Item_MultiOffer*> AddAll(const std::string& tag = "multioffer") {
        std::vector<Purchasing_Item_MultiOffer*> added;
        PurchasingSys::AddMultiOffers(setup, "currency", tag, nullptr, "", false,
                                      [&added](Purchasing_Item_MultiOffer* p) { added.push_back(p); });
        return added;
    }
    int Popups(bool success) {
        return success ? static_cast<int>(eng::FindObjectsOfType<UI_PurchaseSuccessPopup>().size())
                       : static_cast<int>(eng::FindObjectsOfType<UI_PurchaseFailedPopup>().size());
    }
    UI_GenericSetup* setup = nullptr;
};

TEST_F(PurchasingOffersTest, EachOfferGetsTheTemplateForItsNumberOfParts) {
    struct Case {
        int parts;
        const char* templateName;
        bool logged;
    };
    // There are templates for 3, 4 and 6 parts. Any other number tried here, below or above, falls
    // back to the one for 3 and logs the number, so an unusual offer still gets a panel.
    const Case cases[] = {{3, "purchaseItem_Offers_Multi3", false},
                          {4, "purchaseItem_Offers_Multi4", false},
                          {6, "purchaseItem_Offers_Multi6", false},
                          {7, "purchaseItem_Offers_Multi3", true},
                          {2, "purchaseItem_Offers_Multi3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        eng::Log::ClearRecent();
        EXPECT_EQ(PurchasingSys::MultiOfferTemplate(c.parts), c.templateName);
        EXPECT_EQ(eng::Log::Contains("Unhandled number of items: " + std::to_string(c.parts)), c.logged);
    }
    // Two currencies and one item listed twice: three parts.
    auto item = Offer("currency.multioffer.1", 499, {{"CO", 1000}, {"BT", 5}}, {"boost.a", "boost.a"});
    item.Bundle->BundledResultTables = {};
    // Parts are distinct entries, not units: CO, BT and one "boost.a" make 3, although the bundle
    // names the item twice.
    EXPECT_EQ(PurchasingSys::CountOfferParts(item), 3);
    // A result table counts as a part of its own, which brings the total to 4.
    item.Bundle->BundledResultTables = {"table"};
    EXPECT_EQ(PurchasingSys::CountOfferParts(item), 4);
}

TEST_F(PurchasingOffersTest, OffersComeHighestPriceFirstOnlyFromTheActiveCatalog) {
    UseCatalog({Offer("currency.multioffer.1", 199, {{"CO", 1}, {"BT", 1}, {"HR", 1}}),
                Offer("currency.multioffer.2", 999, {{"CO", 1}, {"BT", 1}, {"HR", 1}, {"PT", 1}}),
                Offer("currency.multioffer.3", 499, {{"CO", 1}, {"BT", 1}, {"HR", 1}}),
                Offer("currency.firsttimeoffer.1", 99, {{"CO", 1}, {"BT", 1}, {"HR", 1}}, {}, "firsttimeoffer")});
    Tuning().activeCatalog.items.erase(Tuning().activeCatalog.items.begin() + 2);  // .3 is not on sale
    auto added = AddAll();
    // Four items are in the catalog, but one is no longer active and one carries another tag. The
    // two left are ordered 999 before 199.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0]->item.ItemId, "currency.multioffer.2");
    // Four currencies in the bundle give four sub-items, so the panel comes from the template for
    // 4 parts.
    EXPECT_EQ(added[0]->subItems.size(), 4u);
    EXPECT_EQ(added[0]->index, 1);  // its position in catalog order
    EXPECT_EQ(added[1]->item.ItemId, "currency.multioffer.1");
    EXPECT_EQ(added[1]->index, 0);
}

TEST_F(PurchasingOffersTest, TheOfferPanelListsItsBundleAndItsPrice) {
    auto item = Offer("currency.multioffer.1", 499, {{"CO", 1000}, {"BT", 5}}, {"x.item", "x.item"});
    // The catalog carries display options as JSON text in CustomData: one key fills the sash, the
    // other turns the expiry display on.
    item.CustomData = R"({"sash_text":"BEST","expires":"yes"})";
    UseCatalog({item});
    auto added = AddAll();
    ASSERT_EQ(added.size(), 1u);
    auto* panel = added[0];
    EXPECT_EQ(panel->textTitle->text, "Offer currency.multioffer.1");
    // Two currencies and one item listed twice give three rows: the currencies in the order of the
    // map's keys, then the item with its count of 2.
    ASSERT_EQ(panel->subItems.size(), 3u);
    EXPECT_EQ(panel->subItems[0]->amtText->text, "5");  // "BT" comes first in key order
    EXPECT_EQ(panel->subItems[1]->amtText->text, "1000");
    EXPECT_EQ(panel->subItems[2]->amtText->text, "2");  // the item, counted
    EXPECT_EQ(panel->textBuyPrice->text, "BUY $undefined");
    EXPECT_TRUE(panel->sashGO->activeSelf());
    EXPECT_EQ(panel->textSash->text, "BEST");
    EXPECT_TRUE(panel->showExpiry);
    EXPECT_TRUE(panel->expiresGO->activeSelf());
    // The custom data merely switches the display on; the moment shown is the end of the
    // first-time offer, even on an offer tagged "multioffer".
    EXPECT_EQ(panel->expiryDateTime, PurchasingSys::GetFirstTimeOfferRemainingExpiry());
}

TEST_F(PurchasingOffersTest, ASingleOfferGoesUnderItsParentAndNeedsOne) {
    UseCatalog({Offer("currency.multioffer.1", 199, {{"CO", 1}, {"BT", 1}, {"HR", 1}}),
                Offer("currency.multioffer.2", 999, {{"CO", 1}, {"BT", 1}, {"HR", 1}})});
    int called = 0;
    auto count = [&called](Purchasing_Item_MultiOffer*) { ++called; };
    // Asking for one offer without a parent creates nothing, since there is no place in the scene
    // to put it.
    PurchasingSys::AddMultiOffers(setup, "currency", "multioffer", nullptr, "currency.multioffer.1", true, count);
    EXPECT_TRUE(eng::FindObjectsOfType<Purchasing_Item_MultiOffer>().empty());
    auto* holder = eng::GameObject::Create("Holder");
    PurchasingSys::AddMultiOffers(setup, "currency", "multioffer", holder->transform(), "currency.multioffer.1", true,
                                  count);
    auto panels = eng::FindObjectsOfType<Purchasing_Item_MultiOffer>();
    ASSERT_EQ(panels.size(), 1u);
    // The cheaper offer is the one named, so picking the first of the price order would give the
    // wrong panel here.
    EXPECT_EQ(panels[0]->item.ItemId, "currency.multioffer.1");
    EXPECT_TRUE(panels[0]->isInPopup);
    EXPECT_EQ(panels[0]->transform()->parent(), holder->transform());
    // The callback belongs to the listing of several offers; a single offer is found through its
    // parent instead.
    EXPECT_EQ(called, 0);
}

TEST_F(PurchasingOffersTest, ResultPopupsShowForThreeAndEightSeconds) {
    const auto item = Offer("currency.multioffer.1", 199, {});
    bool called = false;
    // Both popups are started together so that their lifetimes can be compared on one clock.
    PurchasingSys::PurchaseSuccess(
        setup, item, [&called] { called = true; }, false);
    PurchasingSys::PurchaseFail(setup, item, "OnPurchaseFailed: no");
    RunFrames(1);
    EXPECT_EQ(Popups(true), 1);
    ASSERT_EQ(Popups(false), 1);
    EXPECT_EQ(eng::FindObjectOfType<UI_PurchaseFailedPopup>()->textError->text, "OnPurchaseFailed: no");
    // The steps bracket the two limits: at about 2.9 seconds both popups stand, at 3.1 the success
    // popup is gone and the failure popup is still there, and at 8.1 that one is gone too.
    RunSeconds(2.9f);
    EXPECT_EQ(Popups(true), 1);
    EXPECT_FALSE(called);
    RunSeconds(0.2f);
    EXPECT_EQ(Popups(true), 0);
    // The callback comes when the success popup closes, not when the purchase succeeds, so
    // follow-up actions wait for those 3 seconds.
    EXPECT_TRUE(called);
    EXPECT_EQ(Popups(false), 1);
    RunSeconds(5);
    EXPECT_EQ(Popups(false), 0);
}

}  // namespace
