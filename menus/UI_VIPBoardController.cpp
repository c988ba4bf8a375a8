/*
 * Lists the top players of a leaderboard and remembers a scroll position per tab. ShowTab is the
 * centre: it stores the position of the tab being left, destroys the old rows and starts a
 * download whose callback adds the new ones. generatedItems records the rows so that the next
 * ShowTab can remove them, and itemIndex numbers them as they are added. OnChange takes the same
 * path to reload the current tab.
 */
#include "menus/UI_VIPBoardController.h"

#include "backend/PlayFabHelper.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/SaveData.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutGroup.h"

namespace sb = svc::backend;

void UI_VIPBoardController::Start() {
    eng::Ref<UI_VIPBoardController> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_VIPBoardController::StartPostPlayfab() {
    GenerateOverlayLoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    // Ten slots are only a starting size; ShowTab adds more when a higher tab is asked for.
    scrollPositions.assign(10, 1.0f);
    currentTab = 0;
    ShowTab(0);
}

void UI_VIPBoardController::ShowTab(int tab) {
    if (tab < 0) tab = 0;
    // Makes room for a tab beyond the slots: tab 12 with ten slots grows the list to 13, the new
    // ones at 1.0. From here on tab is a valid index into scrollPositions.
    if (scrollPositions.size() <= static_cast<size_t>(tab)) scrollPositions.resize(static_cast<size_t>(tab) + 1, 1.0f);
    // Must run before currentTab changes, or the position would be stored under the wrong tab. The
    // range check also covers the initial currentTab of -1, for which there is nothing to store.
    if (currentTab >= 0 && static_cast<size_t>(currentTab) < scrollPositions.size())
        if (auto* scroll = scrollRect.Get())
            scrollPositions[static_cast<size_t>(currentTab)] = scroll->verticalNormalizedPosition();
    for (auto& item : generatedItems)
        if (auto* i = item.Get()) eng::Destroy(i->gameObject());
    generatedItems.clear();
    currentTab = tab;
    if (const LeaderboardDef* def = GetLeaderboard()) LoadLeaderboard(def->playfabID);
    if (auto* scroll = scrollRect.Get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::AsRect(scroll->gameObject()));
        scroll->SetVerticalNormalizedPosition(scrollPositions[static_cast<size_t>(tab)]);
    }
}

void UI_VIPBoardController::LoadLeaderboard(const std::string& statName) {
    leaderboardName = statName;
    ShowSpinner(true);
    eng::Ref<UI_VIPBoardController> self(this);
    PlayFabHelper::DownloadLeaderboard(
        statName, numTopPlayers,
        [self](const sb::GetLeaderboardResult& result) {
            auto* s = self.Get();
            if (!s) return;
            // Numbering restarts with each result, because AddItemsFromResult carries on from the
            // current itemIndex.
            s->itemIndex = 0;
            s->AddItemsFromResult(result.Leaderboard);
            s->ShowSpinner(false);
        },
        [self](const sb::Error&) {
            if (auto* s = self.Get()) s->ShowSpinner(false);
        });
}

void UI_VIPBoardController::AddItemsFromResult(const std::vector<sb::PlayerLeaderboardEntry>& entries) {
    for (const sb::PlayerLeaderboardEntry& entry : entries) {
        // Scores of zero or less get no row. itemIndex doesn't advance for them either, so the
        // alternating row colours stay regular.
        if (entry.StatValue <= 0) continue;
        UI_VIPBoardItem* item = AddLeaderboardItem(itemIndex);
        // A row that can't be made ends the loop, since a missing parent, database or template
        // would stop the next entry as well.
        if (!item) return;
        const std::string avatar = entry.Profile ? entry.Profile->AvatarUrl : "";
        std::string name = entry.DisplayName;
        // The entry's own name comes first; the profile's name only fills in when that is empty.
        // An entry may come without a profile, hence the null check.
        if (name.empty() && entry.Profile) name = entry.Profile->DisplayName;
        item->SetFromController(entry.PlayFabId, entry.Position, name, avatar, nullptr);
        ++itemIndex;
    }
}

UI_VIPBoardItem* UI_VIPBoardController::AddLeaderboardItem(int index) {
    eng::Transform* parent = itemsParentTransform.Get();
    const PrefabDB* db = PrefabDB::Get();
    if (!parent || !db) return nullptr;
    eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(db->leaderboardVIPItemPrefab));
    if (!go) return nullptr;
    KXUtils::SetTransformParentAndReset(go->transform(), parent);
    auto* item = go->GetComponent<UI_VIPBoardItem>();
    if (!item) return nullptr;
    item->InitFromController(index);
    // ShowTab destroys just the rows recorded here, so a row left out of the list would stay on
    // the board after a tab change.
    generatedItems.emplace_back(item);
    return item;
}

// The pointer refers into leaderboardDefs, so it is good only until that vector changes.
const LeaderboardDef* UI_VIPBoardController::GetLeaderboard() const {
    return leaderboardDefs.empty() ? nullptr : &leaderboardDefs.front();
}

void UI_VIPBoardController::ShowSpinner(bool on) {
    if (auto* spinner = spinnerGO.Get()) spinner->SetActive(on);
}

// The rows are downloaded anew rather than patched, and the local save doesn't wait for that
// download.
void UI_VIPBoardController::OnChange() {
    ShowTab(currentTab);
    SaveData::LocalSaveAll();
}
