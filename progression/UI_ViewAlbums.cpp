/*
 * Builds a horizontally scrolling row of album panels and keeps its scroll place between visits.
 * Setup waits for the login step, then fills the row from the album database, writes the completed
 * count and restores the saved position. LateUpdate tracks the position from then on, and
 * OnDestroy puts the last one into the save state. The panels are rebuilt as a set: AddAlbums
 * clears the old ones before it adds new ones.
 */
#include "progression/UI_ViewAlbums.h"

#include "bingo/BingoGameplaySettings.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/PictureAlbumDB.h"
#include "progression/PictureAlbumSys.h"

void UI_ViewAlbums::Start() {
    eng::Ref<UI_ViewAlbums> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_ViewAlbums::StartPostPlayfab() {
    BingoGameplaySettings::mode = GameplayMode::AlbumQuest;
    GenerateUILoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    ShowSpinner(false);
    AddAlbums();
    if (auto* background = backgroundScene.Get()) background->LoadFromController();
    if (auto* t = progressText.Get()) {
        const PictureAlbumDB* db = PictureAlbumDB::Get();
        // With 3 of 12 albums completed this reads "3/12"; without a database the total shows as
        // 0.
        t->text = std::to_string(PictureAlbumSys::GetNumAlbumsCompleted()) + "/" +
                  std::to_string(db ? db->GetNumAlbums() : 0);
    }
    if (auto* scroll = scrollRect.Get()) {
        // Restored after AddAlbums because a normalized position is a fraction of the content's
        // width: 0.5 means the middle of whatever the row holds at that time.
        lastScrollPos_ = GameVars::saveState.menuState.scrollPos_albumQuest;
        scroll->SetHorizontalNormalizedPosition(lastScrollPos_);
        if (auto* content = scroll->content.Get()) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
}

void UI_ViewAlbums::AddAlbums() {
    // Clearing first lets a repeated call replace the row instead of doubling it, and restarts the
    // item index at 0.
    RemoveItems();
    if (const PictureAlbumDB* db = PictureAlbumDB::Get())
        for (const auto& album : db->GetAlbums()) AddPictureAlbum(album.uniqueID);
    if (auto* scroll = scrollRect.Get())
        if (auto* content = scroll->content.Get()) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

Inventory_PictureAlbum* UI_ViewAlbums::AddPictureAlbum(const std::string& id) {
    const PrefabDB* db = PrefabDB::Get();
    eng::GameObject* go = db ? eng::Instantiate(PrefabDB::Resolve(db->inventoryPictureAlbumPrefab)) : nullptr;
    auto* panel = go ? go->GetComponent<Inventory_PictureAlbum>() : nullptr;
    // Leaves before addItemIndex moves on, so the panels that do get added are numbered without
    // gaps.
    if (!panel) return nullptr;
    KXUtils::SetTransformParentAndReset(go->transform(), itemsParentTransform.Get());
    panel->InitFromController(this, addItemIndex++, id);
    allGeneratedItems.emplace_back(panel);
    return panel;
}

// Works in two passes: the listed panels are told they are being removed, then whatever sits under
// the items parent is destroyed, listed or not.
void UI_ViewAlbums::RemoveItems() {
    for (auto& ref : allGeneratedItems)
        if (auto* panel = ref.Get()) panel->RemoveFromController();
    allGeneratedItems.clear();
    addItemIndex = 0;
    if (auto* parent = itemsParentTransform.Get()) {
        // The children are gathered before any is destroyed, since immediate destruction shrinks
        // the parent and would shift the indexes of a running loop.
        std::vector<eng::GameObject*> children;
        for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i)->gameObject());
        for (auto* child : children) eng::DestroyImmediate(child);
    }
}

void UI_ViewAlbums::ShowSpinner(bool show) {
    if (auto* g = genericUI.Get()) g->ShowSpinner(show);
}

void UI_ViewAlbums::OpenScreen(const std::string& sceneName) { GlobalUIController::StartScreen(sceneName, true); }

void UI_ViewAlbums::OnChange() { GameVars::LocalSave(); }

void UI_ViewAlbums::LateUpdate() {
    if (auto* scroll = scrollRect.Get()) lastScrollPos_ = scroll->horizontalNormalizedPosition();
}

void UI_ViewAlbums::OnDestroy() {
    if (auto* scroll = scrollRect.Get()) lastScrollPos_ = scroll->horizontalNormalizedPosition();
    // This changes the save state in memory; no save to disk is made here.
    GameVars::saveState.menuState.scrollPos_albumQuest = lastScrollPos_;
}
