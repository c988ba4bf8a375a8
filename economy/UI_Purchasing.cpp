/*
 * Fills the shop screen with purchase panels, one tab at a time. After login the tabs stay blocked
 * behind a spinner until the store has initialized; then the tab group gets its callback and
 * opening tab, and a special offer is laid over the screen. A tab click leads to ShowTab, which
 * discards the old panels and builds new ones from the catalog. Pack tabs go through AddPack and
 * offers through PurchasingSys, and both end in AddItem, which records the panels for the next
 * RemoveItems.
 */
#include "economy/UI_Purchasing.h"

#include <string>
#include <utility>

#include "economy/CatalogSys.h"
#include "economy/IAP.h"
#include "economy/PurchasingSys.h"
#include "economy/Purchasing_FullScreenOverlay.h"
#include "economy/Purchasing_Item.h"
#include "economy/Purchasing_Item_MultiOffer.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/TabButtoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace {
// The catalog tag of each pack tab.
const char* const kPackTags[] = {"bingotokens", "coins", "poweruptokens", "highrollertokens"};
constexpr const char* kItemClass = "currency";
}  // namespace

// The tab lives in the save state rather than in the screen, so it outlasts this object.
int UI_Purchasing::CurrentTab() { return GameVars::saveState.menuState.tab_purchasing; }
void UI_Purchasing::SetCurrentTab(int tab) { GameVars::saveState.menuState.tab_purchasing = tab; }

void UI_Purchasing::Start() {
    eng::Ref<UI_Purchasing> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

// The spinner also blocks the tabs, so no panels are requested by a click before the store is
// ready; StartPostPlayfabCR lifts both.
void UI_Purchasing::StartPostPlayfab() {
    ShowSpinner(true);
    IAP::Inst()->NotifyBeenLoggedIn();
    StartCoroutine(StartPostPlayfabCR());
}

eng::Routine UI_Purchasing::StartPostPlayfabCR() {
    GenerateOverlayLoader();
    eng::Routine wait = IAP::Inst()->WaitForIAPToInitializeCR();
    co_await std::move(wait);

    ShowSpinner(false);
    UI_GenericSetup* ui = genericUI.Get();
    if (ui) ui->InitFromController();
    SetCurrentTab(-1);
    // The requested tab has to be read before Clear wipes the transfer parameters.
    const int openingTab = ScreenTransfer::GetParamInt();
    ScreenTransfer::Clear();
    // Filled before the group selects its tab, because ShowTab reads an entry from here.
    scrollPositions.assign(10, 1.0f);
    eng::Ref<UI_Purchasing> self(this);
    // Registered ahead of InitGroupAndSetTab, so that the opening selection already has a handler.
    TabButtoner::SetGroupClickedCallback(tabGroupID, [self](TabButtoner* tab) {
        if (auto* s = self.Get()) s->TabClicked(tab);
    });
    TabButtoner::SetGroupClickable(tabGroupID, true);
    TabButtoner::InitGroupAndSetTab(tabGroupID, openingTab);

    // A running first-time offer takes precedence in the overlay. Otherwise the active special
    // offer is shown, and when its id comes back empty the first multi-offer stands in.
    const bool firstTime = PurchasingSys::IsFirstTimeOfferActive();
    const std::string tag = firstTime ? "firsttimeoffer" : "multioffer";
    std::string itemID = "currency.firsttimeoffer.1";
    if (!firstTime) {
        itemID = CatalogSys::GetActiveSpecialOfferID();
        if (itemID.empty()) itemID = "currency.multioffer.1";
    }
    if (ui)
        if (auto* overlay = ui->AddIAPOfferOverlayEmpty())
            PurchasingSys::AddMultiOffers(ui, kItemClass, tag, overlay->offerHolder.Get(), itemID, true, nullptr);
    GameVars::saveState.stats.purchasing_views += 1;
}

void UI_Purchasing::TabClicked(TabButtoner* tab) {
    if (tab) ShowTab(tab->inGroupIndex);
}

// Panels that render a 3D preview are taken off their controller while they still exist; only then
// are the objects destroyed. The loop removes the last child until none is left, including
// children that were never listed.
void UI_Purchasing::RemoveItems() {
    for (auto& ref : allGeneratedItems)
        if (auto* preview = dynamic_cast<UI_Render3DPrefabBase*>(ref.Get())) preview->RemoveFromController();
    allGeneratedItems.clear();
    if (auto* parent = itemsParentTransform.Get())
        while (parent->childCount() > 0)
            eng::DestroyImmediate(parent->GetChild(parent->childCount() - 1)->gameObject());
}

// Rebuilds the tab from nothing, even when it is the one already showing.
void UI_Purchasing::ShowTab(int tabIndex) {
    RemoveItems();
    allGeneratedItems.clear();
    SetCurrentTab(tabIndex);
    // The range check guards the lookup in kPackTags, which is indexed by the tab number, so the
    // tags must stay in the order of the tab constants. It also means the switch's default can
    // only be the high roller tab.
    if (tabIndex >= kTabBingoTokens && tabIndex <= kTabHighRoller) {
        for (const auto& holder : PurchasingSys::GetFilteredCatalogItems(kItemClass, kPackTags[tabIndex])) {
            // Skipped items leave gaps: a panel keeps holder.index and is not renumbered.
            if (!CatalogSys::IsInActiveCatalog(holder.item.ItemId)) continue;
            switch (tabIndex) {
                case kTabBingoTokens: AddBingoTokens(holder.index, holder.item); break;
                case kTabCoins: AddCoins(holder.index, holder.item); break;
                case kTabPowerups: AddPowerups(holder.index, holder.item); break;
                default: AddHighRollerTokens(holder.index, holder.item); break;
            }
        }
    } else if (tabIndex == kTabOffers) {
        eng::Ref<UI_Purchasing> self(this);
        auto add = [self](Purchasing_Item_MultiOffer* panel) {
            if (auto* s = self.Get()) s->AddItem(panel);
        };
        // The first-time offer is added ahead of the regular multi-offers and does not replace
        // them.
        if (PurchasingSys::IsFirstTimeOfferActive())
            PurchasingSys::AddMultiOffers(genericUI.Get(), kItemClass, "firsttimeoffer", nullptr, "", false, add);
        PurchasingSys::AddMultiOffers(genericUI.Get(), kItemClass, "multioffer", nullptr, "", false, add);
    }
    // The layout is rebuilt before scrolling because a normalized position depends on the
    // content's height, which the new panels have just changed.
    if (auto* parent = itemsParentTransform.Get())
        if (auto* rect = eng::AsRect(parent->gameObject())) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    const int tab = CurrentTab();
    // Tabs outside the list, including -1 for none, leave the scroll position alone.
    if (auto* scroll = scrollRect.Get(); scroll && tab >= 0 && tab < static_cast<int>(scrollPositions.size()))
        scroll->SetVerticalNormalizedPosition(scrollPositions[static_cast<size_t>(tab)]);
}

// Shared by the four pack tabs, which differ here only in currency. Without the database, the
// prefab or its Purchasing_Item no panel is listed. The panel is placed in the list before it is
// initialized.
void UI_Purchasing::AddPack(int index, const svc::backend::CatalogItem& item, CurrencyType currency) {
    const PrefabDB* db = PrefabDB::Get();
    const eng::Prefab prefab = db ? PrefabDB::Resolve(db->purchaseItem_Generic_Prefab) : eng::Prefab{};
    eng::GameObject* go = prefab ? eng::Instantiate(prefab) : nullptr;
    auto* panel = go ? go->GetComponent<Purchasing_Item>() : nullptr;
    if (!panel) return;
    AddItem(panel);
    panel->InitFromController(genericUI.Get(), index, item, currency, false);
}

void UI_Purchasing::AddBingoTokens(int index, const svc::backend::CatalogItem& item) {
    AddPack(index, item, CurrencyType::BingoTokens);
}
void UI_Purchasing::AddCoins(int index, const svc::backend::CatalogItem& item) {
    AddPack(index, item, CurrencyType::Coins);
}
void UI_Purchasing::AddPowerups(int index, const svc::backend::CatalogItem& item) {
    AddPack(index, item, CurrencyType::Powerups);
}
void UI_Purchasing::AddHighRollerTokens(int index, const svc::backend::CatalogItem& item) {
    AddPack(index, item, CurrencyType::HighRoller);
}

// Both steps belong together: the parent puts the panel in the layout, and the list entry lets
// RemoveItems find its preview later.
void UI_Purchasing::AddItem(eng::Behaviour* panel) {
    if (!panel) return;
    KXUtils::SetTransformParentAndReset(panel->transform(), itemsParentTransform.Get());
    allGeneratedItems.emplace_back(panel);
}

// Tabs are clickable exactly when the spinner is hidden, so a caller that shows it must also hide
// it again.
void UI_Purchasing::ShowSpinner(bool show) {
    if (auto* ui = genericUI.Get()) ui->ShowSpinner(show);
    TabButtoner::SetGroupClickable(tabGroupID, !show);
}
