/*
 * Runs the tabbed leaderboards: after login a group tab leads to ShowGroup, which labels the board
 * tabs and calls ShowTab, and ShowTab clears the rows, starts the downloads and sets up the prize
 * panel. A load is two chained requests, the top players and then the entries around the player.
 * Both feed AddItemsFromResult, which relies on previousAddedPosition and itemIndex carrying over
 * from the first reply to the second. loadSerial_ ties replies to the newest load, and
 * scrollPositions is indexed by board tab.
 */
#include "backend/UI_LeaderboardController.h"

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "economy/InventoryItemDB.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Log.h"
#include "platform/ui/LayoutGroup.h"

namespace sb = svc::backend;

void UI_LeaderboardController::Start() {
    if (auto* g = genericUI.Get()) g->InitFromController();
    eng::Ref<UI_LeaderboardController> self(this);
    // The tabs are wired and the first board is requested only once the login reports; the Ref
    // covers a screen closed in the meantime.
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_LeaderboardController::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* panel = prizeInfoHolderGO.Get()) panel->SetActive(false);
    // 1.0 is the top of the list, so a tab not visited yet opens at its first row. Ten slots mean
    // that tab indices 0 to 9 keep a position; ShowTab logs a warning for others.
    scrollPositions.assign(10, 1.0f);
    currentTab = currentGroup = -1;
    initialGroupID = 1;
    initialTabID = 0;
    const std::string previous = GlobalUIController::GetPreviousScreenName();
    // There is no break, so if several entries name the previous screen the last one wins. Without
    // a match, group 1 and tab 0 stay.
    for (const LeaderboardStartTab& start : prevScreenStartTabs) {
        if (start.prevSceneName != previous) continue;
        initialGroupID = start.groupID;
        initialTabID = start.tabID;
    }

    eng::Ref<UI_LeaderboardController> self(this);
    TabButtoner::SetGroupClickable(tabsID, true);
    TabButtoner::SetGroupClickedCallback(tabsID, [self](TabButtoner* tab) {
        if (auto* s = self.Get()) s->TabClicked(tab);
    });
    // The board tabs are set up before the group tabs: currentGroup is still -1 here, so
    // TabClicked drops a callback from this call and the first board is loaded once, through
    // GroupClicked.
    TabButtoner::InitGroupAndSetTab(tabsID, initialTabID);
    TabButtoner::SetGroupClickable(groupTabsID, true);
    TabButtoner::SetGroupClickedCallback(groupTabsID, [self](TabButtoner* tab) {
        if (auto* s = self.Get()) s->GroupClicked(tab);
    });
    TabButtoner::InitGroupAndSetTab(groupTabsID, initialGroupID);
}

void UI_LeaderboardController::GroupClicked(TabButtoner* tab) {
    if (tab) ShowGroup(tab->inGroupIndex);
}

void UI_LeaderboardController::TabClicked(TabButtoner* tab) {
    if (!tab || currentGroup == -1) return;
    ShowTab(tab->inGroupIndex);
}

// Shows one tab for each board of the group, in the order of leaderboardDefs. The k-th match takes
// allTabs[k], while GetLeaderboard later finds the board by its tabIndex, so a group's definitions
// need to be listed in tabIndex order, starting at 0, for label and board to agree.
void UI_LeaderboardController::ShowGroup(int groupIndex) {
    for (auto& ref : allTabs)
        if (auto* tab = ref.Get()) tab->gameObject()->SetActive(false);
    size_t k = 0;
    for (const LeaderboardDef& def : leaderboardDefs) {
        if (def.groupIndex != groupIndex) continue;
        TabButtoner* tab = k < allTabs.size() ? allTabs[k].Get() : nullptr;
        if (tab) {
            tab->gameObject()->SetActive(true);
            if (auto* label = tab->labelText.Get()) label->text = def.displayName_Tab;
        } else {
            eng::Log::Warning("Leaderboards: no tab left for " + def.ToString());
        }
        ++k;
    }
    // With -1 here ShowTab skips saving the scroll position, which still belongs to the group
    // being left and would otherwise be filed under the new group's tab.
    currentTab = -1;
    currentGroup = groupIndex;
    // initialTabID applies to the first group shown; later group changes open at tab 0.
    const int tab = groupClickFirstTime ? initialTabID : 0;
    groupClickFirstTime = false;
    // Selected without a callback, since TabClicked would call ShowTab as well and load the same
    // board twice.
    TabButtoner::SetSelectedTabButDontCallBack(tabsID, tab);
    ShowTab(tab);
}

// The order matters: the old tab's scroll position is read while its rows still exist, then the
// rows go, then currentTab moves on and the load starts. Calling it with the current tab is a
// reload that keeps the scroll position.
void UI_LeaderboardController::ShowTab(int tabIndex) {
    auto* scroll = scrollRect.Get();
    auto stored = [this](int tab) { return tab >= 0 && static_cast<size_t>(tab) < scrollPositions.size(); };
    if (currentTab != -1) {
        if (!stored(currentTab))
            eng::Log::Warning("Leaderboards: no scroll position kept for tab " + std::to_string(currentTab));
        else if (scroll)
            scrollPositions[static_cast<size_t>(currentTab)] = scroll->verticalNormalizedPosition();
    }
    for (auto& ref : generatedItems)
        if (auto* item = ref.Get()) eng::Destroy(item->gameObject());
    generatedItems.clear();

    currentTab = tabIndex;
    const LeaderboardDef* board = GetLeaderboard(currentGroup, tabIndex);
    if (board) {
        LoadLeaderboard(board->playfabID);
        if (auto* title = leaderboardTitleText.Get()) title->text = board->displayName_Title;
    } else {
        // No board matches this pair, so a load still under way must not fill the list that was
        // just cleared.
        SupersedeLoad();
    }

    if (!stored(currentTab))
        eng::Log::Warning("Leaderboards: no scroll position to restore for tab " + std::to_string(currentTab));
    RestoreScroll();

    // Stopped before the new board is looked at: a routine left over from the previous board would
    // go on switching the same prize lines, even for a board without prizes.
    StopPrizeRoutine();
    // A true result also means that board is not null, since ShowPrizeInfo returns false for a
    // null definition.
    if (ShowPrizeInfo(board)) prizeCR = StartCoroutine(PrizeInfoCR(*board));
}

const LeaderboardDef* UI_LeaderboardController::GetLeaderboard(int group, int tab) const {
    for (const LeaderboardDef& def : leaderboardDefs)
        if (def.groupIndex == group && def.tabIndex == tab) return &def;
    return nullptr;
}

// The second request starts inside the first reply, so rows are added in order of position and the
// gap test works. If either request fails, the load ends with the rows it has so far.
void UI_LeaderboardController::LoadLeaderboard(const std::string& name) {
    nextResetTime.reset();
    leaderboardName = name;
    const uint64_t load = ++loadSerial_;
    loading_ = true;
    ShowSpinner(true);
    eng::Ref<UI_LeaderboardController> self(this);
    // Each reply checks it still belongs to the newest load: a reload while the first pair runs
    // would otherwise fill one list from both.
    auto current = [self, load]() -> UI_LeaderboardController* {
        auto* s = self.Get();
        return s && s->loadSerial_ == load ? s : nullptr;
    };
    auto finished = [current](const sb::Error&) {
        if (auto* s = current()) {
            s->loading_ = false;
            s->ShowSpinner(false);
            s->RestoreScroll();
        }
    };
    PlayFabHelper::DownloadLeaderboard(
        name, numTopPlayers,
        [current, finished, name](const sb::GetLeaderboardResult& top) {
            auto* s = current();
            if (!s) return;
            // -1 marks an empty list: AddItemsFromResult skips its gap and duplicate tests until
            // the first row is in.
            s->previousAddedPosition = -1;
            s->itemIndex = 0;
            if (top.NextReset)
                s->nextResetTime = eng::FromEpochMilliseconds(top.NextReset->unixMs, eng::DateTimeKind::Utc);
            s->AddItemsFromResult(top.Leaderboard);
            PlayFabHelper::DownloadLeaderboardAroundPlayer(
                name, s->numAroundYouPlayers,
                [current](const sb::GetLeaderboardResult& around) {
                    auto* s2 = current();
                    if (!s2) return;
                    s2->AddItemsFromResult(around.Leaderboard);
                    s2->loading_ = false;
                    s2->ShowSpinner(false);
                    s2->RestoreScroll();
                },
                finished);
        },
        finished);
}

void UI_LeaderboardController::RestoreScroll() {
    auto* scroll = scrollRect.Get();
    if (!scroll || currentTab < 0 || static_cast<size_t>(currentTab) >= scrollPositions.size()) return;
    // A normalized position is a share of the scrollable height, so the layout is rebuilt at once;
    // otherwise the position would be applied to the height from before the rows changed.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::AsRect(scroll->gameObject()));
    if (auto* parent = itemsParentTransform.Get())
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::AsRect(parent->gameObject()));
    scroll->SetVerticalNormalizedPosition(scrollPositions[static_cast<size_t>(currentTab)]);
}

// Moving the serial on makes replies in flight count as stale. They can then no longer hide the
// spinner or unlock the tabs, so that is done here if a load was running.
void UI_LeaderboardController::SupersedeLoad() {
    ++loadSerial_;
    if (!loading_) return;
    loading_ = false;
    ShowSpinner(false);
}

// Appends entries, dropping those already listed and marking gaps. With the top ten at positions 0
// to 9 and a second reply of 47 to 53, 47 is above 9 + 1, so a spacer goes in first and 48 then
// follows without one. With a second reply of 6 to 12, 6 to 9 are skipped as shown,
// previousAddedPosition stays 9, and 10 joins on directly.
void UI_LeaderboardController::AddItemsFromResult(const std::vector<sb::PlayerLeaderboardEntry>& entries) {
    const LeaderboardPrizeTableDef* prizes = GameVars::GetLeaderboardPrizeTableByStatName(leaderboardName);
    // Groups 1 and 2 are passed on as the row's type, which lets it show a prize cup; any other
    // group becomes type 0, for which the row hides the cup.
    const int type = currentGroup == 1 || currentGroup == 2 ? currentGroup : 0;
    for (const sb::PlayerLeaderboardEntry& entry : entries) {
        if (previousAddedPosition != -1) {
            const bool shown = HasPositionBeenAdded(entry.Position);
            // Compared in 64 bits so that adding 1 can't overflow at the largest int.
            if (static_cast<int64_t>(entry.Position) > static_cast<int64_t>(previousAddedPosition) + 1) {
                AddSpacer();
                ++itemIndex;
                previousAddedPosition = entry.Position;
            }
            if (shown) continue;
        }
        UI_LeaderboardItem* row = AddLeaderboardItem(itemIndex);
        if (row) {
            const std::string avatar = entry.Profile ? entry.Profile->AvatarUrl : "";
            row->SetFromController(entry.PlayFabId, entry.Position, entry.DisplayName, entry.StatValue, avatar, type,
                                   prizes);
        }
        previousAddedPosition = entry.Position;
        ++itemIndex;
    }
}

bool UI_LeaderboardController::HasPositionBeenAdded(int position) const {
    for (const auto& ref : generatedItems)
        if (const auto* item = ref.Get(); item && item->position == position) return true;
    return false;
}

namespace {

// Returns null without a parent, when nothing could be instantiated, or when the template has no
// UI_LeaderboardItem; callers then record no row.
UI_LeaderboardItem* MakeRow(const std::string& templateName, eng::Transform* parent) {
    if (!parent) return nullptr;
    eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(templateName));
    if (!go) return nullptr;
    KXUtils::SetTransformParentAndReset(go->transform(), parent);
    return go->GetComponent<UI_LeaderboardItem>();
}

}  // namespace

void UI_LeaderboardController::AddSpacer() {
    const PrefabDB* db = PrefabDB::Get();
    if (!db) return;
    if (UI_LeaderboardItem* spacer = MakeRow(db->leaderboardSpacerPrefab, itemsParentTransform.Get()))
        generatedItems.emplace_back(spacer);
}

UI_LeaderboardItem* UI_LeaderboardController::AddLeaderboardItem(int index) {
    const PrefabDB* db = PrefabDB::Get();
    if (!db) return nullptr;
    UI_LeaderboardItem* row = MakeRow(db->leaderboardItemPrefab, itemsParentTransform.Get());
    if (!row) return nullptr;
    row->InitFromController(this, index);
    generatedItems.emplace_back(row);
    return row;
}

void UI_LeaderboardController::ShowSpinner(bool show) {
    if (auto* g = genericUI.Get()) g->ShowSpinner(show);
    // Locking the tabs keeps a click from starting a second load. OnChange and OverlayPopped can
    // still reach ShowTab during a load, and there loadSerial_ sorts out the replies.
    TabButtoner::SetGroupClickable(tabsID, !show);
    TabButtoner::SetGroupClickable(groupTabsID, !show);
}

// Runs on every Update: hides the countdown first and shows it again only if a board is selected,
// its reset time has arrived and has not passed, and the board resets daily or weekly. The time
// left is counted from the server's clock, so a wrong device clock doesn't shift it.
void UI_LeaderboardController::ShowLeaderboardTimes() {
    auto* holder = leaderboardTimeHolder.Get();
    auto* label = leaderboardTimeText.Get();
    if (holder) holder->SetActive(false);
    if (label) label->text.clear();
    const LeaderboardDef* board = GetLeaderboard(currentGroup, currentTab);
    if (!board || !nextResetTime) return;
    const eng::TimeSpan span = *nextResetTime - GameVars::GetServerDateTimeNow();
    if (span.Ticks() < 0) return;
    if (board->timeOutType != LeaderboardDef::TimeOutType::Daily &&
        board->timeOutType != LeaderboardDef::TimeOutType::Weekly)
        return;
    if (label) label->text = "Time Left " + KXUtils::TimeSpan_ToString_DHMS(span);
    if (holder) holder->SetActive(true);
}

bool UI_LeaderboardController::ShowPrizeInfo(const LeaderboardDef* def) {
    auto* panel = prizeInfoHolderGO.Get();
    if (panel) panel->SetActive(false);
    const LeaderboardPrizeTableDef* table =
        def ? GameVars::GetLeaderboardPrizeTableByStatName(def->playfabID) : nullptr;
    if (!table) return false;
    for (size_t i = 0; i < infoItems.size(); ++i)
        if (auto* line = infoItems[i].Get()) line->gameObject()->SetActive(i < table->ranks.size());
    if (panel) panel->SetActive(true);
    const InventoryItemDB* items = InventoryItemDB::Get();
    for (size_t i = 0; i < table->ranks.size() && i < infoItems.size(); ++i) {
        auto* line = infoItems[i].Get();
        if (!line) continue;
        const LeaderboardPrizeTableRankDef& rank = table->ranks[i];
        if (auto* t = line->infoText.Get())
            t->text = "Rank " + std::to_string(rank.rankFrom) + " to " + std::to_string(rank.rankTo);
        if (auto* picture = line->positionImage.Get()) {
            if (i < line->positionImages.size())
                picture->sprite = line->positionImages[i];
            else
                eng::Log::Warning("Leaderboards: no rank picture " + std::to_string(i) + " on a prize line");
        }
        if (auto* t = line->prizeInfoText.Get()) t->text = table->displayName;
        // A missing item database or an unknown prize id both give null, and the picture is then
        // hidden rather than left showing the previous board's prize.
        const InventoryItemDef* prize = items ? items->GetItemByUniqueID(rank.prizePlayfabID) : nullptr;
        if (auto* picture = line->prizeImage.Get()) {
            picture->gameObject()->SetActive(prize != nullptr);
            if (prize) picture->sprite = prize->GetSprite();
        }
    }
    return true;
}

// The definition is taken by value because the coroutine runs on after the call that started it.
eng::Routine UI_LeaderboardController::PrizeInfoCR(LeaderboardDef def) {
    const LeaderboardPrizeTableDef* found = GameVars::GetLeaderboardPrizeTableByStatName(def.playfabID);
    if (!found) {
        co_await eng::NextFrame();
        co_return;
    }
    // A copy: a new download of the title data replaces the tables while this runs.
    const LeaderboardPrizeTableDef table = *found;
    for (auto& ref : infoItems)
        if (auto* line = ref.Get()) line->gameObject()->SetActive(false);
    const size_t count = std::min(table.ranks.size(), infoItems.size());
    // Without this, an empty table or an empty list of lines would make the loop index
    // infoItems[0].
    if (count == 0) co_return;
    size_t i = 0;
    // Loops until StopPrizeRoutine ends it. A line gets 0.5 + 4 + 0.5 + 1 = 6 seconds, so three
    // lines take 18 seconds a round. Lines are switched on and not off again here; from the second
    // round on, only their animation replays.
    while (true) {
        if (auto* line = infoItems[i].Get()) {
            line->gameObject()->SetActive(true);
            if (auto* anim = line->fadeInOutAnimer.Get()) anim->PlayAnimer();
        }
        co_await eng::WaitForSeconds(0.5f);
        co_await eng::WaitForSeconds(4.0f);
        co_await eng::WaitForSeconds(0.5f);
        co_await eng::WaitForSeconds(1.0f);
        if (++i >= count) i = 0;
    }
}

void UI_LeaderboardController::StopPrizeRoutine() {
    if (prizeCR.valid()) StopCoroutine(prizeCR);
    // Resetting the handle makes a second call do nothing.
    prizeCR = eng::Coroutine();
}

void UI_LeaderboardController::OnChange() {
    // ShowTab saves the present scroll position first, so this reload comes back to where the list
    // was.
    ShowTab(currentTab);
    SaveData::LocalSaveAll();
}

void UI_LeaderboardController::OverlayPopped(std::string) {
    const int tab = currentTab;
    // Unlike OnChange, this keeps ShowTab from saving the present position: the list returns to
    // the one stored when the tab was last left or reloaded.
    currentTab = -1;
    ShowTab(tab);
}
