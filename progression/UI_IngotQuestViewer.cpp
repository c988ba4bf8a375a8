/*
 * Builds one list row per pattern in the ingot database and keeps the rows' counts current. Work
 * waits for login, then runs in order: shared UI, quest panel, rows. The rows are kept by
 * reference, and the panel's callback walks that list to make each one read its count again.
 */
#include "progression/UI_IngotQuestViewer.h"

#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "progression/IngotQuestDB.h"

void UI_IngotQuestViewer::Start() {
    eng::Ref<UI_IngotQuestViewer> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_IngotQuestViewer::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    eng::Ref<UI_IngotQuestViewer> self(this);
    // The callback may run long after this call, so it holds a Ref and tests it then; with the
    // screen gone it does nothing.
    if (auto* panel = ingotQuestController.Get())
        panel->InitFromController([self] {
            if (auto* s = self.Get()) s->OnItemsUpdated();
        });
    AddItems();
}

void UI_IngotQuestViewer::AddItems() {
    uiItems.clear();
    const IngotQuestDB* db = IngotQuestDB::Get();
    if (!db) return;
    for (const BingoLineDef* pattern : db->GetPatternsSortedAlphabetically()) AddItem(*pattern);
    // The list opens at its top, with its rows laid out.
    auto* parent = itemsParentTransform.Get();
    auto* scroll = parent ? parent->gameObject()->GetComponentInParent<eng::ScrollRect>() : nullptr;
    if (!scroll) return;
    // The rebuild has to come before the scroll: a normalized position is relative to the
    // content's size, which the new rows have just changed.
    if (auto* content = scroll->content.Get()) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    scroll->SetNormalizedPosition({0, 1});
}

// Yields null, and stores nothing, when the database, prefab or row component is missing.
UI_IngotQuestViewerItem* UI_IngotQuestViewer::AddItem(const BingoLineDef& pattern) {
    const PrefabDB* db = PrefabDB::Get();
    eng::GameObject* go = db ? eng::Instantiate(PrefabDB::Resolve(db->patternUIItem)) : nullptr;
    auto* row = go ? go->GetComponent<UI_IngotQuestViewerItem>() : nullptr;
    if (!row) return nullptr;
    KXUtils::SetTransformParentAndReset(go->transform(), itemsParentTransform.Get(), 1);
    row->InitFromController(pattern);
    uiItems.emplace_back(row);
    return row;
}

void UI_IngotQuestViewer::OnItemsUpdated() { UpdateAllItems(); }

void UI_IngotQuestViewer::UpdateAllItems() {
    for (auto& ref : uiItems)
        if (auto* row = ref.Get()) row->UpdateFromController();
}
