/*
 * Builds the shop's rows for one tab at a time and keeps them current after changes. Start leads
 * through the login, the inventory download and the wait for the store to StartPostPlayfab1, which
 * shows the saved tab. From there ShowTab decides between refreshing the existing items and
 * rebuilding through ShowTabCR, which empties the list and fills it from the item database.
 * allShopItems refers to the items on show, and currentTab and scrollPositions carry the state
 * between switches. Item changes come back through OnChange, which refreshes and saves at the end
 * of the frame.
 */
#include "menus/UI_Shop.h"

#include <algorithm>

#include "backend/PlayFabHelper.h"
#include "economy/IAP.h"
#include "economy/ShopItemDB.h"
#include "economy/ShopItemSys.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/TabButtoner.h"
#include "menus/UI_ShopHorizontalGroup.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

int UI_Shop::SavedTab() {
    const int tab = GameVars::saveState.menuState.tab_shop;
    return tab >= 0 && tab < kNumTabs ? tab : 0;
}

// Tab 0 has no case of its own and falls to the default, as would any number outside the tabs;
// AddItems checks the range before it asks.
ShopItemType UI_Shop::TypeForTab(int tab) {
    switch (tab) {
        case 1: return ShopItemType::BingoAnimation;
        case 2: return ShopItemType::Avatar;
        case 3: return ShopItemType::Hat;
        default: return ShopItemType::Dauber;
    }
}

void UI_Shop::Start() {
    eng::Ref<UI_Shop> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_Shop::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* g = genericUI.Get()) {
        g->InitFromController();
        // The spinner stays on through the inventory download and the store wait; DoStartCR
        // switches it off.
        g->ShowSpinner(true);
    }
    if (IAP* store = IAP::Inst()) store->NotifyBeenLoggedIn();
    eng::Ref<UI_Shop> self(this);
    PlayFabHelper::DownloadUserInventoryAndCache_Timed(
        [self] {
            if (auto* s = self.Get()) s->DownloadedInventory();
        },
        false);
}

void UI_Shop::DownloadedInventory() { StartCoroutine(DoStartCR()); }

eng::Routine UI_Shop::DoStartCR() {
    IAP* store = IAP::Inst();
    // Without a store there is nothing to wait for and the shop opens at once. The outcome of the
    // wait isn't checked, so the items appear either way.
    if (store) {
        eng::Routine wait = store->WaitForIAPToInitializeCR();
        co_await std::move(wait);
    }
    if (auto* g = genericUI.Get()) g->ShowSpinner(false);
    StartPostPlayfab1();
}

void UI_Shop::StartPostPlayfab1() {
    ShopItemSys::SetLastViewedShopNumPlays();
    ShopItemSys::SetDefaultShopItemsOwnedIfNothingOwned();
    scrollPositions.assign(10, 1.0f);
    const int tab = SavedTab();
    // -1 means no tab is shown yet. It keeps ShowTab from taking the saved tab for the current one
    // and merely refreshing an empty list, and it shows below whether the tab group made its
    // callback.
    currentTab = -1;
    eng::Ref<UI_Shop> self(this);
    TabButtoner::SetGroupClickedCallback(kTabGroup, [self](TabButtoner* t) {
        if (auto* s = self.Get()) s->TabClicked(t);
    });
    TabButtoner::InitGroupAndSetTab(kTabGroup, tab);
    // Without tab buttons the saved tab still shows.
    if (currentTab == -1) ShowTab(tab);
}

void UI_Shop::TabClicked(TabButtoner* tab) {
    if (tab) ShowTab(tab->inGroupIndex);
}

void UI_Shop::ShowTab(int index) {
    // Stored before the rows are removed, while the scroll view still has the outgoing tab's
    // content.
    if (currentTab >= 0 && currentTab < static_cast<int>(scrollPositions.size()))
        if (auto* scroll = scrollRect.Get())
            scrollPositions[static_cast<size_t>(currentTab)] = scroll->verticalNormalizedPosition();
    // The same tab again keeps its rows and scroll position and only updates the items, which is
    // the path OnChangeCR relies on.
    if (index == currentTab) {
        RefreshCurrentItems();
        return;
    }
    currentTab = index;
    GameVars::saveState.menuState.tab_shop = index;
    StartCoroutine(ShowTabCR());
}

eng::Routine UI_Shop::ShowTabCR() {
    RemoveItems();
    AddItems(currentTab);
    if (auto* parent = itemsParentTransform.Get())
        if (auto* rect = eng::AsRect(parent->gameObject())) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The scroll position is restored a frame end later, once the new rows have been laid out.
    // currentTab is read again and checked after the wait, because it may have changed meanwhile.
    co_await eng::EndOfFrame();
    if (auto* scroll = scrollRect.Get();
        scroll && currentTab >= 0 && currentTab < static_cast<int>(scrollPositions.size()))
        scroll->SetVerticalNormalizedPosition(scrollPositions[static_cast<size_t>(currentTab)]);
}

void UI_Shop::AddItems(int tab) {
    allShopItems.clear();
    // Numbering restarts for each tab and runs on across both qualities: 3 premium and 2 standard
    // items get 0 to 4.
    shopItemIndex = 0;
    if (tab >= 0 && tab < kNumTabs) {
        AddDefList(TypeForTab(tab), ShopItemQuality::Premium);
        AddDefList(TypeForTab(tab), ShopItemQuality::Standard);
    }
    RefreshCurrentItems();
}

void UI_Shop::AddDefList(ShopItemType type, ShopItemQuality quality) {
    const ShopItemDB* db = ShopItemDB::Get();
    if (!db) return;
    const ShopItemCategory* category = db->GetItemCategories(quality);
    std::vector<const ShopItemDef*> items = db->GetItemList(type, quality);
    // Checked before the title is added, so a quality with no items leaves no lone heading.
    if (!category || items.empty()) return;
    SortByPrice(items);
    AddTitle(category->titleName, category->backgroundColor, category->textColor);
    // Rows of two; an odd last item gets a row of its own, so every item can be bought.
    for (size_t i = 0; i < items.size(); i += 2)
        AddGroup(category->backgroundColor, items[i], i + 1 < items.size() ? items[i + 1] : nullptr);
}

void UI_Shop::SortByPrice(std::vector<const ShopItemDef*>& list) {
    // A stable sort keeps items of equal price in their incoming order: prices 50, 20, 50 become
    // 20, then the first 50, then the second.
    std::stable_sort(list.begin(), list.end(),
                     [](const ShopItemDef* a, const ShopItemDef* b) { return a->price < b->price; });
}

void UI_Shop::AddTitle(const std::string& title, eng::Color backgroundColor, eng::Color textColor) {
    const PrefabDB* db = PrefabDB::Get();
    const eng::Prefab prefab = db ? PrefabDB::Resolve(db->titlePrefab) : eng::Prefab{};
    eng::GameObject* go = prefab ? eng::Instantiate(prefab) : nullptr;
    if (!go) return;
    KXUtils::SetTransformParentAndReset(go->transform(), itemsParentTransform.Get());
    if (auto* row = go->GetComponent<UI_ShopScrollerTitle>())
        row->InitFromController(title, backgroundColor, textColor);
}

void UI_Shop::AddGroup(eng::Color rowColor, const ShopItemDef* a, const ShopItemDef* b) {
    const PrefabDB* db = PrefabDB::Get();
    const eng::Prefab prefab = db ? PrefabDB::Resolve(db->horizGroupPrefab) : eng::Prefab{};
    eng::GameObject* go = prefab ? eng::Instantiate(prefab) : nullptr;
    auto* row = go ? go->GetComponent<UI_ShopHorizontalGroup>() : nullptr;
    if (!row) return;
    KXUtils::SetTransformParentAndReset(go->transform(), itemsParentTransform.Get());
    row->InitFromController(rowColor);
    for (const ShopItemDef* def : {a, b})
        if (def) AddItem(row->AddItem(), def);
}

void UI_Shop::AddItem(UI_ShopItem* item, const ShopItemDef* def) {
    // Returns before shopItemIndex is advanced, so a row that yields no item leaves no gap in the
    // numbering.
    if (!item) return;
    eng::Ref<UI_Shop> self(this);
    item->InitFromController(
        shopItemIndex++, def,
        [self] {
            if (auto* s = self.Get()) s->OnChange();
        },
        genericUI.Get());
    allShopItems.emplace_back(item);
}

// Items are told of their removal while they still exist, then the rows go, last child first.
// DestroyImmediate is needed: the loop waits for childCount to fall, and a deferred destroy would
// never let it end.
void UI_Shop::RemoveItems() {
    for (auto& ref : allShopItems)
        if (auto* item = ref.Get()) item->RemoveFromController();
    allShopItems.clear();
    if (auto* parent = itemsParentTransform.Get())
        while (parent->childCount() > 0)
            eng::DestroyImmediate(parent->GetChild(parent->childCount() - 1)->gameObject());
}

void UI_Shop::RefreshCurrentItems() {
    for (auto& ref : allShopItems)
        if (auto* item = ref.Get()) item->Refresh();
}

void UI_Shop::OnChange() {
    // Runs on the CoroutineManager and not on the shop, so leaving the shop in the same frame
    // doesn't stop the save.
    if (auto* host = CoroutineManager::Inst()) host->StartCoroutine(OnChangeCR(eng::Ref<UI_Shop>(this)));
}

eng::Routine UI_Shop::OnChangeCR(eng::Ref<UI_Shop> shop) {
    co_await eng::EndOfFrame();
    // The refresh needs the shop and is skipped when it's gone; the save below happens regardless.
    if (auto* s = shop.Get()) s->ShowTab(s->currentTab);
    GameVars::LocalSave();
}
