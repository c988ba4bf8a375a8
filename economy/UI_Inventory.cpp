/*
 * Fills the inventory screen with the panels of one tab at a time. After login, StartPostPlayfab
 * fetches the active event and, if needed, the catalog; GotActiveEvent then sets up the tab
 * buttons, whose clicks arrive at ShowTab. ShowTab drops the old panels, and the Add methods build
 * the new ones through AddPanel. Consumables come later, from a download, and listGeneration tells
 * whether their list is still the one on screen. The current tab is kept in the save state, with
 * -1 standing for no tab while the screen opens or is rebuilt.
 */
#include "economy/UI_Inventory.h"

#include <string>

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "economy/BoostersSys.h"
#include "economy/InventoryItemDB.h"
#include "economy/Inventory_BoostItem.h"
#include "economy/Inventory_Consumable.h"
#include "economy/Inventory_DailyBonus.h"
#include "economy/Inventory_FacebookChat.h"
#include "economy/Inventory_FacebookLike.h"
#include "economy/Inventory_LatestVersion.h"
#include "economy/Inventory_NextSpecialEvent.h"
#include "economy/Inventory_RateMe.h"
#include "economy/Inventory_Scratchcard.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/TabButtoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "progression/GameEventSys.h"
#include "progression/Inventory_Challenge.h"
#include "progression/Inventory_GameEvent.h"
#include "progression/Inventory_StampAwardCollection.h"

namespace {
bool IsTab(int tab) { return tab >= 0 && tab < UI_Inventory::kNumTabs; }
}  // namespace

int UI_Inventory::CurrentTab() { return GameVars::saveState.menuState.tab_inventory; }
void UI_Inventory::SetCurrentTab(int tab) { GameVars::saveState.menuState.tab_inventory = tab; }

// Gives a count that is safe to loop over and add up: a missing or negative number of uses becomes
// 0, so such an instance adds no panel and no scratchcard.
int UI_Inventory::UsesOf(const svc::backend::ItemInstance& instance) {
    if (!instance.RemainingUses) return 0;
    if (*instance.RemainingUses < 0) {
        eng::Log::Warning("Inventory: " + instance.ItemId + " has " + std::to_string(*instance.RemainingUses) +
                          " uses left; counted as none");
        return 0;
    }
    return *instance.RemainingUses;
}

void UI_Inventory::Start() {
    eng::Ref<UI_Inventory> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_Inventory::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* ui = genericUI.Get()) ui->InitFromController();
    ShowSpinner(true);
    // Copied now because the static flag may have changed by the time the answer arrives.
    const bool cameFromUI = ScreenTransfer::hasComeFromUI;
    eng::Ref<UI_Inventory> self(this);
    PlayFabHelper::GetActiveGameEvent_Timed([self, cameFromUI] {
        if (!self) return;
        // Coming from another screen of the UI, the catalog download is left out and the tabs open
        // straight away.
        if (cameFromUI) {
            self->GotActiveEvent();
            return;
        }
        PlayFabHelper::DownloadCatalog_Timed([self] {
            if (auto* s = self.Get()) s->GotActiveEvent();
        });
    });
}

void UI_Inventory::GotActiveEvent() {
    PlayFabHelper::DownloadServerTime_Timed();
    ShowSpinner(false);
    // Each tab starts at 1.0, the top of its list.
    scrollPositions.assign(10, 1.0f);
    // Read before the current tab is set to -1 below, which would otherwise lose the saved choice.
    int openingTab = CurrentTab();
    if (!IsTab(openingTab)) {
        eng::Log::Warning("Inventory: saved tab " + std::to_string(openingTab) + " names no tab; showing tab 0");
        openingTab = 0;
    }
    // With no current tab, the first ShowTab doesn't store the scroll position of a list that was
    // never filled.
    SetCurrentTab(-1);
    eng::Ref<UI_Inventory> self(this);
    // Set before the group is initialised: nothing else here shows the opening tab, so the first
    // selection has to find the callback in place.
    TabButtoner::SetGroupClickedCallback(tabGroupIndex, [self](TabButtoner* tab) {
        if (auto* s = self.Get()) s->TabClicked(tab);
    });
    TabButtoner::InitGroupAndSetTab(tabGroupIndex, openingTab);
    GameVars::LogFTUE(FTUE_step::BINGO_BOX);
}

void UI_Inventory::TabClicked(TabButtoner* tab) {
    if (tab) ShowTab(tab->inGroupIndex);
}

void UI_Inventory::RemoveItems() {
    // Panels are told of their removal while they still exist; only then are their objects
    // destroyed.
    for (auto& ref : allGeneratedItems)
        if (auto* panel = ref.Get()) panel->RemoveFromController();
    allGeneratedItems.clear();
    // The loop ends only because DestroyImmediate lowers childCount at once; a deferred destroy
    // would keep it running forever. It also clears children that aren't in allGeneratedItems.
    if (auto* parent = itemsParentTransform.Get())
        while (parent->childCount() > 0)
            eng::DestroyImmediate(parent->GetChild(parent->childCount() - 1)->gameObject());
}

void UI_Inventory::ShowTab(int tabIndex) {
    if (!IsTab(tabIndex)) {
        eng::Log::Warning("Inventory: tab " + std::to_string(tabIndex) + " names no tab; showing tab 0");
        tabIndex = 0;
    }
    // The old tab's scroll position has to be read before RemoveItems empties the list. A current
    // tab of -1 fails IsTab, so nothing is stored then.
    const int shown = CurrentTab();
    if (auto* scroll = scrollRect.Get(); scroll && IsTab(shown) && shown < static_cast<int>(scrollPositions.size()))
        scrollPositions[static_cast<size_t>(shown)] = scroll->verticalNormalizedPosition();
    RemoveItems();
    // Makes answers to earlier downloads stale. If a download began at generation 4 and the tab is
    // switched, the generation is 5 and the callbacks of AddConsumables ignore the answer.
    ++listGeneration;
    // A download of the list just dropped may still be showing the spinner; its answer adds nothing.
    ShowSpinner(false);
    SetCurrentTab(tabIndex);
    // Consumable panels are numbered from 0 again in each new list.
    currentIndex = 0;
    switch (tabIndex) {
        case 0:
            AddDailyBonus();
            AddConsumables();
            break;
        case 1: {
            AddStampChallenge();
            // Brings the event state up to date before the lines below decide which event panels
            // to add.
            GameEventSys::UpdateGameEventState();
            SaveState_GameEvent& ev = GameVars::saveState.currentGameEvent;
            if (GameEventSys::IsGameEventExisting()) AddGameEvent(ev);
            if (ev.nextEventDef && !ev.nextEventDef->uniqueID.empty()) AddNextGameEvent(*ev.nextEventDef);
            for (size_t i = 0; i < GameVars::saveState.timedChallenges.size(); ++i) AddChallenge(static_cast<int>(i));
            break;
        }
        case 2: AddBoostItems(); break;
        // IsTab has already turned bad numbers into 0, so this is a real tab and not a catch for
        // errors.
        default:
            // With a setting of 5, the rating panel appears once five games have been played and
            // stays until the app is rated.
            if (!GameVars::saveState.rateApp.beenRated &&
                GameVars::saveState.progress.numGamesPlayed >= RemoteSettings::Settings().num_games_before_ratebox)
                AddRateMe();
            if (GameVars::IsLatestVersionAvailable()) AddLatestVersion();
            if (!GameVars::saveState.progress.facebookLikeHasBeenPressed) AddFacebookLike();
            AddFacebookChat();
            break;
    }
    // The layout is rebuilt now because the normalized scroll position set below depends on the
    // height of the new content.
    if (auto* parent = itemsParentTransform.Get())
        if (auto* rect = eng::AsRect(parent->gameObject())) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (auto* scroll = scrollRect.Get(); scroll && tabIndex < static_cast<int>(scrollPositions.size()))
        scroll->SetVerticalNormalizedPosition(scrollPositions[static_cast<size_t>(tabIndex)]);
}

// The tab buttons are locked while the spinner shows, so each path that turns it on must also turn
// it off, failures included, or the player can't change tabs.
void UI_Inventory::ShowSpinner(bool show) {
    if (auto* ui = genericUI.Get()) ui->ShowSpinner(show);
    TabButtoner::SetGroupClickable(tabGroupIndex, !show);
}

void UI_Inventory::OnChange() {
    // Showing the same tab again stores its scroll position and then restores it, so the list is
    // rebuilt without jumping to the top.
    ShowTab(CurrentTab());
    SaveData::LocalSaveAll();
}

void UI_Inventory::OverlayPopped(std::string /*overlayName*/) {
    const int tab = CurrentTab();
    SetCurrentTab(-1);  // so the scroll position is not stored again
    ShowTab(tab);
}

void UI_Inventory::NotEnoughCashCB(int tab) {
    // Set before the overlay starts, so the tab number is there when the overlay comes up.
    ScreenTransfer::SetParamInt(tab);
    StartOverlay(SystemConsts::scene_purchasing_overlay);
}

// Makes a panel from a template, puts it under the list's parent and records it for RemoveItems.
// Returns null when the template is unknown or its object has no T, so callers must test the
// result before filling the panel.
template <class T>
T* UI_Inventory::AddPanel(const std::string& templateName) {
    const eng::Prefab prefab = PrefabDB::Resolve(templateName);
    eng::GameObject* go = prefab ? eng::Instantiate(prefab) : nullptr;
    T* panel = go ? go->GetComponent<T>() : nullptr;
    if (!panel) {
        // An object without the expected component is removed at once, as it isn't in
        // allGeneratedItems and has no parent in the list yet.
        if (go) eng::DestroyImmediate(go);
        return nullptr;
    }
    KXUtils::SetTransformParentAndReset(panel->transform(), itemsParentTransform.Get());
    allGeneratedItems.emplace_back(panel);
    return panel;
}

void UI_Inventory::AddDailyBonus() {
    // Without a PrefabDB the panel is simply left out; the other Add methods below do the same.
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_DailyBonus>(db->inventoryDailyBonusPrefab) : nullptr)
        panel->InitFromController(this);
}

void UI_Inventory::AddConsumables() {
    ShowSpinner(true);
    eng::Ref<UI_Inventory> self(this);
    // Captured by value, so the callbacks compare the list they were started for with the current
    // one. Without this, a late answer would add consumables to another tab, or a second time to a
    // rebuilt one.
    const int generation = listGeneration;
    PlayFabHelper::DownloadUserInventoryAfterAction(
        [self, generation](const svc::backend::GetUserInventoryResult& result) {
            auto* s = self.Get();
            if (s && s->listGeneration == generation) s->AddConsumables_Success(result);
        },
        [self, generation](const svc::backend::Error& error) {
            auto* s = self.Get();
            if (s && s->listGeneration == generation) s->AddConsumables_Fail(error);
        });
}

// The rest of the tab stays usable; only the scratchcard and consumable panels are absent.
void UI_Inventory::AddConsumables_Fail(const svc::backend::Error& /*error*/) { ShowSpinner(false); }

void UI_Inventory::AddConsumables_Success(const svc::backend::GetUserInventoryResult& result) {
    ShowSpinner(false);
    // Added before the loop, so the scratchcard panel stands above the consumables.
    AddScratchcardItem(result);
    for (const auto& instance : result.Inventory) {
        if (instance.ItemClass != kClassConsumable) continue;
        // One call per use: for 3 uses of a known item the first call makes the panel and the
        // other two raise its multiplier.
        for (int use = UsesOf(instance); use > 0; --use) AddConsumable(instance);
    }
    // These panels arrive after ShowTab has done its own layout, so it is rebuilt once more.
    if (auto* parent = itemsParentTransform.Get())
        if (auto* rect = eng::AsRect(parent->gameObject())) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UI_Inventory::AddScratchcardItem(const svc::backend::GetUserInventoryResult& result) {
    int standard = 0;
    int premium = 0;
    for (const auto& instance : result.Inventory) {
        // Uses are summed over all instances of a class: two standard stacks of 2 and 3 give 5.
        // The panel is added even when both sums are 0.
        if (instance.ItemClass == kClassScratchcard) standard += UsesOf(instance);
        if (instance.ItemClass == kClassScratchcardPremium) premium += UsesOf(instance);
    }
    AddScratchcardWithAmount(standard, premium);
}

void UI_Inventory::AddScratchcardWithAmount(int numStandard, int numPremium) {
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_Scratchcard>(db->inventoryScratchcardPrefab) : nullptr)
        panel->InitFromController(this, genericUI.Get(), numStandard, numPremium, false);
}

void UI_Inventory::AddConsumable(const svc::backend::ItemInstance& instance) {
    AddConsumable(instance.ItemId, instance.ItemInstanceId);
}

void UI_Inventory::AddConsumable(const std::string& itemID, const std::string& instanceID) {
    const InventoryItemDB* items = InventoryItemDB::Get();
    const InventoryItemDef* def = items ? items->GetItemByUniqueID(itemID) : nullptr;
    if (!def) {
        AddConsumableNotAvailable(itemID);
        return;
    }
    // A panel already showing this item takes the use as well, so separate instances of one item
    // share a panel. It was filled with the instance id of the first; later ones only raise the
    // multiplier.
    for (auto& ref : allGeneratedItems)
        if (auto* existing = dynamic_cast<Inventory_Consumable*>(ref.Get()))
            if (existing->GetConsumableID() == def->uniqueIDString) {
                existing->IncreaseMultiplier();
                return;
            }
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_Consumable>(db->inventoryConsumablePrefab) : nullptr) {
        panel->InitFromController(this, currentIndex, def->uniqueIDString, instanceID);
        // Advances only for a new panel, so merged uses and unavailable items leave no gaps in the
        // numbering.
        ++currentIndex;
    }
}

// Stands in for an item the player holds but InventoryItemDB doesn't define, so it is shown by its
// id and not dropped silently.
void UI_Inventory::AddConsumableNotAvailable(const std::string& itemID) {
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel =
            db ? AddPanel<Inventory_ConsumableNotAvailable>(db->inventoryConsumableNotAvailablePrefab) : nullptr)
        panel->InitFromController(itemID);
}

void UI_Inventory::AddStampChallenge() {
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_StampAwardCollection>(db->inventoryStampAwardCollectionPrefab) : nullptr)
        panel->InitFromController(this);
}

// Takes the event by non-const reference because ShowTab passes the entry of the save state
// itself, not a copy.
void UI_Inventory::AddGameEvent(SaveState_GameEvent& gameEvent) {
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_GameEvent>(db->inventoryGameEventPrefab) : nullptr)
        panel->InitFromController(gameEvent);
}

void UI_Inventory::AddNextGameEvent(const GameEventDef& def) {
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_NextSpecialEvent>(db->inventoryNextSpecialEventPrefab) : nullptr)
        panel->InitFromController(def);
}

// The slot index is the position in the save state's timedChallenges.
void UI_Inventory::AddChallenge(int slotIndex) {
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_Challenge>(db->inventoryChallengePrefab) : nullptr)
        panel->InitFromController(this, slotIndex);
}

void UI_Inventory::AddBoostItems() {
    // The list must be filled before the loop, or a player whose boosters were never set up would
    // see an empty tab.
    if (BoostersSys::GetBoosters().list.empty()) BoostersSys::InitBoostersOnce();
    const auto& list = BoostersSys::GetBoosters().list;
    for (size_t i = 0; i < list.size(); ++i) AddBoostItem(static_cast<int>(i), list[i].type);
}

void UI_Inventory::AddBoostItem(int index, BoosterType type) {
    const PrefabDB* db = PrefabDB::Get();
    auto* panel = db ? AddPanel<Inventory_BoostItem>(db->inventoryBoostItemPrefab) : nullptr;
    if (!panel) return;
    eng::Ref<UI_Inventory> self(this);
    // The panel calls back with a tab number, which NotEnoughCashCB hands to the purchase overlay;
    // the Ref covers the case that this screen is gone by then.
    panel->InitFromController(index, type, [self](int tab) {
        if (auto* s = self.Get()) s->NotEnoughCashCB(tab);
    });
}

void UI_Inventory::AddRateMe() {
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_RateMe>(db->inventoryRateMePrefab) : nullptr)
        panel->InitFromController(this);
}

void UI_Inventory::AddLatestVersion() {
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_LatestVersion>(db->inventoryLatestVersion) : nullptr)
        panel->InitFromController();
}

void UI_Inventory::AddFacebookLike() {
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_FacebookLike>(db->inventoryFacebookLike) : nullptr)
        panel->InitFromController(this);
}

void UI_Inventory::AddFacebookChat() {
    const PrefabDB* db = PrefabDB::Get();
    if (auto* panel = db ? AddPanel<Inventory_FacebookChat>(db->inventoryFacebookChat) : nullptr)
        panel->InitFromController(genericUI.Get());
}
